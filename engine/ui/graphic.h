#pragma once
// The base of UI elements that draw something (Image, RawImage, Text): a colour, whether pointer
// raycasts can hit it, and its RectTransform, which is added with it when the object has none.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
 public:
  Color color;
  // Hit by pointer raycasts (even when fully transparent) when set.
  bool raycastTarget = true;

  RectTransform& rectTransform() const;
  // The root canvas above this element, or null when it is on none (then it is neither drawn nor hit).
  Canvas* canvas() const;
  // color.a times the alpha of the canvas groups over it.
  float EffectiveAlpha() const;

 protected:
  void OnAttached() override;
};

}  // namespace engine
