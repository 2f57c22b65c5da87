#pragma once
// The fight's hit count and running combo, on the score label "Score" (fight scene only). Every
// change of the score goes to the hub's `currentScore` and to the opponent's difficulty.
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine
class Player;
class PlayerSkills;
class StatePatternEnemy;
class UIManager;

class Score : public engine::Component {
 public:
  void Start() override;

  void AddScore();
  void AddDemonScore();
  void ResetComboScore();
  void SetScore(int i);
  // The tutorial's count-up from i; j is not read.
  void SetScore(int i, int j);
  void OnDeath();
  engine::Routine UpdateScore(std::string rank, int score, float waitTime);

  bool UnlimitedRedText() const { return unlimitedRedText; }
  void UnlimitedRedText(bool value) { unlimitedRedText = value; }

  static constexpr int kDefaultComboThreshold = 8;

  int score = 0;
  int comboScore = 0;
  bool unlimitedRedText = false;  // while set, the combo is never reset
  engine::Ref<engine::Text> scoreTextDup;

  std::vector<std::string> calls;

 private:
  void ReportScore();
  void ShowScore();
  void SetColor(engine::Color color);
  void SetComboSpecial(bool on);
  engine::Routine ChangeScoreAnim();
  engine::Routine GradualIncreaseScore(int value);

  int comboScoreThreshold = kDefaultComboThreshold;
  engine::Ref<engine::Text> scoreText2;
  engine::Ref<engine::RectTransform> rect;
  float currentYPos = 0;
  engine::Color textColor = engine::Color::white();
  engine::Ref<Player> player;
  engine::Ref<UIManager> uiManager;
  engine::Ref<StatePatternEnemy> enemy;
};
