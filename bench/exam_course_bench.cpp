// Cost of a frame of the belt-exam-8 course in the real fight scene, at its two densest stretches
// (the opening rain with its tree, and the closing walls), and the most obstacle objects alive at
// once over the whole course.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

#include "common/save_keys.h"
#include "common/scene_index.h"
#include "common/scene_names.h"
#include "engine/backend/headless/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/platform/random.h"
#include "engine/platform/scene_manager.h"
#include "engine/store/prefs.h"
#include "scenes/scene_list.h"
#include "stage/rocket_phase_manager.h"

namespace {
constexpr int kExamEightCourse = 2;
constexpr int kFramesPerSecond = 60;

// The course's obstacles and drops: every copy the director or the drop manager makes.
std::size_t LiveCopies(engine::World& world) {
  std::size_t n = 0;
  for (const auto& o : world.activeScene()->objects()) {
    if (!o->destroyPending() && o->name.ends_with("(Clone)")) ++n;
  }
  return n;
}

void StartCourse(engine::World& world, engine::HeadlessRunner& run) {
  world.random().InitState(8);
  world.prefs().SetInt(SaveKeys::kCurrentExam, 8);
  world.sceneManager().LoadNow(SceneIndex::kFight);
  run.StepFrame();
  world.Find(SceneName::kBarrelManager)->GetComponent<RocketPhaseManager>()->SpawnExam(kExamEightCourse);
}

// Steps the course from `fromS` to `toS` (s after SpawnExam) and times only that stretch.
void BM_ExamEightCourseStretch(benchmark::State& state) {
  engine::Log::SetEcho(false);
  const auto from = state.range(0) * kFramesPerSecond, to = state.range(1) * kFramesPerSecond;
  engine::World world;
  engine::HeadlessRunner run{world};
  RegisterGameScenes(world.sceneManager());
  std::size_t peak = 0;
  for (auto _ : state) {
    state.PauseTiming();
    StartCourse(world, run);
    run.StepFrames(from);
    engine::Log::Clear();
    state.ResumeTiming();
    for (std::int64_t f = from; f < to; ++f) {
      run.StepFrame();
      state.PauseTiming();
      peak = std::max(peak, LiveCopies(world));
      state.ResumeTiming();
    }
  }
  state.counters["frame"] = benchmark::Counter(static_cast<double>(to - from),
                                               benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["peak_copies"] = static_cast<double>(peak);
}
// The opening rain and tree (1..13 s), the walls (57..80 s), and the whole course.
BENCHMARK(BM_ExamEightCourseStretch)->Args({1, 13})->Args({57, 80})->Args({0, 81})->Unit(benchmark::kMillisecond)->Iterations(3);
}  // namespace
