// The receiving side of every blow: the hurt entry points strike sources call, the three hurt
// sequences and their recovery, the secret-stuff boost and the grab.
//
// A knock-out is final until the revive has the fighter standing: while `knockOutRunning_` is
// raised no blow, grab or obstacle starts anything, so the health, the lost lives and the end
// screen are counted once per knock-out.
#include <algorithm>
#include <string>

#include "common/call_record.h"
#include "common/codes.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "fight/score.h"
#include "fight/ui_manager.h"
#include "fighter/player.h"
#include "fighter/player_anim_names.h"
#include "fighter/player_damage_names.h"
#include "fighter/player_health.h"
#include "fighter/player_skills.h"
#include "opponent/bag.h"
#include "presentation/audio_manager.h"
#include "presentation/flash_white.h"

namespace {
constexpr int kHardLives = 2;         // lives lost, and half hearts taken, by a hard hurt
constexpr int kLightLives = 1;
constexpr float kHardBoxesOff = 2.0f;  // s the hurt boxes stay off after a hard hurt
constexpr float kLightBoxesOff = 1.4f;  // after a light hurt or a stagger
constexpr float kHardHurtKO = 1.6f;    // s until `hurtKO` clears
constexpr float kLightHurtKO = 0.9f;
constexpr float kRecovery = 1.0f;      // s until the recovery step
constexpr int kSecretStuffHealth = 1;  // the boost starts when a hurt leaves exactly this
constexpr int kBoostedDamage = 2;
constexpr float kBoostWait = 0.1f;
constexpr float kGrabFirstWait = 0.1f;
constexpr float kShellCostPerLevel = 10;  // shell meter a blocked blow costs per attack level
}  // namespace

// Remembers each name after its first log line, so an absent object that every blow looks for is
// reported once instead of once per blow.
void Player::MissingOnce(std::string_view what) {
  if (std::find(missingLogged_.begin(), missingLogged_.end(), what) != missingLogged_.end()) return;
  missingLogged_.emplace_back(what);
  engine::Log::Info("Player: no " + std::string(what) + " in the scene; what needs it is skipped");
}

// The left box answers for both, since ActivateHurtBoxes switches the two together.
bool Player::HurtBoxesUp() {
  if (!playerHurtboxL) {
    // Without the box the fighter could never be beaten; the hit counts.
    MissingOnce("playerHurtBoxL");
    return true;
  }
  return playerHurtboxL->activeSelf();
}

// The shared gate of the three hurt entry points. It returns true while a knock-out runs or while
// the boxes are still off from an earlier hurt, and only the knock-out case is logged.
bool Player::HitStartsNothing(std::string_view entry) {
  if (knockOutRunning_) {
    engine::Log::Info("Player: " + std::string(entry) + " during a knock-out changes nothing");
    return true;
  }
  return !HurtBoxesUp();
}

// Armor turns a hard blow into a light one, which costs 1 half heart instead of 2. The early
// return also keeps the hard hit sound from playing on top of the light one.
void Player::KOmethod1() {
  Record("KOmethod1");
  if (playerSkills && playerSkills->ArmorActive()) {
    LightKOmethod();
    return;
  }
  if (audioManager) audioManager->PlayHitSound3();
  if (HitStartsNothing("KOmethod1")) return;
  StartRoutine(KOmethod());
}

void Player::LightKOmethod() {
  Record("LightKOmethod");
  // The sound comes before the gate, so a blow that starts nothing is still heard.
  if (audioManager) audioManager->PlayHitSound2();
  if (HitStartsNothing("LightKOmethod")) return;
  StartRoutine(LightKOmethodCor());
}

void Player::NoKOmethod() {
  Record("NoKOmethod");
  if (audioManager) audioManager->PlayHitSound2();
  if (HitStartsNothing("NoKOmethod")) return;
  StartRoutine(NoKOmethodCor());
}

void Player::SuccesfullBlock(int levelOfAttack) {
  Record("SuccesfullBlock", levelOfAttack);
  if (audioManager) audioManager->PlayBlockSound();
  // With the shell up, blocking a level 3 attack takes 10 * 3 = 30 from the shell meter. Without
  // it a block costs nothing.
  if (shielded) shieldMeter -= kShellCostPerLevel * static_cast<float>(levelOfAttack);
}

void Player::SuccesfullParry() {
  Record("SuccesfullParry");
  if (tutorialOn) {
    if (uiManager) uiManager->TutorialActionDone(TutorialAction::kParry);
    else MissingOnce("UIManager");
  }
  if (playerSkills && playerSkills->Parry4MeterUnlocked()) GainMeter(1.1f);
  if (audioManager) audioManager->PlayParrySound();
}

