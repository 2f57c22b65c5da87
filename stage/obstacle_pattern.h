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
  static constexpr std::size_t kMaxEach = 2;
  std::array<PatternWarning, kMaxEach> warnings{};
  std::uint8_t warningCount = 0;
  std::array<PatternSpawn, kMaxEach> spawns{};
  std::uint8_t spawnCount = 0;
  bool handBack = false;  // starts WaitForReturnToBattle
  bool end = false;
  float wait = 0;
};

using ObstaclePattern = std::span<const PatternStep>;
