// How a lane obstacle answers each tag it meets: the fighter's hurt boxes, his hitboxes, his
// parry boxes and his block.
#include <algorithm>
#include <array>

#include "common/obstacle_names.h"
#include "common/tags.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider_2d.h"
#include "fight/score.h"
#include "fighter/player.h"
#include "presentation/audio_manager.h"
#include "presentation/fx_manager.h"
#include "stage/barrel.h"
#include "stage/drop_manager.h"

namespace {
constexpr int kBlockLevel = 2;
constexpr int kLootKind = 1, kLootPlace = 2;  // the obstacle roll's arguments, not read by the roll
constexpr int kLeftParryPoint = 1, kLowParryPoint = 2;
// s the collider sits out after a parry: a short one lets the ball be kicked back soon.
constexpr float kShortParryOff = 0.7f, kLongParryOff = 3;

// Heavy hits, in the order the contact tests them.
constexpr std::array<std::string_view, 9> kHeavyTags = {
    PlayerAttackTag::kHK,      PlayerAttackTag::kSweep,  PlayerAttackTag::kTwistHitBox,
    PlayerAttackTag::kTwistHitBox2, PlayerAttackTag::kAirPunch, PlayerAttackTag::kHeavy,
    PlayerAttackTag::kHeavy2,  PlayerAttackTag::kHeavyLow, PlayerAttackTag::kHeavyUP};

bool IsBall(int type) { return type == Barrel::kDodgeBall || type == Barrel::kRightBall || type == Barrel::kLowBall; }
}  // namespace

// Rows are tried in the order hurt boxes, hits and block, parry boxes. A hit that leaves the
// obstacle whole returns false and falls through to the parry row, which then finds no parry box
// in the tag.
void Barrel::OnTriggerEnter2D(engine::BoxCollider2D& other) {
  const std::string tag = other.gameObject().tag;
  // One blow breaks an obstacle once: after a row has broken it, the later rows are not tested.
  if (HurtRow(tag) || HitRow(tag)) return;
  ParryRow(tag);
}

// A dodge ball passes the right hurt box and a right ball passes the left one, so each can hurt
// through one side only.
bool Barrel::HurtRow(std::string_view tag) {
  if (tag == PlayerBoxTag::kPlayerHurtBoxR && type != kDodgeBall) {
    engine::Log::Info("playerHurtBoxR");
    // Shuts the left box for this object from now on, so one obstacle crossing both boxes does not
    // hurt twice.
    collidedRight = true;
    HurtFighter(false);
    DestroyBarrel();
    return true;
  }
  if (tag == PlayerBoxTag::kPlayerHurtBoxL && !collidedRight && type != kRightBall) {
    engine::Log::Info("playerHurtBoxL");
    HurtFighter(true);
    DestroyBarrel();
    return true;
  }
  return false;
}

void Barrel::HurtFighter(bool throughLeftBox) {
  Player* player = links.player.get();
  if (player == nullptr) return;
  // HurtRow lets a dodge ball in only by the left box and a right ball only by the right, so both
  // end up here as light hits.
  const bool light = type == kStickCarrier || type == kLight || type == kLowBall ||
                     (throughLeftBox ? type == kDodgeBall : type == kRightBall);
  if (light) {
    engine::Log::Info("this one 2");
    player->LightKOmethod();
  } else if (type == kSlipper) {
    player->NoKOmethod();
  } else if (type == kHealing) {
    // The healing item takes the same path as a hit but adds 1 health; HurtRow then breaks it like
    // any other obstacle.
    if (links.audioManager) links.audioManager->PlayItemClickSound();
    player->AddHealth(1);
  } else {
    engine::Log::Info(throughLeftBox ? "this one x 2" : "this one x 1");
    player->KOmethod1();
  }
}

// True once the obstacle is broken by this contact.
bool Barrel::HitRow(std::string_view tag) {
  auto scoreIt = [this] {
    if (links.score) links.score->AddScore();
  };
  if (tag == PlayerAttackTag::kLP) {
    // Balls ignore a light punch: no score and no loss of speed.
    if (type != kDodgeBall && type != kRightBall && type != kLowBall) {
      scoreIt();
      UpdateHealth();
      if (broken) return true;
    }
    // Reached only if UpdateHealth left the stick carrier whole; it then scores again and breaks,
    // so it never outlasts a light punch.
    if (type == kStickCarrier) {
      scoreIt();
      DestroyBarrel();
    }
    return broken;
  }
  if (tag == PlayerAttackTag::kLK) {
    if (type == kHealing) return false;
    scoreIt();
    // For an object already parried, UpdateHealth starts the kicked run and returns before it
    // touches the bar. `broken` is unchanged by that, so a kicked ball flies on whole.
    UpdateHealth();
    return broken;
  }
  const bool heavy = tag == PlayerAttackTag::kHP || tag == PlayerAttackTag::kOTG ||
                     std::find(kHeavyTags.begin(), kHeavyTags.end(), tag) != kHeavyTags.end();
  // One heavy hit breaks the obstacle whatever is left of its bar, since it goes straight to
  // DestroyBarrel and skips UpdateHealth.
  if (heavy && type != kHealing) {
    scoreIt();
    DestroyBarrel();
    return true;
  }
  // A block breaks the obstacle without scoring.
  if (tag == PlayerBoxTag::kBlockBox && type != kHealing) {
    DestroyBarrel();
    if (links.player) links.player->SuccesfullBlock(kBlockLevel);
    return true;
  }
  return false;
}

