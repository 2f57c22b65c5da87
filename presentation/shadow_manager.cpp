/*
 * Keeps two shadows under their owners. Start fills in only the references that are still empty;
 * bagGO has no lookup here, so the bag's shadow stays put until it is set.
 */
#include "presentation/shadow_manager.h"

#include "common/scene_names.h"
#include "engine/core/log.h"

namespace {
engine::Object* ChildObject(const engine::Transform& parent, int index) {
  // GetChild is reached only for an existing index; a missing child gives null, which Follow
  // skips.
  if (index >= parent.childCount()) {
    engine::Log::Info("ShadowManager: shadow child " + std::to_string(index) + " is missing");
    return nullptr;
  }
  return &parent.GetChild(index)->gameObject();
}
}  // namespace

void ShadowManager::Start() {
  if (!player) player = Find(SceneName::kPlayerSprite);
  if (!playerShadow) playerShadow = ChildObject(transform(), 0);
  if (!bagShadow) bagShadow = ChildObject(transform(), 1);
}

void ShadowManager::Update() {
  Follow(bagShadow, bagGO);
  Follow(playerShadow, player);
}

void ShadowManager::Follow(const engine::Ref<engine::Object>& shadow,
                           const engine::Ref<engine::Object>& owner) {
  // Checked every frame, since an owner can disappear during play.
  if (!shadow || !owner || owner->destroyPending()) return;
  shadow->transform().SetPosition({owner->transform().position().x, kFloorY, kShadowZ});
}
