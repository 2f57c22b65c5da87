// The game's entry point: sets up one world from the command line, opens the start-up scene (or,
// with --demo, the window demo) and runs the frame loop in a window, or headless.
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/app_options.h"
#include "engine/backend/headless/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/scene_manager.h"
#include "engine/platform/services.h"
#include "scenes/demo_scene.h"
#include "scenes/scene_list.h"
#ifdef DOJO_WITH_SDL
#include "engine/backend/sdl/sdl_runner.h"
#endif

namespace {

engine::ServicesConfig ServicesFor(const AppOptions& o, const std::string& dataFolder) {
  auto config = engine::ServicesConfig::FromArgs(o.args, o.developerBuild);
  config.dataFolder = dataFolder;
  // Nobody can complete a manual ad in a window; it exists for scripted headless runs.
  if (!o.headless && config.ads == engine::AdMode::Manual) {
    engine::Log::Warn("app: --ads=manual needs --headless; using interactive ads");
    config.ads = engine::AdMode::Interactive;
  }
  return config;
}

int RunHeadless(engine::World& world, const AppOptions& o) {
  world.sceneManager().LoadNow(0);
  engine::HeadlessRunner runner(world);
  runner.StepFrames(o.FramesToRun());
  world.NotifyApplicationQuit();
  return EXIT_SUCCESS;
}

// Said on stderr whatever the log settings: the run never starts.
int Refuse(const std::string& why) {
  std::fprintf(stderr, "game: %s\nusage: game [--headless] [--frames N] [--screenshot FILE.png] [--dev] [--demo] "
                       "[--data-dir DIR]\n", why.c_str());
  return AppOptions::kBadCommandLine;
}

int RunWindow(engine::World& world, const AppOptions& o) {
#ifdef DOJO_WITH_SDL
  auto runner = engine::SdlRunner::Open(world);
  if (!runner) {
    std::fprintf(stderr, "game: no window could be opened (no display?); run with --headless\n");
    return EXIT_FAILURE;
  }
  // After the window: the scene's sounds must find the mixer already in place.
  world.sceneManager().LoadNow(0);
  return runner->Run(o.FramesToRun(), o.screenshot);
#else
  (void)world;
  (void)o;
  engine::Log::Warn("app: built without the window backend; use --headless");
  return EXIT_FAILURE;
#endif
}

// A picture without a window: the window backend draws into an invisible window of its
// software renderer, with no sound device.
bool PrepareOffscreen() {
#ifdef DOJO_WITH_SDL
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  return true;
#else
  return false;
#endif
}

}  // namespace

int main(int argc, char** argv) {
  const AppOptions options = AppOptions::Parse(argc, argv);
  if (!options.error.empty()) return Refuse(options.error);
  const bool offscreenShot = options.headless && !options.screenshot.empty();
  if (offscreenShot && !PrepareOffscreen()) {
    return Refuse("--screenshot cannot draw in this build without the window backend; run build/release/app/game "
                  "--headless --screenshot FILE instead");
  }
  const std::filesystem::path dataFolder = engine::DataFolder::Resolve(argc, argv);
  engine::DataFolder::Create(dataFolder);
  engine::WorldOptions worldOptions;
  worldOptions.prefsPath = engine::DataFolder::PrefsPath(dataFolder).string();
  worldOptions.developerBuild = options.developerBuild;
  engine::World world(worldOptions);
  world.services().Configure(ServicesFor(options, dataFolder.string()));
  if (options.demo) {
    world.sceneManager().AddToBuild("Demo", BuildDemoScene);
  } else {
    RegisterGameScenes(world.sceneManager());
  }
  return options.headless && !offscreenShot ? RunHeadless(world, options) : RunWindow(world, options);
}
