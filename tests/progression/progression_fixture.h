#pragma once
// A world with the game's real scene list, an in-memory store and 1/60 s frames, which notes
// every scene it passes through.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "engine/backend/headless/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/scene_manager.h"
#include "engine/store/prefs.h"
#include "scenes/scene_list.h"

struct ProgressionTest : ::testing::Test {
  engine::World world{engine::WorldOptions{}.WithCallRecords()};
  engine::HeadlessRunner run{world};
  std::vector<int> visited;

  void SetUp() override {
    engine::Log::Clear();
    RegisterGameScenes(world.sceneManager());
  }

  engine::Prefs& prefs() { return world.prefs(); }
  int activeScene() { return world.sceneManager().activeSceneIndex(); }

  void Open(int scene) {
    world.sceneManager().LoadNow(scene);
    Note();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      run.StepFrame();
      Note();
    }
  }
  void Seconds(double s) { Frames(static_cast<int>(s / engine::HeadlessRunner::kFrame + 0.5)); }
  // Steps until the scene is active; false after `limit` seconds.
  bool RunUntilScene(int scene, double limit = 5) {
    for (int i = 0; i < static_cast<int>(limit / engine::HeadlessRunner::kFrame) && activeScene() != scene; ++i) {
      Frames(1);
    }
    return activeScene() == scene;
  }

  template <class T>
  T* Get(std::string_view objectName) const {
    engine::Object* o = world.Find(objectName);
    return o ? o->GetComponent<T>() : nullptr;
  }

 private:
  void Note() {
    const int scene = activeScene();
    if (visited.empty() || visited.back() != scene) visited.push_back(scene);
  }
};
