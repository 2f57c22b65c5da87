/*
 * Loads level, experience and exam mode from the preferences at scene start, storing the default
 * for a key that is absent, and mirrors the experience into expStat.
 */
#include "fight/player_stats_logic.h"

#include <string_view>

#include "common/save_keys.h"
#include "engine/store/prefs.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"

namespace {
// This component's own default mode; the fight's readers default to the endless fight instead.
constexpr int kDefaultExam = 1;

int ReadCreating(engine::Prefs& prefs, std::string_view key, int defaultValue) {
  if (!prefs.HasKey(key)) prefs.SetInt(key, defaultValue);
  return prefs.GetInt(key, defaultValue);
}
}  // namespace

void PlayerStatsLogic::Start() {
  currentLevel = ReadCreating(prefs(), SaveKeys::kCurrentLevel, SaveDefaults::kCurrentLevel);
  // The maximum must be set before the experience, because CurrentVal clamps to it: level 3 allows
  // 300, while a maximum still at 0 would turn stored experience into 0.
  SetExpMaxValue();
  experiencePoints = ReadCreating(prefs(), SaveKeys::kCurrentExperience, SaveDefaults::kCurrentExperience);
  expStat.CurrentVal(static_cast<float>(experiencePoints));
  currentExam = ReadCreating(prefs(), SaveKeys::kCurrentExam, kDefaultExam);
}

void PlayerStatsLogic::SetExpMaxValue() {
  expStat.MaxVal(static_cast<float>(currentLevel) * kExperiencePerLevel);
}

void PlayerStatsLogic::HandleBar() {
  if (!fillImage || !fillImage2) return;
  const float from = fillImage2->fillAmount();
  // Moves from fillImage2's fill towards fillAmount: from 0.2 to 0.8, a 0.02 s frame at speed 1
  // gives 0.212.
  fillImage->SetFillAmount(from + (fillAmount - from) * engine::Clamp01(time().deltaTime * lerpSpeed));
}

float PlayerStatsLogic::Map(float value, float inMin, float inMax, float outMin, float outMax) {
  if (inMax == inMin) return outMin;
  return (value - inMin) * (outMax - outMin) / (inMax - inMin) + outMin;
}
