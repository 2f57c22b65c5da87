#include <string>

#include "common/scene_names.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/resources.h"
#include "engine/render/sprite_renderer.h"
#include "fighter/touch_target.h"
#include "scenes/fight/fight_parts.h"
#include "scenes/fight/obstacle_templates.h"
#include "stage/drop.h"
#include "stage/drop_manager.h"
#include "stage/drop_pickups.h"
#include "stage/level_manager.h"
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
constexpr engine::Vec2 kPickupTapBox{1.2f, 1.2f};

engine::SpriteRenderer& Picture(engine::Object& object, const char* folder, const std::string& name,
                                int order) {
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = engine::Resources::Find(folder, name);
  renderer.sortingOrder = order;
  return renderer;
}

engine::Prefab Prop(const std::string& name) {
  return {name, [name](engine::Object& root) {
            Picture(root, kPropFolder, name, kPropSortingOrder).sortingLayer = kStageSortingLayer;
          }};
}

engine::Prefab LevelTemplate() {
  return {"Level", [](engine::Object& root) {
            root.AddComponent<engine::SpriteRenderer>().sortingLayer = kStageSortingLayer;
          }};
}

engine::Prefab DropTemplate(engine::Resources::SpriteList itemSprites) {
  return {"Drop", [itemSprites](engine::Object& root) {
            root.transform().SetLocalPosition(kDropRoot);
            auto& body = root.scene().CreateObject("dropItem", &root.transform());
            auto& drop = body.AddComponent<Drop>();
            drop.allSprites = itemSprites;
            body.AddComponent<engine::BoxCollider2D>().size = kDropBox;
            body.AddComponent<engine::Animator>().SetController(engine::AnimatorController::Load("anim/drop_item.json"));
            Picture(body, kItemFolder, "item0", kItemSortingOrder);
            auto& shadow = root.scene().CreateObject("Shadow", &root.transform());
            shadow.transform().SetLocalPosition(kDropShadowLocal);
            Picture(shadow, kDropExtrasFolder, "dropShadow", kItemSortingOrder - 1);
          }};
}

// The stick lies under its tap target, so a tap on it finds the pickup as the target's first child.
engine::Prefab PickupTemplate() {
  return {"StickPrime", [](engine::Object& root) {
            root.transform().SetLocalPosition(kPickupRoot);
            auto& target = root.scene().CreateObject("StickTarget", &root.transform());
            target.AddComponent<TouchTarget>();
            target.AddComponent<engine::BoxCollider2D>().size = kPickupTapBox;
            auto& stick = root.scene().CreateObject("stickPickup", &target.transform());
            stick.AddComponent<DropPickups>();
            Picture(stick, kDropExtrasFolder, "stickPickup", kItemSortingOrder);
            auto& shadow = root.scene().CreateObject("Shadow", &root.transform());
            shadow.transform().SetLocalPosition(kPickupShadowLocal);
            Picture(shadow, kDropExtrasFolder, "dropShadow", kItemSortingOrder - 1);
          }};
}

void BuildStages(engine::Scene& scene) {
  auto& levels = scene.CreateObject(std::string(SceneName::kStages)).AddComponent<LevelManager>();
  levels.levelPrefab = LevelTemplate();
  levels.sprites = engine::Resources::LoadAll(kBackgroundFolder);
  levels.Chickens1 = Prop("Chickens1");
  levels.chickenBG = Prop("chickenBG");
  levels.chickenFG = Prop("chickenFG");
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
  levels.sparringGirlsGO = Prop("sparringGirlsGO");
  levels.portraitGO = Prop("portraitGO");
}

void BuildDrops(engine::Scene& scene) {
  auto& drops = scene.CreateObject(std::string(SceneName::kDropManager)).AddComponent<DropManager>();
  drops.dropPrefab = DropTemplate(engine::Resources::LoadAll(kItemFolder));
  drops.dropPickupPrefab = PickupTemplate();
}
}  // namespace

void BuildStage(engine::Scene& scene) {
  BuildStages(scene);
  BuildDrops(scene);
  BuildObstacles(scene, scene.CreateObject(std::string(SceneName::kBarrelManager)).AddComponent<RocketPhaseManager>());
}
