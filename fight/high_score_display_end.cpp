/*
 * Writes the best local score and its holder's name into the text label on the same object, once
 * at scene start, with an empty name and 0 when slot 0 holds no score.
 */
#include "fight/high_score_display_end.h"

#include <string>

#include "common/save_keys.h"
#include "engine/core/log.h"
#include "engine/store/prefs.h"
#include "engine/ui/text.h"

namespace {
constexpr int kBestSlot = 0;
constexpr const char* kBestPrefix = "BEST:   ";
constexpr const char* kNameScoreGap = "     ";
}  // namespace

void highScoreDisplayEnd::Start() {
  auto* label = GetComponent<engine::Text>();
  if (label == nullptr) {
    engine::Log::Warn("highScoreDisplayEnd: no label on \"" + gameObject().name + "\"");
    return;
  }
  int best = 0;
  std::string name;
  const std::string scoreKey = SaveKeys::highScoreValues(kBestSlot);
  // The score key alone decides, so a name stored without a score is not shown.
  if (prefs().HasKey(scoreKey)) {
    best = prefs().GetInt(scoreKey, 0);
    name = prefs().GetString(SaveKeys::highScoreNameValues(kBestSlot), "");
  }
  // A stored name is shown as typed, never read as markup.
  label->richText = false;
  label->text = kBestPrefix + name + kNameScoreGap + std::to_string(best);
}
