#pragma once
// The attire sheets re-skin: "Characters/Attire/" + "attireFolderName" + "/" + sheet.
#include "common/save_keys.h"
#include "presentation/re_skin_sheets.h"

class ReSkinAnimationAttire : public ReSkinSheets {
 public:
  static constexpr std::string_view kRoot = "Characters/Attire/";
  ReSkinAnimationAttire() : ReSkinSheets(SaveKeys::kAttireFolderName, kRoot) {}
};
