// A fight frame with the mask and the dark outfit worn, against the same frame with the three
// re-skins switched off: their difference is what the costumes cost each frame.
#include <benchmark/benchmark.h>

#include "common/save_keys.h"
#include "common/scene_index.h"
#include "common/scene_names.h"
#include "engine/backend/headless/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/platform/scene_manager.h"
#include "engine/store/prefs.h"
#include "presentation/costume_base_script.h"
#include "presentation/costume_belt_script.h"
#include "presentation/costume_script.h"
#include "scenes/scene_list.h"

namespace {

constexpr double kIntro = 6;  // s: the intro is over and the fight runs

void BM_FightFrameInCostume(benchmark::State& state) {
  const bool worn = state.range(0) != 0;
  engine::Log::SetEcho(false);
  engine::WorldOptions options;
  options.seed = 7;
  engine::World world(options);
  engine::HeadlessRunner run{world};
  world.prefs().SetInt(SaveKeys::kCurrentExam, 0);
  world.prefs().SetString(SaveKeys::kHeadFolderName, "mask");
  world.prefs().SetString(SaveKeys::kAttireFolderName, "darkColorSwap");
  RegisterGameScenes(world.sceneManager());
  world.sceneManager().LoadNow(SceneIndex::kFight);
  if (!worn) {
    world.Find(SceneName::kPlayerHead)->GetComponent<CostumeScript>()->SetEnabled(false);
    world.Find(SceneName::kPlayerSprite)->GetComponent<CostumeBaseScript>()->SetEnabled(false);
    world.Find(SceneName::kPlayerBelt)->GetComponent<CostumeBeltScript>()->SetEnabled(false);
  }
  run.StepSeconds(kIntro);
  for (auto _ : state) {
    run.StepFrame();
    engine::Log::Clear();
  }
}
BENCHMARK(BM_FightFrameInCostume)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
