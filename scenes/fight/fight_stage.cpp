/*
 * Assembles the fight's stage: backgrounds and props, the floor's landing box, the drops and the
 * obstacles. Little of the scenery is created at once; most of it is described as prefabs, a name
 * paired with a build function that fills in a root object when it is run. LevelManager and
 * DropManager receive those prefabs as fields, while the floor box is put straight into the scene.
 * BuildStage runs the steps in order and expects the camera rig to exist already, because the
 * floor box is parented to it.
 */
#include <string>

#include "common/scene_names.h"
#include "common/stage_prop_names.h"
#include "common/tap_target_names.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/resources.h"
#include "engine/render/sprite_renderer.h"
#include "fighter/item_touch.h"
#include "fighter/touch_target.h"
#include "scenes/fight/fight_parts.h"
#include "scenes/fight/obstacle_templates.h"
#include "scenes/fight/services_templates.h"
#include "stage/bottom_fx_check.h"
#include "stage/chicken.h"
#include "stage/drop.h"
#include "stage/drop_manager.h"
#include "stage/drop_pickups.h"
#include "stage/level_manager.h"
#include "stage/mu_ren_zhuang.h"
#include "stage/rocket_phase_manager.h"

namespace {
constexpr const char* kBackgroundFolder = "stage";
constexpr const char* kPropFolder = "stage_props";
constexpr const char* kItemFolder = "drops";
constexpr const char* kDropExtrasFolder = "drops_misc";

// The stage draws behind the fight: backgrounds count their orders down from 50, props above them.
constexpr const char* kStageSortingLayer = "Background";
constexpr int kPropSortingOrder = 60;
constexpr int kItemSortingOrder = 15;  // over the bodies, under the sparks

// The templates' own positions are the spawn points of the drops.
// Right of the defeat point, so every launch to the left lands in view.
constexpr engine::Vec3 kDropRoot{2.8f, -5.4f, 0};
constexpr engine::Vec3 kDropShadowLocal{0, -0.58f, 0};  // on the floor line at y -5.98
constexpr engine::Vec2 kDropBox{0.8f, 0.8f};
constexpr engine::Vec3 kPickupRoot{-0.5f, -4.0f, 0};
constexpr engine::Vec3 kPickupShadowLocal{0, -0.55f, 1};
constexpr engine::Vec2 kPickupBox{1.2f, 1.2f};

// The wooden dummy beside the sparring girls, its nine parts stacked from the base up (local
// units of the dummy, which the sparring girls' scale shrinks with them).
constexpr engine::Vec3 kDummyLocal{2.2f, 0, 0};
// The name serves twice, as the cog's object name and as its picture's name in the props folder,
// so the two have to change together.
struct DummyPart {
  const char* name;
  engine::Vec3 local;
};
// Sized by MuRenZhuang's own count: an extra entry does not compile, but a missing one leaves a
// null name at the end, which AddDummy cannot turn into a string.
constexpr DummyPart kDummyParts[MuRenZhuang::kPartCount] = {
    {"topCog", {0, 2.3f, 0}},     {"headCog", {0, 1.8f, 0}},     {"arm1Cog", {-0.5f, 1.1f, 0}},
    {"arm2Cog", {0.5f, 0.8f, 0}}, {"ropeCog", {0, 0.5f, 0}},     {"spinnerCog", {0, 0.1f, 0}},
    {"leg1Cog", {-0.2f, -0.6f, 0}}, {"leg2Cog", {0.2f, -0.6f, 0}}, {"baseCog", {0, -1.3f, 0}},
};
// Has to match one entry of kDummyParts letter for letter, or no cog gets the leg's animator.
constexpr const char* kDummyLeg = "leg1Cog";

// The floor's landing box, on the foot line and wider than the view, riding with the camera rig.
constexpr engine::Vec3 kFloorFXLocal{0, -4.43f, 0};
constexpr engine::Vec2 kFloorFXSize{16, 0.3f};

// Sets folder, name and order but leaves the sorting layer alone. The renderer is returned so that
// stage props can move themselves to the stage's layer, while the drops stay on the default one.
engine::SpriteRenderer& Picture(engine::Object& object, const char* folder, const std::string& name,
                                int order) {
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = engine::Resources::Find(folder, name);
  renderer.sortingOrder = order;
  return renderer;
}

// The name picks both the prefab's name and its picture. It is captured by value because the build
// function outlives this call; a reference would dangle.
engine::Prefab Prop(const std::string& name) {
  return {name, [name](engine::Object& root) {
            Picture(root, kPropFolder, name, kPropSortingOrder).sortingLayer = kStageSortingLayer;
          }};
}

// A Prop whose build function is wrapped: the picture first, then the Chicken component on the
// same root.
engine::Prefab ChickenProp(const std::string& name) {
  engine::Prefab prop = Prop(name);
  // The capture copies the old build function before the assignment replaces it, so the new one
  // calls the plain picture step and not itself.
  prop.build = [picture = prop.build](engine::Object& root) {
    picture(root);
    root.AddComponent<Chicken>();
  };
  return prop;
}

// Hangs the dummy under the girls' own object, so it moves, scales and goes away with them. The
// cogs are created in table order, which makes the child index of a cog its index in kDummyParts.
void AddDummy(engine::Object& girls) {
  engine::Scene& scene = girls.scene();
  engine::Object& dummy = scene.CreateObject("MuRenZhuang", &girls.transform());
  dummy.transform().SetLocalPosition(kDummyLocal);
  for (const DummyPart& part : kDummyParts) {
    engine::Object& cog = scene.CreateObject(part.name, &dummy.transform());
    cog.transform().SetLocalPosition(part.local);
    // One above the girls' picture: 61 against 60 on the same layer, so the dummy is drawn over
    // them.
    auto& picture = Picture(cog, kPropFolder, part.name, kPropSortingOrder + 1);
    picture.sortingLayer = kStageSortingLayer;
    picture.spriteFolder = kPropFolder;
    // Wrapped in a string so that the characters are compared; two plain char pointers would
    // compare addresses.
    if (std::string(part.name) == kDummyLeg) {
      cog.AddComponent<engine::Animator>().SetController(engine::AnimatorController::Load("anim/mu_ren_zhuang_leg.json"));
    }
    // The cogs start hidden one by one, while the dummy that holds them stays active.
    cog.SetActive(false);
  }
  dummy.AddComponent<MuRenZhuang>();
  dummy.AddComponent<engine::Animator>().SetController(engine::AnimatorController::Load("anim/mu_ren_zhuang.json"));
}

// Wraps Prop as ChickenProp does. The dummy is added inside the build function, so each copy of
// the girls gets a dummy of its own.
engine::Prefab SparringGirls() {
  engine::Prefab prop = Prop("sparringGirlsGO");
  prop.build = [picture = prop.build](engine::Object& root) {
    picture(root);
    AddDummy(root);
  };
  return prop;
}

// The renderer gets its layer but no sprite or order; the background pictures reach LevelManager
// separately, through its sprites list.
engine::Prefab LevelTemplate() {
  return {"Level", [](engine::Object& root) {
            root.AddComponent<engine::SpriteRenderer>().sortingLayer = kStageSortingLayer;
          }};
}

// The root only marks the spawn point. Body and shadow are siblings under it, so whatever moves
// the body alone leaves the shadow on the floor line.
engine::Prefab DropTemplate(engine::Resources::SpriteList itemSprites) {
  return {"Drop", [itemSprites](engine::Object& root) {
            root.transform().SetLocalPosition(kDropRoot);
            auto& body = root.scene().CreateObject(std::string(TapTargetName::kDropItem), &root.transform());
            auto& drop = body.AddComponent<Drop>();
            drop.allSprites = itemSprites;
            body.AddComponent<engine::BoxCollider2D>().size = kDropBox;
            body.AddComponent<ItemTouch>();
            body.AddComponent<engine::Animator>().SetController(engine::AnimatorController::Load("anim/drop_item.json"));
            // A starting picture only; the drop holds the whole folder in allSprites. The folder
            // needs a picture of this name.
            Picture(body, kItemFolder, "item0", kItemSortingOrder);
            auto& shadow = root.scene().CreateObject("Shadow", &root.transform());
            shadow.transform().SetLocalPosition(kDropShadowLocal);
            // Order 14 against the item's 15, so the shadow stays beneath it.
            Picture(shadow, kDropExtrasFolder, "dropShadow", kItemSortingOrder - 1);
          }};
}

// The stick lies under its tap target, so a tap on it finds the pickup as the target's first child.
engine::Prefab PickupTemplate() {
  return {std::string(TapTargetName::kStickPrime), [](engine::Object& root) {
            root.transform().SetLocalPosition(kPickupRoot);
            // The tap target holds the pickup as its first child, which a tap on it takes.
            auto& target = root.scene().CreateObject(std::string(TapTargetName::kStickTarget), &root.transform());
            target.AddComponent<TouchTarget>();
            target.AddComponent<engine::BoxCollider2D>().size = kPickupBox;
            auto& stick = root.scene().CreateObject(std::string(TapTargetName::kStickPickup), &target.transform());
            stick.AddComponent<DropPickups>();
            Picture(stick, kDropExtrasFolder, "stickPickup", kItemSortingOrder);
            // Hung on the root and not on the tap target, whose only child here is the stick.
            auto& shadow = root.scene().CreateObject("Shadow", &root.transform());
            shadow.transform().SetLocalPosition(kPickupShadowLocal);
            Picture(shadow, kDropExtrasFolder, "dropShadow", kItemSortingOrder - 1);
          }};
}


// The floor answers the landing boxes of the bag and the fighter; without the rig it has no place.
void BuildFloorFX(engine::Scene& scene) {
  engine::Object* rig = scene.Find(SceneName::kCameraDolly);
  if (rig == nullptr) {
    // A missing rig is not fatal: the floor box is left out and BuildStage carries on with the
    // drops and obstacles.
    engine::Log::Info("BuildStage: no camera rig; the floor throws no smoke");
    return;
  }
  engine::Object& floor = scene.CreateObject(std::string(StagePropName::kFloorFX), &rig->transform());
  floor.transform().SetLocalPosition(kFloorFXLocal);
  auto& box = floor.AddComponent<engine::BoxCollider2D>();
  box.isTrigger = true;
  box.size = kFloorFXSize;
  floor.AddComponent<BottomFXCheck>().smokePrefab = ServicesTemplates::GroundSmoke();
}

// The item pictures are loaded once here and carried inside the drop's build function, so building
// a drop does not load the folder again.
void BuildDrops(engine::Scene& scene) {
  auto& drops = scene.CreateObject(std::string(SceneName::kDropManager)).AddComponent<DropManager>();
  drops.dropPrefab = DropTemplate(engine::Resources::LoadAll(kItemFolder));
  drops.dropPickupPrefab = PickupTemplate();
}
}  // namespace

