// Cost of a fight frame while the fighter charges: the high zone held, a finger resting in it so
// the low zone is released every frame, and the low ball draining with a fade started each frame;
// beside the same fight left alone. The charging run also reports the fighter's live routines: the
// most in the first second, the most since (the bag's blows start hurt sequences of their own) and
// the count at the last frame; "routinesGrowth" above 0 means sequences pile up frame on frame.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/fight_world.h"
#include "common/save_keys.h"
#include "common/scene_index.h"
#include "common/tags.h"
#include "engine/backend/headless/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/scene_manager.h"
#include "engine/store/prefs.h"
#include "engine/time/routine.h"
#include "engine/ui/image.h"
#include "fighter/player.h"
#include "scenes/scene_list.h"

namespace {

constexpr int kFramesPerRound = 600;  // 10 s of frames, then the low ball is full again
constexpr int kSettleFrames = 60;     // the first second, while the charge's own sequences start

void BM_FightFrameIdle(benchmark::State& state) {
  Fight fight;
  for (auto _ : state) fight.run.StepFrame();
}
BENCHMARK(BM_FightFrameIdle);

void BM_FightFrameChargingWithADrainingBall(benchmark::State& state) {
  Fight fight;
  Player& p = *fight.player;
  engine::RoutineScheduler& routines = fight.world.routines();
  int frame = 0;
  int mostInFirstSecond = 0;
  int mostSince = 0;
  int live = 0;
  for (auto _ : state) {
    if (frame++ % kFramesPerRound == 0 && p.ChargeHeavyBall) p.ChargeHeavyBall->SetFillAmount(0.99f);
    p.chargingHeavy2 = true;
    p.HeavyBtnReleased();
    fight.run.StepFrame();
    live = routines.liveCount(p);
    if (frame <= kSettleFrames) mostInFirstSecond = std::max(mostInFirstSecond, live);
    else mostSince = std::max(mostSince, live);
  }
  if (frame <= kSettleFrames) return;  // the short sizing run has not seen the first second out
  state.counters["routinesFirstSecond"] = mostInFirstSecond;
  state.counters["routinesMostSince"] = mostSince;
  state.counters["routinesAtEnd"] = live;
  state.counters["routinesGrowth"] = std::max(live - mostInFirstSecond, 0);
}
BENCHMARK(BM_FightFrameChargingWithADrainingBall);

}  // namespace
