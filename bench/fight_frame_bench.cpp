// Cost of a frame of the real fight scene while the fighter taps a punch or a kick every 12
// frames: what a player's phone pays each frame of an endless fight. And a soak: twenty minutes
// of the same fight, to show that objects, components and the heap stop growing after the first
// minute (reported as counters: their values at one minute and at the end).
#include <malloc.h>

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
#include "engine/core/scene.h"
#include "scenes/scene_list.h"

namespace {

constexpr int kTapEvery = 12;                       // frames between taps
constexpr engine::Vec2 kPunchZone{837, 1152};       // screen pixels
constexpr engine::Vec2 kKickZone{837, 528};
constexpr double kIntroSeconds = 5;                 // intro, ready banner, controls on
constexpr int kMeasuredFrames = 3600;               // one minute of fight

constexpr int kFramesPerMinute = 3600;
constexpr int kSoakMinutes = 20;
// The fight logs a line or two per tap, so the log's ring (engine/core/log.h) is full by then.
constexpr int kLogFullMinute = 13;

struct Fight {
  engine::World world;
  engine::HeadlessRunner run{world};
  int frame = 0;

  Fight() {
    engine::Log::SetEcho(false);
    engine::Log::Clear();  // the log's ring is process-wide; count only this fight's lines
    world.prefs().SetInt(SaveKeys::kCurrentExam, 0);
    RegisterGameScenes(world.sceneManager());
    world.sceneManager().LoadNow(SceneIndex::kFight);
    run.StepSeconds(kIntroSeconds);
  }
  // Punches and kicks by turns, each a tap: down on one frame, up on the next.
  void QueueTaps() {
    const engine::Vec2 zone = (frame / kTapEvery) % 2 == 0 ? kPunchZone : kKickZone;
    if (frame % kTapEvery == 0) world.input().QueueFingerDown(0, zone);
    if (frame % kTapEvery == 1) world.input().QueueFingerUp(0, zone);
  }
  void Step() {
    QueueTaps();
    run.StepFrame();
    ++frame;
  }
  double objects() const {
    std::size_t n = 0;
    for (const auto& scene : world.scenes()) n += scene->objects().size();
    return static_cast<double>(n);
  }
};

double HeapInUse() { return static_cast<double>(mallinfo2().uordblks); }

void BM_FightFrameTapping(benchmark::State& state) {
  Fight fight;
  FrameStats stats;
  for (auto _ : state) stats.Time([&] { fight.Step(); });
  stats.Report(state);
}
BENCHMARK(BM_FightFrameTapping)->Iterations(kMeasuredFrames)->Unit(benchmark::kMicrosecond);

void BM_FightSoak(benchmark::State& state) {
  for (auto _ : state) {
    Fight fight;
    for (int i = 0; i < kFramesPerMinute; ++i) fight.Step();
    state.counters["objects_1min"] = fight.objects();
    state.counters["components_1min"] = static_cast<double>(fight.world.allComponents().size());
    state.counters["heap_1min"] = HeapInUse();
    state.counters["log_lines_1min"] = static_cast<double>(engine::Log::Lines().size());
    for (int i = kFramesPerMinute; i < kLogFullMinute * kFramesPerMinute; ++i) fight.Step();
    state.counters["heap_13min"] = HeapInUse();
    state.counters["log_lines_13min"] = static_cast<double>(engine::Log::Lines().size());
    for (int i = kLogFullMinute * kFramesPerMinute; i < kSoakMinutes * kFramesPerMinute; ++i) fight.Step();
    state.counters["objects_20min"] = fight.objects();
    state.counters["components_20min"] = static_cast<double>(fight.world.allComponents().size());
    state.counters["heap_20min"] = HeapInUse();
  }
}
BENCHMARK(BM_FightSoak)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
