// One frame of the seeded duel: the real fight scene with the opponent's machine attacking at its
// fast pace, its strikes resolving on the fighter's boxes.
#include <benchmark/benchmark.h>

#include "common/save_keys.h"
#include "common/scene_index.h"
#include "common/tags.h"
#include "engine/backend/headless/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/scene_manager.h"
#include "engine/store/prefs.h"
#include "opponent/state_pattern_enemy.h"
#include "scenes/scene_list.h"

namespace {

constexpr int kFastPace = 3;
constexpr double kIntro = 6;  // s: the intro is over and the duel runs

void BM_DuelFrame(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::WorldOptions options;
  options.seed = 7;
  engine::World world(options);
  engine::HeadlessRunner run{world};
  world.prefs().SetInt(SaveKeys::kCurrentExam, 0);
  RegisterGameScenes(world.sceneManager());
  world.sceneManager().LoadNow(SceneIndex::kFight);
  world.FindWithTag(ObjectTag::kBag)->GetComponent<StatePatternEnemy>()->cpuDifficulty = kFastPace;
  run.StepSeconds(kIntro);
  for (auto _ : state) {
    run.StepFrame();
    engine::Log::Clear();
  }
}
BENCHMARK(BM_DuelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
