#include "stage/dropping_obj.h"

#include <algorithm>
#include <array>
#include <cmath>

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
constexpr float kBudgetStep = 0.1f, kBudgetAfterRun = 10;
constexpr float kFallReach = 1.5f;
constexpr float kShadowY = -4.2f;
constexpr float kShadowGrowth = 4;       // x scale per second
constexpr float kShadowClock = 3;        // the growth's timer per second ...
constexpr float kShadowClockEnd = 4;     // ... until it reaches this, about 1.33 s
constexpr float kShadowHeight = 1.5f;
constexpr float kBarStep = 0.05f, kBuffedBarStep = 0.1f, kBarHeight = 0.05f;
constexpr int kBuffedDamage = 2;
constexpr int kBlockLevel = 2;
constexpr int kLootKind = 1, kLootPlace = 2;

constexpr std::array<std::string_view, 5> kBreakingTags = {PlayerAttackTag::kHeavy, PlayerAttackTag::kHeavy2,
                                                           PlayerAttackTag::kHeavyLow, PlayerAttackTag::kHeavyUP,
                                                           PlayerAttackTag::kAirPunch};
}  // namespace

void DroppingObj::Start() {
  links.Find(*this, kOwner);
  tapTarget = ObstacleChild(*this, kOwner, 0, "tap target");
  shadow = ObstacleChild(*this, kOwner, 1, "shadow");
  barFill = ObstacleChild(*this, kOwner, 2, "bar fill");
  barUnderlay = ObstacleChild(*this, kOwner, 3, "bar underlay");
  animator = GetComponentInChildren<engine::Animator>(true);
  collider = GetComponent<engine::BoxCollider2D>();
  if (!animator) engine::Log::Warn("DroppingObj on " + gameObject().name + ": no animator");
  ShowBar(false);
  OnAnimationEvent(std::string(ObstacleAnim::kMoveBarrel1),
                   [this](const engine::AnimationEvent& e) { MoveBarrel1(e.intParameter); });
  StartFall();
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

void DroppingObj::StartFall() { fall_ = StartRoutine(MoveBarrel()); }

// Like the lane drift, the fall spends its budget only while time moves, so a pause cannot
// leave the object hanging in the air.
engine::Routine DroppingObj::MoveBarrel() {
  engine::Vec3 at = transform().position();
  while (timeToMoveObj > 0) {
    const float dt = time().deltaTime;
    if (dt > 0) {
      timeToMoveObj -= kBudgetStep;
      at.y -= kFallReach * std::sin(dt * speed);
      transform().SetPosition(at);
    }
    co_await engine::NextFrame();
  }
  timeToMoveObj = kBudgetAfterRun;
}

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

void DroppingObj::UpdateHealth() {
  ShowBar(true);
  const bool buffed = links.player && links.player->PlayerDmg() == kBuffedDamage;
  const float step = buffed ? kBuffedBarStep : kBarStep;
  const float width = localScaleVal - step;
  if (barFill) barFill->transform().SetLocalScale({width, kBarHeight, 1});
  localScaleVal -= step;
  if (width <= 0) DestroyBarrel();
}

void DroppingObj::DestroyBarrel() {
  timeToMoveObj = 0;
  if (collider) collider->SetEnabled(false);
  if (shadow) shadow->SetActive(false);
  const engine::Vec3 local = transform().localPosition();
  transform().SetLocalPosition({local.x, local.y, 0});
  if (animator) animator->SetTrigger(ObstacleAnim::kFloorDestroy);
  DropManager* drops = links.dropManager.get();
  AudioManager* audio = links.audioManager.get();
  if (type == kStickCarrier && drops != nullptr) {
    drops->SpawnInteractableItem();
  } else if (type == kLoot) {
    if (drops != nullptr) drops->SpawnItem(kLootKind, kLootPlace);
    if (audio != nullptr) audio->PlayGlassBreak();
  } else if (type == kIceBlock && audio != nullptr) {
    audio->PlayIceBreak();
  }
}

void DroppingObj::ShowBar(bool on) {
  if (barFill) barFill->SetActive(on);
  if (barUnderlay) barUnderlay->SetActive(on);
}
