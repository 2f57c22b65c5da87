#include "opponent/bag_sprite_change.h"

#include <array>

#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "presentation/sprite_swap_by_name.h"

namespace {
constexpr std::array<const char*, 4> kFolderByType = {"bag", "bag2", "bag3", "stoneBag"};
// The set-up walks the folders in this order, ending on the plain one.
constexpr std::array<int, 4> kLoadOrder = {3, 2, 1, 0};
constexpr int kLastStartType = 2;  // a body made for the stone form starts plain
constexpr float kLateUpdateAfter = 2.1f;
constexpr float kLoadStep = 0.01f;
}  // namespace

const char* BagSpriteChange::FolderOf(int type) {
  if (type < 0 || type >= static_cast<int>(kFolderByType.size())) return nullptr;
  return kFolderByType[static_cast<std::size_t>(type)];
}

void BagSpriteChange::Awake() {
  renderer = GetComponent<engine::SpriteRenderer>();
  if (!renderer) engine::Log::Warn("BagSpriteChange: no sprite renderer on the body; no skin");
}

void BagSpriteChange::Load() { spriteArray1 = engine::Resources::LoadAll(folderName + sheetName); }

void BagSpriteChange::Start() {
  renderer = GetComponent<engine::SpriteRenderer>();
  Load();
  for (int type : kLoadOrder) {
    folderName = kFolderByType[static_cast<std::size_t>(type)];
    Load();
  }
  folderName = FolderOf(bagType >= 0 && bagType <= kLastStartType ? bagType : 0);
  renderer = GetComponent<engine::SpriteRenderer>();
  Load();
  StartRoutine(LateUpdateBlAfter());
}

engine::Routine BagSpriteChange::LateUpdateBlAfter() {
  co_await engine::Wait(kLateUpdateAfter);
  lateUpdateBl = true;
}

void BagSpriteChange::LateUpdate() {
  if (!renderer) return;
  // Every frame for the body: no new string unless a sheet name was ever set.
  if (sheetName.empty()) SpriteSwapByName(*renderer, folderName);
  else SpriteSwapByName(*renderer, folderName + sheetName);
}

void BagSpriteChange::ChangeSprites(int i) {
  if (const char* folder = FolderOf(i)) folderName = folder;
}

engine::Routine BagSpriteChange::LoadUpSprites() {
  for (int type : kLoadOrder) {
    folderName = kFolderByType[static_cast<std::size_t>(type)];
    co_await engine::Wait(kLoadStep);
  }
}
