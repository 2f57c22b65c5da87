#pragma once
// Six labels of a high-score list, set in the scene; the component itself does nothing.
#include <array>

#include "engine/core/component.h"

namespace engine {
class Text;
}

class highScores : public engine::Component {
 public:
  static constexpr int kLabels = 6;
  std::array<engine::Ref<engine::Text>, kLabels> labels;
};
