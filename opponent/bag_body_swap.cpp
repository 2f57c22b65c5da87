// The spare-body steps a body clip may start: take the body away, make a new one as the next type,
// and the plain climb back to full health with its reset of the guards and attacks.
#include <string>

#include "common/bag_names.h"
#include "common/call_record.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/platform/random.h"
#include "engine/time/time.h"
#include "opponent/bag.h"
#include "opponent/bag_sprite_change.h"
#include "opponent/body_bag_instantion.h"
#include "opponent/state_pattern_enemy.h"
#include "presentation/shadow_manager.h"

namespace {
constexpr const char* kOwner = "Bag";
constexpr int kRemovedBodyChild = 1;  // the second child of "emptyForPos"
constexpr int kRemovedType = 1;
constexpr float kNewBodyAfter = 3.4f;  // s
constexpr float kBodyScale = 1.7f;  // the body sheet is drawn small
constexpr int kFirstSpecialType = 1;  // rage
constexpr int kSpecialTypeEnd = 3;    // rock is the last one drawn
constexpr float kRegenGain = 4;       // speed gained per second
constexpr float kRegenRestart = 1;
constexpr float kResetAfter = 1;  // s
}  // namespace

engine::Object* Bag::PlaceBodyCopy() {
  if (!bodyPrimeGO.valid()) {
    MissingOnce("body template (bodyPrimeGO)");
    return nullptr;
  }
  engine::Object* body = Instantiate(bodyPrimeGO, engine::Vec3{0, 0, 0});
  if (body == nullptr) {
    MissingOnce("body copy");
    return nullptr;
  }
  bagBodyGO = body;
  // The body sits on the bag wherever the bag stands: it keeps its local origin under the parent.
  if (bagSpawnerObjectParent) body->transform().SetParent(&bagSpawnerObjectParent->transform(), false);
  body->transform().SetLocalScale({kBodyScale, kBodyScale, 1});
  return body;
}

int Bag::NextEndlessType() {
  return previousEnemyType != 0 ? 0 : random().Range(kFirstSpecialType, kSpecialTypeEnd);
}

void Bag::DestroyBag() {
  RecordCall(calls, kOwner, "DestroyBag");
  if (spEnemy) spEnemy->BagKOd(kRemovedType);
  engine::Transform* body = nullptr;
  if (bagSpawnerObjectParent && bagSpawnerObjectParent->transform().childCount() > kRemovedBodyChild) {
    body = bagSpawnerObjectParent->transform().GetChild(kRemovedBodyChild);
  }
  if (body != nullptr) Destroy(body->gameObject());
  else engine::Log::Warn("DestroyBag: \"emptyForPos\" has no second child; nothing removed");
  if (!tutorialON) SpawnTwoItems(0);
  TurnCollidersOn();
}

engine::Routine Bag::SPNB() {
  engine::Log::Info("SPNB ?? ");
  co_await engine::Wait(kNewBodyAfter);
  co_await engine::EndOfFrame();
  SpawnNewBag();
}

void Bag::SpawnNewBag() {
  RecordCall(calls, kOwner, "SpawnNewBag");
  engine::Log::Info("SPNB");
  engine::Object* body = PlaceBodyCopy();
  if (body == nullptr) return;
  const int next = NextEndlessType();
  engine::Log::Info("2spawn: " + std::to_string(next));
  bagType = previousEnemyType = next;
  bagSprites = body->GetComponent<BagSpriteChange>();
  if (bagSprites) bagSprites->bagType = next;
  else MissingOnce("BagSpriteChange on the new body");
  if (shadowManagement) shadowManagement->bagGO = body;
  SetBagMoves(next);
  if (bagSprites) bagSprites->ChangeSprites(next);
  SetOverlapGraphics(next);
  // A body without its own glove renderers keeps the scene's.
  if (auto* gloves = body->GetComponent<BodyBagInstantion>()) {
    if (gloves->spritesL) parryGloves[0] = gloves->spritesL;
    if (gloves->spritesR) parryGloves[1] = gloves->spritesR;
  }
  bodyAnimator = body->GetComponent<engine::Animator>();
  if (!bodyAnimator) MissingOnce("animator on the new body");
  BodyTrigger(BagBodyParam::kJumpIn);
}

engine::Routine Bag::RegenHealthCor() {
  regenHealthBool = true;
  while (regenHealthBool) {
    const float dt = time().deltaTime;
    if (startingRegenSpeed < finalRegenSpeed) startingRegenSpeed += kRegenGain * dt;
    if (health.CurrentVal() < health.MaxVal()) health.CurrentVal(health.CurrentVal() + startingRegenSpeed * dt);
    if (health.CurrentVal() == health.MaxVal()) {
      StartRoutine(Reset(kResetAfter));
      regenHealthBool = false;
      bagKO = false;
      BodyBool(BagBodyParam::kBagKO, false);
      startingRegenSpeed = kRegenRestart;
      BodyBool(BagGuardParam::kBlockingAll, false);
    }
    co_await engine::NextFrame();
  }
}

engine::Routine Bag::Reset(float seconds) {
  startingRegenSpeed = kRegenRestart;
  co_await engine::Wait(seconds);
  BodyBool(BagAttackName::kUppercut, false);
  BodyBool(BagBodyParam::kLariat, false);
  BodyBool(BagGuardParam::kBlockingHigh, false);
  BodyBool(BagGuardParam::kBlockingLow, false);
}
