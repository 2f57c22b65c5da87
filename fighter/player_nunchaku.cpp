// The nunchaku stance: four attacks that spend its meter, a block, the throw and the catch, the
// stick pickup, and the swing sound patterns.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "fight/ui_manager.h"
#include "fighter/player.h"
#include "fighter/player_anim_names.h"
#include "fighter/player_damage_names.h"
#include "opponent/bag.h"
#include "presentation/audio_manager.h"
#include "presentation/freeze_frame_manager.h"

namespace {
constexpr int kStanceTutorialAction = 13;
constexpr float kStanceFreeze = 0.3f;
// One refill of 100 pays for ten light attacks or five swipes.
constexpr int kLightCost = 10, kSwipeCost = 20;
// The value 3 appears twice without clashing: as the swipe up it goes to the bag's start call, as
// the done code to its end call. All four attacks report the same done code.
constexpr int kCodeLightPunch = 1, kCodeLightKick = 2, kCodeSwipeUp = 3, kCodeSwipeDown = 8, kCodeDone = 3;
constexpr float kPunchSoundDelay = 0.1f;
constexpr float kBlockTime = 0.4f;
constexpr float kThrowWait = 0.1f;
constexpr float kCatchWait = 0.1f;
constexpr float kPickupWait = 0.1f;
constexpr int kRefillItem = 1, kRefill = 100;
constexpr int kWithRC = 0, kWithoutRC = 1;
constexpr engine::Vec3 kThrowOffset{1.5f, 4.5f, 0};
constexpr float kSwingGap = 0.2f;
// Each number is the pause before a swing, not a time from the start: the four sounds fall at
// 0.33, 0.75, 1.25 and 1.45 s.
constexpr float kIntroSwings[] = {0.33f, 0.42f, 0.5f, 0.2f};
}  // namespace

void Player::NunchakuSwingSound() {
  if (audioManager) audioManager->PlaySwingNunchakuSound();
}

// --- entering and leaving ---

void Player::NunchakuStance() {
  Record("NunchakuStance");
  // Reported ahead of the refusal below, so the tutorial step counts even when the meter is empty.
  if (tutorialOn && uiManager) uiManager->TutorialActionDone(kStanceTutorialAction);
  // The end screen gives a beaten fighter its controls back; the stance stays shut behind it.
  if (nunchakuMeter <= 0 || ControlsLocked()) return;
  DeactivatePowerupButtons();
  idling = ableToLP = ableToLK = false;
  // The bare-handed lights close as the five nunchaku actions open; NormalStance does the exact
  // reverse. A new nunchaku action needs its flag in both lists.
  ableToNSP = ableToNLP = ableToNLK = ableToNSU = ableToNSD = true;
  inNunchakuMode = nunchakuStance = true;
  ableToCharge = false;
  if (nunchakuObj) nunchakuObj->SetActive(true);
  ableToJump = ableToParry = ableToDuck = ableToRoll = false;
  if (freezeManager) freezeManager->FreezeFrame(kStanceFreeze);
  SetAnimBool(DamageAnim::kNunchaku, true);
  SetAnimTrigger(FighterAnim::kNunchakuTr);
  StartRoutine(PlayNunchakuSoundsMultiple());
}

// Leaves the stance, but also acts as a general reset: it clears `hurtBool` and `inSpecial` and
// reopens movement, so a caller must expect those to change. 0 fires the RC trigger; the super and
// the demon finisher pass 1 because they set a trigger of their own.
void Player::NormalStance(int i) {
  Record("NormalStance", i);
  idling = ableToLP = true;
  nunchakuStance = inNunchakuMode = false;
  ableToLK = true;
  ableToNSP = ableToNLP = ableToNLK = ableToNSU = ableToNSD = false;
  SetAnimBool(DamageAnim::kNunchaku, false);
  if (i == kWithRC) SetAnimTrigger(FighterAnim::kRC);
  ableToShortJump = ableToRoll = true;
  hurtBool = inSpecial = false;
  ableToJump = ableToParry = ableToDuck = ableToCharge = true;
  SetAnimBool(FighterAnim::kNunchakuBlock, false);
  if (nunchakuObj) nunchakuObj->SetActive(false);
  UpdateSpeechBoxes();
}

// Outside the stance this only refreshes the speech boxes and spares the fighter NormalStance's
// wider reset.
void Player::DeactivateNunchaku() {
  Record("DeactivateNunchaku");
  if (nunchakuStance) NormalStance(kWithRC);
  UpdateSpeechBoxes();
}

void Player::SwitchMode() {
  if (inNunchakuMode) {
    NormalStance(kWithRC);
    return;
  }
  inNunchakuMode = true;
  NunchakuStance();
}

// --- the meter ---

void Player::GetItem(int type) {
  Record("GetItem", type);
  if (type != kRefillItem) return;
  // The refill stops at the maximum: with room for 150, a meter at 80 goes to 150, not 180.
  nunchakuMeter = std::min(nunchakuMeter + kRefill, maxNunchakuMeter);
  UpdateNunchakuBar();
  UpdateSpeechBoxes();
}

