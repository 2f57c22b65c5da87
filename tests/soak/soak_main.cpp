// The soak: seeded headless fights with random gestures, every frame checked (see fight_soak.h),
// and the process's heap and resident memory compared between the end of the first minute and
// the end of the run.
//
//   dojo_soak --minutes 30 --mode endless          a long run (see the README)
//   dojo_soak --fights 5 --seconds 120              five two-minute fights
//   dojo_soak --one 1234                            replays the fight of seed 1234
// A failing fight prints its seed and the command that replays it; the exit code is 1.
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "tests/soak/fight_soak.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's own count of live heap bytes (its header is not always installed).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace fs = std::filesystem;

namespace {

constexpr double kMegabyte = 1024.0 * 1024.0;
// Caches fill during the first fights; after that the heap may wander by this much, no more.
constexpr double kHeapSlackBytes = 24 * kMegabyte;
constexpr double kHeapSlackShare = 0.25;
constexpr int kBelts = 10;
constexpr int kDeepHealth = 1'000'000;

struct Options {
  int fights = 20;
  double seconds = 180;
  double minutes = 0;  // 0: no wall-clock budget
  std::uint64_t seed = 1;
  std::optional<std::uint64_t> one;
  std::string mode = "all";
  bool knownStageDashStall = false;
  fs::path storeDir = fs::temp_directory_path() / ("dojo-soak-" + std::to_string(::getpid()));
};

double HeapBytes() {
#if defined(__SANITIZE_ADDRESS__)
  return static_cast<double>(__sanitizer_get_current_allocated_bytes());
#else
  return static_cast<double>(mallinfo2().uordblks);
#endif
}

double ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE));
}

// "all": three fights in four endless, the rest the tutorial and each belt exam in turn; the
// mode follows from the seed so that --one SEED alone replays the same fight.
SoakFightSetup SetupFor(const Options& o, std::uint64_t seed) {
  SoakFightSetup s;
  s.seed = seed;
  s.seconds = o.seconds;
  s.knownStageDashStall = o.knownStageDashStall;
  s.storeDir = o.storeDir / std::to_string(seed);
  // Three fights in four live long enough to reach the later stages; the rest end as they end.
  if ((seed >> 2) % 4 != 3) s.deepHealth = kDeepHealth;
  std::string mode = o.mode;
  if (mode == "all") {
    const std::uint64_t turn = (seed / 4) % (kBelts + 1);
    mode = seed % 4 != 0 ? "endless" : turn == 0 ? "tutorial" : "exam" + std::to_string(turn);
  }
  if (mode == "tutorial") {
    s.mode = SoakMode::Tutorial;
  } else if (mode.rfind("exam", 0) == 0) {
    s.mode = SoakMode::BeltExam;
    s.belt = std::atoi(mode.c_str() + 4);
  }
  return s;
}

std::string Describe(const SoakFightSetup& s) {
  return s.mode == SoakMode::BeltExam ? "exam" + std::to_string(s.belt) : ModeName(s.mode);
}