// Box and type must match, or nothing happens: a low ball answers the low and the air box but not
// the left one. None of these parries sets `broken`, so the object can still be hit and broken
// later.
void Barrel::ParryRow(std::string_view tag) {
  if (tag == PlayerBoxTag::kLeftParryBox && type == kDodgeBall) return ParrydTarget();
  if (tag == PlayerBoxTag::kAirParryBox && type == kSlipper) return ParrydSlipper();
  if (tag == PlayerBoxTag::kAirParryBox && IsBall(type)) return ParrydTarget();
  if (tag == PlayerBoxTag::kLeftParryBox && type == kSlipper) return ParrydSlipper();
  if (tag == PlayerBoxTag::kRightParryBox && type == kRightBall) return ParrydTarget2();
  if (tag == PlayerBoxTag::kParryLowColl && type == kLowBall) return ParrydLowTarget();
}

void Barrel::DestroyBarrel() {
  if (broken) return;
  engine::Log::Info("DESTROY HM");
  Break(false);
}

// Bound to an animation event in Start. Compared with DestroyBarrel, it leaves out the chair sound
// and also sends a slipper flying.
void Barrel::DestroyBarrelOnHead() { Break(true); }

void Barrel::Break(bool onHead) {
  if (broken) return;  // a second break would give a second sound, drop and flight
  broken = true;
  if (shadow) shadow->SetActive(false);
  SetCollider(false);
  StandOnFloorPlane();
  Trigger(ObstacleAnim::kDestroy);
  // A healing item ends here: no flight, no break sound and no drop.
  if (type == kHealing) return;
  if (IsBall(type) || (onHead && type == kSlipper)) {
    engine::Log::Info(onHead ? "destroy on head" : "DESTROY DDBC");
    StartRoutine(DestroyedDodgeBallCor());
  }
  AudioManager* audio = links.audioManager.get();
  DropManager* drops = links.dropManager.get();
  if (type == kStickCarrier) {
    if (audio != nullptr && !onHead) audio->PlayChairBreak();
    if (drops != nullptr) drops->SpawnInteractableItem();
  } else if (type == kLoot) {
    if (audio != nullptr && !onHead) audio->PlayChairBreak();
    if (drops != nullptr) drops->SpawnItem(kLootKind, kLootPlace);
  } else if (type == kIceBlock) {
    if (audio != nullptr) audio->PlayIceBreak();
  }
}

// Sends the object off on a parry curve without setting `broken`; the shadow stays, nothing drops,
// and the collider is not switched on again here.
void Barrel::DestroyBarrel2() {
  engine::Log::Info("PARRY ??");
  SetCollider(false);
  StandOnFloorPlane();
  Trigger(ObstacleAnim::kDestroy);
  StartRoutine(ParrydDodgeBallCor());
}

void Barrel::ParrydDodgeBall() { StartRoutine(ParrydDodgeBallCor()); }

void Barrel::ParryCommon(int sparkPoint) {
  Trigger(ObstacleAnim::kDestroy);
  if (links.audioManager) links.audioManager->PlayParrySound();
  if (links.fxManager) links.fxManager->ParrySpark(sparkPoint);
}

// The curve runs at 1.2 per second up to 1, about 0.83 s from a zero `count`. The collider is back
// after 0.7 s, so the ball can be kicked while still in the air.
void Barrel::ParrydTarget() {
  engine::Log::Info("parry on dodgeball");
  ParryCommon(kLeftParryPoint);
  StartRoutine(TurnParryColliderOffNON(kShortParryOff));
  StartRoutine(ParrydDodgeBallCor2());
}

// This curve takes 1 / 0.8 = 1.25 s from a zero `count`, well inside the 3 s without a collider,
// so the ball meets nothing on its way.
void Barrel::ParrydTarget2() {
  ParryCommon(kLeftParryPoint);
  StartRoutine(TurnParryColliderOffNON(kLongParryOff));
  StartRoutine(ParrydDodgeBallCor3());
}

void Barrel::ParrydSlipper() {
  ParryCommon(kLeftParryPoint);
  StartRoutine(TurnParryColliderOffNON(kLongParryOff));
  StartRoutine(ParrydSlipperCor());
}

// Three routines run side by side from here: the shrink lasts about 0.8 s, the touch window 0.3 +
// 0.6 = 0.9 s and the flight about 1.25 s. None of them switches the collider back on.
void Barrel::ParrydLowTarget() {
  SetCollider(false);
  ParryCommon(kLowParryPoint);
  StartRoutine(TouchWindow());
  StartRoutine(ParrydDodgeBallLowCor());
  StartRoutine(GradualDownScale());
}

void Barrel::SetCollider(bool on) {
  if (collider) collider->SetEnabled(on);
}

void Barrel::Trigger(std::string_view name) {
  if (animator) animator->SetTrigger(name);
}
