/*
 * Starts obstacle runs and brings the bag and fighter back afterwards. StartSpawning() asks for a
 * random number of obstacles and StartExamSpawning() for a fixed course, while TransitionBack()
 * returns both fighters and re-arms Obstacle(). The per-frame work is just the colour flag and the
 * knock-out check.
 */
#include "opponent/obstacle_state.h"

#include "engine/core/log.h"
#include "engine/platform/random.h"
#include "fighter/player.h"
#include "opponent/bag.h"
#include "opponent/state_colours.h"
#include "opponent/state_pattern_enemy.h"
#include "stage/rocket_phase_manager.h"

namespace {
constexpr int kRunMin = 14;
constexpr int kRunEnd = 19;  // exclusive: 14..18 lane obstacles
struct ExamCourse {
  int exam;
  int course;
};
// Pairs an exam number with the course index given to SpawnExam(): exam 5 gets course 1, while an
// unlisted exam such as 3 spawns nothing.
constexpr ExamCourse kExamCourses[] = {{2, 0}, {5, 1}, {8, 2}};
}  // namespace

void ObstacleState::UpdateState() {
  enemy.ShowColour(StateColour::kGreen);
  Player* fighter = enemy.player.get();
  if (fighter != nullptr && fighter->KnockOutBool) ToEndState();
}

void ObstacleState::Ready() {
  engine::Log::Info("THIS 1 then?");
  if (Bag* owner = enemy.BagOrNull()) owner->TransitionObstacleMode();
}

void ObstacleState::StartSpawning() {
  const int n = enemy.random().Range(kRunMin, kRunEnd);
  if (RocketPhaseManager* director = enemy.ObstaclesOrNull()) director->SpawnXAmount(n);
  if (Bag* owner = enemy.BagOrNull()) owner->obstacleMode = true;
}

void ObstacleState::StartExamSpawning(int exam) {
  for (const ExamCourse& entry : kExamCourses) {
    if (entry.exam != exam) continue;
    if (RocketPhaseManager* director = enemy.ObstaclesOrNull()) director->SpawnExam(entry.course);
  }
}

void ObstacleState::TransitionBack() {
  if (Bag* owner = enemy.BagOrNull()) owner->TransitionBackIn();
  if (Player* fighter = enemy.PlayerOrNull()) fighter->RollBackIn();
  doOnce = false;
}

void ObstacleState::ToAttackState2() {
  engine::Log::Info("THIS?");
  EnemyStateBase::ToAttackState2();
}

void ObstacleState::WaitForReady() {
  if (Player* fighter = enemy.PlayerOrNull()) fighter->WaitForReadySignal();
}

void ObstacleState::Obstacle() {
  // The flag reads the other way round from doOnce in IntroState, RageState and RockState: here
  // true means already done, and TransitionBack() clears it.
  if (doOnce) return;
  WaitForReady();
  doOnce = true;
}
