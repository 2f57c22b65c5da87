// One frame of the seeded endless fight with the meter at work: the be-water power-up's automatic
// gain running, be-water activated twice so two drains of the shui bar run at once, and the
// fighter's specials and the super landing on the parked bag in turn.
#include <benchmark/benchmark.h>

#include <string>

#include "common/codes.h"
#include "common/save_keys.h"
#include "common/scene_index.h"
#include "common/tags.h"
#include "engine/backend/headless/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/scene_manager.h"
#include "engine/store/prefs.h"
#include "fight/tutorial_state.h"
#include "fighter/player.h"
#include "opponent/state_pattern_enemy.h"
#include "scenes/scene_list.h"

namespace {

constexpr double kIntro = 6;        // s: the intro is over and the controls are on
constexpr int kMoveEvery = 90;      // frames between the fighter's moves

void BM_SpecialsFrame(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::WorldOptions options;
  options.seed = 1;
  engine::World world(options);
  engine::HeadlessRunner run{world};
  world.prefs().SetInt(SaveKeys::kCurrentExam, 0);
  world.prefs().SetInt(SaveKeys::kCurrentPU1, PowerupId::kBeWater);
  for (std::string_view key : SaveKeys::kSkillUnlockKeys) world.prefs().SetInt(std::string(key), 1);
  RegisterGameScenes(world.sceneManager());
  world.sceneManager().LoadNow(SceneIndex::kFight);
  auto* enemy = world.FindWithTag(ObjectTag::kBag)->GetComponent<StatePatternEnemy>();
  Player* p = world.FindWithTag(ObjectTag::kPlayer)->GetComponent<Player>();
  run.StepSeconds(kIntro);
  enemy->currentState = enemy->tutorialState.get();
  int frame = 0;
  for (auto _ : state) {
    if (!p->beWater) {
      p->exMeter = 200;
      p->YinYang();
      run.StepFrame();
      p->YinYang();
    }
    if (++frame % kMoveEvery == 0) {
      switch ((frame / kMoveEvery) % 3) {
        case 0: p->pressPunch(); break;
        case 1:
          p->ableComboSpecial = true;
          p->SwipeRight();
          break;
        default:
          p->backForward = true;
          p->pressKick();
          break;
      }
    }
    run.StepFrame();
    engine::Log::Clear();
  }
}
BENCHMARK(BM_SpecialsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
