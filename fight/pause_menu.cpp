#include "fight/pause_menu.h"

#include "common/current_exam.h"
#include "common/save_keys.h"
#include "common/scene_index.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/scene_manager.h"
#include "engine/store/prefs.h"
#include "engine/time/time.h"

namespace {
constexpr const char* kRingBell = "ToPlay2";
}

void PauseMenu::Update() {
  if (switchPause == switchPause2) {
    switchPause = false;
    if (pauseScreenUp()) {
      // A second request would start a 0.1 s wait that only ends once time runs again.
      engine::Log::Info("PauseMenu: already paused, the pause request is ignored");
    } else {
      pendingPause_ = StartRoutine(PauseMethod2());
    }
  }
  // The back key only ever toggled this flag, and nothing reads it.
  if (input().GetKeyDown(engine::Key::Escape)) isPaused = !isPaused;
}

bool PauseMenu::pauseScreenUp() const {
  return pauseStarting_ || time().pauseHeld() || (pauseMenuCanvas && pauseMenuCanvas->activeSelf());
}

void PauseMenu::PauseButtonPress() {
  engine::Log::Info("pausing");
  switchPause = !switchPause;
}

engine::Routine PauseMenu::PauseMethod2() {
  pauseStarting_ = true;
  if (pauseBell) pauseBell->SetBool(kRingBell, true);
  if (pauseMenuCanvas) {
    pauseMenuCanvas->SetActive(true);
  } else {
    engine::Log::Info("PauseMenu: no pause canvas to show");
  }
  co_await engine::Wait(kBellTime);
  pauseStarting_ = false;
  time().SetTimeScale(0);
  time().HoldPause();
  if (pauseBell) pauseBell->SetBool(kRingBell, false);
}

void PauseMenu::StopPendingPause() {
  StopRoutine(pendingPause_);
  pauseStarting_ = false;
}

void PauseMenu::HideCanvas() {
  if (pauseMenuCanvas) pauseMenuCanvas->SetActive(false);
}

void PauseMenu::RunTime() {
  if (time().pauseHeld()) {
    time().ReleasePause(1);
  } else {
    time().SetTimeScale(1);
  }
}

void PauseMenu::ResumeMethod2() {
  StopPendingPause();
  RunTime();
  HideCanvas();
}

void PauseMenu::RestartLevel2() {
  StopPendingPause();
  RunTime();
  HideCanvas();
  sceneManager().LoadScene(SceneIndex::kFight);
}

// The reloaded fight must not inherit a stopped clock: it would never leave its intro.
void PauseMenu::RestartLevel() {
  StopPendingPause();
  if (!duringExam) prefs().SetInt(SaveKeys::kCurrentExam, CurrentExam::kEndless);
  RunTime();
  sceneManager().LoadScene(SceneIndex::kFight);
}

// The menu sets the time scale itself when it opens.
void PauseMenu::LevelSelect() {
  StopPendingPause();
  sceneManager().LoadScene(SceneIndex::kMenu);
}

void PauseMenu::Quit() {
  StopPendingPause();
  sceneManager().LoadScene(SceneIndex::kMenu);
}

void PauseMenu::Pause() {
  engine::Log::Info("press pause");
  isPaused = !isPaused;
}

void PauseMenu::Resume() { isPaused = false; }
