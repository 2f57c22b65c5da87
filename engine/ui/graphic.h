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
  // color.a times the cross-fade factor times the alpha of the canvas groups over it.
  float EffectiveAlpha() const;

  // Fades a factor on top of `color` (which keeps its own alpha) linearly from where the factor
  // stands now to `alpha` over `duration` seconds of scaled or, with `ignoreTimeScale`, real time.
  // A new call restarts from the current factor; a duration of 0 or less sets it at once.
  // Non-finite arguments are refused with a log line.
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
  // The fade factor at this moment, 0..1.
  float CrossFadeFactor() const;

 protected:
  void OnAttached() override;

 private:
  double FadeClock(bool realTime) const;
  float fadeFrom_ = 1;
  float fadeTo_ = 1;
  float fadeDuration_ = 0;
  double fadeStart_ = 0;
  bool fadeRealTime_ = false;
};

}  // namespace engine
