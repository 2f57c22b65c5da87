// The run's finishing patterns and the exam courses' short patterns, as step tables, and the
// one runner that plays them.
#include <array>

#include "engine/core/log.h"
#include "engine/platform/random.h"
#include "engine/time/time.h"
#include "fight/ui_manager.h"
#include "stage/exam_course_patterns.h"
#include "stage/rocket_phase_manager.h"

namespace {
using K = PatternSpawnKind;
// Spawn lanes and warning lanes are numbered apart: mid is lane 3 but warning 1, so the two sets
// can't be exchanged.
constexpr int kGround = 1, kMid = 3;
constexpr int kWarnMid = 1, kWarnLow = 2;

constexpr PatternStep Pause(double wait) { return {.wait = wait}; }
// The count has to match the filled entries, because RunPattern reads only that many; the rest of
// the array keeps its defaults and is not played.
constexpr PatternStep Warning(int side, bool parry, double wait) {
  return {.warnings = {{{side, parry}}}, .warningCount = 1, .wait = wait};
}
constexpr PatternStep Spawn(PatternSpawn spawn, double wait) {
  return {.spawns = {{spawn}}, .spawnCount = 1, .wait = wait};
}
constexpr PatternStep Spawns(PatternSpawn first, PatternSpawn second, double wait) {
  return {.spawns = {{first, second}}, .spawnCount = 2, .wait = wait};
}
// Hand-back and end can share a step because RunPattern tests the end last. In kPattern the waits
// 1.0, 0.2, 0.5, 0.4 and 1.1 put the barrel at 1.7 s, the chair at 2.1 s and this step at 3.2 s.
// WaitForReturnToBattle adds its own 1.2 s, so the opponent is called at about 4.4 s.
constexpr PatternStep kHandBack{.handBack = true, .end = true};
constexpr PatternStep kEnd{.end = true};

// A barrel then a chair.
constexpr std::array kPattern = {Pause(1.0f), Warning(kWarnLow, false, 0.2f), Warning(kWarnMid, false, 0.5f),
                                 Spawn({K::Barrel, kGround}, 0.4f), Spawn({K::Chair, kMid}, 1.1f), kHandBack};
// Two fast barrels.
constexpr std::array kPattern3 = {Pause(1.0f), Warning(kWarnLow, false, 0.1f), Warning(kWarnLow, false, 0.8f),
                                  Spawn({K::BarrelSpeed, kGround, 8}, 0.3f), Spawn({K::BarrelSpeed, kGround, 8}, 1.8f),
                                  kHandBack};
// A pair of dodge balls.
constexpr std::array kPattern4 = {Pause(1.0f), Warning(kWarnMid, true, 0.1f), Warning(kWarnMid, true, 0.6f),
                                  Spawn({K::DodgeBallSpeed, kMid, 9.5f}, 0.3f), Spawn({K::SpecialDodge, kMid, 9.5f}, 1.8f),
                                  kHandBack};
// The two pauses bring the tree at 1.1 s, and the hand-back step follows at 2.2 s.
constexpr std::array kFallingTree = {Pause(0.7f), Pause(0.4f), Spawn({K::Tree}, 1.1f), kHandBack};
// Spawn fields run lane, speed, type: {1, 0, 1} is a vase on column 1, sent together with a
// mid-lane chair at speed 9.2. It ends without a hand-back, as a course never gives the fight
// back.
constexpr std::array kPattern5 = {Warning(kWarnMid, false, 0.1f),
                                  Spawns({K::DroppingTyped, 1, 0, 1}, {K::ChairSpeed, kMid, 9.2f}, 0.3f), Pause(1.8f),
                                  kEnd};
constexpr std::array kPattern6 = {Warning(kWarnMid, false, 0.1f),
                                  Spawns({K::DroppingTyped, 1, 0, 0}, {K::IceSpeed, kMid, 9.2f}, 0.3f), Pause(1.8f),
                                  kEnd};
// One step both spawns and ends, which works because the runner spawns before it tests the end.
constexpr std::array kFallingTreeExam = {Pause(1.1f), PatternStep{.spawns = {{{K::Tree}}}, .spawnCount = 1, .end = true}};

// Exclusive upper bound of the finisher draw, so it must match cases 0 to 3 of FinishingPattern.
constexpr int kFinishingPatterns = 4;
}  // namespace

// Each step's wait ends at the pattern's origin plus all waits so far, not a wait after the frame
// the last one ended: over a course of a hundred steps the frame rounding would add up.
engine::Routine RocketPhaseManager::RunPattern(ObstaclePattern steps, double origin) {
  double deadline = origin;
  // The span is only a view and the routine lives on across frames, so the table behind it must be
  // static data.
  for (const PatternStep& step : steps) {
    for (std::size_t i = 0; i < step.warningCount; ++i) {
      const PatternWarning& w = step.warnings[i];
      if (w.parry) {
        WarnParry(w.side);
      } else {
        Warn(w.side);
      }
    }
    for (std::size_t i = 0; i < step.spawnCount; ++i) Perform(step.spawns[i]);
    if (step.handBack) StartRoutine(WaitForReturnToBattle());
    // The wait is not added yet, so deadline is still this step's own time and the started
    // sequence takes that as its origin.
    if (step.start != PatternSequence::None) StartSequence(step.start, deadline, step.startCount);
    if (step.end) co_return;
    deadline += step.wait;
    // After a long frame the deadline may have passed already; the next step then plays in the
    // same frame and the pattern catches up.
    if (SecondsTo(deadline) > 0) co_await engine::Wait(SecondsTo(deadline));
  }
}

