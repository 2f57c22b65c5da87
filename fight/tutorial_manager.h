#pragma once
// The tutorial director: the HUD hub makes it from its template when the fight starts in the
// tutorial, and relays every action report to it. It teaches the controls in fifteen steps, each
// a flap title, a gesture glove, an optional area highlight and a waiter for the step's action
// code, then turns the fight into an endless one. Split by concern:
//   tutorial_manager.cpp        set-up, flap, reports, developer keys and the ending
//   tutorial_manager_steps.cpp  the step table, the step starters and their waiters
#include <string>

#include "engine/core/component.h"
#include "engine/core/prefab.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine
class AudioManager;
class Bag;
class Player;
class UIManager;

class TutorialManager : public engine::Component {
 public:
  void Start() override;
  void Update() override;

  // A report of the fighter's action (a TutorialAction code), after the hub's own handling.
  void PlayerActionDone(int i);
  // Report 10: the be-water stance was switched on; it counts as recent for a while.
  void ActivatedWater();
  void TutorialFlagOut();
  void IndicateSwipeUp();
  void IndicateSwipeRight();

  // Scene data, set on the template.
  engine::Prefab gloveHelper;
  engine::Prefab areaHelper;

  engine::Ref<UIManager> uiManager;
  engine::Ref<AudioManager> audioManager;
  engine::Ref<Bag> bag;
  engine::Ref<Player> player;
  engine::Ref<engine::Animator> tutorialAnim;
  engine::Ref<engine::Image> tutorialFlap;

  int actionToDo = 0;  // the awaited code; 33 once the tutorial is complete
  bool rightCommandDone = false;
  bool activatedWater = false;
  bool doOnce = true;  // the rhythm step stuns the bag only once

 private:
  struct Step;
  enum class Anchor { High, Low, Parry };
  enum class Waiter { A, B, C, D, E };

  // tutorial_manager.cpp
  void FindSceneParts();
  void SetSideFlap(std::string toSetTo);
  void TutorialFlapIn();
  void SetStats(int shui, int special, int controls, bool speechBoxes);
  engine::Routine SendReadyTutSignal();
  engine::Routine CoolDownWater();
  engine::Routine TransitionToEndlessMode();

  // tutorial_manager_steps.cpp
  void IndicateSwipeLeft();
  void IndicateSwipeDown();
  void IndicatePunch();
  void IndicateKick();
  void IndicateHoldPunch();
  void IndicateHoldKick();
  void IndicateParry();
  void IndicateShuiMeter();
  void IndicateShuiSwipeUp();
  void IndicateBagOfTricks();
  void IndicateNunchaku();
  void IndicateRhythm();
  void IndicateSuper();
  void Indicate(int step);
  engine::Object* MakeHint(const engine::Prefab& helper, Anchor anchor, engine::Vec3 offset);
  void StartWaiter(Waiter waiter, engine::Ref<engine::Object> glove, engine::Ref<engine::Object> area);
  void CompleteStep(engine::Ref<engine::Object> glove, engine::Ref<engine::Object> area);
  engine::Routine NextAction(int i);
  engine::Routine TurnControlsOn();
  engine::Routine IndicateCommand(engine::Ref<engine::Object> glove);
  engine::Routine IndicateCommand(engine::Ref<engine::Object> glove, engine::Ref<engine::Object> area);
  engine::Routine IndicateSwipeRightCommand(engine::Ref<engine::Object> glove, engine::Ref<engine::Object> area);
  engine::Routine ParryThePunch(engine::Ref<engine::Object> glove, engine::Ref<engine::Object> area);
  engine::Routine IndicateSwipeUpShuiCommand(engine::Ref<engine::Object> glove);
};
