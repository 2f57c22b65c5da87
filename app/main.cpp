// The game's entry point: opens the start-up scene and runs the frame loop.
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "engine/backend/headless/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/scene_manager.h"
#include "engine/time/time.h"

namespace {

struct Options {
  bool headless = false;
  long frames = -1;
  std::string screenshot;
};

Options Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--frames" && i + 1 < argc) {
      o.frames = std::strtol(argv[++i], nullptr, 10);
    } else if (a == "--screenshot" && i + 1 < argc) {
      o.screenshot = argv[++i];
    }
  }
  return o;
}

// A small scene that shows the engine runs until the game's own scenes are in the build.
struct Ticker : engine::Component {
  engine::Routine Beat() {
    for (;;) {
      co_await engine::Wait(1.0f);
      engine::Log::Info("tick " + std::to_string(time().frameCount));
    }
  }
  void Start() override { StartRoutine(Beat()); }
};

}  // namespace

int main(int argc, char** argv) {
  const Options options = Parse(argc, argv);
  engine::World world;
  world.sceneManager().AddToBuild("Demo", [](engine::Scene& s) { s.CreateObject("Ticker").AddComponent<Ticker>(); });
  world.sceneManager().LoadNow(0);
  engine::HeadlessRunner runner(world);
  const long frames = options.frames >= 0 ? options.frames : 600;
  runner.StepFrames(frames);
  world.NotifyApplicationQuit();
  return EXIT_SUCCESS;
}
