// The game's entry point: sets up one world from the command line, opens the demo scene and runs
// the frame loop in a window, or headless.
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "app/app_options.h"
#include "engine/backend/headless/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/scene_manager.h"
#include "engine/platform/services.h"
#include "scenes/demo_scene.h"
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

std::string PrepareDataFolder(const AppOptions& o) {
  const std::string folder = o.ResolveDataFolder();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) engine::Log::Warn("app: cannot make the data folder " + folder + ": " + ec.message());
  return folder;
}

int RunHeadless(engine::World& world, const AppOptions& o) {
  engine::HeadlessRunner runner(world);
  runner.StepFrames(o.frames >= 0 ? o.frames : AppOptions::kDefaultHeadlessFrames);
  world.NotifyApplicationQuit();
  return EXIT_SUCCESS;
}

int RunWindow(engine::World& world, const AppOptions& o) {
#ifdef DOJO_WITH_SDL
  auto runner = engine::SdlRunner::Open(world);
  if (!runner) {
    engine::Log::Warn("app: no window could be opened; try --headless");
    return EXIT_FAILURE;
  }
  return runner->Run(o.frames, o.screenshot);
#else
  (void)world;
  (void)o;
  engine::Log::Warn("app: built without the window backend; use --headless");
  return EXIT_FAILURE;
#endif
}

}  // namespace

int main(int argc, char** argv) {
  const AppOptions options = AppOptions::Parse(argc, argv);
  const std::string dataFolder = PrepareDataFolder(options);
  engine::WorldOptions worldOptions;
  worldOptions.prefsPath = (std::filesystem::path(dataFolder) / "settings.sqlite").string();
  worldOptions.developerBuild = options.developerBuild;
  engine::World world(worldOptions);
  world.services().Configure(ServicesFor(options, dataFolder));
  world.sceneManager().AddToBuild("Demo", BuildDemoScene);
  world.sceneManager().LoadNow(0);
  return options.headless ? RunHeadless(world, options) : RunWindow(world, options);
}