void Player::UpdateNunchakuBar() {
  // The lower limit is kept here and not where points are spent, so whoever subtracts from the
  // meter must call this afterwards.
  nunchakuMeter = std::max(nunchakuMeter, 0);
  // A zero-sized meter (its construction value, before the skills are read) shows empty.
  const float share = maxNunchakuMeter > 0 ? static_cast<float>(nunchakuMeter) / static_cast<float>(maxNunchakuMeter) : 0;
  if (nunchakuBar) nunchakuBar->SetFillAmount(share);
  if (nunchakuBarInBtn) nunchakuBarInBtn->SetFillAmount(share);
}

// Asked when an attack ends normally, not when its points are taken, so the attack that empties
// the meter still plays out.
void Player::CheckNunchakuAction() {
  if (nunchakuMeter <= 0) DeactivateNunchaku();
}

// --- the four attacks ---

engine::Routine Player::NunchakuAttack(NunchakuMove move) {
  // One sequence serves all four attacks; `move` names the flags to raise and watch through
  // pointers to members. It is taken by value because the coroutine outlives the temporary its
  // caller builds, and a reference would dangle after the first wait.
  if (bag) bag->PlayerDoingAtkType(move.code);
  // The cost is taken even if the meter holds less: a swipe at 5 points gives -15, which the next
  // call brings up to 0.
  nunchakuMeter -= move.cost;
  UpdateNunchakuBar();
  if (move.clearsLights) ableToNLP = ableToNLK = false;
  if (move.clearsSwipeDown) ableToNSD = false;
  this->*move.doing = true;
  SetAnimBool(move.parameter, true);
  if (move.soundAfterWait) {
    co_await engine::Wait(kPunchSoundDelay);
    NunchakuSwingSound();
  } else {
    NunchakuSwingSound();
  }
  bool cut = false;
  // The first look comes a frame later, so a newer attack ends the older one and not itself.
  while (true) {
    co_await engine::NextFrame();
    if (!(this->*move.doing)) break;  // ended by someone else: a normal end
    if (hurtBool || hurtKO) {
      cut = true;
      break;
    }
    bool other = throwingNunchaku;
    // Comparing the member pointers lets the loop skip this attack's own flag and read the other
    // three.
    for (bool Player::*running : {&Player::doingNLP, &Player::doingNLK, &Player::doingNSU, &Player::doingNSD}) {
      if (running != move.doing && this->*running) other = true;
    }
    if (other) {
      if (move.clearsLights) ableToNLP = ableToNLK = true;
      cut = true;
      break;
    }
    if (this->*move.finished) break;
  }
  this->*move.doing = false;
  // Cleared on a cut as well, or the next attack of this kind would end at its first look.
  this->*move.finished = false;
  SetAnimBool(move.parameter, false);
  // A cut attack leaves the remaining flags to whatever cut it, and neither reports an end nor
  // tests for an empty meter.
  if (cut) co_return;
  // This must come before the meter check: on an empty meter NormalStance shuts these five again,
  // and in the reverse order they would stay open outside the stance.
  ableToNSP = ableToNLP = ableToNLK = ableToNSU = ableToNSD = true;
  CheckNunchakuAction();
  if (bag) bag->PlayerAtkTypeDone(kCodeDone);
}

engine::Routine Player::NunchakuLightPunch() {
  Record("NunchakuLightPunch");
  return NunchakuAttack({kCodeLightPunch, kLightCost, FighterAnim::kNunchakuAtk, &Player::doingNLP,
                         &Player::finishedNLP, true, true, false});
}

engine::Routine Player::NunchakuLightKick() {
  Record("NunchakuLightKick");
  return NunchakuAttack({kCodeLightKick, kLightCost, FighterAnim::kNunchakuAtk2, &Player::doingNLK,
                         &Player::finishedNLK, false, true, false});
}

engine::Routine Player::NunchakuSwipeUp() {
  Record("NunchakuSwipeUp");
  return NunchakuAttack({kCodeSwipeUp, kSwipeCost, FighterAnim::kNunchakuSwUp, &Player::doingNSU,
                         &Player::finishedNSU, false, false, false});
}

engine::Routine Player::NunchakuSwipeDown() {
  Record("NunchakuSwipeDown");
  return NunchakuAttack({kCodeSwipeDown, kSwipeCost, FighterAnim::kNunchakuSwDown, &Player::doingNSD,
                         &Player::finishedNSD, false, false, true});
}

// --- block, throw and catch ---

