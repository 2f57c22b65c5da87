/*
 * Shows fight effects at anchor points, and controls hit-stop, slow motion, the dark overlay,
 * thrown objects and stage planks. Start looks the anchors up among the child objects, so it has
 * to run before the effects can be placed. Frequent sparks are taken from the scene's object pools
 * and moved into place, others are fresh copies of prefabs; both take their position from an
 * anchor and give up quietly when it is missing. Longer effects continue in routines or delayed
 * calls, which share the component's busy mark, overlay and planks position.
 */
#include "presentation/fx_manager.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/call_record.h"
#include "presentation/hit_stop.h"
#include "common/codes.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "fighter/thrown_object.h"
#include "presentation/camera_shake.h"
#include "presentation/object_pooler.h"

namespace {
constexpr const char* kOwner = "FXManager";

// The anchors' child indexes under "FXManager"; child 6 is not used.
enum AnchorChild { kParryL = 0, kParryR, kParryLow, kHitHigh, kHitLow, kHitMid, kDarkOverlay = 7, kHeal = 8 };

constexpr float kClashDelay = 0.3f;  // s of game time before the delayed clash lands
constexpr float kClashShakeAmplitude = 0.1f;
constexpr float kClashShakeDuration = 0.3f;
constexpr float kClashFreeze = 0.2f;    // s of real time
constexpr float kStoneBreakGap = 0.2f;  // s between the low and the high stone burst
constexpr engine::Vec3 kThrowFromHigh{-5.9f, 0, 0};
// Added to the usual throw offset, this gives (-2.9, -2, 0) from the high hit point.
constexpr engine::Vec3 kBallExtra{3, -2, 0};  // the ball (type 4) leaves lower and nearer
constexpr int kBallType = 4;
constexpr float kPlanksDelay = 0.1f;
constexpr float kPlanksMoveDelay = 2.0f;
constexpr engine::Vec3 kStageSlot{13.3f, 0, 0};  // the planks follow the wall one stage on
constexpr float kHealParticlesTime = 4.0f;
constexpr float kOverlayAlpha = 0.8f;
// Fading from 0.8 takes about 80 frames, so its length in seconds depends on the frame rate.
constexpr float kOverlayFadeStep = 0.01f;  // alpha per frame
constexpr float kDarkScreenDelay = 0.2f;
constexpr float kDarkScreenHold = 1.6f;
constexpr float kDemonScreenHold = 0.2f;
constexpr engine::Vec3 kThunderFromParryR{-2, -2, 0};
constexpr engine::Vec3 kThunderScale{2, 2, 1};
constexpr float kSlowMoScale = 0.5f;
constexpr float kPhysicsStep = 0.02f;  // s, the fight's fixed step at time scale 1

// Board pieces per board type: world position and turn about z (2 atan 0.15, in degrees).
constexpr float kBoardTilt = 17.0612f;
// When `tilted` is false, the piece keeps the prefab's own turn and `zDegrees` is not read.
struct BoardPlace {
  engine::Vec3 position;
  bool tilted;
  float zDegrees;
};
constexpr std::array<BoardPlace, 3> kBoardPlaces = {{
    {{0.18f, 0.94f, 0}, true, kBoardTilt},
    {{0.92f, -1.37f, 0}, false, 0},
    {{1.26f, -3.05f, 0}, true, -kBoardTilt},
}};
}  // namespace

void FXManager::Start() {
  // A missing child yields null and a log line, so each user of an anchor has to check it.
  auto child = [this](int index) -> engine::Object* {
    if (index < transform().childCount()) return &transform().GetChild(index)->gameObject();
    engine::Log::Info("FXManager: child " + std::to_string(index) + " is missing; its effects are skipped");
    return nullptr;
  };
  // Anchors are found by child order alone: reordering the children moves the effects.
  parryLPos = child(kParryL);
  parryRPos = child(kParryR);
  parryLowPos = child(kParryLow);
  hitHighPos = child(kHitHigh);
  hitLowPos = child(kHitLow);
  hitMidPos = child(kHitMid);
  if (engine::Object* overlay = child(kDarkOverlay))
    darkScreenOverlaySpr = overlay->GetComponent<engine::SpriteRenderer>();
  healParticles = child(kHeal);
}

void FXManager::Update() {
  if (world().developerBuild() && input().GetKeyUp(engine::Key::T)) DemonScreen();
}

// --- placing -----------------------------------------------------------------------------------

