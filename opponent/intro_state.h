#pragma once
// Holds the bag still and untouchable until the fight begins, then shows the ready banner and
// hands the fighter its controls.
#include "opponent/enemy_state_base.h"

class IntroState : public EnemyStateBase {
 public:
  using EnemyStateBase::EnemyStateBase;

  void UpdateState() override;
  void ToAttackState2() override;
  void ToIdleState() override;
  void Intro();
  void GetReady();

  float idleTimer = 0;
  float readyTimer = 0;
  bool readyFightBool = true;
  int tutorialOrEndlessExam = 0;
  bool doOnce = true;
};
