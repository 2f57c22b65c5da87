#pragma once
// The fight scene's hold, swipe, finisher and intro-skip zones.
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class BoxCollider2D;
}

class touchExamples : public engine::Component {
 public:
  // Set by the opponent at the end of the fight; nothing reads it yet.
  void AnyKeyOn();

  // The movement zone: disabled, it takes no swipes; the HUD hub enables it at fight start.
  engine::Ref<engine::BoxCollider2D> movementCollider;
  bool endGameSkipBool = false;

  std::vector<std::string> calls;
};
