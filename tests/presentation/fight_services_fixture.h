/*
 * Loads the fight's services into a test world and keeps raw pointers to the ones the tests use.
 * SetUp builds the scene, looks the objects up by name, tag or type, and runs one frame before the
 * test body starts. The helpers count or pick effect objects, either template copies in the scene
 * or entries of a pool.
 */
#pragma once
// The fight's service objects as the fight scene builds them, with a fighter and a bag stand-in.
#include <string>

#include "common/scene_names.h"
#include "common/tags.h"
#include "fighter/player.h"
#include "opponent/bag.h"
#include "presentation/camera_shake.h"
#include "presentation/freeze_frame_manager.h"
#include "presentation/fx_manager.h"
#include "presentation/move_cam.h"
#include "presentation/object_pooler.h"
#include "scenes/fight/fight_parts.h"
#include "services_fixture.h"

struct FightServicesTest : ServicesTest {
  FXManager* fx = nullptr;
  FreezeFrameManager* freezer = nullptr;
  ObjectPooler* pools = nullptr;
  MoveCam* rig = nullptr;
  CameraShake* shaker = nullptr;
  Player* player = nullptr;
  engine::Object* camera = nullptr;

  // The base set-up comes first, because Load and the lookups need its world. The lookups are not
  // checked for null, so a renamed object or a missing tag in the builder crashes here, before any
  // test body runs.
  void SetUp() override {
    ServicesTest::SetUp();
    Load([](engine::Scene& s) {
      BuildFightServices(s);
      auto& fighter = s.CreateObject(std::string(SceneName::kPlayerPrime));
      fighter.tag = std::string(ObjectTag::kPlayer);
      fighter.AddComponent<Player>();
      auto& bag = s.CreateObject("Bag_");
      bag.tag = std::string(ObjectTag::kBag);
      bag.AddComponent<Bag>();
    });
    // The effects and freeze services are two components of the same object, so one lookup serves
    // both.
    engine::Object* fxObject = world.Find(SceneName::kFXManager);
    fx = fxObject->GetComponent<FXManager>();
    freezer = fxObject->GetComponent<FreezeFrameManager>();
    pools = world.FindObjectOfType<ObjectPooler>();
    rig = world.FindWithTag(ObjectTag::kCameraDolly)->GetComponent<MoveCam>();
    shaker = CameraShake::GetInstance();
    player = world.FindWithTag(ObjectTag::kPlayer)->GetComponent<Player>();
    camera = world.Find(SceneName::kMainCamera);
    run.StepFrame();
  }

  // Switches off growth for all the pools at once, which keeps them at the size they already have.
  void StopGrowth() {
    pools->willGrow = pools->willGrow2 = pools->willGrow3 = pools->willGrowStones = pools->willGrow4 = false;
  }

  // Live copies of a template (named "<template>(Clone)").
  int Copies(const std::string& templateName) const {
    int n = 0;
    for (const auto& o : scene->objects())
      n += (o->name == templateName + "(Clone)" && !o->destroyPending()) ? 1 : 0;
    return n;
  }
  // Takes the last match in the scene's object order, or null if there is no live copy.
  engine::Object* LastCopy(const std::string& templateName) const {
    engine::Object* last = nullptr;
    for (const auto& o : scene->objects()) {
      if (o->name == templateName + "(Clone)" && !o->destroyPending()) last = o.get();
    }
    return last;
  }
  // Counts pool entries that are switched on. Empty references are skipped, since a pooled object
  // may have been destroyed.
  static int Shown(const std::vector<engine::Ref<engine::Object>>& pool) {
    int n = 0;
    for (const auto& o : pool) n += (o && o->activeSelf()) ? 1 : 0;
    return n;
  }
  // Gives the first active entry, so it identifies an effect clearly only while one is showing. It
  // returns null when none is, and callers that use the result directly rely on one being there.
  static engine::Object* ShownOne(const std::vector<engine::Ref<engine::Object>>& pool) {
    for (const auto& o : pool) {
      if (o && o->activeSelf()) return o.get();
    }
    return nullptr;
  }
  static engine::Vec3 At(const engine::Ref<engine::Object>& o) { return o->transform().position(); }
};
