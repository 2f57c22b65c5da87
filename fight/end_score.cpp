/*
 * Looks the score up once at start, then polls it each frame; if none was found, the texts keep
 * what they had.
 */
#include "fight/end_score.h"

#include <string>

#include "common/scene_names.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "fight/score.h"

namespace {
constexpr const char* kOneHit = "HIT";
constexpr const char* kHits = "HITS";
}  // namespace

void EndScore::Start() {
  if (engine::Object* o = Find(SceneName::kScore)) score = o->GetComponent<Score>();
  if (!score) engine::Log::Warn("EndScore: no Score on \"" + std::string(SceneName::kScore) + "\"");
}

void EndScore::Update() {
  if (!score) return;
  endScore = score->score;
  if (scoreNumber) scoreNumber->text = std::to_string(endScore);
  // Exactly 1 is singular, so a score of 0 reads "HITS".
  if (scoreText) scoreText->text = endScore == 1 ? kOneHit : kHits;
}
