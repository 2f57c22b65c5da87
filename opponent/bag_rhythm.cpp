// The bag's rhythm statuses and the stun window a broken rhythm opens: the bag stands stunned for
// up to 6 s with the guard-break (and demon) buttons on the HUD, until a hit or the knock-out.
#include <string>

#include "common/bag_names.h"
#include "common/call_record.h"
#include "engine/core/log.h"
#include "engine/time/time.h"
#include "fight/rhythm_bar.h"
#include "fight/ui_manager.h"
#include "fighter/player_skills.h"
#include "opponent/bag.h"
#include "opponent/state_pattern_enemy.h"

namespace {
constexpr const char* kOwner = "Bag";
constexpr int kRhythmClear = 0;
constexpr int kRhythmDanger = 1;
constexpr int kRhythmBroken = 2;
constexpr int kTutorialStun = 3;
constexpr int kTutorialHeldStun = 4;
constexpr int kMeterBroken = 1;           // the rhythm meter's broken look
constexpr float kButtonsAfter = 0.1f;     // s from the break to the HUD buttons
constexpr float kStunPoseSettles = 0.1f;  // s from the stun pose to the window's clock
constexpr float kStunLasts = 6;           // s of scaled time
constexpr float kTutorialStunLasts = 4;
}  // namespace

void Bag::SetBagRhythmStatus(int bagRhythmStatus) {
  switch (bagRhythmStatus) {
    case kRhythmClear:
      rhythmDanger = false;
      rhythmBroken = false;
      break;
    case kRhythmDanger:
      rhythmDanger = true;
      break;
    case kRhythmBroken:
      rhythmDanger = false;
      RhythmBroken();
      break;
    case kTutorialStun:
      rhythmDanger = false;
      BodyTrigger(BagBodyParam::kStunnedTr);
      TutorialStun();
      break;
    case kTutorialHeldStun:
      BodyTrigger(BagBodyParam::kStunnedTr);
      BodyBool(BagBodyParam::kStunned, true);
      TutorialStun();
      break;
    default:
      engine::Log::Info("rhythm status " + std::to_string(bagRhythmStatus) + " ignored");
      break;
  }
  // Noted once applied, so the status is the last thing the meter's report left behind.
  RecordCall(calls, kOwner, "SetBagRhythmStatus", bagRhythmStatus);
}

void Bag::TutorialStun() {
  StartRoutine(SetStunnedToFalse());
  if (uiManager) uiManager->SetGuardBreakButtonON(true);
  else MissingOnce("the UIManager");
  if (rhythmBarScr) rhythmBarScr->SetBagAllRed();
  rhythmBroken = true;
}

engine::Routine Bag::SetStunnedToFalse() {
  engine::Log::Info("set stunned to false?");
  co_await engine::Wait(kTutorialStunLasts);
  BodyBool(BagBodyParam::kStunned, false);
}

void Bag::RhythmBroken() {
  RecordCall(calls, kOwner, "RhythmBroken");
  if (brokenRhythm || bagKO) return;
  StartRoutine(RhythmBrokenCor());
}

bool Bag::HurtFlagRaised() const {
  return hurtBl || HurtHardWallBounceBool || HurtHighBool || HurtHighLongBool || HurtLowBool || HurtLowBoolLong ||
         HurtGutPunchBool || HurtJuggleBool || HurtWallBounceBool || HurtWallBreakBool || HurtSlammedBool ||
         HurtSweptBool || HurtTwistBool || hurtDemon;
}

void Bag::EndStun(bool buttons, bool demonButton) {
  HurtBrokenJuggle = false;
  brokenRhythm = false;
  rhythmDanger = false;
  BodyBool(BagBodyParam::kStunned, false);
  if (!uiManager) return;
  if (buttons) uiManager->SetGuardBreakButtonON(false);
  if (demonButton) uiManager->SetDemonButtonON(false);
}

engine::Routine Bag::RhythmBrokenCor() {
  HurtBrokenJuggle = true;
  if (rhythmBarScr) rhythmBarScr->SetState(kMeterBroken);
  brokenRhythm = true;
  rhythmDanger = false;
  BodyBool(BagBodyParam::kStunned, true);
  if (spEnemy) spEnemy->RhythmBroken();
  // A bag in the middle of a reaction falls out of it into the break.
  if (HurtFlagRaised()) BodyTrigger(BagBodyParam::kBroken);
  if (bagKO) {
    EndStun(false, false);
    co_return;
  }
  co_await engine::Wait(kButtonsAfter);
  if (bagKO) {
    EndStun(false, false);
    co_return;
  }
  const bool demonOwned = playerSkills && playerSkills->demonUnlocked;
  if (uiManager) {
    uiManager->SetGuardBreakButtonON(true);
    if (demonOwned && !tutorialON) uiManager->SetDemonButtonON(true);
  } else {
    MissingOnce("the UIManager");
  }
  // The stun pose waits for the reaction to play out.
  while (true) {
    if (BodyIdle()) {
      HurtBrokenJuggle = false;
      BodyTrigger(BagBodyParam::kStunnedTr);
      BodyBool(BagBodyParam::kStunned, true);
      co_await engine::Wait(kStunPoseSettles);
      break;
    }
    if (bagKO) {
      EndStun(true, demonOwned && !tutorialON);
      co_return;
    }
    co_await engine::NextFrame();
  }
  // The window's clock: scaled time, so a hit-stop holds it; the first hit or the knock-out ends it.
  while (true) {
    const bool timeUp = brokenTimer >= kStunLasts;
    if (!timeUp) brokenTimer += time().deltaTime;
    if (timeUp || HurtFlagRaised() || bagKO) break;
    co_await engine::NextFrame();
  }
  brokenTimer = 0;
  if (rhythmBarScr) rhythmBarScr->ResetBar();
  EndStun(true, playerSkills && playerSkills->demonUnlocked);
}
