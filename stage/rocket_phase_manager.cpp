#include "stage/rocket_phase_manager.h"

#include "common/call_record.h"
#include "common/scene_names.h"
#include "common/tags.h"
#include "engine/core/log.h"
#include "engine/time/time.h"
#include "fight/ui_manager.h"
#include "opponent/state_pattern_enemy.h"
#include "stage/drop_manager.h"

namespace {
constexpr const char* kOwner = "RocketPhaseManager";

constexpr float kLeadIn = 1;           // seconds between the opponent's call and the first obstacle
constexpr float kHandBackWait = 1.2f;  // the last obstacle clears the stage before the bag returns
constexpr int kNoPickYet = 9;          // no pick has this code, so the first pick of a fight stands
constexpr int kCourseCount = 3;

template <class T>
engine::Ref<T> ComponentOn(engine::Object* holder, const std::string& what) {
  T* found = holder != nullptr ? holder->GetComponent<T>() : nullptr;
  if (found == nullptr) engine::Log::Warn("RocketPhaseManager: " + what + " is missing");
  return found;
}
}  // namespace

void RocketPhaseManager::Start() {
  dropManager = ComponentOn<DropManager>(Find(SceneName::kDropManager), "the DropManager of 'DropManager'");
  spE = ComponentOn<StatePatternEnemy>(FindWithTag(ObjectTag::kBag), "the StatePatternEnemy tagged 'Bag'");
  uiManager = ComponentOn<UIManager>(Find(SceneName::kUIManager), "the UIManager of 'UIManager_'");
  lastRandomInt = kNoPickYet;
}

void RocketPhaseManager::SpawnXAmount(int n) {
  RecordCall(calls, kOwner, "SpawnXAmount", n);
  StartRoutine(WaitASec(n));
}

void RocketPhaseManager::SpawnExam(int course) {
  RecordCall(calls, kOwner, "SpawnExam", course);
  StartRoutine(WaitASecExam(course));
}

engine::Routine RocketPhaseManager::WaitASec(int n) {
  co_await engine::Wait(kLeadIn);
  StartRoutine(SpawnStraight(n));
}

// The course's clock starts a second after the call and every later step counts from it.
engine::Routine RocketPhaseManager::WaitASecExam(int examNr) {
  const double origin = time().time + kLeadIn;
  co_await engine::Wait(kLeadIn);
  if (examNr < 0 || examNr >= kCourseCount) co_return;
  examNumber = examNr + 1;
  StartCourse(examNr, origin);
}

engine::Routine RocketPhaseManager::WaitForReturnToBattle() {
  co_await engine::Wait(kHandBackWait);
  if (!spE) {
    engine::Log::Warn("RocketPhaseManager: no opponent to hand the fight back to");
    co_return;
  }
  spE->DoneSpawningBarrels();
}
