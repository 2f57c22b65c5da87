#pragma once
// The challenges tab's nine boxes ("ChallengeBoxes"): each shows its challenge's text and, by
// state, its colour. `RewardManager` decides what they say.
#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "progression/challenge_box.h"

class SetRewardStatus : public engine::Component {
 public:
  static constexpr int kBoxes = 9;
  static constexpr std::array<engine::Color, 3> kStateColours = {
      engine::Color::FromBytes(215, 197, 166), engine::Color::FromBytes(176, 255, 18),
      engine::Color::FromBytes(138, 233, 0)};

  // Registers and keeps its boxes as soon as the panel is first shown, so the refresh bound to
  // the same press finds them.
  void Awake() override;
  // Box `index`'s text, then its colour for state `setTo` (0, 1 or 2; other states keep it).
  void SetBox(int index, int setTo, const std::string& text);

  std::array<ChallengeBox, kBoxes> boxes;
};
