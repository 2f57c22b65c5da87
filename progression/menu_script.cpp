/*
 * Turns menu presses into scene loads and lets one start win. The entry points check `leaving_`
 * first and set it once a load is asked for; nothing here clears it again. Mode starts store their
 * mode and go through LoadSceneNum to the loading screen, while PlayGame and the LevelSelect
 * methods load their scene directly.
 */
#include "progression/menu_script.h"

#include <string>

#include "common/current_exam.h"
#include "common/save_keys.h"
#include "common/scene_index.h"
#include "engine/core/log.h"
#include "engine/platform/scene_manager.h"
#include "engine/store/prefs.h"
#include "engine/time/time.h"
#include "progression/loading_screen_manager.h"

namespace {
constexpr float kMenuTimeScale = 1.0f;
}

void menuScript::Start() {
  // Left through the pause screen, the hold would outlive the scene that could release it.
  if (time().pauseHeld()) {
    time().ReleasePause(kMenuTimeScale);
  } else {
    time().SetTimeScale(kMenuTimeScale);
  }
  // A first run stores the default, so the key exists from here on.
  if (!prefs().HasKey(SaveKeys::kDoingExam)) prefs().SetInt(SaveKeys::kDoingExam, SaveDefaults::kDoingExam);
  doingExam = prefs().GetInt(SaveKeys::kDoingExam, SaveDefaults::kDoingExam);
}

bool menuScript::RefuseWhileLeaving(std::string_view entry) const {
  if (!leaving_) return false;
  engine::Log::Info("menu already leaving, " + std::string(entry) + " ignored");
  return true;
}

void menuScript::AcceptExamStart() {
  leaving_ = true;
  examLoadPending_ = true;
}

void menuScript::LoadSceneNum(int num) {
  // The exam's pass is good for one call: it is cleared before the index check, and the next call
  // meets `leaving_` and is refused.
  if (examLoadPending_) {
    examLoadPending_ = false;
  } else if (RefuseWhileLeaving("LoadSceneNum")) {
    return;
  }
  const int count = sceneManager().sceneCountInBuildSettings();
  if (num < 0 || num >= count) {
    engine::Log::Info("Can't load scene num " + std::to_string(num) + " " + std::to_string(count));
    return;
  }
  if (num == SceneIndex::kFight) prefs().SetInt(SaveKeys::kDoingExam, DoingExamCode::kFight);
  // A refused load, such as the loading scene's own index, does not set `leaving_`.
  if (loadingScreenManager::LoadScene(world(), num)) leaving_ = true;
}

// The mode is stored before LoadSceneNum makes its own check, so callers must ask
// RefuseWhileLeaving first.
void menuScript::StartMode(int mode) {
  examOrEndless = mode;
  prefs().SetInt(SaveKeys::kCurrentExam, mode);
  LoadSceneNum(SceneIndex::kFight);
}

void menuScript::PlayTutorialMode() {
  if (RefuseWhileLeaving("PlayTutorialMode")) return;
  StartMode(CurrentExam::kTutorial);
}

void menuScript::PlayEndlessMode() {
  if (RefuseWhileLeaving("PlayEndlessMode")) return;
  StartMode(CurrentExam::kEndless);
}

void menuScript::PlayGame() {
  if (RefuseWhileLeaving("PlayGame")) return;
  // Checked before `leaving_` is set, so an unknown name leaves the other buttons working.
  if (sceneManager().BuildIndexOf(playGameLevel) < 0) {
    engine::Log::Info("Can't load scene '" + playGameLevel + "': not in the build");
    return;
  }
  leaving_ = true;
  sceneManager().LoadScene(playGameLevel);
}

void menuScript::LoadDirect(int buildIndex) {
  if (RefuseWhileLeaving("LevelSelect")) return;
  leaving_ = true;
  sceneManager().LoadScene(buildIndex);
}

void menuScript::LevelSelect() { LoadDirect(SceneIndex::kMenu); }
void menuScript::LevelSelect2() { LoadDirect(SceneIndex::kFight); }
void menuScript::LevelSelect4() { LoadDirect(SceneIndex::kBoardExam); }

void menuScript::Quit() { world().Quit(); }
