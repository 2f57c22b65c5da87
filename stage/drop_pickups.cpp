/*
 * Start caches the root and takes its child 1 as the shadow, Update holds that shadow under the
 * pickup, and PickupStick, run as a routine, hides the sprite and then destroys the root.
 */
#include "stage/drop_pickups.h"

#include "common/call_record.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"

namespace {
constexpr float kShadowY = -4.55f, kShadowZ = 1;
constexpr float kHideAfter = 0.1f, kGoneAfter = 0.1f;  // the fighter's hand reaches it first
}  // namespace

void DropPickups::Start() {
  spriteRenderer = GetComponent<engine::SpriteRenderer>();
  root = &transform().root()->gameObject();
  if (root->transform().childCount() > 1) {
    shadow = &root->transform().GetChild(1)->gameObject();
  } else {
    engine::Log::Warn("DropPickups: the pickup's root has no child 1 for its shadow");
  }
}

void DropPickups::Update() {
  if (!shadow) return;
  // Only x follows the pickup; height and depth are fixed.
  shadow->transform().SetPosition({transform().position().x, kShadowY, kShadowZ});
}

engine::Routine DropPickups::PickupStick() {
  RecordCall(calls, "DropPickups", "PickupStick");
  co_await engine::Wait(kHideAfter);
  if (spriteRenderer) spriteRenderer->SetEnabled(false);
  co_await engine::Wait(kGoneAfter);
  // Comes 0.2 s after the start and removes the shadow too.
  if (root) Destroy(*root);
}