// The flags every hurt clears before its trigger, and the move flags after it.
void Player::StartHurtCommon(HurtKind kind) {
  // Runs before the animation trigger in each hurt sequence. The kind decides the rest: a hard
  // hurt also forbids charging and ends a short jump, and a stagger tells the bag nothing.
  chargingHeavy = false;
  ableToDuck = false;
  ableToNLP = ableToNLK = ableToNSU = ableToNSD = false;
  if (kind == HurtKind::Hard) ableToCharge = false;
  hurtKO = true;
  ableComboSpecial = false;
  if (score) score->ResetComboScore();
  else MissingOnce("Score");
  // Awake looks for the bag only in the fight scene, so elsewhere its absence is expected and not
  // reported.
  if (kind != HurtKind::Stagger && inVSMode) {
    if (bag) bag->PlayerHurt(kind == HurtKind::Hard ? kHardLives : kLightLives);
    else MissingOnce("Bag");
  }
  if (kind == HurtKind::Hard) doingNormal = false;
  jumping = false;
  if (flashWhite) flashWhite->Flash();
  else MissingOnce("FlashWhite");
  doingSpecial = false;
  hurtBool = true;
  if (kind == HurtKind::Hard) duringShortJump = false;
}

// The hard hurt passes false because StartHurtCommon has already cleared duringShortJump for it.
void Player::ClearHurtMoveFlags(bool alsoShortJump) {
  doingLK = doingMK = doingMP = doingHP = doingLP = doingHK = false;
  parryingRight = parryingLeft = parryingLow = false;
  doingNSP = doingNLP = doingNLK = doingNSU = doingNSD = false;
  if (alsoShortJump) duringShortJump = false;
  startersDone = 0;
}

// The hearts are drawn from the fighter's playerHealth, so call this after the health has changed.
void Player::RefreshHearts() {
  if (playerHealthGO) playerHealthGO->UpdateHealth();
  else MissingOnce("HealthManager");
}

// Decides by the stance held at recovery, a second after the blow, not by the one held when it
// landed. The nunchaku stance is tested first and wins over the shell.
void Player::RecoverFromHurt(HurtKind kind) {
  if (nunchakuStance) {
    SetAnimBool(DamageAnim::kNunchaku, true);
    hurtBool = false;
    ableToNLP = ableToNLK = ableToNSU = ableToNSD = true;
  } else if (shielded) {
    // `hurtBool` stays up behind the shell; the shell's own end clears it.
    SetAnimBool(DamageAnim::kShielded, true);
  } else {
    if (kind != HurtKind::Hard) {
      SetAnimBool(DamageAnim::kShielded, false);
      SetAnimBool(DamageAnim::kNunchaku, false);
    }
    ResetAbleBools();
  }
  // This is reached even when the blow was a knock-out, since the hurt sequence keeps running
  // beside FinalKOMethod. Charging is then held back by the knockOutRunning_ test in Update, not
  // by this flag.
  ableToCharge = true;
}

// Timeline of a hard hurt: recovery at 1.0 s, hurtKO clear at 1.6 s, hurt boxes back at 2.0 s. The
// fighter can thus act for about a second before it can be hit again.
engine::Routine Player::KOmethod() {
  if (knockOutRunning_) co_return;
  if (uiManager) uiManager->lifesLost += kHardLives;
  else MissingOnce("UIManager");
  StartHurtCommon(HurtKind::Hard);
  StartRoutine(ActivateHurtBoxes(kHardBoxesOff));
  // The extra heart takes one whole blow, hard or light, and is then gone. lifesLost has already
  // been raised by then.
  if (powerUpExtraHealth) {
    powerUpExtraHealth = false;
    if (uiManager) uiManager->DeactivateExtraHeart();
  } else {
    playerHealth -= kHardLives;
  }
  // The test is for exactly 1 left. A hard hurt at health 3 leaves 1 and starts the boost; at
  // health 2 it leaves 0 and goes to the knock-out instead.
  if (playerHealth == kSecretStuffHealth && playerSkills && playerSkills->SecretStuffActive()) ActivateSecretStuff();
  SetAnimTrigger(DamageAnim::kHurtHard);
  ClearHurtMoveFlags(false);
  RefreshHearts();
  // A knock-out starts no ResetHurt, so hurtKO stays up until ReviveCor clears it.
  if (playerHealth <= 0) StartRoutine(FinalKOMethod());
  else StartRoutine(ResetHurt(kHardHurtKO));
  co_await engine::Wait(kRecovery);
  RecoverFromHurt(HurtKind::Hard);
}

