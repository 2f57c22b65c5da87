/*
 * Loads the fighter's saved progress into plain fields and applies the two equipped power-ups.
 * Awake reads unlocks, levels and counts from the preferences, writing a default for some of the
 * absent keys. It finishes with SetPowerUpStats, which hands each slot's id to ActivatePowerup.
 * That order matters, since a power-up may overwrite a value Awake has just set, as the nunchaku
 * meter shows.
 */
#include "fighter/player_skills.h"

#include <string>
#include <string_view>

#include "common/codes.h"
#include "common/save_keys.h"
#include "engine/core/log.h"
#include "engine/store/prefs.h"

namespace {
constexpr int kUnlocked = 1;
constexpr int kDefaultSlot1 = PowerupId::kThirdEye;  // a fresh player starts with the third eye
constexpr int kDefaultSlot2 = PowerupId::kEmpty;

// Reads an int key; an absent key is written with `fallback` when `writeDefault` holds.
int ReadInt(engine::Prefs& prefs, std::string_view key, int fallback, bool writeDefault) {
  if (prefs.HasKey(key)) return prefs.GetInt(key, fallback);
  if (writeDefault) prefs.SetInt(key, fallback);
  return fallback;
}
}  // namespace

bool PlayerSkills::ReadUnlock(std::string_view key) {
  // Only a stored 1 counts as unlocked; an absent key is written as 0 and reads as locked.
  return ReadInt(prefs(), key, 0, true) == kUnlocked;
}

void PlayerSkills::Awake() {
  engine::Prefs& store = prefs();
  wallJumpUnlocked = ReadUnlock(SaveKeys::kWallJumpUnlocked);
  flaskLevel = ReadInt(store, SaveKeys::kFlaskLevel, 0, true);
  // Read without writing: an absent key stays absent and the level is simply taken as 0.
  shieldLevel = ReadInt(store, SaveKeys::kShieldLevel, 0, false);
  assistLevel = ReadInt(store, SaveKeys::kAssistLevel, 0, false);
  redTextAmount = ReadInt(store, SaveKeys::kRedTextAmount, kDefaultRedText, true);
  // Must come before SetPowerUpStats, which may replace it with kStrongNunchakuMeter; set later,
  // it would wipe that boost.
  maxNunchakuMeterAmount = kNunchakuMeter;
  shieldAmount = ReadInt(store, SaveKeys::kShieldAmount, 0, false);
  assistAmount = ReadInt(store, SaveKeys::kAssistAmount, 0, false);
  flaskAmount = ReadInt(store, SaveKeys::kFlaskAmount, 0, false);
  // Unlike the ReadUnlock assignments, this only raises the flag; a stored 0 leaves the field's
  // earlier value.
  if (ReadInt(store, SaveKeys::kAirGrabUnlocked, 0, true) == kUnlocked) airGrabUnlocked = true;
  twistKickUnlocked = true;
  dpFollowUpUnlocked = ReadUnlock(SaveKeys::kSpikeDownUnlocked);
  demonUnlocked = ReadUnlock(SaveKeys::kDemonUnlocked);
  risingPUnlocked = ReadUnlock(SaveKeys::kRisingPUnlocked);
  windmillUnlocked = ReadUnlock(SaveKeys::kWindmillUnlocked);
  twistSweepUnlocked = ReadUnlock(SaveKeys::kTwistSweepUnlocked);
  fireballUnlocked = ReadUnlock(SaveKeys::kFireballUnlocked);
  counterAttackUnlocked = ReadUnlock(SaveKeys::kCounterUnlocked);
  stompUnlocked = ReadUnlock(SaveKeys::kStompUnlocked);
  airParryUnlocked = ReadUnlock(SaveKeys::kAirParryUnlocked);
  parry4MeterUnlocked = ReadUnlock(SaveKeys::kParryForMeterUnlocked);
  currentPowerupSlot1 = ReadInt(store, SaveKeys::kCurrentPU1, kDefaultSlot1, true);
  currentPowerupSlot2 = ReadInt(store, SaveKeys::kCurrentPU2, kDefaultSlot2, true);
  SetPowerUpStats();
}

void PlayerSkills::SetPowerUpStats() {
  ActivatePowerup(currentPowerupSlot1);
  ActivatePowerup(currentPowerupSlot2);
}

void PlayerSkills::ActivatePowerup(int i) {
  // Boosts are only switched on, so the same id in both slots acts once, and the slot order makes
  // no difference. An empty slot is skipped quietly; an unknown id is logged.
  switch (i) {
    case PowerupId::kThirdEye: pinkParry = true; break;
    case PowerupId::kStrongerNunchaku: maxNunchakuMeterAmount = kStrongNunchakuMeter; break;
    case PowerupId::kHeartUp: extraHeartActive = true; break;
    case PowerupId::kBeWater: autoFillActive = true; break;
    case PowerupId::kLuckyCat: luckyCatActive = true; break;
    case PowerupId::kHeavyArmor: armorActive = true; break;
    case PowerupId::kSecretStuff: secretStuffActive = true; break;
    case PowerupId::kCookieClicker: bonusGoldActive = true; break;
    case PowerupId::kFastLearner: bonusExpActive = true; break;
    default:
      if (i != PowerupId::kEmpty) engine::Log::Info("no power-up with id " + std::to_string(i));
      break;
  }
}
