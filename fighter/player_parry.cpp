// Parries, swipes, pickups and the block hold: the entry points that end at their first choice.
#include <string>

#include "engine/core/log.h"
#include "fighter/player.h"
#include "fighter/player_anim_names.h"
#include "fighter/player_skills.h"

namespace {
constexpr int kDigitSwipeUp = 8;
constexpr int kDigitSwipeDown = 2;
constexpr int kDigitSwipeLeft = 4;
constexpr int kDigitSwipeRight = 6;
// These two values go to ShieldSwitchCor, which compares them with its own kGuardUp (0) and
// kGuardDown (1), so both pairs must change together.
constexpr int kShieldSwitchUp = 0;
constexpr int kShieldSwitchDown = 1;
constexpr int kFirstThrowableLevel = 1;
constexpr int kLastThrowableLevel = 3;
constexpr float kBlockHoldMultiplier = 0.2f;  // nunchaku drain while the block is held
constexpr float kBlockFreeMultiplier = 0.1f;
}  // namespace

// Tries the answers in a fixed order and stops at the first that fits: the ground parry, the
// StunAtk counter, the nunchaku parry, the air parry. If none fits, the press does nothing.
void Player::Parry(bool Player::*flag, engine::Routine (Player::*sequence)(), bool blockedByShell) {
  if (ControlsLocked()) return;
  movesThisCall_.clear();
  const bool counterSkill = playerSkills && playerSkills->CounterAttackUnlocked();
  const bool airParrySkill = playerSkills && playerSkills->AirParryUnlocked();
  // The last term hands the press to StunAtk below: with beWater and the counter skill the ground
  // parry is skipped, while beWater without the skill still parries normally.
  if (ableToParry && !nunchakuStance && !inSpecial && !KnockOutBool && !hurtBool && !doingStunAtk &&
      !blockedByShell && !(beWater && counterSkill)) {
    // GroundParry raises the flag again and lowers it when the parry ends; ParryR passes null,
    // hence the check.
    if (flag != nullptr) this->*flag = true;
    StartMove(sequence);
    return;
  }
  if (beWater && !KnockOutBool && !hurtBool && ableToParry && counterSkill) {
    StunAtk();
    return;
  }
  if (nunchakuStance) {
    StartMove(&Player::NunchakuParry);
    return;
  }
  if (jumpingPunchWindow && airParrySkill) AirParry();
}

void Player::ParryL() { Parry(&Player::parryingLeft, &Player::ParryLCoroutine, false); }
void Player::ParryLow() { Parry(&Player::parryingLow, &Player::ParryLowCoroutine, false); }
// The right parry's sequence raises `parryingRight` itself; a raised shell blocks it.
void Player::ParryR() { Parry(nullptr, &Player::ParryCoroutine, shielded); }

void Player::SwipeUp() {
  if (ControlsLocked()) return;
  movesThisCall_.clear();
  // Passed on before any choice is made, so AddDemonDigit gets the digit even when the swipe
  // starts no move.
  AddDemonDigit(kDigitSwipeUp);
  const bool wallJumpSkill = playerSkills && playerSkills->WallJumpUnlocked();
  if (shielded) {
    StartRoutine(ShieldSwitchCor(kShieldSwitchUp));
    return;
  }
  if (inNunchakuMode && !doingNSU && nunchakuMeter > 0) {
    StartMove(&Player::NunchakuSwipeUp);
    return;
  }
  if (beWater) {
    Jump2();
    return;
  }
  // Ducking without the wall-jump skill gives a short jump; with it, Jump2. A ducking fighter that
  // has the skill but is dashing falls through, and both later tests refuse it, so nothing starts.
  if (ducking) {
    if (!wallJumpSkill) {
      ShortJump();
      return;
    }
    if (!dashing) {
      Jump2();
      return;
    }
  }
  if (ableToShortJump && !ducking) {
    ShortJump();
    return;
  }
  if (swipedDown && cancelable && !dashing) Jump2();
}