engine::Object* FXManager::Anchor(int position) const {
  // Null means either an unknown code, which is silent, or a known code whose child is missing,
  // which is logged.
  engine::Object* anchor = nullptr;
  switch (position) {
    case HitPoint::kHigh:
      anchor = hitHighPos.get();
      break;
    case HitPoint::kLow:
      anchor = hitLowPos.get();
      break;
    case HitPoint::kMid:
      anchor = hitMidPos.get();
      break;
    case HitPoint::kLeftParry:
      anchor = parryLPos.get();
      break;
    default:
      return nullptr;  // codes outside 1..4 show nothing, as the callers expect
  }
  if (anchor == nullptr)
    engine::Log::Info("FXManager: anchor " + std::to_string(position) + " missing; nothing shown");
  return anchor;
}

// Sides have their own numbering, separate from the hit codes. Any value other than 0, 1 or 2
// falls back to the low hit point, and the result may be null.
engine::Object* FXManager::ParryAnchor(int side) const {
  switch (side) {
    case 0:
      return parryRPos.get();
    case 1:
      return parryLPos.get();
    case 2:
      return parryLowPos.get();
    default:
      return hitLowPos.get();
  }
}

// Returns false and leaves the effect untouched when the effect or the anchor is missing. The
// position is set before activation, so the effect does not appear at its previous place.
bool FXManager::Place(engine::Object* effect, const engine::Ref<engine::Object>& anchor,
                      engine::Vec3 offset) {
  if (effect == nullptr || !anchor) return false;
  effect->transform().SetPosition(anchor->transform().position() + offset);
  effect->SetActive(true);
  return true;
}

// Makes a new object outside the pools. Callers that go on to turn or scale the copy have to check
// for null, which a missing anchor gives.
engine::Object* FXManager::Copy(const engine::Prefab& prefab, const engine::Ref<engine::Object>& anchor,
                                engine::Vec3 offset) {
  if (!anchor) {
    engine::Log::Info("FXManager: effect anchor missing; no copy of '" + prefab.name + "'");
    return nullptr;
  }
  return Instantiate(prefab, anchor->transform().position() + offset);
}

engine::Object* FXManager::Pooled(int type) {
  ObjectPooler* pooler = ObjectPooler::Current();
  // The current pooler may belong to another world; its objects must not be used here, so this
  // scene is searched instead.
  if (pooler == nullptr || &pooler->world() != &world()) pooler = FindObjectOfType<ObjectPooler>();
  if (pooler == nullptr) {
    engine::Log::Info("FXManager: no effect pools in the scene");
    return nullptr;
  }
  return pooler->GetPooledObject(type);
}

// --- sparks ------------------------------------------------------------------------------------

void FXManager::HitSpark(int position) {
  RecordCall(calls, kOwner, "HitSpark", position);
  engine::Object* puff = Pooled(ObjectPooler::kSmokePuffs);
  // Without a puff nothing is shown, not even the water copy below.
  if (puff == nullptr) return;
  // Stone mode still needs a free puff first; the puff taken is simply left in its pool.
  if (stoned) puff = Pooled(ObjectPooler::kStoneFxs);
  engine::Object* anchor = Anchor(position);
  if (puff == nullptr || anchor == nullptr) return;
  Place(puff, anchor);
  // The water spark comes on top of the pooled effect, not in its place.
  if (BeWater) Copy(hitSpark, anchor, waterOffSet);
}

void FXManager::BlockSpark(int position) {
  RecordCall(calls, kOwner, "BlockSpark", position);
  engine::Object* block = Pooled(ObjectPooler::kBlockFxs);
  // Mid blocks show nothing. Unknown codes are stopped in Place by the null anchor.
  if (position == HitPoint::kMid) return;
  Place(block, Anchor(position));
}

void FXManager::ParrySpark() {
  RecordCall(calls, kOwner, "ParrySpark");
  // This overload makes a fresh copy at the left parry point; the one with a side takes a pooled
  // spark.
  Copy(parrySpark, parryLPos);
}

void FXManager::ParrySpark(int side) {
  RecordCall(calls, kOwner, "ParrySpark", side);
  Place(Pooled(ObjectPooler::kParrySparks), ParryAnchor(side));
}

