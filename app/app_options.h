#pragma once
// The command line of the game executable.
//   --headless            no window: step frames at 1/60 s and exit
//   --frames N            stop after N frames (headless default 600; a window runs until closed)
//   --screenshot FILE     write frame N (--frames; default kDefaultScreenshotFrames) as a PNG and
//                         exit; with --headless the picture is drawn offscreen
//   --dev                 developer build behaviour (also compiled in with DOJO_DEV_BUILD)
//   --demo                the window demo scene instead of the game
//   --data-dir DIR        the user-data folder (see engine/platform/data_folder.h)
//   --ads=MODE --games=MODE --ad-seconds=S   local service behaviour, developer builds only
// A flag without its value, or with a value that does not fit, is an error: `error` says which,
// and the game exits with kBadCommandLine before it opens anything.
#include <cstdint>
#include <string>
#include <vector>

struct AppOptions {
  static constexpr std::int64_t kDefaultHeadlessFrames = 600;
  // Two seconds: the start-up scene has drawn itself by then.
  static constexpr std::int64_t kDefaultScreenshotFrames = 120;
  // About 19 days of frames at 60 per second: more than any run, far from any overflow.
  static constexpr std::int64_t kMaxFrames = 100'000'000;
  static constexpr int kBadCommandLine = 2;

  bool headless = false;
  std::int64_t frames = -1;
  std::string screenshot;
  bool developerBuild = false;
  bool demo = false;
  // Every argument as given, for the service flags.
  std::vector<std::string> args;
  // Empty unless the command line is unusable; then the first problem found.
  std::string error;

  // Unknown arguments are logged and ignored.
  static AppOptions Parse(int argc, char** argv);
  // The frame count the run uses: the one given, or the default for a screenshot or a headless
  // run; -1 for a window that runs until closed.
  std::int64_t FramesToRun() const;
};
