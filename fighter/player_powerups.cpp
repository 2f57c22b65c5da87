// The power-up panel and what it spends: the assist, the flasks, the shell, heals and pickups.
// Every use is refused behind the end screen as well as with the controls off: `TurnOn(0)` gives
// a beaten fighter its controls back while the end screen waits, and a count spent there would be
// stored lower at the match's end.
#include <algorithm>
#include <climits>
#include <string>

#include "common/call_record.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "fight/score.h"
#include "fight/ui_manager.h"
#include "fighter/player.h"
#include "fighter/player_anim_names.h"
#include "fighter/player_damage_names.h"
#include "fighter/player_health.h"
#include "opponent/bag.h"
#include "presentation/audio_manager.h"
#include "presentation/freeze_frame_manager.h"
#include "presentation/fx_manager.h"

namespace {
constexpr const char* kOwner = "Player";

constexpr float kPanelBusyTime = 0.16f;
constexpr float kPanelFreeze = 0.2f;
constexpr int kPanelTutorialAction = 12;

constexpr engine::Color kAvailable = engine::Color::FromBytes(255, 255, 255, 255);
constexpr engine::Color kSpentOut = engine::Color::FromBytes(137, 137, 137, 214);
constexpr engine::Color kNunchakuEmpty = engine::Color::FromBytes(137, 137, 137, 137);

constexpr int kBuffedDamage = 2, kNormalDamage = 1;
constexpr float kFlaskTime = 12, kStrongFlaskTime = 9;
constexpr int kFlaskLevelStrong = 2;

constexpr int kMaxHealth = 6;
constexpr float kHealStep = 0.2f;
constexpr engine::Vec3 kHealScales[] = {{0.4f, 0.4f, 0}, {0.8f, 0.9f, 0}, {0.7f, 0.7f, 0}};

constexpr int kSkillCap = 10;  // a pickup adds nothing at exactly this many; above it, it still adds
constexpr int kMaxShieldLevel = 3, kMaxFlaskLevel = 2;
// At a drain of 10 per second a level 1 shell (100) lasts about 10 s and a level 3 shell (300)
// about 30 s, unless it is thrown first.
constexpr float kShellStrengthPerLevel = 100;
constexpr float kShellDrainPerSecond = 10;
constexpr float kThrowWindUp = 0.4f;
constexpr float kThrowCleanup = 0.1f;
constexpr int kThrownShellSprite = 2;
constexpr float kGuardSwitchIdle = 1;
constexpr int kGuardUp = 0, kGuardDown = 1;

void Show(const engine::Ref<engine::Object>& button, bool on) {
  if (button) button->SetActive(on);
}

void Tint(const engine::Ref<engine::Image>& image, bool available, engine::Color spent) {
  if (image) image->color = available ? kAvailable : spent;
}

// Adds without running past the int range; stored counts may already sit near it.
int SaturatingAdd(int count, int amount) {
  // The sum is taken in long long because INT_MAX + 1 in int would be undefined; here it clamps
  // back to INT_MAX.
  const long long sum = static_cast<long long>(count) + amount;
  return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}
}  // namespace

// --- the panel ---

void Player::SpeechBoxes() {
  // One press toggles the panel; SpecialOff is true while it is shut. speechBoxesBusyAnimating
  // turns away further presses for 0.16 s, so a double tap can't open and close it at once.
  if (isInIntro || speechBoxesBusyAnimating || !tutorialGoAhead) return;
  if (ControlsLocked()) return;
  StartRoutine(AnimatingSpeechBoxesTimeCor());
  if (tutorialOn) {
    if (uiManager) uiManager->TutorialActionDone(kPanelTutorialAction);
  }
  if (freezeManager) freezeManager->FreezeFrame(kPanelFreeze);
  // Opening needs a shut panel, no special and no nunchaku stance; in any other case the press
  // hides the buttons.
  if (!SpecialOff || inSpecial || nunchakuStance) {
    for (const auto* button : {&assistBtn, &shieldBtn, &nunchakuBtn, &stunBtn, &damageBuffBtn}) Show(*button, false);
    SpecialOff = true;
    return;
  }
  Show(nunchakuBtn, true);
  // shellUnlocked is set by SetShieldLevel, so that has to run after the level changes. This
  // button and the next two appear by level, not by count; UpdateSpeechBoxes greys one whose count
  // is zero.
  Show(shieldBtn, shellUnlocked);
  Show(assistBtn, assistLevel >= 1);
  Show(damageBuffBtn, flaskLevel >= 1);
  SpecialOff = false;
}

