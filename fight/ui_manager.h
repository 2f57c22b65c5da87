#pragma once
// The fight HUD hub, on the object named "UIManager_" and tagged "UIManager". This header carries
// what the other subsystems call and write; the HUD's own work joins it in ui_manager_<concern>.cpp.
#include <string>
#include <vector>

#include "engine/core/component.h"

class UIManager : public engine::Component {
 public:
  // Fight start and tutorial.
  void ReadyFight();
  void TurnMovementColliderON();
  void SetExamOrEndlessForRestart(int i);
  void TutorialActionDone(int action);

  // Lane warnings of the obstacle phase.
  void RocketModeWarning(int side);
  void RocketModeWarning(int side, int type);

  // Rhythm-break buttons and the shui bar.
  void SetGuardBreakButtonON(bool onOff);
  void SetDemonButtonON(bool onOff);
  void SwitchShuiBar(int i);
  engine::Routine DrainShuiBar(int i);
  void UpdateShuiBarAfterMove(int meterRemaining);

  // Power-up icons.
  void ActivateSecretStuffUI();
  void DeactivateExtraHeart();

  // End of the match, the ad panel's outcome and the exam celebration.
  void QueEndScreen();
  void Respawned();
  void QueueKOScreen();
  void AdWatched(int i);
  void CloseAd();
  void AdIgnored();
  void CollectedExpScroll(int collected);
  void SetAchievableBeltColor(int i);
  void QueueCelebrationScreen();
  void UpdateFinalValues();

  // Camera relays.
  void ZoomOutCamera();
  void ZoomInCamera();

  int LifesLost() const { return lifesLost; }
  void LifesLost(int value) { lifesLost = value; }

  // Written by the fighter and the score.
  bool fullEX = false;
  int lifesLost = 0;
  int currentScore = 0;
  engine::Ref<engine::Object> currentPrefab;  // the banner on show

  std::vector<std::string> calls;
};
