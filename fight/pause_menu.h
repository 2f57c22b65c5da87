#pragma once
// The fight's pause screen, beside the HUD hub on "UIManager_". PAUSE rings the bell and stops
// time 0.1 s later under the pause canvas; RESUME starts it again; RESTART reloads the fight
// (the same belt exam, else an endless fight); MENU loads the menu.
//
// Every way out stops a pause still waiting for its 0.1 s, so a quick RESUME cannot leave the
// game frozen behind a hidden canvas, and a restart always starts the new fight running.
#include "engine/core/component.h"

namespace engine {
class Animator;
}

class PauseMenu : public engine::Component {
 public:
  static constexpr float kBellTime = 0.1f;  // s of game time: the bell rings before time stops

  void Update() override;

  void PauseButtonPress();
  void ResumeMethod2();
  void RestartLevel2();
  void RestartLevel();
  void LevelSelect();
  void Quit();
  void Pause();
  void Resume();

  bool DuringExam() const { return duringExam; }
  void DuringExam(bool value) { duringExam = value; }
  // Shown, or waiting for its bell to stop time.
  bool pauseScreenUp() const;

  // Scene data.
  engine::Ref<engine::Object> pauseMenuCanvas;
  engine::Ref<engine::Animator> pauseBell;

  bool switchPause = false;
  bool switchPause2 = true;
  bool duringExam = false;
  bool isPaused = false;

 private:
  engine::Routine PauseMethod2();
  void StopPendingPause();
  void HideCanvas();
  void RunTime();

  engine::RoutineHandle pendingPause_;
  bool pauseStarting_ = false;
};
