#pragma once
// The flash of one heavy-charge ball (or of the holder): its own controller, kept disabled
// between flashes so it costs nothing at rest.
#include <string_view>

#include "engine/core/component.h"

namespace engine {
class Animator;
}

class ChargeBall : public engine::Component {
 public:
  void Awake() override;
  void PlayAnim();
  void PlayIncompleteAnim();

  engine::Ref<engine::Animator> anim;

 private:
  void Flash(std::string_view trigger);
  engine::Routine DisableLater();
};
