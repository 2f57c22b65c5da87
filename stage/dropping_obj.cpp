/*
 * Drives one falling object from its column to its break. Start hides the bar, begins the fall,
 * settles the speed and widens the shadow in a parallel routine. Contacts then arrive in
 * OnTriggerEnter2D, where the other collider's tag selects one reaction, and those that finish the
 * object go through DestroyBarrel, which picks loot and sound by type.
 */
#include "stage/dropping_obj.h"

#include <algorithm>
#include <array>

#include "common/obstacle_names.h"
#include "common/tags.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/platform/random.h"
#include "engine/time/time.h"
#include "fight/score.h"
#include "fighter/player.h"
#include "presentation/audio_manager.h"
#include "stage/drop_manager.h"

namespace {
constexpr const char* kOwner = "DroppingObj";

constexpr float kSpeedMin = 7.8f, kSpeedMax = 9.4f;
constexpr float kFastMin = 10.6f, kFastMax = 12.8f;
constexpr float kFallReach = 1.5f;
constexpr float kShadowY = -4.2f;
// Starting at 1, the width reaches about 6.3 by the time the clock stops the growth.
constexpr float kShadowGrowth = 4;       // x scale per second
constexpr float kShadowClock = 3;        // the growth's timer per second ...
constexpr float kShadowClockEnd = 4;     // ... until it reaches this, about 1.33 s
constexpr float kShadowHeight = 1.5f;
constexpr int kBlockLevel = 2;
constexpr int kLootKind = 1, kLootPlace = 2;

// An attack tag that is neither here nor one of the two light ones has no effect on the object.
constexpr std::array<std::string_view, 5> kBreakingTags = {PlayerAttackTag::kHeavy, PlayerAttackTag::kHeavy2,
                                                           PlayerAttackTag::kHeavyLow, PlayerAttackTag::kHeavyUP,
                                                           PlayerAttackTag::kAirPunch};
}  // namespace

void DroppingObj::Start() {
  FindParts(kOwner);
  ShowBar(false);
  OnAnimationEvent(std::string(ObstacleAnim::kMoveBarrel1),
                   [this](const engine::AnimationEvent& e) { MoveBarrel1(e.intParameter); });
  StartFall();
  // Zero means no speed was given; a preset one is kept, even for the fast type.
  if (speed == 0) {
    speed = random().Range(kSpeedMin, kSpeedMax);
    if (type == kFast) speed = random().Range(kFastMin, kFastMax);
  }
  StartRoutine(GrowShadow());
}

void DroppingObj::Update() {
  if (!shadow) return;
  shadow->transform().SetPosition({shadow->transform().position().x, kShadowY, 0});
}

// Like the lane drift, the fall spends its budget only while time moves.
void DroppingObj::StartFall() { fall_ = StartRoutine(Run({0, -kFallReach, 0})); }

// The running fall is stopped first, so that two routines never move the object at once. The
// event's number is not used.
void DroppingObj::MoveBarrel1(int /*type*/) {
  StopRoutine(fall_);
  StartFall();
}

engine::Routine DroppingObj::GrowShadow() {
  float width = 1;
  float clock = 0;
  while (clock < kShadowClockEnd) {
    const float dt = time().deltaTime;
    clock += kShadowClock * dt;
    width += kShadowGrowth * dt;
    if (shadow) shadow->transform().SetLocalScale({width, kShadowHeight, 1});
    co_await engine::NextFrame();
  }
}

// The branches exclude each other, so one contact has one outcome. A hurt box contact breaks the
// object even when no player is linked, and the loot type gives the milder knock-out call.
void DroppingObj::OnTriggerEnter2D(engine::BoxCollider2D& other) {
  const std::string_view tag = other.gameObject().tag;
  if (tag == PlayerBoxTag::kPlayerHurtBoxR) {
    if (links.player) {
      if (type == kLoot) {
        links.player->LightKOmethod();
      } else {
        links.player->KOmethod1();
      }
    }
    DestroyBarrel();
  } else if (tag == ObstacleTag::kFloorCheck) {
    DestroyBarrel();
  } else if (tag == PlayerAttackTag::kLP || tag == PlayerAttackTag::kLK) {
    UpdateHealth();  // light hits on a falling object do not score
  } else if (std::find(kBreakingTags.begin(), kBreakingTags.end(), tag) != kBreakingTags.end()) {
    if (links.score) links.score->AddScore();
    DestroyBarrel();
  } else if (tag == PlayerBoxTag::kBlockBox) {
    DestroyBarrel();
    if (links.player) links.player->SuccesfullBlock(kBlockLevel);
  }
}

// A light hit only narrows the bar; the object breaks once NarrowBar returns true.
void DroppingObj::UpdateHealth() {
  if (NarrowBar()) DestroyBarrel();
}

// The collider goes off first, so the breaking object takes no more contacts while its animation
// plays. The object itself is not destroyed here.
void DroppingObj::DestroyBarrel() {
  timeToMoveObj = 0;
  if (collider) collider->SetEnabled(false);
  if (shadow) shadow->SetActive(false);
  StandOnFloorPlane();
  if (animator) animator->SetTrigger(ObstacleAnim::kFloorDestroy);
  DropManager* drops = links.dropManager.get();
  AudioManager* audio = links.audioManager.get();
  if (type == kStickCarrier && drops != nullptr) {
    drops->SpawnInteractableItem();
  } else if (type == kLoot) {
    // The two-argument overload ignores both values and makes a single roll.
    if (drops != nullptr) drops->SpawnItem(kLootKind, kLootPlace);
    if (audio != nullptr) audio->PlayGlassBreak();
  } else if (type == kIceBlock && audio != nullptr) {
    audio->PlayIceBreak();
  }
}
