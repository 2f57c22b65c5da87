// Lane warnings of the obstacle phase: a short flash on the lane's image, then a fade. A lane
// whose first image is still busy flashes on its second image.
#include <string>

#include "common/call_record.h"
#include "engine/core/log.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "fight/ui_manager.h"
#include "fighter/player_skills.h"

namespace {
constexpr const char* kOwner = "UIManager";
constexpr float kFlashStep = 0.1f;  // seconds per flash frame
constexpr float kFadeSeconds = 0.7f;
constexpr float kFadeRate = 5;  // the alpha approaches 0 by this share per second
constexpr int kNormalFrames = 0;
constexpr int kParryFrames = 2;
constexpr int kParryableType = 0;

bool IsLane(int side) { return side >= 0 && side < UIManager::kLanes; }
}  // namespace

void UIManager::RocketModeWarning(int side) {
  if (!IsLane(side)) return;
  StartRoutine(WarningAnim(side));
}

void UIManager::RocketModeWarning(int side, int type) {
  if (!IsLane(side)) {
    engine::Log::Warn("UIManager: warning for lane " + std::to_string(side) + " ignored");
    return;
  }
  const bool parryable = type == kParryableType && playerSkills && playerSkills->pinkParry;
  StartRoutine(parryable ? WarningAnimParry(side) : WarningAnim(side));
}

engine::Routine UIManager::WarningAnim(int side) { co_await FlashWarning(side, kNormalFrames); }

engine::Routine UIManager::WarningAnimParry(int side) { co_await FlashWarning(side, kParryFrames); }

// The lane-0 flash without the lane bookkeeping; nothing starts it.
engine::Routine UIManager::WarningAnim() {
  engine::Ref<engine::Image> image = warningImages[0];
  if (!image) co_return;
  image->color = engine::Color::white();
  for (int step = 0; step < 4; ++step) {
    image->sprite = SpriteAt(warningSprites, kNormalFrames + step % 2, "warningSprites");
    if (step < 3) co_await engine::Wait(kFlashStep);
    if (!image) co_return;
  }
  co_await FadeWarning(image);
}

engine::Routine UIManager::FlashWarning(int side, int firstFrame) {
  const auto lane = static_cast<std::size_t>(side);
  // A third warning while both images run reuses the second one; the first to end clears the flag.
  engine::Ref<engine::Image> image = warningBls[lane] ? warningImages[lane + kLanes] : warningImages[lane];
  warningBls[lane] = true;
  if (image) {
    image->color = engine::Color::white();
    for (int step = 0; step < 4; ++step) {
      if (!image) break;
      image->sprite = SpriteAt(warningSprites, firstFrame + step % 2, "warningSprites");
      if (step < 3) co_await engine::Wait(kFlashStep);
    }
    co_await FadeWarning(image);
  }
  warningBls[lane] = false;
}

// The image keeps the faint alpha it reached until its next warning.
engine::Routine UIManager::FadeWarning(engine::Ref<engine::Image> image) {
  float timer = 0;
  while (timer < kFadeSeconds) {
    if (!image) co_return;
    const float dt = time().deltaTime;
    timer += dt;
    engine::Color c = image->color;
    c.a = c.a + (0 - c.a) * engine::Clamp01(kFadeRate * dt);
    image->color = c;
    co_await engine::NextFrame();
  }
}
