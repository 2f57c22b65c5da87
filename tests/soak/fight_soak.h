#pragma once
// One seeded headless fight from the fight scene's build index, played with random gestures and
// watched every frame: no exception, no stall (while the fighter stands and touches arrive, the
// fight's state changes within kStallSeconds of game time), live objects flat after the first
// minute, and the fight's store file reopening intact with what the fight left in it.
//
// The same seed gives the same fight: the world, the gestures and the store all come from it.
#include <cstdint>
#include <filesystem>
#include <string>

enum class SoakMode { Endless, Tutorial, BeltExam };

struct SoakFightSetup {
  std::uint64_t seed = 1;
  SoakMode mode = SoakMode::Endless;
  int belt = 1;                   // the exam, for BeltExam
  double seconds = 180;           // game seconds to play
  std::filesystem::path storeDir;  // the fight's own store folder (made and removed here)
  // Stalls whose look matches the stage move waiting for a dash that is not built yet (the
  // camera has left the first stage, the controls are off) are reported as known, not failures.
  bool knownStageDashStall = false;
  // Random touches lose to the bag within a minute; a fighter with this many half hearts lives
  // on into the later stages (wall breaks, stage moves, faster bags). 0: the stored health.
  int deepHealth = 0;
};

struct SoakFightReport {
  std::uint64_t seed = 0;
  std::int64_t frames = 0;
  double gameSeconds = 0;
  int stalls = 0;
  int knownStalls = 0;
  bool knockedOut = false;
  bool leftTheFight = false;      // the fight scene ended (end screen choice, menu)
  std::size_t objectsAtMinute = 0, objectsAtEnd = 0;
  std::string failure;            // empty when every check held
  std::string stallNote;          // what a stall looked like, for the log
};

class FightSoak {
 public:
  static constexpr double kStallSeconds = 20;
  static constexpr double kFirstMinute = 60;
  // Effects, drops and props come and go; a leak grows without bound, far past this.
  static constexpr std::size_t kObjectSlack = 200;

  static SoakFightReport Run(const SoakFightSetup& setup);
};

const char* ModeName(SoakMode mode);
