// A passed belt exam: the belt is promoted when it was the held belt's exam, the celebration
// shows one to three stars by the knock-downs taken, and the exam's rating is only ever raised.
#include <algorithm>
#include <string>

#include "common/call_record.h"
#include "common/save_keys.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/store/prefs.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "fight/belt_colors.h"
#include "fight/ui_manager.h"
#include "presentation/audio_manager.h"
#include "progression/player_stats.h"

namespace {
constexpr const char* kOwner = "UIManager";
constexpr int kFirstColouredBelt = 1;
constexpr int kLastColouredBelt = 11;  // belts 10 and 11 are both black
constexpr float kFirstStarWait = 1.2f;
// Three stars wait 1.2, 0.62 and 0.04 s, each counted from the end of the star before. A fourth
// would get a negative wait, so a longer chain needs other numbers.
constexpr float kNextStarSooner = 0.58f;  // each further star waits this much less
constexpr float kStarTimerRate = 6.0f;
// At 6 per second the timer passes 1.6 after about 0.27 s, in which the star's scale grows by
// roughly 1.07.
constexpr float kStarTimerEnd = 1.6f;
constexpr float kStarGrowthRate = 4.0f;
constexpr const char* kActivate = "activate";
}  // namespace

// No knock-down gives 3 stars, 1 to 3 give 2, and 4 or more give 1. A negative count gives 0,
// which the celebration takes as no star to pop.
int UIManager::StarAmount(int lifesLost) {
  if (lifesLost < 0) return 0;
  if (lifesLost == 0) return 3;
  if (lifesLost <= 3) return 2;
  return 1;
}

void UIManager::SetAchievableBeltColor(int i) {
  RecordCall(calls, kOwner, "SetAchievableBeltColor", i);
  if (playerStats) {
    // The belt is set before the range test below, so a number without a colour still reaches
    // PlayerStats; only the recolouring is skipped.
    playerStats->SetBelt(i - 1);
  } else {
    engine::Log::Info("UIManager: no PlayerStats, the belt is not promoted");
  }
  if (i < kFirstColouredBelt || i > kLastColouredBelt || !beltToAchieve) return;
  // A belt beyond the end of the colour table takes the table's last entry, which keeps the index
  // below in bounds.
  const int belt = std::min(i, static_cast<int>(BeltColors::kByBelt.size()));
  beltToAchieve->color = BeltColors::kByBelt[static_cast<std::size_t>(belt - 1)];
}

void UIManager::QueueCelebrationScreen() {
  RecordCall(calls, kOwner, "QueueCelebrationScreen");
  if (celebrationOverlayBelts) {
    if (auto* animator = celebrationOverlayBelts->GetComponent<engine::Animator>()) animator->SetTrigger(kActivate);
  }
  if (CelebrationLanterns.valid()) {
    Instantiate(CelebrationLanterns, transform().position(), {}, &transform());
  } else {
    engine::Log::Info("UIManager: no celebration lanterns template");
  }
  const int starAmount = StarAmount(lifesLost);
  SaveStars(currentExam, starAmount);
  if (starAmount > 0) StartRoutine(StarPopupAnimation(starAmount, 0, kFirstStarWait));
}

void UIManager::SaveStars(int exam, int starAmount) {
  const std::string_view key = SaveKeys::BeltStarsKey(exam);
  // An exam without a key has no rating to keep, so nothing is written for it.
  if (key.empty()) return;
  // With 3 stored, a later pass worth 2 leaves the 3; a missing entry counts as 0.
  if (prefs().GetInt(key, 0) < starAmount) prefs().SetInt(key, starAmount);
}

engine::Routine UIManager::StarPopupAnimation(int starsToPopup, int nthStar, float waitTime) {
  co_await engine::Wait(waitTime);
  engine::Ref<engine::Object> star;
  if (nthStar >= 0 && nthStar < static_cast<int>(stars.size())) star = stars[static_cast<std::size_t>(nthStar)];
  if (!star) engine::Log::Info("UIManager: no star " + std::to_string(nthStar) + " to pop");
  float timer = 0;
  // A star that is missing or goes away midway ends only the growth; the sound and the next star
  // still follow.
  while (star && timer < kStarTimerEnd) {
    const float dt = time().deltaTime;
    timer += kStarTimerRate * dt;
    const engine::Vec3 scale = star->transform().localScale();
    star->transform().SetLocalScale({scale.x + kStarGrowthRate * dt, scale.y + kStarGrowthRate * dt, 0});
    co_await engine::NextFrame();
  }
  if (audioManager) audioManager->PlayCompletedExamSound();
  // Each run pops one star and starts the next run, so starsToPopup counts down while nthStar
  // moves along the pop order.
  if (starsToPopup - 1 > 0)
    StartRoutine(StarPopupAnimation(starsToPopup - 1, nthStar + 1, waitTime - kNextStarSooner));
}
