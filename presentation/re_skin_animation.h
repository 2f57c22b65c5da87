#pragma once
// The base sheets re-skin: "Characters/Base/" + "baseFolderName" + "/" + sheet.
#include "common/save_keys.h"
#include "presentation/re_skin_sheets.h"

class ReSkinAnimation : public ReSkinSheets {
 public:
  static constexpr std::string_view kRoot = "Characters/Base/";
  ReSkinAnimation() : ReSkinSheets(SaveKeys::kBaseFolderName, kRoot) {}
};
