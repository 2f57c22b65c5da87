// The score label, the exam rules, the challenge counters and the progress holder.
#include <string>

#include "common/hud_names.h"
#include "common/scene_names.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/text.h"
#include "fight/exam_requirements.h"
#include "fight/exp_bar.h"
#include "fight/requirements_manager.h"
#include "fight/score.h"
#include "progression/player_stats.h"
#include "scenes/fight/hud_parts.h"

namespace {
constexpr int kScoreFont = 120;
}

// The second score label is half the font size, 60, and sits 120 pixels below the first; Score
// reaches it through scoreTextDup. The rule and stats objects are made without a parent, outside
// the panel.
void BuildScoreAndRules(engine::Scene& scene, engine::Transform& panel) {
  engine::Object& scoreObject = MakeLabel(scene, SceneName::kScore, panel, {-120, 731}, "0", kScoreFont);
  auto& score = scoreObject.AddComponent<Score>();
  score.scoreTextDup =
      MakeLabel(scene, "ScoreDup", panel, {-120, 611}, "0", kScoreFont / 2).GetComponent<engine::Text>();

  scene.CreateObject(std::string(SceneName::kExamRequirements)).AddComponent<ExamRequirements>();
  scene.CreateObject(std::string(HudName::kRequirementsManager)).AddComponent<RequirementsManager>();
  auto& stats = scene.CreateObject(std::string(SceneName::kPlayerStats)).AddComponent<PlayerStats>();
  // The bar is looked up once, here, so the tagged window must already be in the scene. If it is
  // not, expBar is left as PlayerStats set it.
  if (engine::Object* window = scene.FindWithTag(HudTag::kScoreWindow)) {
    stats.expBar = window->GetComponentInChildren<ExpBar>(true);
  }
}
