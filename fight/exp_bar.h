#pragma once
// The belt-coloured experience bar of the menu and of the fight's end screen: children 0 the belt
// logo, 1 the preview behind the fill, 2 the fill. It fills to clicks when experience is added.
#include <array>
#include <string>
#include <vector>

#include "common/experience_table.h"
#include "engine/core/component.h"

namespace engine {
class Image;
}
class PlayerStats;
class UIManager;

class ExpBar : public engine::Component {
 public:
  void Start() override;
  void OnDisable() override;

  // The new stored total and what was just added (called once the total is stored).
  void AddExp(int _currentExp, int _expToAdd);
  // The menu's catch-up for experience gained on its screens ("ExperienceToFill").
  void AddExpInMenu();
  void PlayFillExpSound();

  // Nothing calls these.
  void HandleBar();
  void Value(float value);
  static float MapBar(float value, float inMin, float inMax, float outMin, float outMax);
  void HandleBarColor();
  void RevertColor();
  void ChangeColor();
  float MaxValue = 0;

  const std::array<int, 12>& experienceToLevelAmounts = ::experienceToLevelAmounts;

  // Scene data: the belt colours, white to black.
  engine::Color whiteColor = engine::Color::FromBytes(255, 255, 255);
  engine::Color greyColor = engine::Color::FromBytes(166, 166, 166);
  engine::Color yellowColor = engine::Color::FromBytes(255, 200, 0);
  engine::Color orangeColor = engine::Color::FromBytes(255, 117, 0);
  engine::Color greenColor = engine::Color::FromBytes(64, 180, 0);
  engine::Color blueColor = engine::Color::FromBytes(0, 100, 220);
  engine::Color purpleColor = engine::Color::FromBytes(100, 0, 220);
  engine::Color brownColor = engine::Color::FromBytes(90, 40, 40);
  engine::Color redColor = engine::Color::FromBytes(255, 0, 40);
  engine::Color blackColor = engine::Color::FromBytes(0, 0, 0);
  static constexpr engine::Color nextColorBlackBelt{0.73f, 0.65f, 0.55f, 1};
  engine::Color currentColor;
  float fillAmount = 0;
  float lerpSpeed = 1;

  bool busyFillingBar = false;
  int currentSceneInt = 0;
  std::vector<std::string> calls;

 private:
  void SetUp();
  void ApplyBeltColors();
  int Cap() const;
  void ScheduleClicks(int amount);
  engine::Routine FillBarCor(int total, int gain);
  engine::Routine FillMenuBarCor(int start, int total);
  engine::Routine Approach(float target);

  bool setUp_ = false;
  mutable bool beltClampLogged_ = false;
  std::array<engine::Color, 10> allColors{};
  int currentBelt = 1;
  int currentExp = 0;
  engine::Ref<engine::Image> beltLogo;
  engine::Ref<engine::Image> content;
  engine::Ref<engine::Image> content2;
  engine::Ref<engine::Object> soundService;
  engine::Ref<UIManager> uiManager;
  engine::Ref<PlayerStats> playerStats;
};
