// The customise menu's shines: a tapped head or outfit, or a chosen power-up slot, glows cyan,
// then white, then fades.
#include "engine/core/log.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "progression/customize_manager.h"

namespace {
constexpr engine::Color kCyan{0, 1, 1, 1};
constexpr float kToCyan = 0.2f;
constexpr float kCyanHeld = 0.2f;
constexpr float kToWhite = 0.2f;
constexpr float kWhiteHeld = 0.4f;
constexpr float kToClear = 0.4f;
enum Overlay { kHead, kBase, kTop, kBottom };

engine::Color Blend(engine::Color a, engine::Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

engine::Routine CustomizeManager::PreviewHeadCostume() { co_await Preview(headShineImg, kHead); }
engine::Routine CustomizeManager::PreviewBaseCostume() { co_await Preview(baseShineImg, kBase); }
engine::Routine CustomizeManager::PreviewTopPowerup() { co_await Preview(powerupGlowTopImg, kTop); }
engine::Routine CustomizeManager::PreviewBotPowerup() { co_await Preview(powerupGlowBotImg, kBottom); }

// Each step blends, then holds for the rest of its wait; a step refused because the same overlay
// is still blending ends at once, so a second tap on one overlay loses its overlapping steps.
engine::Routine CustomizeManager::Preview(engine::Ref<engine::Image> overlay, int /*which*/) {
  if (!overlay) {
    engine::Log::Warn("CustomizeManager: no shine overlay");
    co_return;
  }
  co_await SelectedAnimationShine(overlay, overlay->color, kCyan, kToCyan);
  if (kCyanHeld > kToCyan) co_await engine::Wait(kCyanHeld - kToCyan);
  if (!overlay) co_return;
  co_await SelectedAnimationShine(overlay, overlay->color, engine::Color::white(), kToWhite);
  co_await engine::Wait(kWhiteHeld - kToWhite);
  if (!overlay) co_return;
  co_await SelectedAnimationShine(overlay, overlay->color, engine::Color::clear(), kToClear);
}

engine::Routine CustomizeManager::SelectedAnimationShine(engine::Ref<engine::Image> target, engine::Color from,
                                                         engine::Color to, float duration) {
  // One overlay's shine never blocks another's: the head's last fade still runs while a slot glows.
  int which = -1;
  const engine::Ref<engine::Image>* overlays[] = {&headShineImg, &baseShineImg, &powerupGlowTopImg, &powerupGlowBotImg};
  for (int i = 0; i < 4; ++i) {
    if (target && *overlays[i] && overlays[i]->get() == target.get()) which = i;
  }
  if (which < 0 || shining_[static_cast<std::size_t>(which)] || !(duration > 0)) co_return;
  shining_[static_cast<std::size_t>(which)] = true;
  changingColor = true;
  float counter = 0;
  target->color = from;
  while (target && counter < duration) {
    co_await engine::NextFrame();
    if (!target) break;
    counter += time().deltaTime;
    target->color = Blend(from, to, counter >= duration ? 1 : counter / duration);
  }
  shining_[static_cast<std::size_t>(which)] = false;
  changingColor = shining_[0] || shining_[1] || shining_[2] || shining_[3];
}
