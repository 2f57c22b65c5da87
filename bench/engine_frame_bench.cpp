// Cost of one frame of a busy scene: 200 objects, each with a trigger box, an animator whose clip
// keys its hit box and raises an event, a timed sequence and a per-frame step. The same workload
// sized up, and with part of it stacked on one spot, shows whether the cost grows with the
// objects alone: every object strikes on the same frames, so the p99 is a strike frame.
#include <benchmark/benchmark.h>

#include "bench/frame_stats.h"

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/backend/headless/headless_runner.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace {

constexpr const char* kStrikeController = R"({
  "parameters": [{"name": "strike", "type": "trigger"}],
  "layers": [{"defaultState": "idle",
    "states": [{"name": "idle", "clip": "idle", "loop": true}, {"name": "strike", "clip": "strike"}],
    "transitions": [{"from": "idle", "to": "strike", "conditions": [{"parameter": "strike"}]},
                    {"from": "strike", "to": "idle", "exitTime": 1.0}]}],
  "clips": {
    "idle": {"length": 1.0, "frames": [{"time": 0, "sprite": "idle_0"}, {"time": 0.5, "sprite": "idle_1"}]},
    "strike": {"length": 0.3,
      "events": [{"time": 0.1, "function": "Landed", "int": 1}],
      "toggles": [{"time": 0.05, "path": "", "target": "collider", "value": true},
                  {"time": 0.2, "path": "", "target": "collider", "value": false}]}
  }
})";

struct Pacer : engine::Component {
  int beats = 0;
  int landed = 0;
  void Awake() override { OnAnimationEvent("Landed", [this] { ++landed; }); }
  engine::Routine Beat() {
    for (;;) {
      co_await engine::Wait(0.05f);
      ++beats;
      if (beats % 7 == 0) GetComponent<engine::Animator>()->SetTrigger("strike");
      co_await engine::NextFrame();
    }
  }
  void Start() override { StartRoutine(Beat()); }
  void Update() override { transform().Translate({0.001f, 0, 0}); }
};

constexpr int kGridColumns = 20;
constexpr int kBusyObjects = 200;
// A fixed number of frames, 30 strike rounds, so the p99 is taken over the same frames each run.
constexpr int kMeasuredFrames = 630;

// `count` objects in the grid, the first `stacked` of them all on the grid's first spot.
void BuildBusySceneOf(engine::Scene& s, int count, int stacked) {
  static const auto controller = engine::AnimatorController::FromJson(kStrikeController, "bench");
  for (int i = 0; i < count; ++i) {
    auto& o = s.CreateObject("obj" + std::to_string(i));
    const int cell = i < stacked ? 0 : i;
    o.transform().SetLocalPosition({static_cast<float>(cell % kGridColumns), static_cast<float>(cell / kGridColumns), 0});
    auto& box = o.AddComponent<engine::BoxCollider2D>();
    box.size = {1.2f, 1.2f};  // neighbours overlap, so strikes keep making new contacts
    o.AddComponent<engine::Animator>().SetController(controller);
    o.AddComponent<Pacer>();
  }
}

void BuildBusyScene(engine::Scene& s) { BuildBusySceneOf(s, kBusyObjects, 0); }

void RunBusyFrames(benchmark::State& state, int count, int stacked) {
  engine::Log::SetEcho(false);
  engine::World world;
  world.LoadSceneNow(0, "busy", [&](engine::Scene& s) { BuildBusySceneOf(s, count, stacked); });
  engine::HeadlessRunner run(world);
  run.StepFrames(10);
  FrameStats stats;
  for (auto _ : state) stats.Time([&] { run.StepFrame(); });
  stats.Report(state, count);
}

void BM_BusyFrameGrid(benchmark::State& state) { RunBusyFrames(state, static_cast<int>(state.range(0)), 0); }
BENCHMARK(BM_BusyFrameGrid)->Arg(50)->Arg(200)->Arg(800)->Arg(3200)->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMicrosecond);

void BM_BusyFrameStacked(benchmark::State& state) {
  RunBusyFrames(state, kBusyObjects, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_BusyFrameStacked)->Arg(0)->Arg(50)->Arg(200)->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMicrosecond);

void BM_BusyFrameOf200Objects(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::World world;
  world.LoadSceneNow(0, "busy", BuildBusyScene);
  engine::HeadlessRunner run(world);
  run.StepFrames(10);
  for (auto _ : state) run.StepFrame();
}
BENCHMARK(BM_BusyFrameOf200Objects);

void BM_SceneLoadOf200Objects(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::World world;
  for (auto _ : state) world.LoadSceneNow(0, "busy", BuildBusyScene);
}
BENCHMARK(BM_SceneLoadOf200Objects);

}  // namespace
