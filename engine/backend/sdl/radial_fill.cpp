#include "engine/backend/sdl/radial_fill.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kTurn = 2 * kPi;
constexpr int kOrigins = 4;
// Start directions of the four origins: down, right, up, left.
constexpr float kOriginAngle[kOrigins] = {-kPi / 2, 0, kPi / 2, kPi};
}  // namespace

Vec2 RadialFill::OnBoundary(const Rect& r, float angle) {
  const float hw = r.width / 2, hh = r.height / 2;
  const float c = std::cos(angle), s = std::sin(angle);
  const float tx = std::abs(c) > 1e-6f ? hw / std::abs(c) : INFINITY;
  const float ty = std::abs(s) > 1e-6f ? hh / std::abs(s) : INFINITY;
  const float t = std::min(tx, ty);
  return {r.x + hw + c * t, r.y + hh + s * t};
}

std::vector<Vec2> RadialFill::Outline(const Rect& r, float fillAmount, int origin, bool clockwise) {
  const float amount = std::isfinite(fillAmount) ? Clamp01(fillAmount) : 0.0f;
  if (amount <= 0 || r.width <= 0 || r.height <= 0) return {};
  const float start = kOriginAngle[std::clamp(origin, 0, kOrigins - 1)];
  const float direction = clockwise ? -1.0f : 1.0f;  // clockwise turns towards smaller angles with y up
  const float sweep = amount * kTurn;
  const Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
  // Corners lie at these angles from the centre; each one the sweep passes is a vertex.
  const float cornerAngle = std::atan2(r.height / 2, r.width / 2);
  const float corners[kOrigins] = {cornerAngle, kPi - cornerAngle, kPi + cornerAngle, kTurn - cornerAngle};
  std::vector<float> steps;
  for (float corner : corners) {
    float along = std::fmod((corner - start) * direction, kTurn);
    if (along < 0) along += kTurn;
    if (along > 0 && along < sweep) steps.push_back(along);
  }
  std::sort(steps.begin(), steps.end());
  std::vector<Vec2> outline{centre, OnBoundary(r, start)};
  for (float along : steps) outline.push_back(OnBoundary(r, start + direction * along));
  outline.push_back(OnBoundary(r, start + direction * sweep));
  return outline;
}

}  // namespace engine
