// The punch and kick entry points. Every step is tested in order on one call and every step whose
// condition holds acts, so one tap can start several different moves; a started move's first
// step runs inside the call, so its flags are already seen by the later steps.
#include <algorithm>

#include "common/codes.h"
#include "engine/core/log.h"
#include "fight/ui_manager.h"
#include "fighter/player.h"
#include "fighter/player_anim_names.h"
#include "fighter/player_skills.h"

namespace {
constexpr int kDigitPunch = 7;
constexpr int kDigitKick = 1;
constexpr int kFireballCost = 100;  // EX meter the fireball spends
constexpr int kSecondLightPunchCode = 1;  // `targetCombo1Ar` entry of a second light punch
}  // namespace

bool Player::ControlsLocked() const {
  // A knocked-out fighter keeps `controlsBool` behind the end screen; its input must stay dead.
  return !controlsBool || KnockOutBool;
}

// Starts a move at most once per press, by comparing its member pointer with those already
// started. The move is recorded before it starts because its first step runs inside StartRoutine.
void Player::StartMove(engine::Routine (Player::*move)()) {
  if (std::find(movesThisCall_.begin(), movesThisCall_.end(), move) != movesThisCall_.end()) return;
  movesThisCall_.push_back(move);
  StartRoutine((this->*move)());
}

void Player::pressPunch() {
  if (ControlsLocked()) return;
  // Without this, a move started by the previous press would be refused now.
  movesThisCall_.clear();
  if (tutorialOn) {
    if (uiManager) uiManager->TutorialActionDone(TutorialAction::kPunchPress);
    else engine::Log::Info("Player: no UIManager for the tutorial report");
  }
  AddDemonDigit(kDigitPunch);
  // With no PlayerSkills every skill counts as locked; the plain punches still work.
  const PlayerSkills* skills = playerSkills.get();
  const bool twistKickSkill = skills && skills->TwistKickUnlocked();
  const bool risingPSkill = skills && skills->RisingPUnlocked();
  const bool fireballSkill = skills && skills->FireballUnlocked();
  const bool windmillSkill = skills && skills->WindmillUnlocked();
  const bool dpFollowUpSkill = skills && skills->DpFollowUpUnlocked();
  const bool parrying = parryingLeft || parryingRight || parryingLow;

  if (twistKickWindow && !doingTwistKick && twistKickSkill) StartMove(&Player::TwistDodgeKickFollowup);
  if (parrying) StartQueuePunch();
  // The tap ends the duck unless an unlocked skill move claims it. endDuck only asks DuckCoroutine
  // to finish when it next runs, so ducking stays true for the rest of this call and keeps the
  // light punch step below from acting too.
  if (ducking && !((beWater && risingPSkill) || (downForward && fireballSkill) || (downBack && windmillSkill))) {
    endDuck = true;
    StartQueuePunch();
  }
  // downForward blocks the light punch whether or not the fireball is unlocked, but downBack
  // blocks it only with the windmill skill. A queued punch, or a startersDone of 2 or more, also
  // stops it.
  if (!doingJP && !doingJK && !ducking && !downForward && !parryingLow && !doingLP && !nunchakuStance &&
      !hurtKO && queuedPunch <= 0 && ableToLP && startersDone <= 1 && !(downBack && windmillSkill)) {
    StartMove(&Player::LightPunchCor);
  }
  // Both this step and the one above can hold during a light kick; StartMove then drops the second
  // start.
  if (doingLK && startersDone <= 1) {
    queueLP = true;
    StartMove(&Player::LightPunchCor);
  }
  if (startersDone == 1 && rapidPunch) StartMove(&Player::SecondLightPunchCor);
  if (!doingSpecial) {
    if (ableToMP && doingLP) queueMP = true;
    if (!doingHP && ableToHP && (doingMK || doingMP)) queueHP = true;
  }
  // Index 1 is the combo's second entry. If a second light punch is recorded there, this step does
  // not queue the medium punch.
  if (!rapidPunch && doingLP && startersDone <= 2 && ableToMP && !doingMP &&
      targetCombo1Ar[1] != kSecondLightPunchCode) {
    queueMP = true;
  }
  if (doingDP && dpFollowUpSkill) StartMove(&Player::DPFollowUp);
  if (nunchakuStance && ableToNLP && !doingNLP && nunchakuMeter > 0) StartMove(&Player::NunchakuLightPunch);
  // Tested after the light punch above, so it sees any flags that move's first step has set. A
  // meter at 0 blocks both.
  if ((doingNLP || doingNLK) && ableToCancelNunchaku && !doingNSU && nunchakuMeter > 0) {
    StartMove(&Player::NunchakuSwipeUp);
  }
  // Jump2Coroutine opens this window at wind-up and closes it after the second leg, or after the
  // first when doing620 is set.
  if (jumpingPunchWindow) {
    if (!beWater) StartMove(&Player::JumpingPunchCor);
    else if (!doingJK) StartMove(&Player::JumpKickCor);
  }
  if (risingPSkill && swipedDown && ableToRisingP && ableComboSpecial && !jumping && !downForward && !downBack) {
    StartMove(&Player::RisingPCor);
  }
  // A second way into RisingPCor; if both conditions hold, it still starts once.
  if (ducking && beWater && !(downBack && windmillSkill)) StartMove(&Player::RisingPCor);
  if (downBack && windmillSkill && ableComboSpecial) StartMove(&Player::WindmillSu);
  // The meter is only compared here, not reduced: 100 is enough, 99 is not.
  if (downForward && fireballSkill && exMeter >= kFireballCost) BullehPa();
  if (backForward && cancelable && kippingUp) StartMove(&Player::Windmill);
}