engine::Routine Player::LightKOmethodCor() {
  if (uiManager) uiManager->lifesLost += kLightLives;
  else MissingOnce("UIManager");
  StartHurtCommon(HurtKind::Light);
  StartRoutine(ActivateHurtBoxes(kLightBoxesOff));
  if (powerUpExtraHealth) {
    powerUpExtraHealth = false;
    if (uiManager) uiManager->DeactivateExtraHeart();
  } else if (!tutorialOn) {
    // The tutorial spares the health here, so light hurts cannot bring on the knock-out, whose
    // wait for the bag's celebration would not end there.
    playerHealth -= kLightLives;
  }
  SetAnimTrigger(DamageAnim::kHurtTrig);
  ClearHurtMoveFlags(true);
  RefreshHearts();
  if (playerHealth == kSecretStuffHealth && playerSkills && playerSkills->SecretStuffActive()) ActivateSecretStuff();
  if (playerHealth <= 0) StartRoutine(FinalKOMethod());
  else StartRoutine(ResetHurt(kLightHurtKO));
  co_await engine::Wait(kRecovery);
  RecoverFromHurt(HurtKind::Light);
}

// Same trigger, box time and recovery as the light hurt, but no health, lives or hearts change, so
// no knock-out or boost can follow.
engine::Routine Player::NoKOmethodCor() {
  StartHurtCommon(HurtKind::Stagger);
  StartRoutine(ActivateHurtBoxes(kLightBoxesOff));
  SetAnimTrigger(DamageAnim::kHurtTrig);
  ClearHurtMoveFlags(true);
  StartRoutine(ResetHurt(kLightHurtKO));
  co_await engine::Wait(kRecovery);
  RecoverFromHurt(HurtKind::Stagger);
}

// Gives the fighter a spell in which HurtBoxesUp turns blows away; ReviveCor uses it for the same
// purpose. After a knock-out the boxes return at 2.0 s at the latest, while the end screen waits
// at least 5 s, so knockOutRunning_ has to keep blows out for the remainder.
engine::Routine Player::ActivateHurtBoxes(float timeToDeactivate) {
  if (playerHurtboxL) playerHurtboxL->SetActive(false);
  if (playerHurtboxR) playerHurtboxR->SetActive(false);
  co_await engine::Wait(timeToDeactivate);
  if (playerHurtboxL) playerHurtboxL->SetActive(true);
  if (playerHurtboxR) playerHurtboxR->SetActive(true);
}

// Kept apart from the recovery step because hurtKO ends at another moment: after it for a hard
// hurt (1.6 s against 1.0 s), before it for a light one (0.9 s).
engine::Routine Player::ResetHurt(float time) {
  co_await engine::Wait(time);
  hurtKO = false;
}

void Player::ActivateSecretStuff() {
  Record("ActivateSecretStuff");
  StartRoutine(SecretStuffCor());
  if (uiManager) uiManager->ActivateSecretStuffUI();
  else MissingOnce("UIManager");
}

engine::Routine Player::SecretStuffCor() {
  playerDmg = kBoostedDamage;
  // The bag holds its own damage figure, as a float, so both must be raised together.
  if (bag) bag->playerDamage = static_cast<float>(kBoostedDamage);
  if (damageBuffSpr) damageBuffSpr->SetEnabled(true);
  else MissingOnce("damageGlow");
  co_await engine::Wait(kBoostWait);
}

// Hurt boxes are not consulted, so a grab can take hold during the spell after a hurt when blows
// cannot.
void Player::Grabbed() {
  Record("Grabbed");
  if (knockOutRunning_) return;
  StartRoutine(GrabbedCouroutine());
}

engine::Routine Player::GrabbedCouroutine() {
  ableComboSpecial = false;
  grabbed = true;
  SetAnimTrigger(DamageAnim::kGrabbed);
  doingJP = doingJK = duringShortJump = doingLP = doing4K = doing4P = false;
  doingLK = doingMK = doingHK = doing2LP = doing2LK = doingMP = doingHP = false;
  ableToNLP = ableToNLK = ableToNSU = ableToNSD = false;
  TriggerMovement(false);
  ableToLK = ableToLP = ableToCharge = ableToCancel = ableToRisingP = false;
  // Gives the controller time to leave idle after the trigger. Without this wait the idle test
  // below could pass at once and end the grab as it began.
  co_await engine::Wait(kGrabFirstWait);
  // The grab lasts until the body is back in its idle state. With no body controller there is
  // nothing to wait for, and the fighter is released after the 0.1 s.
  if (playerAnimator) co_await engine::Until([this] { return BodyInState(FighterAnim::kPidle); });
  else MissingOnce("body controller");
  grabbed = false;
  // Restores the stance in the same order as RecoverFromHurt, nunchaku before shell, but leaves
  // hurtBool alone.
  if (nunchakuStance) {
    SetAnimBool(DamageAnim::kNunchaku, true);
    ableToNLP = ableToNLK = ableToNSU = ableToNSD = true;
  } else if (shielded) {
    SetAnimBool(DamageAnim::kShielded, true);
  } else {
    ResetAbleBools();
  }
}
