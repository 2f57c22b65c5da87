// The belt-exam courses: the dispatch into a course, the random stretch in its middle, and the
// crate that closes it. A course never hands the fight back to the bag.
#include <iterator>
#include <string>

#include "common/call_record.h"
#include "engine/core/log.h"
#include "engine/platform/random.h"
#include "engine/time/time.h"
#include "stage/drop_manager.h"
#include "stage/exam_course_patterns.h"
#include "stage/rocket_phase_manager.h"

namespace {
using S = PatternSequence;
constexpr const char* kOwner = "RocketPhaseManager";
constexpr double kWaitTolerance = 1e-6;  // the routine scheduler's own margin
constexpr double kStretchGap = 1.1;      // between two objects of the random stretch
constexpr double kStretchClose = 2.1;    // from the stretch's last object to its closing pattern
constexpr double kCrateLeadIn = 1;
constexpr int kMidTypes = 3;         // chair, dodge ball, slipper: never the ice block or the stick
constexpr int kPatternOdds = 4;      // one code-3 draw in four starts the short pattern
constexpr int kPatternDraw = 3;
constexpr int kVase = 1;
constexpr int kRefillItem = 1;       // the nunchaku refill
constexpr S kFirstPattern[] = {S::ExamPattern3, S::SecondExamPattern1, S::ThirdExamPattern1};
}  // namespace

float RocketPhaseManager::SecondsTo(double deadline) const {
  const double left = deadline - time().time;
  return left > kWaitTolerance ? static_cast<float>(left) : 0.0f;
}

void RocketPhaseManager::StartCourse(int examNr, double origin) {
  if (examNr < 0 || examNr >= static_cast<int>(std::size(kFirstPattern))) {
    engine::Log::Warn("RocketPhaseManager: no exam course " + std::to_string(examNr));
    return;
  }
  StartSequence(kFirstPattern[examNr], origin, 0);
}

// A sequence started from a step counts from that step's deadline, so the whole course keeps one
// clock.
void RocketPhaseManager::StartSequence(PatternSequence which, double origin, int count) {
  if (which == S::None) return;
  RecordCall(calls, kOwner, "Start", PatternSequenceName(which));
  if (which == S::RandomExam) {
    StartRoutine(RunRandomExam(count, origin));
    return;
  }
  if (which == S::Crate) {
    StartRoutine(RunCrate(origin));
    return;
  }
  ObstaclePattern table = ExamCoursePattern(which);
  if (table.empty()) table = ShortExamPattern(which);
  if (table.empty()) {
    engine::Log::Warn(std::string("RocketPhaseManager: no table for ") + PatternSequenceName(which));
    return;
  }
  StartRoutine(RunPattern(table, origin));
}

engine::Routine RocketPhaseManager::SpawnRandomExam(int n) { co_await RunRandomExam(n, time().time); }
engine::Routine RocketPhaseManager::SpawnCrate() { co_await RunCrate(time().time); }

engine::Routine RocketPhaseManager::RunRandomExam(int n, double origin) {
  if (n == 0) co_return;
  double deadline = origin;
  do {
    lastRandomInt = RandomNumberRet3();
    PerformExamCode(lastRandomInt, deadline);
    deadline += kStretchGap;
    if (SecondsTo(deadline) > 0) co_await engine::Wait(SecondsTo(deadline));
  } while (--n > 0);
  deadline += kStretchClose;
  if (SecondsTo(deadline) > 0) co_await engine::Wait(SecondsTo(deadline));
  switch (examNumber) {
    case 1: StartSequence(S::ExamPattern1, deadline, 0); break;
    case 2: StartSequence(S::SecondExamPattern2, deadline, 0); break;
    case 3: StartSequence(S::ThirdExamPattern3, deadline, 0); break;
    default:
      engine::Log::Warn("RocketPhaseManager: no closing pattern for exam number " + std::to_string(examNumber));
      break;
  }
}

// The stretch's falling objects are always vases; its short pattern runs on while the stretch
// goes on.
void RocketPhaseManager::PerformExamCode(int code, double at) {
  switch (code) {
    case 0: SpawnLow(); break;
    case 1: SpawnMid(random().Range(0, kMidTypes)); break;
    case 2: SpawnHigh(); break;
    case 3:
      if (random().Range(0, kPatternOdds) == kPatternDraw) {
        StartSequence(S::Pattern5, at, 0);
      } else {
        SpawnDroppingObj(kVase, 2);
      }
      break;
    case 4: SpawnDroppingObj(kVase, 0); break;
    case 5: SpawnDroppingObj(kVase, 1); break;
    default: SpawnUPUP(); break;
  }
}

// The crate keeps its template's own place: it closes the course in front of the fighter.
engine::Routine RocketPhaseManager::RunCrate(double origin) {
  const double deadline = origin + kCrateLeadIn;
  if (SecondsTo(deadline) > 0) co_await engine::Wait(SecondsTo(deadline));
  if (!crateObj.valid()) {
    WarnOnce("no template for the crate; nothing spawned");
    co_return;
  }
  RecordCall(calls, kOwner, "Spawn", crateObj.name);
  Instantiate(crateObj);
}

void RocketPhaseManager::SpawnRefill() {
  RecordCall(calls, kOwner, "SpawnSpecificItem", kRefillItem);
  if (!dropManager) {
    WarnOnce("no DropManager; the refill is not handed out");
    return;
  }
  dropManager->SpawnSpecificItem(kRefillItem);
}


// Each pattern on its own, on a clock of its own from now.
engine::Routine RocketPhaseManager::SpawnExamPattern3() {
  co_await RunPattern(ExamCoursePattern(S::ExamPattern3), time().time);
}
engine::Routine RocketPhaseManager::SpawnExamPattern4() {
  co_await RunPattern(ExamCoursePattern(S::ExamPattern4), time().time);
}
engine::Routine RocketPhaseManager::SpawnExamPattern5() {
  co_await RunPattern(ExamCoursePattern(S::ExamPattern5), time().time);
}
engine::Routine RocketPhaseManager::SpawnExamPattern1() {
  co_await RunPattern(ExamCoursePattern(S::ExamPattern1), time().time);
}
engine::Routine RocketPhaseManager::SpawnExamPattern9() {
  co_await RunPattern(ExamCoursePattern(S::ExamPattern9), time().time);
}
engine::Routine RocketPhaseManager::SpawnSecondExamPattern1() {
  co_await RunPattern(ExamCoursePattern(S::SecondExamPattern1), time().time);
}
engine::Routine RocketPhaseManager::SpawnExamPattern2() {
  co_await RunPattern(ExamCoursePattern(S::ExamPattern2), time().time);
}
engine::Routine RocketPhaseManager::SpawnDodgeBallPatternExam2() {
  co_await RunPattern(ExamCoursePattern(S::DodgeBallPatternExam2), time().time);
}
engine::Routine RocketPhaseManager::SpawnSecondExamPattern2() {
  co_await RunPattern(ExamCoursePattern(S::SecondExamPattern2), time().time);
}
engine::Routine RocketPhaseManager::SpawnThirdExamPattern1() {
  co_await RunPattern(ExamCoursePattern(S::ThirdExamPattern1), time().time);
}
engine::Routine RocketPhaseManager::SpawnThirdExamPattern2() {
  co_await RunPattern(ExamCoursePattern(S::ThirdExamPattern2), time().time);
}
engine::Routine RocketPhaseManager::SpawnThirdExamPattern3() {
  co_await RunPattern(ExamCoursePattern(S::ThirdExamPattern3), time().time);
}
