/*
 * Turns trigger contacts on the falling trunk into a knock-down of the fighter or damage to the
 * trunk. Contacts arrive directly or through a FallingTreeBox, which passes them to the tree above
 * it, so every box shares one health count and one ableToHurtPlayer flag. Start fills the links
 * and the animator. Each is tested before use, so a missing partner drops only its own effect.
 */
#include "stage/falling_tree.h"

#include "common/obstacle_names.h"
#include "common/tags.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider_2d.h"
#include "fight/score.h"
#include "fighter/player.h"
#include "presentation/audio_manager.h"
#include "presentation/fx_manager.h"

namespace {
constexpr const char* kOwner = "FallingTree";
constexpr int kHighHitPoint = 1, kLowHitPoint = 2;
constexpr int kLightDamage = 1, kMediumDamage = 2, kHeavyDamage = 3;
constexpr float kHurtFallSpeed = 0.08f;  // the trunk nearly stops for a moment when struck
constexpr float kHurtSlowTime = 0.34f;
constexpr float kHitStop = 0.1f;

// Zero doubles as "not an attack": OnTriggerEnter2D ignores such a tag, with no score, sound or
// slow-down.
int DamageOf(std::string_view tag) {
  using namespace PlayerAttackTag;
  if (tag == kLK || tag == kLP) return kLightDamage;
  if (tag == kHP || tag == kHK || tag == kSweep) return kMediumDamage;
  if (tag == kTwistHitBox || tag == kTwistHitBox2 || tag == kHeavy || tag == kHeavy2 || tag == kHeavyLow ||
      tag == kHeavyUP)
    return kHeavyDamage;
  return 0;
}
}  // namespace

void FallingTree::Start() {
  links.Find(*this, kOwner);
  animator = GetComponentInChildren<engine::Animator>(true);
  if (!animator) engine::Log::Warn("FallingTree on " + gameObject().name + ": no animator");
}

void FallingTree::OnTriggerEnter2D(engine::BoxCollider2D& other) {
  const std::string_view tag = other.gameObject().tag;
  if (tag == PlayerBoxTag::kPlayerHurtBoxR) {
    if (!ableToHurtPlayer) return;
    if (links.player) links.player->KOmethod1();
    if (links.audioManager) links.audioManager->PlayTreeBreak();
    // One knock-down per tree: the boxes that switch on later in the fall find this cleared.
    ableToHurtPlayer = false;
    if (animator) animator->SetTrigger(ObstacleAnim::kBreakHead);
    return;
  }
  const int damage = DamageOf(tag);
  if (damage == 0) return;
  UpdateTreeHealth(damage);
  // Only the two light attacks spark here; the stronger ones still score and damage.
  if (tag == PlayerAttackTag::kLK && links.fxManager) links.fxManager->HitSpark(kLowHitPoint);
  if (tag == PlayerAttackTag::kLP && links.fxManager) links.fxManager->HitSpark(kHighHitPoint);
}

void FallingTree::UpdateTreeHealth(int damage) {
  if (links.score) links.score->AddScore();
  // From the default 4, a heavy hit leaves 1 and a light one then brings it to 0, which breaks the
  // trunk.
  treeHealth -= damage;
  StartRoutine(HurtTreeCor());
  if (links.fxManager) links.fxManager->FreezeFrame(kHitStop);
  if (links.audioManager) links.audioManager->PlayChairBreak();
  if (treeHealth > 0) return;
  if (links.audioManager) links.audioManager->PlayTreeBreak();
  if (animator) animator->SetTrigger(ObstacleAnim::kDestroy);
}

engine::Routine FallingTree::HurtTreeCor() {
  if (animator) animator->SetFloat(ObstacleAnim::kFallingSpeed, kHurtFallSpeed);
  co_await engine::Wait(kHurtSlowTime);
  if (animator) animator->SetFloat(ObstacleAnim::kFallingSpeed, 1);
}

void FallingTreeBox::OnTriggerEnter2D(engine::BoxCollider2D& other) {
  if (auto* tree = GetComponentInParent<FallingTree>()) tree->OnTriggerEnter2D(other);
}
