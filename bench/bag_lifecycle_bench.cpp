// Cost of a frame of the real fight scene late in a long endless fight: after 50 wall breaks and
// 50 knock-outs, timed over a knock-out, its respawn in the next skin and the health bar's climb.
// And the live objects after 10 and after 50 cycles, which must not grow with the breaks: every
// background two slots behind, every broken wall and every spent drop is gone again.
//
// The bag's machine is parked (as the opponent tests park it), so the cycles are the same every
// run: a twist knock-down through the wall, then a knock-out, with the bar, skins and stage real.
#include <string>
#include <string_view>

#include <benchmark/benchmark.h>

#include "bench/frame_stats.h"
#include "common/save_keys.h"
#include "common/scene_index.h"
#include "common/tags.h"
#include "engine/backend/headless/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/platform/scene_manager.h"
#include "engine/store/prefs.h"
#include "fight/tutorial_state.h"
#include "opponent/bag.h"
#include "opponent/state_pattern_enemy.h"
#include "scenes/scene_list.h"

namespace {

constexpr double kIntroSeconds = 5;
constexpr double kAfterBreak = 2.5;      // the carry, the glide, the dash and the drop
constexpr double kAfterKnockOut = 5;     // down 3.6 s, then the climb
constexpr int kCycles = 50;
constexpr int kEarlyCount = 10;
constexpr int kMeasuredFrames = 600;     // a knock-out, its respawn and the climb
constexpr std::string_view kStickPickup = "StickPickup(Clone)";
constexpr std::string_view kDrop = "Drop(Clone)";
constexpr double kObjectsPerItem = 3;  // the root, the picture and its shadow

struct LongFight {
  engine::World world;
  engine::HeadlessRunner run{world};
  Bag* bag = nullptr;

  LongFight() {
    engine::Log::SetEcho(false);
    world.prefs().SetInt(SaveKeys::kCurrentExam, 0);
    RegisterGameScenes(world.sceneManager());
    world.sceneManager().LoadNow(SceneIndex::kFight);
    run.StepSeconds(kIntroSeconds);
    engine::Object* owner = world.FindWithTag(ObjectTag::kBag);
    bag = owner->GetComponent<Bag>();
    auto* enemy = owner->GetComponent<StatePatternEnemy>();
    enemy->currentState = enemy->tutorialState.get();
  }
  void WallBreak() {
    bag->healthTakenAway = bag->wallBreakHealthAmnt;
    bag->HurtTwistKDUnblockable();
  }
  void KnockOut() {
    if (bag->bagKO) return;
    bag->health.CurrentVal(0);
    bag->KOLogic();
  }
  void Cycle() {
    WallBreak();
    run.StepSeconds(kAfterBreak);
    KnockOut();
    run.StepSeconds(kAfterKnockOut);
  }
  double objects() const {
    std::size_t n = 0;
    for (const auto& scene : world.scenes()) n += scene->objects().size();
    return static_cast<double>(n);
  }
  double Named(std::string_view name) const {
    std::size_t n = 0;
    for (const auto& scene : world.scenes()) {
      for (const auto& o : scene->objects()) n += o->name == name ? 1 : 0;
    }
    return static_cast<double>(n);
  }
  // Stick pickups stay until tapped, and nobody taps here; drops live their 20 s, as many as the
  // rolls gave. Both are counted apart, so what the stage moves leave behind shows on its own.
  void Count(benchmark::State& state, const std::string& when) const {
    const double pickups = Named(kStickPickup);
    const double drops = Named(kDrop);
    state.counters["objects_" + when] = objects();
    state.counters["stick_pickups_" + when] = pickups;
    state.counters["drops_" + when] = drops;
    state.counters["objects_but_items_" + when] = objects() - kObjectsPerItem * (pickups + drops);
  }
};

void BM_FrameAfterFiftyBreaksAndKnockOuts(benchmark::State& state) {
  LongFight fight;
  for (int i = 0; i < kEarlyCount; ++i) fight.Cycle();
  fight.Count(state, "after_10");
  state.counters["components_after_10"] = static_cast<double>(fight.world.allComponents().size());
  for (int i = kEarlyCount; i < kCycles; ++i) fight.Cycle();
  fight.Count(state, "after_50");
  state.counters["components_after_50"] = static_cast<double>(fight.world.allComponents().size());
  state.counters["walls"] = fight.bag->currentStageX;
  state.counters["level"] = fight.bag->level;

  fight.KnockOut();
  FrameStats stats;
  for (auto _ : state) stats.Time([&] { fight.run.StepFrame(); });
  stats.Report(state);
}
BENCHMARK(BM_FrameAfterFiftyBreaksAndKnockOuts)->Iterations(kMeasuredFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
