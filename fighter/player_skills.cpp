#include "fighter/player_skills.h"

#include <string>
#include <string_view>

#include "common/codes.h"
#include "common/save_keys.h"
#include "engine/core/log.h"
#include "engine/store/prefs.h"

namespace {
// The skill tree's keys. They are written only by the menus and read only here.
constexpr std::string_view kWallJumpUnlocked = "WallJumpUnlocked";
constexpr std::string_view kFlaskLevel = "FlaskLevel";
constexpr std::string_view kShieldLevel = "ShieldLevel";
constexpr std::string_view kAssistLevel = "AssistLevel";
constexpr std::string_view kAirGrabUnlocked = "AirGrabUnlocked";
constexpr std::string_view kSpikeDownUnlocked = "SpikeDownUnlocked";
constexpr std::string_view kDemonUnlocked = "DemonUnlocked";
constexpr std::string_view kRisingPUnlocked = "RisingPUnlocked";
constexpr std::string_view kWindmillUnlocked = "WindmillUnlocked";
constexpr std::string_view kTwistSweepUnlocked = "TwistSweepUnlocked";
constexpr std::string_view kFireballUnlocked = "FireballUnlocked";
constexpr std::string_view kCounterUnlocked = "CounterUnlocked";
constexpr std::string_view kStompUnlocked = "StompUnlocked";
constexpr std::string_view kAirParryUnlocked = "AirParryUnlocked";
constexpr std::string_view kParryForMeterUnlocked = "ParryForMeterUnlocked";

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
  return ReadInt(prefs(), key, 0, true) == kUnlocked;
}

void PlayerSkills::Awake() {
  engine::Prefs& store = prefs();
  wallJumpUnlocked = ReadUnlock(kWallJumpUnlocked);
  flaskLevel = ReadInt(store, kFlaskLevel, 0, true);
  shieldLevel = ReadInt(store, kShieldLevel, 0, false);
  assistLevel = ReadInt(store, kAssistLevel, 0, false);
  redTextAmount = ReadInt(store, SaveKeys::kRedTextAmount, kDefaultRedText, true);
  maxNunchakuMeterAmount = kNunchakuMeter;
  shieldAmount = ReadInt(store, SaveKeys::kShieldAmount, 0, false);
  assistAmount = ReadInt(store, SaveKeys::kAssistAmount, 0, false);
  flaskAmount = ReadInt(store, SaveKeys::kFlaskAmount, 0, false);
  if (ReadInt(store, kAirGrabUnlocked, 0, true) == kUnlocked) airGrabUnlocked = true;
  twistKickUnlocked = true;
  dpFollowUpUnlocked = ReadUnlock(kSpikeDownUnlocked);
  demonUnlocked = ReadUnlock(kDemonUnlocked);
  risingPUnlocked = ReadUnlock(kRisingPUnlocked);
  windmillUnlocked = ReadUnlock(kWindmillUnlocked);
  twistSweepUnlocked = ReadUnlock(kTwistSweepUnlocked);
  fireballUnlocked = ReadUnlock(kFireballUnlocked);
  counterAttackUnlocked = ReadUnlock(kCounterUnlocked);
  stompUnlocked = ReadUnlock(kStompUnlocked);
  airParryUnlocked = ReadUnlock(kAirParryUnlocked);
  parry4MeterUnlocked = ReadUnlock(kParryForMeterUnlocked);
  currentPowerupSlot1 = ReadInt(store, SaveKeys::kCurrentPU1, kDefaultSlot1, true);
  currentPowerupSlot2 = ReadInt(store, SaveKeys::kCurrentPU2, kDefaultSlot2, true);
  SetPowerUpStats();
}

void PlayerSkills::SetPowerUpStats() {
  ActivatePowerup(currentPowerupSlot1);
  ActivatePowerup(currentPowerupSlot2);
}

void PlayerSkills::ActivatePowerup(int i) {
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
