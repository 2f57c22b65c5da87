#pragma once
// The training bag's controller. This header carries what the other subsystems call and write;
// the reactions, defence and attacks join it in bag_<concern>.cpp files.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "fight/stat.h"

class Bag : public engine::Component {
 public:
  // Reports of the fighter's moves.
  void PlayerDoingAtkType(int atkType);
  void PlayerAtkTypeDone(int atkType);
  void PlayerHurt(int i);  // 2 a hard hurt of the fighter starts, 1 a light one

  // Direct effects of the fighter's specials.
  void ClashAttack();
  void Grabbed620();
  void GrabSucces();
  void HurtDemon(int i);
  void ActivateShui();
  float HurtSpeed() const { return hurtSpeed; }
  void HurtSpeed(float value);

  // Colliders, health and damage.
  void TurnCollidersOn();
  void turnCollidersOff();
  void SetHealth();
  void SetPlayerDamage(float amount);

  // Rhythm and stun.
  void SetBagRhythmStatus(int bagRhythmStatus);
  void RhythmBroken();

  // Mode hand-overs: tutorial, obstacle phase and revive.
  void TellSpeReadyTutorial();
  void TellSpeTutorialStart();
  void LowPunchTutorial();
  void TutorialToEndless();
  void TellSpeReadyToTransish();
  void ToAttackStateFromObstacleState();
  void BackInAttackMode();

  // Knock-out, respawn and stone armour.
  void SpawnNewBag();
  void StoneBreak();

  // Mode and type.
  int examOrEndless = 0;
  bool tutorialON = false;
  int bagType = 0;
  bool bagKO = false;
  bool gameOverBool = false;
  bool obstacleMode = false;
  bool rageMode = false;

  // Health and damage.
  Stat health;
  Stat rockHealth;
  float playerDamage = 1;
  float hurtSpeed = 1;
  bool nextHitTransition = false;
  bool breakOutTutorial = false;
  int wallBreaksForChallenge = 0;
  int demonLandedForChallenge = 0;

  // Difficulty and rhythm.
  int bagDifficulty = 1;
  int maxRhythmMeter = 100;
  bool brokenRhythm = false;
  bool rhythmDanger = false;

  std::vector<std::string> calls;
};
