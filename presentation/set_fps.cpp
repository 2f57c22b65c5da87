/*
 * Shows the current frame's rate, unsmoothed, in green at the target or above and red below it:
 * 0.02 s reads as 50 and turns red.
 */
#include "presentation/set_fps.h"

#include <cmath>
#include <sstream>

#include "engine/time/time.h"
#include "engine/ui/text.h"

namespace {
constexpr engine::Color kGood{0, 1, 0, 1};
constexpr engine::Color kSlow{1, 0, 0, 1};
}  // namespace

void SetFPS::Update() { FPSfunction(); }

void SetFPS::FPSfunction() {
  const float frame = time().unscaledDeltaTime;
  // Written as a negation so that NaN is refused along with zero and negative times.
  if (!fpsText || !(frame > 0)) return;
  const float rate = 1.0f / frame;
  std::ostringstream label;
  label << rate << "FPS";
  fpsText->text = label.str();
  // Rounded first: a 1/60 s frame gives 59.99999 in single precision.
  fpsText->color = std::lround(rate) < kTargetFrameRate ? kSlow : kGood;
}