// Picks the overload by kind: a speed set on a kind without speed is ignored, as is a lane on the
// tree, the parachute and the special or low dodge balls. There is no default, so compiler switch
// warnings can point out a new kind without a case.
void RocketPhaseManager::Perform(const PatternSpawn& s) {
  switch (s.kind) {
    case K::Barrel: SpawnBarrel(s.lane); break;
    case K::BarrelSpeed: SpawnBarrel(s.lane, s.speed); break;
    case K::Chair: SpawnChair(s.lane); break;
    case K::ChairSpeed: SpawnChair(s.lane, s.speed); break;
    case K::Ice: SpawnIce(s.lane); break;
    case K::IceSpeed: SpawnIce(s.lane, s.speed); break;
    case K::DodgeBall: SpawnDodgeBall(s.lane); break;
    case K::DodgeBallSpeed: SpawnDodgeBall(s.lane, s.speed); break;
    case K::SpecialDodge: SpawnSpecialDodge(s.speed); break;
    case K::DroppingTyped: SpawnDroppingObj(s.type, s.lane); break;
    case K::Tree: SpawnTree(); break;
    case K::Slipper: SpawnSlipper(s.lane); break;
    case K::FightStick: SpawnFightStick(s.lane); break;
    case K::FightStickSpeed: SpawnFightStick(s.lane, s.speed); break;
    case K::LowDodge: SpawnLowDodge(); break;
    case K::LowDodgeSpeed: SpawnLowDodge(s.speed); break;
    case K::Parachute: SpawnUPUP(); break;
    case K::Dropping: SpawnDroppingObj(s.lane); break;
    case K::Refill: SpawnRefill(); break;
  }
}

// The index is not the pattern's number: 1 plays SpawnPattern3. A value outside 0 to 3 starts
// nothing, so no hand-back follows from it.
void RocketPhaseManager::FinishingPattern(int f) {
  switch (f) {
    case 0: StartRoutine(SpawnPattern()); break;
    case 1: StartRoutine(SpawnPattern3()); break;
    case 2: StartRoutine(SpawnPattern4()); break;
    case 3: StartRoutine(SpawnFallingTree()); break;
    default: engine::Log::Warn("RocketPhaseManager: no finishing pattern " + std::to_string(f)); break;
  }
}

engine::Routine RocketPhaseManager::SpawnPattern() { co_await RunPattern(kPattern, time().time); }
engine::Routine RocketPhaseManager::SpawnPattern3() { co_await RunPattern(kPattern3, time().time); }
engine::Routine RocketPhaseManager::SpawnPattern4() { co_await RunPattern(kPattern4, time().time); }
engine::Routine RocketPhaseManager::SpawnFallingTree() { co_await RunPattern(kFallingTree, time().time); }
engine::Routine RocketPhaseManager::SpawnPattern5() { co_await RunPattern(kPattern5, time().time); }
engine::Routine RocketPhaseManager::SpawnPattern6() { co_await RunPattern(kPattern6, time().time); }
engine::Routine RocketPhaseManager::SpawnFallingTreeExam() { co_await RunPattern(kFallingTreeExam, time().time); }

// An empty span means "not a short pattern"; StartSequence asks here after the course tables and
// logs if both come back empty.
ObstaclePattern ShortExamPattern(PatternSequence which) {
  switch (which) {
    case PatternSequence::Pattern5: return kPattern5;
    case PatternSequence::Pattern6: return kPattern6;
    case PatternSequence::FallingTreeExam: return kFallingTreeExam;
    default: return {};
  }
}

// The stream: n objects, one every 1.1 s, never two of one code in a row, then a finisher.
engine::Routine RocketPhaseManager::SpawnStraight(int n) {
  // A count of 0 or less would never count down to the finisher: nothing comes, and no hand-back.
  if (n <= 0) co_return;
  constexpr float kStreamGap = 1.1f;
  while (true) {
    // Stored in the field because the next draw compares with it; the exam stretch shares the
    // field.
    lastRandomInt = RandomNumberRet2();
    PerformStreamCode(lastRandomInt);
    co_await engine::Wait(kStreamGap);
    // Counted after the gap, so the last object also gets its 1.1 s: with n = 3 they come at 0,
    // 1.1 and 2.2 s, and the finisher starts at 3.3 s.
    if (--n == 0) break;
  }
  FinishingPattern(random().Range(0, kFinishingPatterns));
}
