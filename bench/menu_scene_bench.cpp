// The menu scene is the game's largest UI tree: the time its load takes is the pause a player
// waits through on every return from a fight.
#include <benchmark/benchmark.h>

#include "common/scene_index.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "scenes/scene_list.h"

namespace {

void BM_MenuSceneLoad(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::World world;
  for (auto _ : state) world.LoadSceneNow(SceneIndex::kMenu, "Menu", BuildMenuScene);
}
BENCHMARK(BM_MenuSceneLoad);

}  // namespace
