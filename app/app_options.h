#pragma once
// The command line of the game executable.
//   --headless            no window: step frames at 1/60 s and exit
//   --frames N            stop after N frames (headless default 600; a window runs until closed)
//   --screenshot FILE     write frame N (--frames) as a PNG
//   --dev                 developer build behaviour (also compiled in with DOJO_DEV_BUILD)
//   --demo                the window demo scene instead of the game
//   --data-dir DIR        the user-data folder (see engine/platform/data_folder.h)
//   --ads=MODE --games=MODE --ad-seconds=S   local service behaviour, developer builds only
#include <cstdint>
#include <string>
#include <vector>

struct AppOptions {
  static constexpr std::int64_t kDefaultHeadlessFrames = 600;

  bool headless = false;
  std::int64_t frames = -1;
  std::string screenshot;
  bool developerBuild = false;
  bool demo = false;
  // Every argument as given, for the service flags.
  std::vector<std::string> args;

  // Unknown arguments are logged and ignored; a bad number keeps the default.
  static AppOptions Parse(int argc, char** argv);
};
