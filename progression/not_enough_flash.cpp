/*
 * Blinks a label red and black from a coroutine, looking for the label again before each paint.
 */
#include "progression/not_enough_flash.h"

#include "engine/ui/text.h"

namespace {
constexpr int kFlashes = 3;
constexpr float kRedSeconds = 0.2f;
constexpr float kBlackSeconds = 0.1f;

void Paint(const engine::Ref<engine::Text>& label, engine::Color color) {
  if (label) label->color = color;
}
}  // namespace

engine::Routine NotEnoughRedtoBlack(engine::Ref<engine::Text> label) {
  for (int flash = 0; flash < kFlashes; ++flash) {
    Paint(label, engine::Color::red());
    co_await engine::Wait(kRedSeconds);
    Paint(label, engine::Color::black());
    // No wait follows the last black, so the flash lasts 3 x 0.2 + 2 x 0.1 = 0.8 s.
    if (flash + 1 < kFlashes) co_await engine::Wait(kBlackSeconds);
  }
}