engine::Routine Player::AnimatingSpeechBoxesTimeCor() {
  speechBoxesBusyAnimating = true;
  co_await engine::Wait(kPanelBusyTime);
  speechBoxesBusyAnimating = false;
}

void Player::DeactivatePowerupButtons() {
  // Refreshes texts and tints from the current counts, which is why AssistCall, DamageBuff and
  // ShieldUp lower their count before calling this.
  UpdateSpeechBoxes();
  SpecialOff = true;
  for (const auto* button : {&assistBtn, &shieldBtn, &nunchakuBtn, &stunBtn, &damageBuffBtn}) Show(*button, false);
}

void Player::UpdateSpeechBoxes() {
  SetAmountInTextForPowerups();
  Tint(shieldImg, shellAmount != 0, kSpentOut);
  Tint(assistImg, assistAmount != 0, kSpentOut);
  Tint(damageBuffImg, damageBuffAmount != 0, kSpentOut);
  Tint(nunchakuImg, nunchakuMeter > 0, kNunchakuEmpty);
}

void Player::SetShieldLevel() {
  if (shieldLevel != 0) {
    shellUnlocked = true;
    const int index = shieldLevel - 1;
    // Level 1 uses picture 0. A level past the end of the array is logged and keeps the old
    // picture, instead of reading out of range.
    if (index >= 0 && index < static_cast<int>(shieldSprAr.size()) && shieldGO) {
      shieldGO->sprite = shieldSprAr[static_cast<std::size_t>(index)];
    } else {
      engine::Log::Info("Player: no shell picture for level " + std::to_string(shieldLevel));
    }
  } else {
    shellUnlocked = false;
  }
  ShowThrowable(0);
}

// Stored levels reach here as they were stored; a corrupt one would index past the shell
// pictures, overflow the shell's strength or make every flask a spent one whose glow never ends.
void Player::ClampConsumableLevels() {
  const int shield = std::clamp(shieldLevel, 0, kMaxShieldLevel);
  const int flask = std::clamp(flaskLevel, 0, kMaxFlaskLevel);
  if (shield != shieldLevel || flask != flaskLevel) {
    engine::Log::Info("Player: stored shell level " + std::to_string(shieldLevel) + " or flask level " +
                      std::to_string(flaskLevel) + " out of range; using " + std::to_string(shield) + " and " +
                      std::to_string(flask));
  }
  shieldLevel = shield;
  flaskLevel = flask;
}

// --- the assist ---

void Player::AssistCall() {
  if (assistAmount <= 0 || ControlsLocked()) return;
  --assistAmount;
  DeactivatePowerupButtons();
  if (assistAnim) assistAnim->SetTrigger(FighterAnim::kAssistPlay);
  else engine::Log::Info("Player: no assist to call");
  SetAnimTrigger(FighterAnim::kAssistCall);
}

// --- flasks ---

void Player::DamageBuff() {
  if (damageBuffAmount <= 0 || ControlsLocked()) return;
  --damageBuffAmount;
  SetAnimTrigger(FighterAnim::kSpecial);
  if (damageBuffSpr) damageBuffSpr->SetEnabled(true);
  DeactivatePowerupButtons();
  // Level 1 doubles the damage for 12 s; level 2 doubles it for 9 s but also holds
  // ableComboSpecial and the unlimited red text on.
  if (flaskLevel == 1) {
    StartRoutine(DamageBuffCor());
  } else if (flaskLevel == kFlaskLevelStrong) {
    StartRoutine(DamageBuff2Cor());
  }
}

void Player::SetDamage(int damage) {
  playerDmg = damage;
  // The bag keeps its own copy of the damage as a float, so both are written here to stay equal.
  if (bag) bag->playerDamage = static_cast<float>(damage);
}

// Each flask takes a number; only the newest one ends the boost, so a second flask drunk during
// the first keeps its whole time.
void Player::EndFlask(int flask) {
  if (flask != flasksDrunk_) return;
  SetDamage(kNormalDamage);
  if (damageBuffSpr) damageBuffSpr->SetEnabled(false);
}

