// Cost of one frame of a busy scene: 200 objects, each with a trigger box, an animator whose clip
// keys its hit box and raises an event, a timed sequence and a per-frame step.
#include <benchmark/benchmark.h>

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

void BuildBusyScene(engine::Scene& s) {
  static const auto controller = engine::AnimatorController::FromJson(kStrikeController, "bench");
  for (int i = 0; i < 200; ++i) {
    auto& o = s.CreateObject("obj" + std::to_string(i));
    o.transform().SetLocalPosition({static_cast<float>(i % 20), static_cast<float>(i / 20), 0});
    auto& box = o.AddComponent<engine::BoxCollider2D>();
    box.size = {1.2f, 1.2f};  // neighbours overlap, so strikes keep making new contacts
    o.AddComponent<engine::Animator>().SetController(controller);
    o.AddComponent<Pacer>();
  }
}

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