void Player::SwipeDown() {
  if (ControlsLocked()) return;
  movesThisCall_.clear();
  engine::Log::Info(std::string("swipe down") + (duringShortJump ? "True" : "False"));
  AddDemonDigit(kDigitSwipeDown);
  const bool stompSkill = playerSkills && playerSkills->StompUnlocked();
  const bool twistSweepSkill = playerSkills && playerSkills->TwistSweepUnlocked();
  if (shielded) {
    StartRoutine(ShieldSwitchCor(kShieldSwitchDown));
  } else if (inNunchakuMode && nunchakuMeter > 0) {
    StartMove(&Player::NunchakuSwipeDown);
  } else if (duringShortJump && !doingOTG && stompSkill) {
    StartMove(&Player::OTGFromShortJumpCor);
  } else if (ableToDuck && !duringShortJump && !jumping) {
    Duck();
  } else if (doingTwist && twistSweepSkill) {
    StartMove(&Player::SweepFromTwist);
  }
  // Runs after whichever move was chosen above, or none. The flag check keeps a second swipe from
  // starting another routine while swipedDown is still up.
  if (!swipedDown) StartRoutine(SwipedDownCor());
}

void Player::SwipeLeft() {
  if (ControlsLocked()) return;
  movesThisCall_.clear();
  StartRoutine(SwipedLeftCor());
  AddDemonDigit(kDigitSwipeLeft);
  const bool windmillSkill = playerSkills && playerSkills->WindmillUnlocked();
  // With downBack and the windmill skill the kip-up is held back, and outside the nunchaku stance
  // this swipe then starts no move.
  if (!nunchakuStance && !kippingUp && !(downBack && windmillSkill)) {
    KipUp();
    return;
  }
  if (nunchakuStance && ableToNSP && !throwingNunchaku) StartMove(&Player::NunchakuThrowCor);
}

void Player::SwipeRight() {
  if (ControlsLocked()) return;
  movesThisCall_.clear();
  AddDemonDigit(kDigitSwipeRight);
  const bool airGrabSkill = playerSkills && playerSkills->AirGrabUnlocked();
  if (shielded) {
    if (shieldLevel >= kFirstThrowableLevel && shieldLevel <= kLastThrowableLevel) ShowThrowable(shieldLevel);
    // The throw needs one of the two shell poses; outside them the swipe still ends here, so it
    // cannot become a grab or a dodge under the shell.
    if (BodyInState(FighterAnim::kPShielded) || BodyInState(FighterAnim::kPshieldUp)) ThrowObjectInHands();
    return;
  }
  if (!doing620 && jumping && grab620Window && airGrabSkill && ableComboSpecial) {
    StartMove(&Player::Grab620Cor);
    return;
  }
  if (!doing620 && ableComboSpecial && !duringShortJump && !doingOTG && !nunchakuStance && !doingTwist && !jumping &&
      !grabbed && !swipedDown && !swipedLeft) {
    StartMove(&Player::TwistDodgeCor);
    return;
  }
  // Second way into the dodge: cancelling a normal. It drops the checks on the stance, grabbed and
  // swipedLeft, so a swipe made while swipedLeft is up can still dodge if the normal is
  // cancelable.
  if (ableComboSpecial && !doing620 && doingNormal && cancelable && !duringShortJump && !jumping && !swipedDown) {
    StartMove(&Player::TwistDodgeCor);
    return;
  }
  StartRoutine(SwipedRight());
}

void Player::MediumKick() { StartRoutine(MediumKickCor()); }

void Player::BallPickup() {
  engine::Log::Info("ball pickup");
  if (doingNormal && cancelable) SetAnimTrigger(FighterAnim::kCatchNThrow);
}

void Player::StickPickup() {
  if (!doingStickPickup && !ControlsLocked() && !shielded) StartRoutine(StickPickupCor());
}

void Player::BlockWithNunchaku() {
  nunchakuMultiplier = kBlockHoldMultiplier;
  SetAnimBool(FighterAnim::kNunchakuBlock, true);
  blockingBool = false;
}

// Undoes BlockWithNunchaku: the multiplier falls from 0.2 to 0.1, half the rate.
void Player::BlockMethodRelease() {
  blockingBool = false;
  nunchakuMultiplier = kBlockFreeMultiplier;
  SetAnimBool(FighterAnim::kNunchakuBlock, false);
}

void Player::blockMethod() { blockingBool = true; }
