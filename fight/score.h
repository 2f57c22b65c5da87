#pragma once
// The fight's hit count and running combo, on the scene object "Score" (fight scene only).
#include <string>
#include <vector>

#include "engine/core/component.h"

class Score : public engine::Component {
 public:
  void AddScore();
  void AddDemonScore();
  void ResetComboScore();
  void SetScore(int i);

  int score = 0;
  int comboScore = 0;
  bool unlimitedRedText = false;  // while set, the combo is never reset

  std::vector<std::string> calls;
};
