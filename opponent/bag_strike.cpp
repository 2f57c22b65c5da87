/*
 * Resolves a strike's contact with another collider from a table. OnTriggerEnter2D compares the
 * other box's tag with the rows the derived class supplies through Rows(), and Resolve runs the
 * steps of a matching row in their listed order. Steps reach the fighter, the bag and the effects
 * through references that Awake looks up; a missing one skips its step and is logged once. The
 * knock-down step is the delayed one: KOEnum waits before it calls the fighter.
 */
#include "opponent/bag_strike.h"

#include "common/bag_names.h"
#include "common/scene_names.h"
#include "common/tags.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider_2d.h"
#include "fighter/player.h"
#include "opponent/bag.h"
#include "presentation/camera_shake.h"
#include "presentation/freeze_frame_manager.h"
#include "presentation/fx_manager.h"

namespace {
constexpr int kHardFrom = 5;  // bagDifficulty from which the light strikes knock down hard
constexpr int kLightBlock = 1;
constexpr int kHeavyBlock = 2;
}  // namespace

void BagStrike::Awake() {
  thisCollider = GetComponent<engine::BoxCollider2D>();
  if (engine::Object* owner = FindWithTag(ObjectTag::kPlayer)) player = owner->GetComponent<Player>();
  if (engine::Object* owner = FindWithTag(ObjectTag::kBag)) bag = owner->GetComponent<Bag>();
  // Both managers are components of the one effects object, so without it the freeze and spark
  // steps are all skipped.
  if (engine::Object* fx = Find(SceneName::kFXManager)) {
    fxManager = fx->GetComponent<FXManager>();
    freezeManager = fx->GetComponent<FreezeFrameManager>();
  }
}

void BagStrike::MissingOnce(const std::string& what) {
  // insert reports true only for a text not yet in the set, so repeated contacts do not repeat the
  // log entry.
  if (missingLogged_.insert(what).second)
    engine::Log::Info(gameObject().name + ": no " + what + "; that part of the strike is skipped");
}

void BagStrike::OnTriggerEnter2D(engine::BoxCollider2D& other) {
  const std::string& tag = other.gameObject().tag;
  // The search goes on after a match: two rows with the same tag would both be resolved.
  for (const Row& row : Rows()) {
    if (row.tag == tag) Resolve(row);
  }
}

void BagStrike::Resolve(const Row& row) {
  for (const Step& step : row.steps) {
    switch (step.act) {
      case Act::Off:
        if (thisCollider) {
          thisCollider->SetEnabled(false);
        } else {
          MissingOnce("box of its own");
        }
        break;
      case Act::FxStop:
        if (fxManager) fxManager->FreezeFrame(step.value); else MissingOnce("FXManager");
        break;
      case Act::FfmStop:
        if (freezeManager) freezeManager->FreezeFrame(step.value); else MissingOnce("FreezeFrameManager");
        break;
      case Act::ParrySpark:
        if (fxManager) fxManager->ParrySpark(static_cast<int>(step.value)); else MissingOnce("FXManager");
        break;
      case Act::ParrySparkPlain:
        if (fxManager) fxManager->ParrySpark(); else MissingOnce("FXManager");
        break;
      case Act::HitSpark:
        if (fxManager) fxManager->HitSpark(static_cast<int>(step.value)); else MissingOnce("FXManager");
        break;
      case Act::BlockSpark:
        if (fxManager) fxManager->BlockSpark(static_cast<int>(step.value)); else MissingOnce("FXManager");
        break;
      case Act::Shake:
        if (CameraShake* shake = CameraShake::GetInstance()) shake->Shake(amplitudeKO, durationKO);
        else MissingOnce("CameraShake");
        break;
      case Act::Fighter:
        CallFighter(row.fighter);
        break;
      case Act::BagCall:
        if (!bag) {
          MissingOnce("Bag tagged \"Bag\"");
        } else if (row.bag == BagCall::LeftParryd) {
          bag->LeftParryd();
        } else if (row.bag == BagCall::RightParryd) {
          bag->RightParryd();
        }
        break;
      case Act::KOSeq:
        // The row's values are passed by copy, as KOEnum goes on after Resolve has returned.
        StartRoutine(KOEnum(row.raisesKO, row.fighter));
        break;
      case Act::LogParried:
        engine::Log::Info("PARRYD");
        break;
    }
  }
  // Zero counts as a delay too; only a negative value leaves the object in place.
  if (row.destroyAfter >= 0) Destroy(gameObject(), row.destroyAfter);
}

// With raise set, KO is up just across the wait and is down again before the fighter is called.
engine::Routine BagStrike::KOEnum(bool raise, FighterCall call) {
  if (raise) KO = true;
  co_await engine::Wait(0);
  if (raise) KO = false;
  CallFighter(call);
}

void BagStrike::KOfunction() {
  for (const Row& row : Rows()) {
    for (const Step& step : row.steps) {
      // The first knock-down step in table order decides the call; the return keeps later rows
      // from starting another.
      if (step.act != Act::KOSeq) continue;
      StartRoutine(KOEnum(row.raisesKO, row.fighter));
      return;
    }
  }
}

void BagStrike::CallFighter(FighterCall call) {
  if (!player) {
    MissingOnce("Player tagged \"Player\"");
    return;
  }
  switch (call) {
    case FighterCall::RealBackParry: player->RealBackParry(); break;
    case FighterCall::SuccesfullParry: player->SuccesfullParry(); break;
    case FighterCall::BlockLight: player->SuccesfullBlock(kLightBlock); break;
    case FighterCall::BlockHeavy: player->SuccesfullBlock(kHeavyBlock); break;
    case FighterCall::KOHard: player->KOmethod1(); break;
    case FighterCall::KOLight: player->LightKOmethod(); break;
    // At bagDifficulty 5 this is KOmethod1, at 4 LightKOmethod; with no bag found it is also
    // LightKOmethod.
    case FighterCall::KOByDifficulty:
      // Read when the call is made, a frame after the contact.
      if (bag && bag->bagDifficulty >= kHardFrom) {
        player->KOmethod1();
      } else {
        player->LightKOmethod();
      }
      break;
    case FighterCall::None: break;
  }
}
