#pragma once
// The menu's home screen on "HomeManager": the title page and its doors, the front page's marquee
// and experience count, and the switching between the front page, the score, options and
// customise pages (with the customise page's three tabs), the shop panel and the name pop-up.
#include <array>

#include "engine/core/component.h"

namespace engine {
class Text;
}
class MenuSoundManager;
class PlayerStats;

class HomeManager : public engine::Component {
 public:
  static constexpr int kTabs = 3;

  void Awake() override;
  void Update() override;

  // Button handlers, bound in the scene.
  void StartButton();
  void GoToFront();
  void GoToScore();
  void GoToOptions();
  void GoToCustomize();
  void GoToTab1();
  void GoToTab2();
  void GoToTab3();
  void ActivateShop(int ignored);
  void DeactivateShop();
  void ClosePopup();
  void ScrollText();
  int ReturnMaxExpForBelti(int i) const;

  // Scene data.
  engine::Ref<engine::Object> frontpageGO, scoreGO, optionsGO, customizeGO, shopGO, popupGO;
  engine::Ref<engine::Object> tab1, tab2, tab3;
  std::array<engine::Ref<engine::Object>, kTabs> tabsGraphics;
  engine::Ref<engine::Text> tMProComponent;
  engine::Ref<engine::Text> tMProComponentDelayed;
  float scrollSpeed = 1;

  float timeLeft = 0;
  int prevRandom = 89;
  engine::Ref<engine::Object> doors, startPage1, startPage2, beltPanel;
  engine::Ref<engine::Text> experienceTextMP;

 private:
  void FindSceneParts();
  void ShowExperience();
  void PickText();
  void ResetMarquee();
  void StartRun();
  engine::Routine Marquee();
  engine::Routine OpenDoors();
  engine::Routine CloseTitle();
  float ScreenWidth() const;
  void ShowTab(int tab);

  engine::Ref<PlayerStats> playerStats;
  engine::Ref<MenuSoundManager> menuSoundManager;
  engine::RoutineHandle marqueeRun;
};
