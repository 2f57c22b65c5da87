#pragma once
// A headless world with one small scene built by the test, stepped at 1/60 s.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/scene_index.h"
#include "engine/backend/headless/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/world.h"
#include "engine/time/time.h"

struct ServicesTest : ::testing::Test {
  engine::World world{engine::WorldOptions{}.WithCallRecords()};
  engine::HeadlessRunner run{world};
  engine::Scene* scene = nullptr;

  void SetUp() override { engine::Log::Clear(); }

  void Load(const std::function<void(engine::Scene&)>& build) {
    scene = &world.LoadSceneNow(SceneIndex::kFight, "fight", build);
  }
  engine::Time& clock() { return world.time(); }

  // A template with nothing but an optional component setup.
  static engine::Prefab Template(const std::string& name, std::function<void(engine::Object&)> build = {}) {
    return {name, [build](engine::Object& root) {
              if (build) build(root);
            }};
  }
};
