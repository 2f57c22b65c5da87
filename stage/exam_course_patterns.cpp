// The courses of belt exams 2, 5 and 8 as step tables. Each table ends by starting the next
// sequence of its course; the last ones start the random stretch or the crate.
#include "stage/exam_course_patterns.h"

#include <array>
#include <initializer_list>

namespace {
using K = PatternSpawnKind;
using S = PatternSequence;
// Lane 2 has no name here and is passed as a plain number; the warnings treat it as a high lane,
// together with lane 4.
constexpr int kGround = 1, kMid = 3, kTop = 4;

// In these tables side 0 announces lanes 2 and 4, side 1 lane 3 and side 2 lane 1. The side is not
// derived from the spawn, so changing a lane means changing its warning by hand.
constexpr PatternWarning W(int side) { return {side, false}; }
// Used ahead of slippers and the dodge-ball kinds, while W goes with chairs, barrels, ice and
// sticks.
constexpr PatternWarning P(int side) { return {side, true}; }  // parryable with the third eye

constexpr PatternSpawn Chair(int lane, float speed) { return {K::ChairSpeed, lane, speed}; }
// Takes no lane because a barrel is pinned to the ground lane; the special and low dodge helpers
// fix their lanes in the same way.
constexpr PatternSpawn Barrel(float speed) { return {K::BarrelSpeed, kGround, speed}; }
constexpr PatternSpawn Ice(int lane, float speed) { return {K::IceSpeed, lane, speed}; }
constexpr PatternSpawn Stick(int lane, float speed) { return {K::FightStickSpeed, lane, speed}; }
constexpr PatternSpawn Slipper(int lane) { return {K::Slipper, lane}; }
constexpr PatternSpawn Ball(int lane, float speed) { return {K::DodgeBallSpeed, lane, speed}; }
// Not the same as a speed of 0: this overload names a different spawn kind and leaves the speed at
// the struct's default. Low() and Slipper() leave it out too.
constexpr PatternSpawn Ball(int lane) { return {K::DodgeBall, lane}; }
constexpr PatternSpawn Special(float speed) { return {K::SpecialDodge, kMid, speed}; }
constexpr PatternSpawn Low(float speed) { return {K::LowDodgeSpeed, kGround, speed}; }
constexpr PatternSpawn Low() { return {K::LowDodge, kGround}; }
constexpr PatternSpawn Parachute() { return {K::Parachute, kTop}; }
// Columns are a separate numbering from lanes; the tables use 0 to 2.
constexpr PatternSpawn Drop(int column) { return {K::Dropping, column}; }  // ice or vase
constexpr PatternSpawn IceDrop(int column) { return {K::DroppingTyped, column, 0, 0}; }
constexpr PatternSpawn Refill() { return {K::Refill}; }

// More than three of a kind in one row does not compile.
constexpr PatternStep Row(std::initializer_list<PatternWarning> warnings, std::initializer_list<PatternSpawn> spawns,
                          double wait) {
  // The value-initialised step starts with both counts at 0, and each entry is written at the
  // current count before it goes up, so the counts match the filled slots. The entries of one row
  // share a single wait, which is why things that must appear together are put in one Row.
  PatternStep step{};
  for (const PatternWarning& w : warnings) step.warnings[step.warningCount++] = w;
  for (const PatternSpawn& s : spawns) step.spawns[step.spawnCount++] = s;
  step.wait = wait;
  return step;
}
// Waits in a row add up: Hold(1.0), Hold(0.1), Hold(0.6) opens a table with 1.7 of quiet.
constexpr PatternStep Hold(double wait) { return Row({}, {}, wait); }
// The wait here is the lead the player gets, and the wait of the following Put is the gap after
// the throw. In Warn(W(1), 0.1), Put(Chair(3, 9.0f), 0.5) the chair comes 0.1 after its warning
// and the next warning 0.5 after the chair, so throws are 0.6 apart.
constexpr PatternStep Warn(PatternWarning w, double wait) { return Row({w}, {}, wait); }
constexpr PatternStep Put(PatternSpawn s, double wait) { return Row({}, {s}, wait); }
// Starts a short pattern that runs alongside, then waits.
constexpr PatternStep Alongside(S which, double wait) {
  // Unlike Then, this leaves the end flag alone, so the table carries on after the wait with the
  // started pattern still free to run beside it.
  PatternStep step = Hold(wait);
  step.start = which;
  return step;
}
// The row's own actions, then the next sequence; the table ends.
constexpr PatternStep Then(PatternStep step, S which, int count = 0) {
  // The given step keeps its warnings, spawns and wait; only the start fields and the end flag are
  // set. A count is passed only with RandomExam here, as 7, 9 and 23.
  step.start = which;
  step.startCount = count;
  step.end = true;
  return step;
}
// Hands over from an empty step, so the pause before the next sequence has to be in the step
// before it, such as the 2.8 that closes several tables.
constexpr PatternStep Then(S which, int count = 0) { return Then(PatternStep{}, which, count); }

// Belt exam 2.
constexpr std::array kExamPattern3 = {
    Hold(1.0), Hold(0.1), Hold(0.6),
    Warn(W(1), 0.1), Put(Chair(3, 9.0f), 0.5),
    Warn(W(2), 0.1), Put(Barrel(9.0f), 0.2),
    Warn(P(0), 0.1), Put(Slipper(2), 0.6),
    Warn(W(1), 0.1), Put(Chair(3, 9.0f), 1.6),
    Warn(W(0), 0.1), Put(Chair(2, 9.0f), 0.6),
    Warn(W(2), 0.1), Put(Barrel(9.0f), 0.8),
    Warn(W(0), 0.1), Put(Chair(2, 9.0f), 0.6),
    Warn(W(2), 0.1), Put(Barrel(9.0f), 0.6),
    Warn(W(1), 0.1), Put(Chair(3, 9.0f), 1.3),
    Warn(W(1), 0.1), Put(Chair(3, 9.0f), 0.6),
    Warn(W(2), 0.1), Put(Barrel(9.0f), 0.6),
    Warn(W(1), 0.1), Put(Chair(3, 9.0f), 2.8),
    Then(S::ExamPattern4),
};

// The first five throws run at 8.5, the later ones at 8.8 to 9.1. The long break is the 3.3 after
// the ninth throw, 3.4 with the next warning. Since the last barrel has no wait, the Hold(1.1)
// that opens ExamPattern5 is what separates it from the next throw.
constexpr std::array kExamPattern4 = {
    Hold(1.0), Hold(0.1), Hold(0.6),
    Warn(W(1), 0.1), Put(Chair(3, 8.5f), 0.7),
    Warn(W(1), 0.1), Put(Chair(3, 8.5f), 0.6),
    Warn(W(2), 0.1), Put(Barrel(8.5f), 0.4),
    Warn(W(0), 0.1), Put(Chair(2, 8.5f), 0.4),
    Warn(W(1), 0.1), Put(Chair(3, 8.5f), 0.7),
    Warn(W(2), 0.1), Put(Barrel(9.0f), 0.8),
    Warn(W(0), 0.1), Put(Chair(2, 9.0f), 0.6),
    Warn(W(2), 0.1), Put(Barrel(9.0f), 0.6),
    Warn(W(1), 0.1), Put(Chair(3, 9.0f), 3.3),
    Warn(W(1), 0.1), Put(Chair(3, 9.0f), 0.6),
    Warn(W(2), 0.1), Put(Barrel(9.0f), 0.6),
    Warn(W(1), 0.1), Put(Chair(3, 9.0f), 0.75),
    Warn(W(1), 0.1), Put(Chair(3, 9.1f), 0.7),
    Warn(W(2), 0.1),
    // The last barrel and the next pattern in one frame.
    Then(Put(Barrel(8.8f), 0), S::ExamPattern5),
};

// A warning inside a Row with a spawn may belong to the following throw: the W(2) sent with the
// first barrel announces the second, 0.25 later. Chair(2, 8.7f) is different, sharing the step
// with its own warning and so getting no lead. From the first 6.0 chair on, throws slow down and
// come evenly, 0.55 + 0.1 = 0.65 apart, ending with a chair and a parachute together.
constexpr std::array kExamPattern5 = {
    Hold(1.1),
    Warn(W(1), 0.1), Put(Chair(3, 9.1f), 0.44),
    Warn(W(2), 0.1), Row({W(2)}, {Barrel(8.8f)}, 0.25), Put(Barrel(8.8f), 0.12),
    Warn(W(1), 0.1), Row({W(0)}, {Chair(3, 8.7f)}, 0.55),
    Warn(W(0), 0.1), Put(Chair(4, 8.7f), 0.85), Row({W(0)}, {Chair(2, 8.7f)}, 0.35),
    Warn(W(2), 0.1), Put(Barrel(8.8f), 1.35),
    Warn(P(1), 0.1), Put(Slipper(3), 0.55),
    Warn(W(0), 0.1), Put(Chair(4, 6.0f), 0.55),
    Warn(W(0), 0.1), Put(Chair(2, 6.0f), 0.55),
    Warn(W(1), 0.1), Put(Chair(3, 6.0f), 0.55),
    Warn(W(2), 0.1), Put(Barrel(6.0f), 0.55),
    Warn(W(1), 0.1), Put(Chair(3, 6.0f), 0.55),
    Warn(W(0), 0.1), Put(Chair(2, 6.0f), 0.55),
    Warn(W(0), 0.1), Row({}, {Chair(4, 6.0f), Parachute()}, 2.8),
    Then(S::RandomExam, 7),
};

constexpr std::array kExamPattern1 = {
    Hold(1.0), Hold(0.1), Hold(0.6),
    Warn(P(1), 0.1), Put(Special(9.2f), 0.4),
    Row({P(0), P(2)}, {}, 0.1), Row({}, {Low(9.2f), Ball(4, 9.2f)}, 0.4),
    Warn(P(1), 0.1), Put(Special(9.2f), 1.4),
    Warn(P(0), 0.1), Put(Ball(2, 9.2f), 0.4),
    Warn(P(1), 0.1), Put(Special(9.2f), 0.4),
    Warn(P(2), 0.1), Put(Low(9.2f), 0.4),
    Warn(P(1), 0.1), Put(Special(9.2f), 0.4),
    Warn(P(2), 0.1), Put(Low(9.2f), 1.3),
    Warn(P(0), 0.1), Put(Ball(2, 9.2f), 0.3),
    Warn(P(1), 0.1), Put(Ball(3, 9.2f), 0.3),
    Warn(P(2), 0.1), Put(Low(9.2f), 2.8),
    Then(S::ExamPattern9),
};

constexpr std::array kExamPattern9 = {
    Hold(1.0),
    Warn(P(1), 0.1), Warn(P(1), 0.6),
    Put(Ball(3, 9.5f), 0.3), Put(Special(9.5f), 1.3),
    Warn(W(2), 0.1), Put(Barrel(8.5f), 0.5),
    Warn(P(0), 0.1), Put(Ball(4), 0.5),
    Warn(P(0), 0.1), Put(Ball(2), 0.3),
    Warn(P(2), 0.1), Put(Low(), 0.4),
    Warn(P(1), 0.1), Put(Ball(3), 2.8),
    Then(S::Crate),
};

// Belt exam 5.
constexpr std::array kSecondExamPattern1 = {
    Hold(0.6),
    Warn(W(1), 0.1), Put(Ice(3, 9.0f), 0.5),
    Warn(W(2), 0.1), Put(Barrel(9.0f), 0.2),
    Warn(P(0), 0.1), Put(Slipper(2), 0.6),
    Warn(W(1), 0.1), Put(Ice(3, 9.0f), 1.6),
    Warn(W(0), 0.1), Put(Chair(2, 9.0f), 0.6),
    Warn(W(2), 0.1), Put(Barrel(9.0f), 0.8),
    Warn(W(0), 0.1), Put(Ice(2, 9.0f), 0.6),
    Warn(W(2), 0.1), Put(Barrel(9.0f), 0.6),
    Warn(W(1), 0.1), Put(Stick(3, 9.0f), 1.3),
    Warn(W(1), 0.1), Put(Chair(3, 9.0f), 0.6),
    Warn(W(2), 0.1), Put(Barrel(9.0f), 0.6),
    Warn(W(1), 0.1), Put(Stick(3, 9.0f), 1.3),
    Alongside(S::Pattern6, 1.5),
    Warn(W(2), 0.1), Put(Barrel(9.1f), 0.7),
    Warn(W(2), 0.2), Put(Barrel(9.1f), 0.7),
    Warn(W(0), 0.2), Put(Stick(2, 9.2f), 0.7),
    Warn(W(1), 0.2), Put(Stick(3, 9.2f), 0.7),
    Warn(W(0), 0.2), Put(Ice(2, 9.2f), 0.7),
    Warn(W(1), 0.2), Put(Ice(3, 9.2f), 0.7),
    Warn(W(2), 0.2), Put(Ice(1, 9.2f), 1.0),
    Then(S::ExamPattern2),
};

// Needs no opening Hold because SecondExamPattern1 ends on a wait of 1.0. All throws use lane 3.
// The first three go out 0.3 and 0.4 apart at 5.4, 5.0 and 4.7, each slower than the one ahead, so
// they spread out; raising a later speed above an earlier one would let it close up.
constexpr std::array kExamPattern2 = {
    Warn(W(1), 0.1), Put(Chair(3, 5.4f), 0.2),
    Warn(W(1), 0.1), Put(Chair(3, 5.0f), 0.3),
    Warn(W(1), 0.1), Put(Ice(3, 4.7f), 3.4),
    Warn(W(1), 0.1), Put(Chair(3, 8.0f), 0.2),
    Warn(W(1), 0.1), Put(Chair(3, 8.0f), 2.8),
    Then(S::DodgeBallPatternExam2),
};

// Every throw with a speed runs at 9.6. The tightest pair is the low ball whose row already
// carries the P(0) warning, so the high ball follows it by only 0.1. Pattern6 may still be running
// when the barrel after it is thrown, and the 4.2 after the falling tree is time in which this
// table throws nothing of its own.
constexpr std::array kDodgeBallPatternExam2 = {
    Warn(P(1), 0.1), Put(Special(9.6f), 0.5),
    Warn(P(2), 0.1), Put(Low(9.6f), 0.2),
    Warn(P(0), 0.1), Put(Ball(2, 9.6f), 0.6),
    Warn(P(1), 0.1), Put(Special(9.6f), 0.8),
    Warn(P(0), 0.1), Put(Ball(2, 9.6f), 1.6),
    Warn(P(2), 0.1), Put(Low(9.6f), 0.6),
    Warn(P(1), 0.1), Put(Special(9.6f), 1.3),
    Warn(P(2), 0.1), Row({P(0)}, {Low(9.6f)}, 0.1), Put(Ball(2, 9.6f), 0.3),
    Warn(P(1), 0.1), Put(Special(9.6f), 0.6),
    Warn(P(2), 0.1), Put(Low(9.6f), 0.6),
    Warn(P(2), 0.1), Put(Low(9.6f), 0.7),
    Warn(P(1), 0.2), Put(Ball(3, 9.6f), 0.7),
    Warn(P(0), 0.2), Put(Ball(2, 9.6f), 1.3),
    Alongside(S::Pattern6, 1.5),
    Warn(W(2), 0.1), Put(Barrel(9.6f), 0.3),
    Warn(P(1), 0.1), Put(Ball(3, 9.6f), 0.7),
    Warn(P(2), 0.2), Put(Low(9.6f), 0.7),
    Warn(P(1), 0.2), Put(Special(9.6f), 0.7),
    // The mid lane is warned before a high-lane ball: the course has always played so.
    Warn(P(1), 0.2), Put(Ball(2, 9.6f), 1.0),
    Alongside(S::FallingTreeExam, 4.2),
    Then(S::RandomExam, 9),
};

// Each pair leaves one of the lower three lanes open: first lanes 2 and 3 are filled and lane 1 is
// free, then lanes 1 and 2 are filled and lane 3 is free. The speed of 4.0 goes with long waits,
// 3.2 + 0.2 = 3.4 from pair to pair. Filling the open lane would turn a pair into a full wall.
constexpr std::array kSecondExamPattern2 = {
    Hold(0.2), Hold(0.2),
    Row({W(0), W(1)}, {}, 0.2), Row({}, {Ice(3, 4.0f), Ice(2, 4.0f)}, 3.2),
    Row({W(0), W(2)}, {}, 0.2), Row({}, {Ice(1, 4.0f), Ice(2, 4.0f)}, 3.2),
    Then(S::Crate),
};

// Belt exam 8. The opening rain comes unwarned.
constexpr std::array kThirdExamPattern1 = {
    Put(Drop(0), 0.5), Put(Drop(1), 0.3), Put(Drop(2), 0.6), Put(Drop(0), 0.5),
    Put(IceDrop(1), 0.4), Put(IceDrop(2), 0.2), Put(IceDrop(2), 0.5),
    Put(Drop(0), 0.2),
    Put(IceDrop(2), 0.2), Put(IceDrop(0), 0.5), Put(IceDrop(1), 1.2),
    Warn(W(2), 0.1), Put(Barrel(9.2f), 0.8),
    Put(IceDrop(2), 0.6), Put(IceDrop(1), 0.4), Put(IceDrop(2), 0.2), Put(IceDrop(0), 0.5),
    Warn(W(1), 0.3), Row({W(0)}, {Ice(3, 9.2f)}, 0.1), Row({W(2)}, {Ice(2, 9.1f)}, 0.8),
    Put(Barrel(9.1f), 0.7),
    Alongside(S::FallingTreeExam, 2.7),
    Then(S::ThirdExamPattern2),
};

constexpr std::array kThirdExamPattern2 = {
    Warn(W(2), 0.1), Put(Barrel(9.2f), 0.6),
    Warn(W(0), 0.1), Put(Chair(2, 9.2f), 0.4),
    Warn(W(1), 0.1), Put(Chair(3, 9.2f), 0.4),
    Warn(W(0), 0.1), Put(Chair(2, 9.2f), 0.3),
    Warn(W(2), 0.1), Put(Barrel(8.2f), 0.4),
    Warn(W(0), 0.1), Put(Stick(2, 7.0f), 0.4),
    Warn(W(0), 0.1), Row({}, {Ice(2, 7.0f), IceDrop(2)}, 0.5),
    Warn(W(2), 0.1), Row({}, {Barrel(7.0f), IceDrop(0)}, 0.5),
    Hold(0.4),
    Warn(W(1), 0.1), Row({}, {Ice(3, 7.0f), Parachute()}, 0.5),
    Put(IceDrop(1), 0.7),
    Warn(W(1), 0.1), Put(Stick(3, 9.2f), 0.1),
    Warn(P(0), 0.1), Put(Slipper(2), 0.4),
    Warn(W(0), 0.1), Put(Chair(2, 9.2f), 0.4),
    Warn(W(1), 0.1), Put(Chair(3, 9.2f), 0.6),
    Warn(W(2), 0.1), Put(Barrel(9.0f), 0.4),
    Warn(W(1), 0.1), Put(Ice(3, 6.0f), 0.2),
    Warn(W(0), 0.1), Put(Ice(2, 6.0f), 1.1),
    Warn(W(0), 0.1), Put(Chair(2, 7.0f), 0.4),
    Warn(W(0), 0.1), Put(Chair(2, 7.0f), 0.4),
    Warn(W(0), 0.1), Put(Chair(2, 7.0f), 0.8),
    Warn(W(1), 0.1), Put(Chair(3, 7.0f), 0.2),
    Warn(W(1), 0.1), Put(Chair(3, 6.0f), 0.2),
    Warn(W(1), 0.1), Put(Chair(3, 5.2f), 1.6),
    Warn(W(2), 0.1), Put(Barrel(7.0f), 0.2),
    Warn(W(2), 0.1), Put(Barrel(7.3f), 0.2),
    Warn(W(2), 0.1), Put(Barrel(7.8f), 1.5),
    Then(S::RandomExam, 23),
};

// Full-width walls, with two nunchaku refills handed out first.
constexpr std::array kThirdExamPattern3 = {
    Row({}, {Parachute(), Refill()}, 3.1),
    Hold(0.6),
    Row({W(0), W(1), W(2)}, {}, 0.1),
    Row({}, {Chair(1, 4.9f), Chair(2, 4.8f), Chair(3, 4.7f)}, 2.1),
    Put(Refill(), 3.2),
    Row({W(0), W(1), W(2)}, {}, 0.1),
    Row({}, {Ice(1, 5.1f), Ice(2, 5.0f), Ice(3, 5.0f)}, 3.2),
    Row({}, {IceDrop(0), IceDrop(1), IceDrop(2)}, 3.2),
    Row({W(0), W(1), W(2)}, {}, 0.1),
    Row({}, {Ice(1, 6.0f), Ice(2, 6.0f), Ice(3, 6.0f)}, 0.8),
    Row({}, {IceDrop(0), IceDrop(1), IceDrop(2)}, 2.2),
    Put(IceDrop(1), 0.8),
    // The last chair and barrel come unwarned.
    Put(Chair(3, 5.0f), 0.4), Put(Barrel(5.0f), 1.4),
    Then(S::Crate),
};
}  // namespace

