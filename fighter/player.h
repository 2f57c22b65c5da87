#pragma once
// The player's fighter: one per fight scene, tagged "Player". This header carries what the other
// subsystems call and write; the moves, meters and flags of the fighter's own work join it in
// player_<concern>.cpp files.
#include <string>
#include <vector>

#include "engine/core/component.h"

class Player : public engine::Component {
 public:
  // Control switches used by the opponent, the tutorial and the HUD hub.
  void TurnOn(int i);
  void SetStats(int _shuiMeter, int ableSpecial, int _controlsBl, bool _speechBoxes);
  void SetTutorial(bool trueFalse);
  void TutorialToEndless();
  void SkipIntro();
  void SkipReset();

  // Nunchaku stance and victory pose.
  void NormalStance(int i);
  void DeactivateNunchaku();
  void Celebrate();

  // Be-water and rhythm-break finishers (the last two bound to the HUD buttons).
  void ShuiDone();
  void BullehPaRhythmBreak();
  void DemonRhythmBreak();

  // Hurt entry points called by strike sources (`PlayerHurtProtocol`).
  void KOmethod1();
  void LightKOmethod();
  void NoKOmethod();
  void SuccesfullBlock(int levelOfAttack);
  void SuccesfullParry();
  void RealBackParry();
  void SuccesfullGrab620();
  void Revive();

  // Pickups and consumables.
  void AddHealth(int amount);
  void GetItem(int type);
  void AddToSkill(std::string skill, int amount);
  void GainMeter(float multiplier);
  void ItemClickAudio();
  void StickPickup();

  // Stage moves: the camera rig's dash and the obstacle phase's roll back and in.
  void MovePlayer3();
  engine::Routine WaitToMove();
  void MoveBack();
  void RollBackIn();
  engine::Routine MoveForwCo();
  void ReturnToFight();
  void WaitForReadySignal();

  // `playerDmg` is read through this; the setter deliberately ignores writes.
  int PlayerDmg() const { return playerDmg; }
  void PlayerDmg(int /*value*/) {}

  // Flags read or written by other subsystems.
  bool KnockOutBool = false;
  bool gameOverBool = false;
  bool skipIntro = false;
  bool tutorialOn = false;
  bool controlsBool = false;
  bool ableToJump = false;
  bool ableComboSpecial = false;
  bool guardBreakIsActive = false;

  // Counts and meters read by the HUD hub and the obstacles.
  int assistAmount = 0;
  int damageBuffAmount = 0;
  int shellAmount = 0;
  int kicksPracticed = 0;
  int playerDmg = 1;
  int playerHealth = 6;  // half hearts
  int exMeter = 0;

  std::vector<std::string> calls;
};
