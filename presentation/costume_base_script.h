/*
 * Binds the shared costume layer to the outfit's preference key and sprite root; loading and
 * swapping are inherited.
 */
#pragma once
// The fighter's outfit ("attireFolderName": default, darkColorSwap).
#include "common/save_keys.h"
#include "presentation/costume_skin.h"

class CostumeBaseScript : public CostumeSkin {
 public:
  static constexpr std::string_view kRoot = "CostumeTest/Attire/";
  CostumeBaseScript() : CostumeSkin(SaveKeys::kAttireFolderName, kRoot) {}
};
