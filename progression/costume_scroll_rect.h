#pragma once
// Arrow buttons for the one scroll view on this object.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class ScrollRect;
}

class CostumeScrollRect : public engine::Component {
 public:
  void Awake() override;
  void ButtonLeft();
  void ButtonRight();

  engine::Ref<engine::ScrollRect> costScrollRectScr;
};
