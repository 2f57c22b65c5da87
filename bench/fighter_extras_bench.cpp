// One frame of the seeded endless fight at its busiest for the fighter's extras: the meter and the
// rhythm-break fireballs, the thrown shell and the thrown nunchaku in flight all the time, the
// raised shell draining, and 20 tap targets that every frame's tap reaches (two fingers taking
// turns, so a tap ends on every frame), on the parked bag. The bag's health is topped up every
// frame, so the frames stay on one stage with no wall break or knock-out in between.
//
// Also the live objects: taken once the busy frames have warmed the pools and settled, and again
// 2 s after the timed frames stop; every copy the frames made must be gone by then.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <memory>
#include <string>

#include "bench/frame_stats.h"
#include "common/save_keys.h"
#include "common/scene_index.h"
#include "common/tags.h"
#include "engine/backend/headless/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/scripted_touches.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/platform/scene_manager.h"
#include "engine/render/camera.h"
#include "engine/store/prefs.h"
#include "fight/tutorial_state.h"
#include "fighter/player.h"
#include "fighter/touch_target.h"
#include "opponent/bag.h"
#include "opponent/state_pattern_enemy.h"
#include "presentation/fx_manager.h"
#include "scenes/scene_list.h"

namespace {

constexpr double kIntro = 6;         // s: the intro is over and the controls are on
constexpr int kTargets = 20;
constexpr int kSpawnEvery = 24;      // frames between new copies of each flying thing
constexpr int kTapChunk = 600;       // frames of taps scripted at a time
constexpr double kWarmUp = 3;        // s of busy frames before the baseline
constexpr double kSettle = 2;        // s after the busy frames stop
constexpr int kShellLevel = 3;
const engine::Vec2 kTapAt{800, 900};  // screen pixels, in the punch zone
const engine::Vec3 kHands{-0.4f, 2, 0};
const engine::Vec3 kNunchakuFrom{1.5f, 4.5f, 0};
// The kinds the targets take, in turn: the commands, the parries, and boxes that only take taps.
constexpr int kKinds[] = {TouchTarget::kPunch,     TouchTarget::kKick,      TouchTarget::kParryLeft,
                          TouchTarget::kParryLow,  TouchTarget::kParryRight, TouchTarget::kBoxOnly};

struct BusyFight {
  engine::World world{Options()};
  engine::HeadlessRunner run{world};
  Player* p = nullptr;
  Bag* bag = nullptr;
  FXManager* fx = nullptr;
  std::unique_ptr<engine::ScriptedTouches> touches;
  int frame = 0;

  static engine::WorldOptions Options() {
    engine::WorldOptions options;
    options.seed = 1;
    return options;
  }

  BusyFight() {
    engine::Log::SetEcho(false);
    world.prefs().SetInt(SaveKeys::kCurrentExam, 0);
    world.prefs().SetInt(std::string(SaveKeys::kShieldLevel), kShellLevel);
    world.prefs().SetInt(std::string(SaveKeys::kShieldAmount), 1);
    RegisterGameScenes(world.sceneManager());
    world.sceneManager().LoadNow(SceneIndex::kFight);
    run.StepSeconds(kIntro);
    engine::Object* opponent = world.FindWithTag(ObjectTag::kBag);
    auto* enemy = opponent->GetComponent<StatePatternEnemy>();
    enemy->currentState = enemy->tutorialState.get();
    bag = opponent->GetComponent<Bag>();
    p = world.FindWithTag(ObjectTag::kPlayer)->GetComponent<Player>();
    fx = world.FindObjectOfType<FXManager>();
    PlaceTargets();
  }

  // All under the tap, so each tap reaches every one of them.
  void PlaceTargets() {
    const engine::Camera* camera = engine::Camera::main(world);
    const engine::Vec3 at = camera->ScreenToWorldPoint({kTapAt.x, kTapAt.y, 1});
    for (int i = 0; i < kTargets; ++i) {
      engine::Object& target = world.activeScene()->CreateObject("busyTarget" + std::to_string(i));
      target.transform().SetPosition({at.x, at.y, 0});
      target.AddComponent<engine::BoxCollider2D>().size = {1.2f, 1.2f};
      target.AddComponent<TouchTarget>().TypePlank(kKinds[i % std::size(kKinds)]);
    }
  }

  void Tap() {
    if (!touches || touches->done()) {
      touches = std::make_unique<engine::ScriptedTouches>(world);
      for (int i = 0; i < kTapChunk; ++i) touches->At(i).Tap(kTapAt, i % 2);
    }
    touches->Step(run);
  }

  // One busy frame: keep the shell up and draining, send what has had its time, tap.
  void Busy() {
    bag->health.CurrentVal(bag->health.MaxVal());
    bag->healthTakenAway = 0;
    if (!p->shielded) {
      p->shellAmount = 1;
      p->ShieldUp();
    }
    switch (frame++ % kSpawnEvery) {
      case 0: world.Instantiate(p->fireBall, p->currentPosition + kHands); break;
      case 6: world.Instantiate(p->fireBallRB, p->currentPosition + kHands); break;
      case 12: fx->ThrowObj(kShellLevel); break;
      case 18: world.Instantiate(p->thrownNunchaku, p->currentPosition + kNunchakuFrom); break;
      default: break;
    }
    Tap();
    engine::Log::Clear();
  }

  void Quiet(double seconds) {
    touches.reset();
    run.StepSeconds(seconds);
    engine::Log::Clear();
  }

  std::size_t Objects() const {
    std::size_t n = 0;
    for (const auto& scene : world.scenes()) n += scene->objects().size();
    return n;
  }
};

void BM_FighterExtrasBusyFrame(benchmark::State& state) {
  BusyFight fight;
  for (int i = 0; i < static_cast<int>(kWarmUp * 60); ++i) fight.Busy();
  fight.Quiet(kSettle);
  const std::size_t baseline = fight.Objects();
  FrameStats stats;
  std::size_t busiest = 0;
  for (auto _ : state) {
    stats.Time([&] { fight.Busy(); });
    busiest = std::max(busiest, fight.Objects());
  }
  stats.Report(state);
  fight.Quiet(kSettle);
  const std::size_t after = fight.Objects();
  state.counters["objects_baseline"] = static_cast<double>(baseline);
  state.counters["objects_busiest"] = static_cast<double>(busiest);
  state.counters["objects_2s_after"] = static_cast<double>(after);
  std::printf("fighter extras: %zu live objects at the baseline, %zu at the busiest, %zu 2 s after\n", baseline,
              busiest, after);
  if (after != baseline) state.SkipWithError("the busy frames left objects behind");
}
BENCHMARK(BM_FighterExtrasBusyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
