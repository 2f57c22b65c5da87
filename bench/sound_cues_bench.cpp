// Cost of a fight frame in which every fight sound cue plays: the sources are made once at the
// fight's start, so a play must stay a small, allocation-free step.
#include <benchmark/benchmark.h>

#include "common/save_keys.h"
#include "common/scene_index.h"
#include "common/scene_names.h"
#include "engine/backend/headless/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/scene_manager.h"
#include "engine/store/prefs.h"
#include "presentation/audio_manager.h"
#include "scenes/scene_list.h"

namespace {

void PlayEveryCue(AudioManager& a) {
  a.PlayBlockSound();
  a.PlayJabSound();
  a.PlayHitSound1();
  a.PlayHitSound2();
  a.PlayHitSound3();
  a.PlayStoneHurt();
  a.PlayStoneBroken();
  a.PlayParrySound();
  a.PlayStunSound();
  a.PlayClashClipSound();
  a.PlayItemClickSound();
  a.PlayFillExpSound();
  a.PlayCompletedTaskSound();
  a.PlayCompletedExamSound();
  a.PlaySwingNunchakuSound();
  a.PlayFireballSound();
  a.PlayFloorSound();
  a.PlayFloorPlayerSound();
  a.PlayChairBreak();
  a.PlayIceBreak();
  a.PlayGlassBreak();
  a.PlayTreeBreak();
  a.PlayEatSound();
  a.PlayMoneySound();
}

void BM_FightFrameWithEveryCue(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::World world;
  engine::HeadlessRunner run{world};
  RegisterGameScenes(world.sceneManager());
  world.prefs().SetInt(SaveKeys::kCurrentExam, 0);
  world.sceneManager().LoadNow(SceneIndex::kFight);
  run.StepSeconds(5);
  auto* audio = world.Find(SceneName::kAudioManager)->GetComponent<AudioManager>();
  for (auto _ : state) {
    PlayEveryCue(*audio);
    run.StepFrame();
  }
}
BENCHMARK(BM_FightFrameWithEveryCue)->Unit(benchmark::kMicrosecond);

}  // namespace
