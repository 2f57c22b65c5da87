#pragma once
// The developer frame-rate label. The rate comes from the real frame time, so a hit-stop or the
// pause screen does not show it as infinite, and a frame of no time leaves the label as it was.
#include "engine/core/component.h"

namespace engine {
class Text;
}

class SetFPS : public engine::Component {
 public:
  static constexpr int kTargetFrameRate = 60;

  void Update() override;
  void FPSfunction();

  engine::Ref<engine::Text> fpsText;
};
