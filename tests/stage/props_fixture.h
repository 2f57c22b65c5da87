/*
 * Builds a headless fight scene holding the services that props and impacts talk to, and gives
 * tests handles on them. Load runs the scene builder, with the test's own additions last, then
 * looks the services up by name and fills the pointers. They are null until Load has run, and a
 * further Load fills them again for the new scene. Tests then step frames through run and read the
 * results from live copies, recorded call lists and the log.
 */
#pragma once
// A small stage scene for the props and impacts: the fight's background builder with its real
// templates, the tween, shake and sound services, and the broken walls' parent. A test adds its
// own objects through `extra`, before the scene's creation hooks run.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/scene_index.h"
#include "common/scene_names.h"
#include "common/sound_names.h"
#include "common/stage_prop_names.h"
#include "engine/backend/headless/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "presentation/audio_manager.h"
#include "presentation/camera_shake.h"
#include "presentation/move_object.h"
#include "scenes/fight/fight_parts.h"
#include "stage/level_manager.h"

struct PropsTest : ::testing::Test {
  static constexpr double kFrame = 1.0 / 60;

  engine::World world{engine::WorldOptions{}.WithCallRecords()};
  engine::HeadlessRunner run{world};
  engine::Scene* scene = nullptr;
  LevelManager* levels = nullptr;
  MoveObject* mover = nullptr;
  CameraShake* shake = nullptr;
  AudioManager* audio = nullptr;

  // The log is static and outlives a test, so old lines are dropped here; otherwise Logged could
  // match a message from an earlier test.
  void SetUp() override { engine::Log::Clear(); }

  void Load(const std::function<void(engine::Scene&)>& extra = {}) {
    scene = &world.LoadSceneNow(SceneIndex::kFight, "props", [&extra](engine::Scene& s) {
      s.CreateObject(std::string(SceneName::kServices)).AddComponent<MoveObject>();
      s.CreateObject(std::string(SceneName::kMainCamera));
      s.CreateObject(std::string(SceneName::kCameraShake)).AddComponent<CameraShake>();
      s.CreateObject(std::string(SceneName::kAudioManager)).AddComponent<AudioManager>().SetClips(SoundName::kFight);
      s.CreateObject(std::string(StagePropName::kWall));
      BuildStageBackgrounds(s);
      // An empty function is the default argument, and calling it would throw, hence the check.
      if (extra) extra(s);
    });
    levels = world.Find(SceneName::kStages)->GetComponent<LevelManager>();
    mover = world.Find(SceneName::kServices)->GetComponent<MoveObject>();
    shake = world.Find(SceneName::kCameraShake)->GetComponent<CameraShake>();
    audio = world.Find(SceneName::kAudioManager)->GetComponent<AudioManager>();
  }

  // Live copies of a template, in creation order.
  std::vector<engine::Object*> Copies(const std::string& templateName) const {
    std::vector<engine::Object*> out;
    for (const auto& o : scene->objects()) {
      // A destroyed object can still be listed while its removal is pending, so it is left out of
      // the copies.
      if (o->name == templateName + "(Clone)" && !o->destroyPending()) out.push_back(o.get());
    }
    return out;
  }

  static long Count(const std::vector<std::string>& calls, const std::string& entry) {
    long n = 0;
    for (const std::string& c : calls) n += c == entry ? 1 : 0;
    return n;
  }

  static bool Logged(const std::string& part) {
    for (const engine::Log::Line& line : engine::Log::Lines()) {
      if (line.text.find(part) != std::string::npos) return true;
    }
    return false;
  }
};
