// Cost of one frame of the busiest second of an obstacle run in the real fight scene: fifteen
// lane obstacles in flight, falling objects, the tree, ten bouncing drops and three fading
// lane warnings.
#include <benchmark/benchmark.h>

#include "common/save_keys.h"
#include "common/scene_index.h"
#include "common/scene_names.h"
#include "common/tags.h"
#include "engine/backend/headless/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/platform/random.h"
#include "engine/platform/scene_manager.h"
#include "engine/store/prefs.h"
#include "fight/ui_manager.h"
#include "scenes/scene_list.h"
#include "stage/drop_manager.h"
#include "stage/rocket_phase_manager.h"

namespace {
constexpr int kRebuildEvery = 60;  // frames: the set keeps moving, then is laid out again

void LayOut(engine::World& world) {
  // Clear the last set, with the loot it dropped, so the count stays that of one busy second.
  for (engine::Object* o : world.FindAllWithTag("obstacle")) world.Destroy(*o);
  for (const auto& o : world.activeScene()->objects()) {
    if (o->name == "Drop(Clone)" || o->name == "StickPickup(Clone)") world.Destroy(*o);
  }
  auto* director = world.Find(SceneName::kBarrelManager)->GetComponent<RocketPhaseManager>();
  auto* drops = world.Find(SceneName::kDropManager)->GetComponent<DropManager>();
  auto* hub = world.FindWithTag(ObjectTag::kUIManager)->GetComponent<UIManager>();
  // Spread along the lanes as a stream and its finisher leave them, a few units apart.
  engine::Transform& start = director->startMarker->transform();
  const engine::Vec3 home = start.localPosition();
  for (int i = 0; i < 5; ++i) {
    start.SetLocalPosition(home - engine::Vec3{3.0f * static_cast<float>(i), 0, 0});
    director->SpawnBarrel(1, 8 + 0.1f * static_cast<float>(i));
    director->SpawnChair(3, 8.5f);
    director->SpawnDodgeBall(2, 9);
  }
  start.SetLocalPosition(home);
  for (int column = 0; column < 3; ++column) director->SpawnDroppingObj(column, column);
  director->SpawnTree();
  for (int i = 0; i < 10; ++i) drops->SpawnSpecificItem(1);
  for (int side = 0; side < 3; ++side) hub->RocketModeWarning(side);
}

void BM_BusiestFrameOfAnObstacleRun(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::World world;
  engine::HeadlessRunner run{world};
  world.random().InitState(20);
  world.prefs().SetInt(SaveKeys::kCurrentExam, 0);
  RegisterGameScenes(world.sceneManager());
  world.sceneManager().LoadNow(SceneIndex::kFight);
  run.StepSeconds(5);
  int frame = 0;
  for (auto _ : state) {
    if (frame++ % kRebuildEvery == 0) {
      state.PauseTiming();
      LayOut(world);
      run.StepFrame();
      engine::Log::Clear();
      state.ResumeTiming();
    }
    run.StepFrame();
  }
}
BENCHMARK(BM_BusiestFrameOfAnObstacleRun)->Unit(benchmark::kMicrosecond);
}  // namespace