engine::Routine Player::DamageBuffCor() {
  // With one flask at 0 s and another at 5 s, the first wakes at 12 s holding number 1 while
  // flasksDrunk_ is 2, so EndFlask ignores it; the second ends the boost at 17 s.
  const int flask = ++flasksDrunk_;
  SetDamage(kBuffedDamage);
  co_await engine::Wait(kFlaskTime);
  EndFlask(flask);
}

engine::Routine Player::DamageBuff2Cor() {
  const int flask = ++flasksDrunk_;
  ableComboSpecial = true;
  if (score) score->unlimitedRedText = true;
  SetDamage(kBuffedDamage);
  float timer = 0;
  while (timer < kStrongFlaskTime) {
    timer += time().deltaTime;
    // Raised again each frame because other moves can lower it during the boost, as
    // DemonRhythmBreak does.
    ableComboSpecial = true;
    co_await engine::NextFrame();
  }
  // Checked before anything is lowered: an older flask must not take ableComboSpecial and the red
  // text from a newer one.
  if (flask != flasksDrunk_) co_return;
  ableComboSpecial = false;
  if (score) score->unlimitedRedText = false;
  EndFlask(flask);
}

// --- heals and pickups ---

void Player::AddHealth(int amount) {
  Record("AddHealth", amount);
  if (audioManager) audioManager->PlayEatSound();
  if (ControlsLocked()) return;  // a heal never lifts a beaten fighter
  DeactivatePowerupButtons();
  StartRoutine(HealGlow());
  if (fxManager) fxManager->HealParticles();
  const int before = playerHealth;
  // Only health from 1 to 5 is raised: at 5, an amount of 2 gives min(7, 6) = 6, and an amount of
  // 3 fills up from anywhere in that range. Other amounts change nothing, though the glow and
  // particles have already started.
  if (before >= 1 && before < kMaxHealth) {
    switch (amount) {
      case 1: playerHealth = before + 1; break;
      case 2: playerHealth = std::min(before + 2, kMaxHealth); break;
      case 3: playerHealth = kMaxHealth; break;
      default: break;
    }
  }
  if (playerHealth != before && playerHealthGO) playerHealthGO->UpdateHealth();
}

engine::Routine Player::HealGlow() {
  if (!healGlowSpr) {
    engine::Log::Info("Player: no heal glow");
    co_return;
  }
  healGlowSpr->SetEnabled(true);
  // The sizes are set at about 0, 0.2 and 0.4 s and the glow goes out at 0.6 s. The sprite is
  // tested again after each wait because it may be gone by then.
  for (std::size_t i = 0; i < std::size(kHealScales); ++i) {
    if (i > 0) co_await engine::Wait(kHealStep);
    if (healGlowSpr) healGlowSpr->transform().SetLocalScale(kHealScales[i]);
  }
  co_await engine::Wait(kHealStep);
  if (healGlowSpr) healGlowSpr->SetEnabled(false);
}

void Player::AddToSkill(std::string skill, int amount) {
  RecordCall(calls, kOwner, "AddToSkill", skill, amount);
  int* count = nullptr;
  if (skill == "assist") count = &assistAmount;
  if (skill == "damageBuff") count = &damageBuffAmount;
  if (skill == "shield") count = &shellAmount;
  // An unknown skill name leaves count null and only refreshes the panel. The cap looks at the
  // count before adding, so 9 plus 3 gives 12.
  if (count && *count != kSkillCap) *count = SaturatingAdd(*count, amount);
  UpdateSpeechBoxes();
}

void Player::ItemClickAudio() {
  Record("ItemClickAudio");
  if (audioManager) audioManager->PlayItemClickSound();
}

void Player::UpdateSkillAmounts() {}

// --- the shell ---

void Player::ShieldUp() {
  if (shellAmount <= 0 || ControlsLocked()) return;
  --shellAmount;
  DeactivatePowerupButtons();
  StartRoutine(ShieldUpCoroutine());
}

float Player::ShellStrength() const { return static_cast<float>(shieldLevel) * kShellStrengthPerLevel; }

