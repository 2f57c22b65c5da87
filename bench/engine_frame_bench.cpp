// Cost of one frame of a scene of 200 objects that each run a timed sequence.
#include <benchmark/benchmark.h>

#include "engine/backend/headless/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace {

struct Pacer : engine::Component {
  int beats = 0;
  engine::Routine Beat() {
    for (;;) {
      co_await engine::Wait(0.05f);
      ++beats;
      co_await engine::NextFrame();
    }
  }
  void Start() override { StartRoutine(Beat()); }
  void Update() override { transform().Translate({0.001f, 0, 0}); }
};

void BuildBusyScene(engine::Scene& s) {
  for (int i = 0; i < 200; ++i) {
    auto& o = s.CreateObject("obj" + std::to_string(i));
    o.transform().SetLocalPosition({static_cast<float>(i % 20), static_cast<float>(i / 20), 0});
    o.AddComponent<Pacer>();
  }
}

void BM_FrameOf200Objects(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::World world;
  world.LoadSceneNow(0, "busy", BuildBusyScene);
  engine::HeadlessRunner run(world);
  run.StepFrames(10);
  for (auto _ : state) run.StepFrame();
}
BENCHMARK(BM_FrameOf200Objects);

void BM_SceneLoadOf200Objects(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::World world;
  for (auto _ : state) world.LoadSceneNow(0, "busy", BuildBusyScene);
}
BENCHMARK(BM_SceneLoadOf200Objects);

}  // namespace
