// Cost of a fight frame with the finisher's dial running (and logging every frame, as it does)
// and the fighter jumping in be-water with a jump kick in flight, beside the same fight left alone.
#include <benchmark/benchmark.h>

#include "common/save_keys.h"
#include "common/scene_index.h"
#include "common/tags.h"
#include "engine/backend/headless/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/scene_manager.h"
#include "engine/store/prefs.h"
#include "fighter/active_busass.h"
#include "fighter/player.h"
#include "scenes/scene_list.h"

namespace {

constexpr float kSlowDial = 0.05f;  // 20 s to cross: the dial keeps running through the run

struct Fight {
  engine::World world{Options()};
  engine::HeadlessRunner run{world};
  Player* player = nullptr;

  Fight() {
    engine::Log::SetEcho(false);
    world.prefs().SetInt(SaveKeys::kCurrentExam, 0);
    RegisterGameScenes(world.sceneManager());
    world.sceneManager().LoadNow(SceneIndex::kFight);
    run.StepSeconds(5);  // past the intro, controls on
    player = world.FindWithTag(ObjectTag::kPlayer)->GetComponent<Player>();
  }
  static engine::WorldOptions Options() {
    engine::WorldOptions options;
    options.seed = 1;
    return options;
  }
};

void BM_FightFrameAlone(benchmark::State& state) {
  Fight fight;
  for (auto _ : state) fight.run.StepFrame();
}
BENCHMARK(BM_FightFrameAlone);

void BM_FightFrameDialAndJumpKick(benchmark::State& state) {
  Fight fight;
  Player& p = *fight.player;
  ActiveBusass& slider = *p.activeBA;
  p.beWater = true;
  for (auto _ : state) {
    if (!slider.startTimer) {
      slider.dialMoveSpeed = kSlowDial;
      slider.ActivateSlider("BULLEHPA");
    }
    if (!p.jumping) {
      p.ableToJump = true;
      p.Jump2();
    }
    if (p.jumpingPunchWindow && !p.doingJK) p.pressPunch();
    fight.run.StepFrame();
  }
}
BENCHMARK(BM_FightFrameDialAndJumpKick);

}  // namespace