// Creates just the object that carries LevelManager; the level and the props are handed over as
// prefabs. Each name given to Prop has to exist as a picture in the props folder.
engine::Object& BuildStageBackgrounds(engine::Scene& scene) {
  engine::Object& stages = scene.CreateObject(std::string(SceneName::kStages));
  auto& levels = stages.AddComponent<LevelManager>();
  levels.levelPrefab = LevelTemplate();
  levels.sprites = engine::Resources::LoadAll(kBackgroundFolder);
  levels.Chickens1 = ChickenProp("Chickens1");
  levels.chickenBG = ChickenProp("chickenBG");
  levels.chickenFG = ChickenProp("chickenFG");
  levels.grassGO = Prop("grassGO");
  levels.sakuraGO = Prop("sakuraGO");
  levels.bambooFGGO = Prop("bambooFGGO");
  levels.waterStreamGO = Prop("waterStreamGO");
  levels.redPandaGO = Prop("redPandaGO");
  levels.pandaGO = Prop("pandaGO");
  levels.fireFliesGO = Prop("fireFliesGO");
  levels.turtleGO = Prop("turtleGO");
  levels.drawingGuyGO = Prop("drawingGuyGO");
  levels.sleepingDogGO = Prop("sleepingDogGO");
  levels.sparringGirlsGO = SparringGirls();
  levels.portraitGO = Prop("portraitGO");
  return stages;
}

// Call it after the camera rig is built, since BuildFloorFX looks the rig up by name.
void BuildStage(engine::Scene& scene) {
  // The broken walls' parent.
  scene.CreateObject(std::string(StagePropName::kWall));
  BuildStageBackgrounds(scene);
  BuildFloorFX(scene);
  BuildDrops(scene);
  // The argument is evaluated first, so the manager object already carries its RocketPhaseManager
  // when BuildObstacles starts.
  BuildObstacles(scene, scene.CreateObject(std::string(SceneName::kBarrelManager)).AddComponent<RocketPhaseManager>());
}
