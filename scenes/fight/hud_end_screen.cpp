// The end-screen window (tag "scoreWindow"): hit count, best line, gold and the end-screen
// experience bar. It is active at load; the hub hides it at scene start.
#include <string>

#include "common/hud_names.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "fight/end_score.h"
#include "fight/exp_bar.h"
#include "fight/high_score_display_end.h"
#include "fight/score_window.h"
#include "scenes/fight/hud_parts.h"

namespace {
constexpr int kBigFont = 96;
constexpr int kBodyFont = 48;
constexpr engine::Color kWindowColor{0.05f, 0.05f, 0.05f, 0.9f};
constexpr engine::Vec2 kBarSize{700, 50};

void BuildExpBar(engine::Scene& scene, engine::Transform& window) {
  engine::Object& bar = MakeElement(scene, "EndExpBar", window, {0, -250}, kBarSize);
  MakeImage(scene, "BeltLogo", bar.transform(), {-420, 0}, {100, 100});
  for (const char* name : {"Preview", "Fill"}) {
    auto* image = MakeImage(scene, name, bar.transform(), {}, kBarSize).GetComponent<engine::Image>();
    image->type = engine::Image::Type::Filled;
    image->fillMethod = engine::Image::FillMethod::Horizontal;
  }
  bar.AddComponent<ExpBar>();
}
}  // namespace

void BuildEndScreen(engine::Scene& scene, engine::Transform& hub) {
  engine::Object& window = MakeImage(scene, "ScoreWindow", hub, {0, 0}, {900, 1100}, kWindowColor);
  window.tag = std::string(HudTag::kScoreWindow);
  window.AddComponent<ScoreWindow>();
  auto& endScore = window.AddComponent<EndScore>();
  endScore.scoreNumber = MakeLabel(scene, "EndScoreNumber", window.transform(), {0, 300}, "0", kBigFont)
                             .GetComponent<engine::Text>();
  endScore.scoreText = MakeLabel(scene, "EndScoreText", window.transform(), {0, 180}, "HITS", kBodyFont)
                           .GetComponent<engine::Text>();
  MakeLabel(scene, "BestLine", window.transform(), {0, 60}, "", kBodyFont)
      .AddComponent<highScoreDisplayEnd>();
  MakeLabel(scene, HudName::kMoneyAmount2, window.transform(), {0, -60}, "0", kBodyFont);
  BuildExpBar(scene, window.transform());
}