void FXManager::ClashSpark(int position) {
  RecordCall(calls, kOwner, "ClashSpark", position);
  // The code only gates the spark; every positioned clash stands at the left parry point.
  const bool shows = position >= HitPoint::kHigh && position <= HitPoint::kLeftParry;
  // Calls alternate between a plain spark and one turned 180 degrees about y. The toggle flips
  // even when the code shows no spark.
  if (toggleSideClash != 0) {
    if (shows) {
      if (engine::Object* spark = Copy(clashSpark, parryLPos)) spark->transform().SetEulerAngles({0, 180, 0});
    }
    toggleSideClash = 0;
    return;
  }
  engine::Log::Info("C L A S H");
  if (shows) Copy(clashSpark, parryLPos);
  toggleSideClash = 1;
}

void FXManager::ClashSpark() {
  RecordCall(calls, kOwner, "ClashSpark");
  engine::Log::Info("CLASH");
  // The delay counts game time, so a freeze in between holds the clash back.
  Invoke(
      "FreezeFrame2", [this] { FreezeFrame2(); }, kClashDelay);
}

void FXManager::FreezeFrame2() {
  // The shake comes first and does not depend on the spark being available.
  if (CameraShake* shake = CameraShake::GetInstance()) {
    shake->Shake(kClashShakeAmplitude, kClashShakeDuration);
  } else {
    engine::Log::Info("FXManager: no camera shake in the scene");
  }
  if (!parryLowPos) engine::Log::Info("FXManager: low parry point missing; no clash spark");
  // The freeze is tied to the spark: with no pooled spark or no low parry point, there is no
  // hit-stop either.
  if (!Place(Pooled(ObjectPooler::kParrySparks), parryLowPos)) return;
  // FreezeFrame tests the mark itself; testing it here as well keeps a dropped freeze out of the
  // call record.
  if (!duringFreeze) FreezeFrame(kClashFreeze);
}

void FXManager::ShuiHitFX(int position) {
  RecordCall(calls, kOwner, "ShuiHitFX", position);
  if (engine::Object* anchor = Anchor(position)) Copy(hitSpark, anchor, waterOffSet);
}

void FXManager::WoodBreak(int position) {
  // Anchor would accept this code, so it is turned away here and wood breaks only at the hit
  // points.
  if (position == HitPoint::kLeftParry) return;
  if (engine::Object* anchor = Anchor(position)) Copy(woodBreaks, anchor);
}

void FXManager::StoneBreak() {
  RecordCall(calls, kOwner, "StoneBreak");
  StartRoutine(StoneBreakSequence());
}

engine::Routine FXManager::StoneBreakSequence() {
  Copy(stoneHurtFx, hitLowPos);
  co_await engine::Wait(kStoneBreakGap);
  // The high point is read after the wait, so the burst appears where the point is by then. A
  // missing low point does not stop it.
  Copy(stoneHurtFx, hitHighPos);
}

void FXManager::PlankBreak(int type) {
  // Valid types are 0 to 2, the rows of the table; anything else would read outside it.
  if (type < 0 || type >= static_cast<int>(kBoardPlaces.size())) return;
  const BoardPlace& place = kBoardPlaces[type];
  engine::Object* piece = Instantiate(plankBreak);
  if (piece == nullptr) return;
  piece->transform().SetPosition(place.position);
  if (place.tilted) piece->transform().SetLocalEulerAngles({0, 0, place.zDegrees});
}

// --- hit-stop and slow motion ------------------------------------------------------------------

void FXManager::FreezeFrame(float timeToFreeze) {
  RecordCall(calls, kOwner, "FreezeFrame", timeToFreeze);
  if (duringFreeze) return;
  // Raised before the routine starts, so a second call in the same frame is already dropped.
  duringFreeze = true;
  StartRoutine(HitStop(time(), &duringFreeze, timeToFreeze));
}

void FXManager::slowMo() {
  time().SetTimeScale(kSlowMoScale);
  // The step shrinks with the time scale, 0.5 * 0.02 = 0.01 s, so physics still runs 50 steps per
  // real second.
  time().SetFixedDeltaTime(kSlowMoScale * kPhysicsStep);
}

void FXManager::stopTime() {
  // No contact checks run at time scale 0, so the physics step keeps its last sane length.
  time().SetTimeScale(0);
}

void FXManager::endSlowMo() {
  // Sets normal speed outright, not the earlier scale, so it undoes stopTime as well as slowMo.
  time().SetTimeScale(1);
  time().SetFixedDeltaTime(kPhysicsStep);
}

// --- overlays and particles --------------------------------------------------------------------