engine::Routine Player::NunchakuParry() {
  Record("NunchakuParry");
  // Swipe up is not shut, and the list that reopens after the block names the same four flags.
  ableToNSD = ableToNSP = ableToNLP = ableToNLK = false;
  SetAnimBool(FighterAnim::kNunchakuBlock, true);
  co_await engine::Wait(kBlockTime);
  SetAnimBool(FighterAnim::kNunchakuBlock, false);
  // An exit swipe during the block has left the stance; putting the stance's pose back then would
  // leave the fighter stuck in it outside the stance.
  if (!nunchakuStance) co_return;
  SetAnimBool(DamageAnim::kNunchaku, true);
  ableToNSD = ableToNSP = ableToNLP = ableToNLK = true;
}

void Player::ThrowNunchaku() { StartRoutine(NunchakuThrowCor()); }

engine::Routine Player::NunchakuThrowCor() {
  Record("NunchakuThrowCor");
  NunchakuSwingSound();
  throwingNunchaku = doingNSP = true;
  // The number ties a release to its throw. Throw 3 finds 3 in `nunchakuThrown_` once
  // ThrowNunchakuObj has run; cut earlier, it still finds an older number and the fighter stays in
  // the stance.
  const int throwNumber = ++nunchakuThrows_;
  SetAnimTrigger(FighterAnim::kNunchakuThrow);
  co_await engine::Wait(kThrowWait);
  // A hurt cuts the throw clip before it reports its end; the hurt also clears `doingNSP`, so the
  // wait ends with it rather than holding `throwingNunchaku` up for good.
  co_await engine::Until([this] { return !throwingNunchaku || throwingDone || !doingNSP; });
  if (nunchakuThrown_ != throwNumber) {
    // Cut before the nunchaku left the hands: the fighter keeps it.
    throwingNunchaku = throwingDone = false;
    co_return;
  }
  ableToNSP = ableToNLP = ableToNLK = ableToNSU = ableToNSD = false;
  throwingDone = false;
  // The throw takes no points, so NunchakuCatch, which refuses an empty meter, can take the stance
  // up again.
  NormalStance(kWithRC);
  throwingNunchaku = false;
}

void Player::ThrowNunchakuObj() {
  Record("ThrowNunchakuObj");
  // Noted before the template is tested, so the throw counts as released and the stance ends even
  // when there is nothing to spawn.
  nunchakuThrown_ = nunchakuThrows_;
  if (!thrownNunchaku.valid()) {
    engine::Log::Info("Player: no thrown-nunchaku template");
    return;
  }
  Instantiate(thrownNunchaku, currentPosition + kThrowOffset);
}

void Player::CatchNunchaku() { StartRoutine(NunchakuCatch()); }

engine::Routine Player::NunchakuCatch() {
  Record("NunchakuCatch");
  // Takes the stance up without NunchakuStance, so there is no freeze frame and no tutorial
  // report. The meter is tested only here, before the short wait.
  if (nunchakuMeter <= 0 || kippingUp) co_return;
  StartRoutine(PlayNunchakuSoundsMultiple());
  SetAnimTrigger(FighterAnim::kNunchakuCatch);
  co_await engine::Wait(kCatchWait);
  nunchakuStance = true;
  ableToLK = idling = ableToLP = false;
  ableToNSP = ableToNLP = ableToNLK = ableToNSU = ableToNSD = inNunchakuMode = true;
  ableToCharge = false;
  if (nunchakuObj) nunchakuObj->SetActive(true);
  TriggerMovement(false);
  SetAnimBool(DamageAnim::kNunchaku, true);
}

void Player::DroppedNunchaku() {
  Record("DroppedNunchaku");
  // With the meter at 0, both NunchakuStance and NunchakuCatch refuse until GetItem refills it.
  nunchakuMeter = 0;
  DeactivateNunchaku();
  UpdateNunchakuBar();
}

// --- the stick pickup ---

engine::Routine Player::StickPickupCor() {
  Record("StickPickupCor");
  doingStickPickup = true;
  TurnOffAllAbleTos();
  TriggerMovement(false);
  if (nunchakuStance) DeactivateNunchaku();
  SetAnimTrigger(FighterAnim::kStickPickup);
  // Gives the body time to leave idle; otherwise the wait below could find the old idle state and
  // end at once.
  co_await engine::Wait(kPickupWait);
  if (playerAnimator) co_await engine::Until([this] { return BodyInState(FighterAnim::kPidle); });
  doingStickPickup = false;
  // Runs even if the stance was never on, as the reset that reopens jumping, parrying and rolling
  // after the pickup; RC is left out so it does not fire after the clip.
  NormalStance(kWithoutRC);
  TriggerMovement(true);
  ableToLP = ableToLK = true;
}

// --- sounds ---

engine::Routine Player::PlayNunchakuSoundsMultiple() {
  Record("PlayNunchakuSoundsMultiple");
  NunchakuSwingSound();
  co_await engine::Wait(kSwingGap);
  NunchakuSwingSound();
}

engine::Routine Player::PlayNunchakuSoundsMultiple2() {
  for (const float wait : kIntroSwings) {
    co_await engine::Wait(wait);
    NunchakuSwingSound();
  }
}
