#pragma once
// The belt-coloured experience bar of the menu and of the fight's end screen: children 0 the belt
// logo, 1 the preview behind the fill, 2 the fill. It fills to clicks when experience is added.
#include <array>
#include <string>
#include <vector>

#include "common/experience_table.h"
#include "fight/belt_colors.h"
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
  engine::Color whiteColor = BeltColors::kByBelt[0];
  engine::Color greyColor = BeltColors::kByBelt[1];
  engine::Color yellowColor = BeltColors::kByBelt[2];
  engine::Color orangeColor = BeltColors::kByBelt[3];
  engine::Color greenColor = BeltColors::kByBelt[4];
  engine::Color blueColor = BeltColors::kByBelt[5];
  engine::Color purpleColor = BeltColors::kByBelt[6];
  engine::Color brownColor = BeltColors::kByBelt[7];
  engine::Color redColor = BeltColors::kByBelt[8];
  engine::Color blackColor = BeltColors::kByBelt[9];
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
