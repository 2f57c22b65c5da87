/*
 * Keeps an image's fill settings in range and cuts its rectangle down to the part that shows. Only
 * the straight fills change the rectangle.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

int LastOrigin(Image::FillMethod method) { return method == Image::FillMethod::Radial360 ? 3 : 1; }

}  // namespace

void Image::SetFillAmount(float amount) {
  if (!std::isfinite(amount)) {
    Log::Warn("Image on '" + gameObject().name + "': refused non-finite fill amount");
    return;
  }
  fillAmount_ = Clamp01(amount);
}

void Image::SetFillOrigin(int origin) {
  if (origin < 0 || origin > LastOrigin(fillMethod)) {
    Log::Warn("Image on '" + gameObject().name + "': fill origin " + std::to_string(origin) + " out of range; clamped");
  }
  // The upper bound depends on fillMethod at this moment, so set the method before the origin.
  fillOrigin_ = std::clamp(origin, 0, LastOrigin(fillMethod));
}

// Clamped again because fillMethod may have changed since: an origin of 3 stored under Radial360
// reads as 1 under Horizontal.
int Image::fillOrigin() const { return std::clamp(fillOrigin_, 0, LastOrigin(fillMethod)); }

Rect Image::FilledRect() const {
  Rect r = rectTransform().WorldRect();
  if (type != Type::Filled || fillMethod == FillMethod::Radial360) return r;
  const bool fromFarEdge = fillOrigin() == 1;
  if (fillMethod == FillMethod::Horizontal) {
    const float shown = r.width * fillAmount_;
    // With a width of 200 and an amount of 0.25, 50 shows; from the far edge x moves by 150.
    if (fromFarEdge) r.x += r.width - shown;
    r.width = shown;
  } else {
    const float shown = r.height * fillAmount_;
    if (fromFarEdge) r.y += r.height - shown;
    r.height = shown;
  }
  return r;
}

}  // namespace engine
