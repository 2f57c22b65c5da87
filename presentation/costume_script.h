#pragma once
// The fighter's head costume ("headFolderName": default, mask, greenMask).
#include "common/save_keys.h"
#include "presentation/costume_skin.h"

class CostumeScript : public CostumeSkin {
 public:
  static constexpr std::string_view kRoot = "CostumeTest/Head/";
  CostumeScript() : CostumeSkin(SaveKeys::kHeadFolderName, kRoot) {}
};
