#pragma once
// The fighter's skills, power-up levels and amounts, read once from the settings store when the
// component is created, on the object "Player_prime". It writes nothing but the defaults of keys
// it finds absent; the counts spent in a fight travel through `Player`.
#include "engine/core/component.h"

class PlayerSkills : public engine::Component {
 public:
  void Awake() override;

  // Sets the flag of one `PowerupId`; flags are only ever set. Ids outside 1..9 are ignored.
  void ActivatePowerup(int i);
  // Re-applies both slots.
  void SetPowerUpStats();

  bool WallJumpUnlocked() const { return wallJumpUnlocked; }
  bool DpFollowUpUnlocked() const { return dpFollowUpUnlocked; }
  bool StompUnlocked() const { return stompUnlocked; }
  bool RisingPUnlocked() const { return risingPUnlocked; }
  bool CounterAttackUnlocked() const { return counterAttackUnlocked; }
  bool WindmillUnlocked() const { return windmillUnlocked; }
  bool FireballUnlocked() const { return fireballUnlocked; }
  bool DemonUnlocked() const { return demonUnlocked; }
  bool AirParryUnlocked() const { return airParryUnlocked; }
  bool Parry4MeterUnlocked() const { return parry4MeterUnlocked; }
  bool TwistKickUnlocked() const { return twistKickUnlocked; }
  bool TwistSweepUnlocked() const { return twistSweepUnlocked; }
  bool AirGrabUnlocked() const { return airGrabUnlocked; }
  int MaxNunchakuMeterAmount() const { return maxNunchakuMeterAmount; }
  int ShieldLevel() const { return shieldLevel; }
  int ShieldAmount() const { return shieldAmount; }
  int AssistAmount() const { return assistAmount; }
  int AssistLevel() const { return assistLevel; }
  int FlaskLevel() const { return flaskLevel; }
  int FlaskAmount() const { return flaskAmount; }
  int RedTextAmount() const { return redTextAmount; }
  bool PinkParry() const { return pinkParry; }
  bool ExtraHeartActive() const { return extraHeartActive; }
  bool AutoFillActive() const { return autoFillActive; }
  bool ArmorActive() const { return armorActive; }
  bool SecretStuffActive() const { return secretStuffActive; }
  bool LuckyCatActive() const { return luckyCatActive; }
  bool BonusGoldActive() const { return bonusGoldActive; }
  bool BonusExpActive() const { return bonusExpActive; }

  // Move unlocks.
  bool wallJumpUnlocked = false;
  bool dpFollowUpUnlocked = false;
  bool stompUnlocked = false;
  bool risingPUnlocked = false;
  bool counterAttackUnlocked = false;
  bool windmillUnlocked = false;
  bool fireballUnlocked = false;
  bool demonUnlocked = false;
  bool airParryUnlocked = false;
  bool parry4MeterUnlocked = false;
  bool twistKickUnlocked = false;
  bool twistSweepUnlocked = false;
  bool airGrabUnlocked = false;  // the scene value stands unless the store says 1

  // Consumables, levels and the combo threshold (8, lowered to 7, 6, 5 by the threshold skills).
  int maxNunchakuMeterAmount = kNunchakuMeter;
  int shieldLevel = 0;
  int shieldAmount = 0;
  int assistAmount = 0;
  int assistLevel = 0;
  int flaskLevel = 0;
  int flaskAmount = 0;
  int redTextAmount = kDefaultRedText;
  int currentPowerupSlot1 = 0;
  int currentPowerupSlot2 = 0;

  // Equipped power-ups (either slot).
  bool pinkParry = false;
  bool extraHeartActive = false;
  bool autoFillActive = false;
  bool armorActive = false;
  bool secretStuffActive = false;
  bool luckyCatActive = false;
  bool bonusGoldActive = false;
  bool bonusExpActive = false;

  static constexpr int kNunchakuMeter = 100;
  static constexpr int kStrongNunchakuMeter = 150;  // with the stronger-nunchaku power-up
  static constexpr int kDefaultRedText = 8;

 private:
  // An unlock key: absent is written 0; only a stored 1 unlocks.
  bool ReadUnlock(std::string_view key);
};
