/*
 * Counts hits in two totals, score for the fight and comboScore for the current run, and shows the
 * first on up to two labels. AddScore raises both and arms the fighter's combo special once the
 * run reaches the threshold, while ResetComboScore clears only the run. AddDemonScore and the
 * one-argument SetScore pass the new score to the hub and the opponent through ReportScore. Start
 * finds these partners by tag, and one that is missing is skipped wherever it would be used.
 */
#include "fight/score.h"

#include <limits>
#include <string>

#include "common/call_record.h"
#include "common/tags.h"
#include "engine/store/prefs.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "fight/ui_manager.h"
#include "fighter/player.h"
#include "fighter/player_skills.h"
#include "opponent/state_pattern_enemy.h"

namespace {
constexpr const char* kOwner = "Score";
constexpr int kMostHits = std::numeric_limits<int>::max();
// The pop: the label grows and jumps up for a moment.
constexpr engine::Vec3 kPopScale{1.2f, 1.2f, 1};
constexpr engine::Vec3 kRestScale{1, 1, 1};
constexpr float kPopRise = 35;
constexpr float kPopSeconds = 0.2f;
// The tutorial counts up to a fixed combo, whatever the fighter's threshold.
constexpr int kTutorialCountTo = 8;
constexpr float kTutorialStepSeconds = 0.2f;

void Missing(const std::string& what) { engine::Log::Warn("Score: no " + what); }
}  // namespace

void Score::Start() {
  scoreText2 = GetComponent<engine::Text>();
  rect = GetComponent<engine::RectTransform>();
  if (!scoreText2) Missing("score label on \"" + gameObject().name + "\"");
  if (engine::Object* fighter = FindWithTag(ObjectTag::kPlayer)) {
    player = fighter->GetComponent<Player>();
    // The fighter's own threshold replaces the default of 8 only if it has a PlayerSkills
    // component.
    if (auto* skills = fighter->GetComponent<PlayerSkills>()) comboScoreThreshold = skills->redTextAmount;
  } else {
    Missing("object tagged \"" + std::string(ObjectTag::kPlayer) + "\"");
  }
  if (engine::Object* hub = FindWithTag(ObjectTag::kUIManager)) {
    uiManager = hub->GetComponent<UIManager>();
  } else {
    Missing("object tagged \"" + std::string(ObjectTag::kUIManager) + "\"");
  }
  if (engine::Object* bag = FindWithTag(ObjectTag::kBag)) {
    enemy = bag->GetComponent<StatePatternEnemy>();
  } else {
    Missing("object tagged \"" + std::string(ObjectTag::kBag) + "\"");
  }
  score = 0;
  SetColor(textColor);
  ShowScore();
  ResetComboScore();
  // The resting height is read once, before this component's first pop. Pops are measured from it
  // and not from the current height, so overlapping ones cannot push the label higher and higher.
  if (rect) currentYPos = rect->offsetMin().y;
}

void Score::AddScore() {
  RecordCall(calls, kOwner, "AddScore");
  // Both counts stop at the largest int instead of overflowing.
  if (score < kMostHits) ++score;
  if (comboScore < kMostHits) ++comboScore;
  engine::Log::Info("combo score = " + std::to_string(comboScore));
  if (uiManager) uiManager->currentScore = score;
  StartRoutine(ChangeScoreAnim());
  // With a threshold of 8, hits 1 to 7 of a run switch the special off and the eighth switches it
  // on and turns the label red.
  if (comboScore < comboScoreThreshold) {
    SetComboSpecial(false);
  } else {
    SetComboSpecial(true);
    SetColor(engine::Color::red());
  }
  ShowScore();
  if (enemy) enemy->CheckScore(score);
}

void Score::AddDemonScore() {
  RecordCall(calls, kOwner, "AddDemonScore");
  // The combo is left alone, so these points never bring the special closer.
  if (score < kMostHits) ++score;
  ReportScore();
}

void Score::ResetComboScore() {
  RecordCall(calls, kOwner, "ResetComboScore");
  // Leaves the count and the red colour in place, so the run continues from where it was.
  if (unlimitedRedText) return;
  engine::Log::Info("reset combo score");
  comboScore = 0;
  SetColor(engine::Color::white());
  ShowScore();
}

void Score::SetScore(int i) {
  RecordCall(calls, kOwner, "SetScore", i);
  score = i;
  comboScore = i;
  // Any value but 0 arms the special, even one below the threshold. The next AddScore judges it
  // again: after SetScore(3) with a threshold of 8, it counts 4 and disarms it.
  SetComboSpecial(i != 0);
  SetColor(i != 0 ? engine::Color::red() : engine::Color::white());
  ReportScore();
}

void Score::SetScore(int i, int /*j*/) { StartRoutine(GradualIncreaseScore(i)); }

void Score::OnDeath() {}

engine::Routine Score::UpdateScore(std::string rank, int score, float waitTime) {
  co_await engine::Wait(waitTime);
  // The parameter hides the member of the same name, so what is stored is the value passed in at
  // the start, not the score when the wait ends.
  prefs().SetInt(rank, score);
}

void Score::ReportScore() {
  if (uiManager) uiManager->currentScore = score;
  StartRoutine(ChangeScoreAnim());
  ShowScore();
  if (enemy) enemy->CheckScore(score);
}

void Score::ShowScore() {
  const std::string text = std::to_string(score);
  if (scoreText2) scoreText2->text = text;
  if (scoreTextDup) scoreTextDup->text = text;
}

void Score::SetColor(engine::Color color) {
  if (scoreText2) scoreText2->color = color;
  if (scoreTextDup) scoreTextDup->color = color;
}

void Score::SetComboSpecial(bool on) {
  if (player) player->ableComboSpecial = on;
}

// Overlapping pops each put the resting values back at their own end.
engine::Routine Score::ChangeScoreAnim() {
  transform().SetLocalScale(kPopScale);
  // Only the height is moved; x is read again each time, so a horizontal change made during the
  // pop is kept.
  if (rect) rect->SetOffsetMin({rect->offsetMin().x, currentYPos + kPopRise});
  co_await engine::Wait(kPopSeconds);
  if (rect) rect->SetOffsetMin({rect->offsetMin().x, currentYPos});
  transform().SetLocalScale(kRestScale);
}

// Shows the count without telling the hub or the opponent: the tutorial's combo is for show.
engine::Routine Score::GradualIncreaseScore(int value) {
  score = value;
  comboScore = value;
  StartRoutine(ChangeScoreAnim());
  ShowScore();
  co_await engine::Wait(kTutorialStepSeconds);
  if (value < kTutorialCountTo) {
    // Each number runs in its own routine, which ends after starting the next. From 1, the count
    // reaches 8 after seven steps, about 1.4 s.
    StartRoutine(GradualIncreaseScore(value + 1));
    co_return;
  }
  // The last number stays for a second step before turning red. A start at 8 or above skips the
  // counting and comes straight here.
  co_await engine::Wait(kTutorialStepSeconds);
  SetComboSpecial(true);
  SetColor(engine::Color::red());
}
