#pragma once
// The seeded endless fight scene, stepped past the intro with the controls on: what the fight
// benchmarks measure their frames on.
#include "common/save_keys.h"
#include "common/scene_index.h"
#include "common/tags.h"
#include "engine/backend/headless/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/scene_manager.h"
#include "engine/store/prefs.h"
#include "fighter/player.h"
#include "scenes/scene_list.h"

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
