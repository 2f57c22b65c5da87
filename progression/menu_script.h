#pragma once
// The menu's scene starter, on "FrontPageCanvas": the mode buttons, the direct scene buttons and
// quit. Once any start is accepted the menu is leaving: a second press in the moments before the
// scene changes would rewrite the mode of the fight the first press paid for.
#include <string>
#include <string_view>

#include "engine/core/component.h"

class menuScript : public engine::Component {
 public:
  void Start() override;

  void LoadSceneNum(int num);
  void PlayTutorialMode();
  void PlayEndlessMode();
  void PlayGame();
  void LevelSelect();
  void LevelSelect2();
  void LevelSelect4();
  void Quit();

  // An accepted belt-exam start: the menu is leaving from now on, and the exam's own delayed
  // LoadSceneNum is the one call still let through.
  void AcceptExamStart();
  bool leaving() const { return leaving_; }
  // Logs and answers true when the menu is already leaving.
  bool RefuseWhileLeaving(std::string_view entry) const;

  std::string playGameLevel;
  int doingExam = 0;
  int examOrEndless = 0;

 private:
  void StartMode(int mode);
  void LoadDirect(int buildIndex);

  bool leaving_ = false;
  bool examLoadPending_ = false;
};