// Runs the shell from raise to end. It ends in one of two ways: the meter drains to zero and
// ShellDown runs here, or shieldThrow goes up and ShieldThrowCor takes over the clean-up.
engine::Routine Player::ShieldUpCoroutine() {
  if (shieldGO) shieldGO->SetEnabled(true);
  ableToCharge = ableToLP = ableToLK = false;
  inSpecial = true;
  TriggerMovement(false);
  shielded = true;
  shieldMeter = ShellStrength();
  if (shellUIObj) shellUIObj->SetActive(true);
  SetAnimTrigger(FighterAnim::kShieldTr);
  co_await engine::Wait(0.1f);
  SetAnimBool(DamageAnim::kShielded, true);
  while (shieldMeter > 0) {
    if (shieldThrow) {
      StartRoutine(ShieldThrowCor());
      // Leaves without ShellDown because ShieldThrowCor calls it after its own wait; calling it
      // here would drop the shell before the throw.
      co_return;
    }
    shieldMeter -= kShellDrainPerSecond * time().deltaTime;
    const float strength = ShellStrength();
    // The last step can take the meter below zero, so it is floored for the bar. At level 2, a
    // meter of 150 out of 200 fills it to 0.75.
    if (shieldBar) shieldBar->SetFillAmount(strength > 0 ? std::max(shieldMeter, 0.0f) / strength : 0.0f);
    co_await engine::NextFrame();
  }
  ShellDown();
}

// Also lifts the hurt flag: a blow taken under the shell leaves it raised, and with the shell gone
// nothing else would clear it, so every normal would be cut and every parry refused.
void Player::ShellDown() {
  shielded = false;
  shieldMeter = 0;
  SetAnimBool(DamageAnim::kShielded, false);
  if (shieldGO) shieldGO->SetEnabled(false);
  ableToCharge = true;
  inSpecial = false;
  TriggerMovement(true);
  ableToLP = ableToLK = true;
  if (shellUIObj) shellUIObj->SetActive(false);
  // Left up, this flag would make the next shell throw itself on the first pass of its loop.
  shieldThrow = false;
  hurtBool = false;
}

engine::Routine Player::ShieldSwitchCor(int i) {
  Record("ShieldSwitchCor", i);
  // The guard goes up only from the kPShielded pose and down only from kPshieldUp; a switch to the
  // pose already held sets no trigger and just waits out a second.
  if (i == kGuardUp && BodyInState(FighterAnim::kPShielded)) {
    co_await engine::Until([this] { return BodyInState(FighterAnim::kPShielded); });
    SetAnimTrigger(FighterAnim::kShieldUp);
  } else if (i == kGuardDown && BodyInState(FighterAnim::kPshieldUp)) {
    co_await engine::Until([this] { return BodyInState(FighterAnim::kPshieldUp); });
    SetAnimTrigger(FighterAnim::kShieldDown);
  } else {
    co_await engine::Wait(kGuardSwitchIdle);
  }
}

void Player::SwitchShield(int i) { StartRoutine(ShieldSwitchCor(i)); }

void Player::ShieldThrow() {
  if (shieldLevel >= 1 && shieldLevel <= kMaxShieldLevel) ShowThrowable(shieldLevel);
  if (BodyInState(FighterAnim::kPShielded) || BodyInState(FighterAnim::kPshieldUp)) ThrowObjectInHands();
}

void Player::ThrowObjectInHands() {
  Record("ThrowObjectInHands");
  StartRoutine(ThrowObjectInHandsCor());
}

engine::Routine Player::ThrowObjectInHandsCor() {
  if (shieldLevel >= 1 && shieldLevel <= kMaxShieldLevel) ObjectToThrow = shieldLevel;
  ShowThrowable(kThrownShellSprite);
  if (throwableObj) throwableObj->SetEnabled(true);
  // ShieldUpCoroutine polls this flag each frame and answers by starting ShieldThrowCor, which
  // takes the shell down after 0.1 s, while this routine is still in its 0.4 s wind-up.
  shieldThrow = true;
  co_await engine::Wait(kThrowWindUp);
  SetAnimBool(DamageAnim::kShielded, false);
}

engine::Routine Player::ShieldThrowCor() {
  SetAnimTrigger(FighterAnim::kThrow);
  co_await engine::Wait(kThrowCleanup);
  ShellDown();
}