void Player::pressKick() {
  engine::Log::Info("here huh -.- ?");
  if (ControlsLocked()) return;
  movesThisCall_.clear();
  if (tutorialOn) {
    if (uiManager) uiManager->TutorialActionDone(TutorialAction::kKickPress);
    else engine::Log::Info("Player: no UIManager for the tutorial report");
  }
  AddDemonDigit(kDigitKick);
  const PlayerSkills* skills = playerSkills.get();
  const bool fireballSkill = skills && skills->FireballUnlocked();
  const bool windmillSkill = skills && skills->WindmillUnlocked();
  // Taken once before any routine starts, so both parry steps below agree even if the first
  // changes the parry flags.
  const bool parrying = parryingLeft || parryingRight || parryingLow;

  if (ableToMK && doingLK) queueMK = true;
  if (ableToHK && (doingMK || doingMP) && !doingHK && !doingSpecial) queueHK = true;
  if (parrying) StartRoutine(QueueKick());
  if (ducking) {
    endDuck = true;
    StartRoutine(QueueKick());
  }
  // Any parry rules out the direct light kick and leaves the tap to QueueKick, whereas pressPunch
  // excludes only the low parry.
  if (!doingJP && !doingJK && !doingSpecial && !downForward && !parrying && !doingLK && !doingLP && !inStance &&
      !nunchakuStance && !hurtKO && !jumping && !rolling && !ducking && !grabbed && queuedKick <= 0 && ableToLK &&
      startersDone <= 1) {
    StartMove(&Player::LightKickCor);
  }
  if (startersDone == 1 && rapidKick) StartMove(&Player::SecondLightKickCor);
  // The second start finds the count above 1 and ends at once; it stays as the design has it.
  if (parrying) StartRoutine(QueueKick());
  // Repeats the earlier test with the flags as LightKickCor's first step leaves them.
  if (doingLK && !doingMK && ableToMK && !nunchakuStance && !doingLP && !doingMP && !doingSpecial) queueMK = true;
  if (doingLP && startersDone <= 1) queueLK = true;
  // The light kick step above does not exclude doingMP, so both may ask for LightKickCor; it
  // starts once.
  if (doingMP && ableToLK) StartMove(&Player::LightKickCor);
  if (nunchakuStance && ableToNLK && !doingNLK && nunchakuMeter > 0) StartMove(&Player::NunchakuLightKick);
  if (nunchakuStance && (doingNLP || doingNLK) && ableToCancelNunchaku && !doingNSD && nunchakuMeter > 0) {
    StartMove(&Player::NunchakuSwipeDown);
  }
  if (jumpingPunchWindow) {
    if (!beWater) {
      engine::Log::Info("here huh -.- ? ?");
      StartMove(&Player::JumpingPunchCor);
    } else {
      // No routine runs here. The pose and the flag last until Jump2Coroutine clears them on
      // landing, and doingJK meanwhile keeps a punch tap from starting JumpKickCor.
      SetAnimBool(FighterAnim::kJK, true);
      doingJK = true;
    }
  }
  if (downForward && fireballSkill && exMeter >= kFireballCost) BullehPa();
  if (backForward && windmillSkill) StartMove(&Player::Windmill);
}