// The tables differ in length and all convert to the one return type. They are constants at
// namespace scope and last as long as the program, so a returned pattern cannot outlive its steps.
ObstaclePattern ExamCoursePattern(PatternSequence which) {
  switch (which) {
    case S::ExamPattern3: return kExamPattern3;
    case S::ExamPattern4: return kExamPattern4;
    case S::ExamPattern5: return kExamPattern5;
    case S::ExamPattern1: return kExamPattern1;
    case S::ExamPattern9: return kExamPattern9;
    case S::SecondExamPattern1: return kSecondExamPattern1;
    case S::ExamPattern2: return kExamPattern2;
    case S::DodgeBallPatternExam2: return kDodgeBallPatternExam2;
    case S::SecondExamPattern2: return kSecondExamPattern2;
    case S::ThirdExamPattern1: return kThirdExamPattern1;
    case S::ThirdExamPattern2: return kThirdExamPattern2;
    case S::ThirdExamPattern3: return kThirdExamPattern3;
    // Sequences without a table here, such as RandomExam, Crate, Pattern6 and None, give an empty
    // pattern, so the caller has to start those another way. A new sequence whose case is
    // forgotten ends up here too, without an error.
    default: return {};
  }
}

// Has no default case, so a compiler that checks enum switches can point out a sequence without a
// name. Apart from None, the names carry a Spawn prefix that the enumerators lack.
const char* PatternSequenceName(PatternSequence which) {
  switch (which) {
    case S::None: return "None";
    case S::ExamPattern3: return "SpawnExamPattern3";
    case S::ExamPattern4: return "SpawnExamPattern4";
    case S::ExamPattern5: return "SpawnExamPattern5";
    case S::ExamPattern1: return "SpawnExamPattern1";
    case S::ExamPattern9: return "SpawnExamPattern9";
    case S::SecondExamPattern1: return "SpawnSecondExamPattern1";
    case S::ExamPattern2: return "SpawnExamPattern2";
    case S::DodgeBallPatternExam2: return "SpawnDodgeBallPatternExam2";
    case S::SecondExamPattern2: return "SpawnSecondExamPattern2";
    case S::ThirdExamPattern1: return "SpawnThirdExamPattern1";
    case S::ThirdExamPattern2: return "SpawnThirdExamPattern2";
    case S::ThirdExamPattern3: return "SpawnThirdExamPattern3";
    case S::RandomExam: return "SpawnRandomExam";
    case S::Crate: return "SpawnCrate";
    case S::Pattern5: return "SpawnPattern5";
    case S::Pattern6: return "SpawnPattern6";
    case S::FallingTreeExam: return "SpawnFallingTreeExam";
  }
  // Reached only by a value that matches no enumerator listed above, which then reads the same as
  // None.
  return "None";
}
