/*
 * Works out a graphic's root canvas and its opacity on demand. A cross-fade is stored as two end
 * values, a start time and a duration, and the current factor is computed from the chosen clock
 * whenever it is read.
 */
#include "engine/ui/graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Graphic::OnAttached() { RectTransform::Of(gameObject()); }

RectTransform& Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

Canvas* Graphic::canvas() const {
  Canvas* nearest = GetComponentInParent<Canvas>();
  return nearest != nullptr ? nearest->rootCanvas() : nullptr;
}

float Graphic::EffectiveAlpha() const { return color.a * CrossFadeFactor() * CanvasGroup::AlphaOf(gameObject()); }

// The fade keeps its own start time, so it needs no per-frame step and costs nothing when idle.
double Graphic::FadeClock(bool realTime) const {
  const Time& t = time();
  return realTime ? t.realtimeSinceStartup : t.scaledClock();
}

float Graphic::CrossFadeFactor() const {
  // Covers a graphic that was never faded as well as an instant fade, and keeps the division below
  // from a zero duration.
  if (fadeDuration_ <= 0) return fadeTo_;
  const double elapsed = FadeClock(fadeRealTime_) - fadeStart_;
  const float k = static_cast<float>(std::clamp(elapsed / fadeDuration_, 0.0, 1.0));
  // Fading from 1 to 0 over 2 seconds, 0.5 seconds in: k is 0.25 and the factor 0.75.
  return fadeFrom_ + (fadeTo_ - fadeFrom_) * k;
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  if (!std::isfinite(alpha) || !std::isfinite(duration)) {
    Log::Warn("Graphic: non-finite cross-fade refused on " + gameObject().name);
    return;
  }
  const float target = std::clamp(alpha, 0.0f, 1.0f);
  // Read before the other fade fields change, since the factor is computed from them.
  fadeFrom_ = CrossFadeFactor();
  fadeTo_ = target;
  fadeRealTime_ = ignoreTimeScale;
  fadeDuration_ = std::max(duration, 0.0f);
  fadeStart_ = FadeClock(ignoreTimeScale);
}

}  // namespace engine