bool ParseArgs(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    const bool hasValue = i + 1 < argc;
    auto number = [&](double& out) {
      char* end = nullptr;
      out = std::strtod(argv[++i], &end);
      return *end == '\0' && out >= 0;
    };
    double v = 0;
    if (a == "--fights" && hasValue && number(v)) {
      o.fights = static_cast<int>(v);
    } else if (a == "--seconds" && hasValue && number(v)) {
      o.seconds = v;
    } else if (a == "--minutes" && hasValue && number(v)) {
      o.minutes = v;
      if (o.fights == 20) o.fights = 1 << 30;  // the clock decides
    } else if (a == "--seed" && hasValue) {
      o.seed = std::strtoull(argv[++i], nullptr, 10);
    } else if (a == "--one" && hasValue) {
      o.one = std::strtoull(argv[++i], nullptr, 10);
    } else if (a == "--mode" && hasValue) {
      o.mode = argv[++i];
    } else if (a == "--known-stall=stage-dash") {
      o.knownStageDashStall = true;
    } else if (a == "--store-dir" && hasValue) {
      o.storeDir = argv[++i];
    } else {
      std::fprintf(stderr,
                   "dojo_soak: bad argument '%s'\nusage: dojo_soak [--fights N] [--seconds S] [--minutes M] "
                   "[--seed S] [--one SEED] [--mode all|endless|tutorial|examN] [--known-stall=stage-dash] "
                   "[--store-dir DIR]\n",
                   argv[i]);
      return false;
    }
  }
  const bool modeOk = o.mode == "all" || o.mode == "endless" || o.mode == "tutorial" ||
                      (o.mode.rfind("exam", 0) == 0 && std::atoi(o.mode.c_str() + 4) >= 1 &&
                       std::atoi(o.mode.c_str() + 4) <= kBelts);
  if (!modeOk) std::fprintf(stderr, "dojo_soak: unknown mode '%s'\n", o.mode.c_str());
  return modeOk;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!ParseArgs(argc, argv, o)) return 2;
  engine::Log::SetEcho(std::getenv("DOJO_SOAK_VERBOSE") != nullptr);
  const auto started = std::chrono::steady_clock::now();
  auto elapsedMinutes = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() / 60.0;
  };
  int fights = 0, failures = 0, stalls = 0, knownStalls = 0, knockOuts = 0;
  std::int64_t frames = 0;
  double gameSeconds = 0;
  std::optional<double> heapStart, rssStart;
  const double rssAtLaunch = ResidentBytes();
  const int total = o.one ? 1 : o.fights;
  for (int n = 0; n < total; ++n) {
    if (!o.one && o.minutes > 0 && elapsedMinutes() >= o.minutes) break;
    const SoakFightSetup setup = SetupFor(o, o.one ? *o.one : o.seed + static_cast<std::uint64_t>(n));
    const SoakFightReport r = FightSoak::Run(setup);
    ++fights;
    frames += r.frames;
    gameSeconds += r.gameSeconds;
    stalls += r.stalls;
    knownStalls += r.knownStalls;
    knockOuts += r.knockedOut;
    if (!r.failure.empty()) {
      ++failures;
      std::printf("FAIL seed %llu (%s): %s\n  replay: dojo_soak --one %llu --mode %s --seconds %g\n",
                  static_cast<unsigned long long>(r.seed), Describe(setup).c_str(), r.failure.c_str(),
                  static_cast<unsigned long long>(r.seed), Describe(setup).c_str(), o.seconds);
    } else if (r.knownStalls > 0) {
      std::printf("known  seed %llu (%s): %s\n", static_cast<unsigned long long>(r.seed), Describe(setup).c_str(),
                  r.stallNote.c_str());
    }
    std::fflush(stdout);
    // The first minute fills the process-wide caches (sprites, controllers, sounds).
    if (!heapStart && (elapsedMinutes() >= 1.0 || n + 1 == total || n >= 2)) {
      heapStart = HeapBytes();
      rssStart = ResidentBytes();
    }
  }
  fs::remove_all(o.storeDir);
  const double heapEnd = HeapBytes(), rssEnd = ResidentBytes();
  const double heap0 = heapStart.value_or(heapEnd), rss0 = rssStart.value_or(rssEnd);
  const bool heapGrew = fights > 3 && heapEnd > heap0 * (1 + kHeapSlackShare) + kHeapSlackBytes;
  std::printf("soak: %d fights (%s), %lld frames, %.1f game minutes in %.1f wall minutes; %d stalls, %d known "
              "stalls, %d knock-outs, %d failing fights; RSS %.0f MB at launch, %.0f MB after the first fights, "
              "%.0f MB at the end; heap %.1f MB -> %.1f MB\n",
              fights, o.one ? "replay" : o.mode.c_str(), static_cast<long long>(frames), gameSeconds / 60,
              elapsedMinutes(), stalls, knownStalls, knockOuts, failures, rssAtLaunch / kMegabyte, rss0 / kMegabyte,
              rssEnd / kMegabyte, heap0 / kMegabyte, heapEnd / kMegabyte);
  if (heapGrew) std::printf("FAIL the heap grew from %.1f MB to %.1f MB\n", heap0 / kMegabyte, heapEnd / kMegabyte);
  return failures > 0 || heapGrew ? 1 : 0;
}
