// Cost of a fight frame with the finisher's dial running (and logging every frame, as it does)
// and the fighter jumping in be-water with a jump kick in flight (fighter_bench's idle fight is the
// frame to set it beside).
#include <benchmark/benchmark.h>

#include "bench/fight_world.h"
#include "fighter/active_busass.h"
#include "fighter/player.h"

namespace {

constexpr float kSlowDial = 0.05f;  // 20 s to cross: the dial keeps running through the run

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