void FXManager::DarkScreen() {
  RecordCall(calls, kOwner, "DarkScreen");
  // The overlay appears after 0.2 s and holds for 1.6 s; DemonScreen shows it without that delay
  // and for 0.2 s.
  StartRoutine(ChangeDarkScreen(kDarkScreenHold));
}

void FXManager::DemonScreen() {
  RecordCall(calls, kOwner, "DemonScreen");
  StartRoutine(DemonDarkScreen(kDemonScreenHold));
  // The thunder does not depend on the overlay; only a missing right parry point or a failed copy
  // leaves it out.
  if (engine::Object* thunder = Copy(thunderSpark, parryRPos, kThunderFromParryR)) {
    thunder->transform().SetLocalScale(kThunderScale);
  }
}

engine::Routine FXManager::ChangeDarkScreen(float hold) {
  co_await engine::Wait(kDarkScreenDelay);
  co_await FadeOverlay(hold);
}

engine::Routine FXManager::DemonDarkScreen(float hold) { co_await FadeOverlay(hold); }

engine::Routine FXManager::FadeOverlay(float hold) {
  if (!darkScreenOverlaySpr) {
    engine::Log::Info("FXManager: no dark overlay; the screen stays as it is");
    co_return;
  }
  // Jumps straight to 0.8; only the way out is gradual.
  SetOverlayAlpha(kOverlayAlpha);
  co_await engine::Wait(hold);
  // The overlay is tested again after each wait because it may have gone meanwhile. Fades share
  // its alpha, so two running together each take a step per frame and darkness lifts twice as
  // fast.
  while (darkScreenOverlaySpr && OverlayAlpha() > 0) {
    SetOverlayAlpha(OverlayAlpha() - kOverlayFadeStep);
    co_await engine::NextFrame();
  }
}

float FXManager::OverlayAlpha() const { return darkScreenOverlaySpr ? darkScreenOverlaySpr->color.a : 0; }

void FXManager::SetOverlayAlpha(float alpha) {
  // The clamp makes the last fade step land on exactly 0, which ends the loop in FadeOverlay.
  if (darkScreenOverlaySpr) darkScreenOverlaySpr->color.a = engine::Clamp01(alpha);
}

void FXManager::HealParticles() {
  RecordCall(calls, kOwner, "HealParticles");
  if (!healParticles) {
    engine::Log::Info("FXManager: no heal particles in the scene");
    return;
  }
  healParticles->SetActive(true);
  // A new heal re-arms the turn-off, so the particles always run their full time from the last call.
  CancelInvoke("TurnOffHealParticlesGO");
  Invoke(
      "TurnOffHealParticlesGO",
      [this] {
        // Tested again because the particles may have been removed during the 4 s.
        if (healParticles) healParticles->SetActive(false);
      },
      kHealParticlesTime);
}

// --- thrown objects and stage transitions ------------------------------------------------------

void FXManager::ThrowObj(int i) {
  RecordCall(calls, kOwner, "ThrowObj", i);
  if (!hitHighPos) {
    engine::Log::Info("FXManager: no high hit point; nothing thrown");
    return;
  }
  // The throw starts 5.9 units to the negative x side of the high hit point.
  engine::Vec3 spawn = hitHighPos->transform().position() + kThrowFromHigh;
  if (i == kBallType) spawn += kBallExtra;
  // The type goes on the copy before its creation step; the shared template stays untouched.
  Instantiate(throwableGO, spawn, {}, nullptr, [i](engine::Object& copy) {
    // A template without a ThrownObject is still copied, just without a type.
    if (auto* thrown = copy.GetComponent<ThrownObject>()) thrown->Type(i);
  });
}

void FXManager::SpawnPlanksStageTransition() {
  RecordCall(calls, kOwner, "SpawnPlanksStageTransition");
  // The planks appear after 0.1 s and the position moves on after 2 s, so this set stands in the
  // current slot and a later one 13.3 units further. A second call whose planks appear before that
  // move reuses the slot.
  StartRoutine(PlanksAfterDelay());
  Invoke(
      "UpdatePlanksSpawnPosition", [this] { planksSpawnPosition += kStageSlot; }, kPlanksMoveDelay);
}

engine::Routine FXManager::PlanksAfterDelay() {
  co_await engine::Wait(kPlanksDelay);
  // The position is read after the wait, so this delay has to stay shorter than the one that moves
  // it.
  Instantiate(planksForWallBreak, planksSpawnPosition);
}
