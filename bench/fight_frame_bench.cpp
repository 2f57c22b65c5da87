// Cost of a frame of the real fight scene while the fighter taps a punch or a kick every 12
// frames: what a player's phone pays each frame of an endless fight.
#include <benchmark/benchmark.h>

#include "bench/frame_stats.h"
#include "common/save_keys.h"
#include "common/scene_index.h"
#include "engine/backend/headless/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/scene_manager.h"
#include "engine/store/prefs.h"
#include "scenes/scene_list.h"

namespace {

constexpr int kTapEvery = 12;                       // frames between taps
constexpr engine::Vec2 kPunchZone{837, 1152};       // screen pixels
constexpr engine::Vec2 kKickZone{837, 528};
constexpr double kIntroSeconds = 5;                 // intro, ready banner, controls on
constexpr int kMeasuredFrames = 3600;               // one minute of fight

void BM_FightFrameTapping(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::World world;
  world.prefs().SetInt(SaveKeys::kCurrentExam, 0);
  RegisterGameScenes(world.sceneManager());
  world.sceneManager().LoadNow(SceneIndex::kFight);
  engine::HeadlessRunner run(world);
  run.StepSeconds(kIntroSeconds);
  FrameStats stats;
  int frame = 0;
  for (auto _ : state) {
    const engine::Vec2 zone = (frame / kTapEvery) % 2 == 0 ? kPunchZone : kKickZone;
    if (frame % kTapEvery == 0) world.input().QueueFingerDown(0, zone);
    if (frame % kTapEvery == 1) world.input().QueueFingerUp(0, zone);
    stats.Time([&] { run.StepFrame(); });
    ++frame;
  }
  stats.Report(state);
}
BENCHMARK(BM_FightFrameTapping)->Iterations(kMeasuredFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
