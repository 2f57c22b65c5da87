#pragma once
// A scripted obstacle pattern as a table of steps: each step sends its warnings, spawns its
// objects, may start the hand-back, then waits. One runner on the director plays them all.
#include <array>
#include <cstdint>
#include <span>

// The spawn routines a step can call.
enum class PatternSpawnKind : std::uint8_t {
  Barrel,          // the plain routine on a lane
  BarrelSpeed,     // ground lane, with a speed
  Chair,
  ChairSpeed,
  Ice,
  IceSpeed,
  DodgeBall,
  DodgeBallSpeed,
  SpecialDodge,    // mid lane, with a speed
  DroppingTyped,   // type 0 ice, 1 vase, on a column
  Tree,            // at the high marker's x + 4, on the floor plane
  Slipper,
  FightStick,
  FightStickSpeed,
  LowDodge,
  LowDodgeSpeed,
  Parachute,       // the top-lane power-up object
  Dropping,        // ice or vase by an even draw, on a column
  Refill,          // the drop manager's nunchaku refill
};

// What a step can start beside itself: the next pattern of a course, the random stretch, the
// crate, or one of the short patterns that run alongside.
enum class PatternSequence : std::uint8_t {
  None,
  ExamPattern3,
  ExamPattern4,
  ExamPattern5,
  ExamPattern1,
  ExamPattern9,
  SecondExamPattern1,
  ExamPattern2,
  DodgeBallPatternExam2,
  SecondExamPattern2,
  ThirdExamPattern1,
  ThirdExamPattern2,
  ThirdExamPattern3,
  RandomExam,  // with the step's count
  Crate,
  Pattern5,
  Pattern6,
  FallingTreeExam,
};

struct PatternSpawn {
  PatternSpawnKind kind = PatternSpawnKind::Barrel;
  int lane = 0;  // spawn lane, or the drop column
  float speed = 0;
  int type = 0;
};

struct PatternWarning {
  int side = 0;         // 0 high, 1 mid, 2 low
  bool parry = false;   // the two-argument form, shown parryable with the third-eye power-up
};

struct PatternStep {
  static constexpr std::size_t kMaxEach = 3;  // the exam walls warn and fill three lanes
  std::array<PatternWarning, kMaxEach> warnings{};
  std::uint8_t warningCount = 0;
  std::array<PatternSpawn, kMaxEach> spawns{};
  std::uint8_t spawnCount = 0;
  bool handBack = false;  // starts WaitForReturnToBattle
  bool end = false;
  double wait = 0;  // double: a course adds up over a hundred of them
  PatternSequence start = PatternSequence::None;
  int startCount = 0;  // the random stretch's object count
};

using ObstaclePattern = std::span<const PatternStep>;
