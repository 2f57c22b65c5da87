#include "opponent/state_pattern_enemy.h"

#include <array>

#include "common/call_record.h"
#include "fight/tutorial_state.h"
#include "opponent/bag.h"

namespace {
constexpr const char* kOwner = "StatePatternEnemy";

// The score bands that raise the opponent as the fight's score climbs. A band without its own
// pace value or attack pace leaves the one reached before.
constexpr int kUnchanged = -1;
constexpr float kDurationUnchanged = -1;
struct ScoreBand {
  int fromScore;
  int bagDifficulty;
  int cpuDifficulty;
  int firstAttack;
  int lastAttack;
  float stateDuration;
};
constexpr std::array<ScoreBand, 6> kScoreBands = {{
    {20, 2, 2, 0, 24, kDurationUnchanged},
    {36, 3, 3, 0, 31, 0.7f},
    {48, 4, kUnchanged, 16, 32, 0.8f},
    {58, 5, kUnchanged, 16, 32, 0.8f},
    {78, 6, kUnchanged, 16, 43, 0.8f},
    {96, 7, kUnchanged, 16, 43, 0.8f},
}};

const ScoreBand* BandOf(int score) {
  const ScoreBand* reached = nullptr;
  for (const ScoreBand& band : kScoreBands) {
    if (score >= band.fromScore) reached = &band;
  }
  return reached;
}
}  // namespace

StatePatternEnemy::StatePatternEnemy() = default;
StatePatternEnemy::~StatePatternEnemy() = default;

void StatePatternEnemy::CheckScore(int currentScore) {
  RecordCall(calls, kOwner, "CheckScore", currentScore);
  engine::Log::Info("check score");
  const ScoreBand* band = BandOf(currentScore);
  if (band == nullptr) return;
  if (Bag* bag = GetComponent<Bag>()) bag->bagDifficulty = band->bagDifficulty;
  if (band->cpuDifficulty != kUnchanged) cpuDifficulty = band->cpuDifficulty;
  startingRangeOfAtks = band->firstAttack;
  endRangeOfAtks = band->lastAttack;
  if (band->stateDuration != kDurationUnchanged) stateDuration = band->stateDuration;
}
void StatePatternEnemy::DoneSpawningBarrels() { RecordCall(calls, kOwner, "DoneSpawningBarrels"); }
void StatePatternEnemy::TurnCollidersOn() { RecordCall(calls, kOwner, "TurnCollidersOn"); }
void StatePatternEnemy::TurnCollidersOff() { RecordCall(calls, kOwner, "TurnCollidersOff"); }
void StatePatternEnemy::RhythmBroken() { RecordCall(calls, kOwner, "RhythmBroken"); }
void StatePatternEnemy::TutorialStart() { RecordCall(calls, kOwner, "TutorialStart"); }
void StatePatternEnemy::ToEndlessMode() { RecordCall(calls, kOwner, "ToEndlessMode"); }
void StatePatternEnemy::AttackMode() { RecordCall(calls, kOwner, "AttackMode"); }
