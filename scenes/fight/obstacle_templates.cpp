/*
 * Sets up the obstacle run: two start markers and a floor box placed under the camera rig, then a
 * set of prefabs stored on the RocketPhaseManager. A prefab here is a name plus a builder function
 * that dresses an empty root object, so an obstacle's parts come into being when its builder runs,
 * not when BuildObstacles stores it. The builders share small helpers for pictures, boxes,
 * children and tap targets, and differ mainly in the component that drives the root. The rig is
 * looked up by name, so it has to be in the scene first.
 */
#include "scenes/fight/obstacle_templates.h"

#include <memory>
#include <string>
#include <tuple>

#include "common/obstacle_names.h"
#include "common/scene_names.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/resources.h"
#include "engine/render/sprite_renderer.h"
#include "fighter/touch_target.h"
#include "presentation/destroyer.h"
#include "stage/barrel.h"
#include "stage/crate.h"
#include "stage/crate_collider.h"
#include "stage/dropping_obj.h"
#include "stage/falling_tree.h"
#include "stage/rocket_phase_manager.h"

namespace {
constexpr const char* kFolder = "obstacles";
constexpr int kSortingOrder = 12;  // over the bodies, under the sparks

// Rig-local points; the rig stands at the stage slot's origin.
constexpr engine::Vec3 kStartMarker{8, -3.62f, 0};       // just right of the zoomed-out view, ground lane
constexpr engine::Vec3 kHighStartMarker{-1.7f, 12, 0};   // drop columns at x -2.5, 1.5, 4.5, above the view
constexpr engine::Vec3 kFloorCheck{0, -4.62f, 0};        // top edge on the floor line
constexpr engine::Vec2 kFloorCheckSize{20, 0.4f};

constexpr engine::Vec2 kLaneBox{1.6f, 1.6f};
constexpr engine::Vec2 kFallingBox{1.2f, 1.2f};
constexpr float kLaneLifetime = 8, kFallingLifetime = 6, kTreeLifetime = 5;  // s, past every flight
constexpr engine::Vec3 kBarLocal{0, 1.2f, 0};
constexpr engine::Vec3 kBarScale{0.1f, 0.05f, 1};  // the bar sprite is 10 x 4: a 1.0 x 0.2 bar

// The tree's box stages (root-local): upright, leaning into reach, down across the head.
constexpr engine::Vec2 kTrunkOffset{0, 0.58f}, kTrunkSize{1, 10};
// Measured from the root, the reach box spans x -3 to -1 and y -2.4 to 2.6, and the head box x
// -6.5 to -2.5 and y 0.2 to 2, so the stages move left and get lower as the tree comes down.
constexpr engine::Vec2 kReachOffset{-2, 0.1f}, kReachSize{2, 5};
constexpr engine::Vec2 kHeadOffset{-4.5f, 1.1f}, kHeadSize{4, 1.8f};

// The crate's root stands on the floor line: the floor box is 0.4 high about y -4.62, so its top
// edge is -4.62 + 0.2 = -4.42. Change the two together.
constexpr engine::Vec3 kCratePose{-0.4f, -4.42f, 0};
// The offset is half the height, which puts the bottom of the box at the root's own y and its top
// 6.4 above.
constexpr engine::Vec2 kCrateBoxOffset{0, 3.2f}, kCrateBoxSize{2, 6.4f};

std::shared_ptr<const engine::AnimatorController> Controller(const std::string& asset) {
  return engine::AnimatorController::Load("anim/" + asset + ".json");
}

engine::SpriteRenderer& Picture(engine::Object& object, const std::string& sprite, int order = kSortingOrder) {
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer.spriteFolder = kFolder;
  renderer.sprite = engine::Resources::Find(kFolder, sprite);
  renderer.sortingOrder = order;
  return renderer;
}

engine::BoxCollider2D& Box(engine::Object& object, engine::Vec2 size, engine::Vec2 offset = {}) {
  auto& box = object.AddComponent<engine::BoxCollider2D>();
  box.size = size;
  box.offset = offset;
  return box;
}

engine::Object& Child(engine::Object& parent, const std::string& name) {
  return parent.scene().CreateObject(name, &parent.transform());
}

// The tap area gets an object of its own, so it can differ in size and place from the box that
// does the hitting.
void TapTarget(engine::Object& parent, const std::string& name, engine::Vec2 size, engine::Vec2 offset = {}) {
  engine::Object& target = Child(parent, name);
  target.AddComponent<TouchTarget>();
  Box(target, size, offset);
}

// Children 0..3 of a lane or falling object: tap target, shadow, bar fill, bar underlay.
void ObstacleChildren(engine::Object& root, engine::Vec2 box, const char* shadow) {
  // Creation order gives the child indices listed above, so add any new child after the bars
  // rather than between these.
  TapTarget(root, "TouchTarget", box);
  Picture(Child(root, "Shadow"), shadow, kSortingOrder - 1);
  for (const char* bar : {"barFill", "barUnderlay"}) {
    engine::Object& part = Child(root, bar);
    part.transform().SetLocalPosition(kBarLocal);
    part.transform().SetLocalScale(kBarScale);
    // `bar` is a plain C string, so it is compared through std::string; a bare == would compare
    // pointers. The fill draws at 14, over the underlay at 13 and the body at 12, with the shadow
    // at 11.
    Picture(part, bar, bar == std::string("barFill") ? kSortingOrder + 2 : kSortingOrder + 1);
    // Both bar parts start inactive, so an obstacle shows no bar until something switches them on.
    part.SetActive(false);
  }
}

void Removal(engine::Object& root, float lifetime) { root.AddComponent<Destroyer>().timeToDestroy = lifetime; }

engine::Prefab Lane(std::string_view name, const char* sprite, int type, const char* controller) {
  // The name is copied into the prefab, but `sprite` and `controller` are captured as bare
  // pointers. They must outlive the prefab, which the string literals passed by BuildObstacles do.
  return {std::string(name), [sprite, type, controller](engine::Object& root) {
            root.tag = std::string(ObstacleTag::kObstacle);
            auto& barrel = root.AddComponent<Barrel>();
            barrel.type = type;
            Box(root, kLaneBox);
            Picture(root, sprite);
            root.AddComponent<engine::Animator>().SetController(Controller(controller));
            Removal(root, kLaneLifetime);
            ObstacleChildren(root, kLaneBox, "obstacleShadow");
          }};
}

engine::Prefab Falling(std::string_view name, const char* sprite, int type) {
  return {std::string(name), [sprite, type](engine::Object& root) {
            root.tag = std::string(ObstacleTag::kObstacle);
            root.AddComponent<DroppingObj>().type = type;
            Box(root, kFallingBox);
            Picture(root, sprite);
            root.AddComponent<engine::Animator>().SetController(Controller("obstacle_falling"));
            Removal(root, kFallingLifetime);
            ObstacleChildren(root, kFallingBox, "fallShadow");  // it grows as the object nears
          }};
}

engine::Prefab Tree() {
  return {std::string(ObstacleTemplate::kFallingTree), [](engine::Object& root) {
            root.tag = std::string(ObstacleTag::kObstacle);
            root.AddComponent<FallingTree>();
            // The upright stage sits on the root itself and starts enabled. It reaches from 0.58 -
            // 5 = -4.42 up to 5.58, so with the root at y 0 its foot is on the floor line.
            Box(root, kTrunkSize, kTrunkOffset);
            Picture(root, "tree_0");
            root.AddComponent<engine::Animator>().SetController(Controller("obstacle_tree"));
            Removal(root, kTreeLifetime);
            engine::Object& trunk = Child(root, std::string(ObstacleTemplate::kFallingTrunk));
            // The tap area is the reach box cut into two halves of 2 x 2.5. Their centres are at y
            // 0.1 - 1.25 = -1.15 and 0.1 + 1.25 = 1.35, so they meet at y 0.1 without a gap or an
            // overlap.
            const engine::Vec2 half{kReachSize.x, kReachSize.y / 2};
            TapTarget(trunk, "treeTouchColBot", half, {kReachOffset.x, kReachOffset.y - half.y / 2});
            TapTarget(trunk, "treeTouchColTop", half, {kReachOffset.x, kReachOffset.y + half.y / 2});
            // The later stages of the box; the fall's clip switches them on in turn.
            for (auto [name, offset, size] : {std::tuple{"treeReach", kReachOffset, kReachSize},
                                              std::tuple{"treeHead", kHeadOffset, kHeadSize}}) {
              engine::Object& stage = Child(root, name);
              stage.AddComponent<FallingTreeBox>();
              // Only the collider is switched off; the object and its FallingTreeBox stay active.
              Box(stage, size, offset).SetEnabled(false);
            }
          }};
}

engine::Prefab CrateTemplate() {
  return {std::string(ObstacleTemplate::kCrate), [](engine::Object& root) {
            // This template sets its root's position itself, and adds no Destroyer, so unlike the
            // others it puts no time limit on its copies.
            root.transform().SetLocalPosition(kCratePose);
            root.tag = std::string(ObstacleTag::kObstacle);
            root.AddComponent<Crate>();
            Picture(root, "crate");
            root.AddComponent<engine::Animator>().SetController(Controller("obstacle_crate"));
            // The crate's picture is on the root; this child carries just the two tap targets.
            engine::Object& sprite = Child(root, std::string(ObstacleTemplate::kCrateSprite));
            // Each half is 2 x 3.2, centred at y 1.6 and 4.8, so the two cover 0 to 3.2 and 3.2 to
            // 6.4 of the hit box.
            const engine::Vec2 half{kCrateBoxSize.x, kCrateBoxSize.y / 2};
            TapTarget(sprite, "crateBotCollider", half, {0, kCrateBoxOffset.y - half.y / 2});
            TapTarget(sprite, "crateTopCollider", half, {0, kCrateBoxOffset.y + half.y / 2});
            engine::Object& hitBox = Child(root, std::string(ObstacleTemplate::kCrateHitBox));
            hitBox.AddComponent<CrateCollider>();
            Box(hitBox, kCrateBoxSize, kCrateBoxOffset);
          }};
}

engine::Object& RigChild(engine::Scene& scene, std::string_view name, engine::Vec3 local) {
  // Without a rig the child goes in with no parent, and its local point then counts as a world
  // point that no longer follows the view.
  engine::Object* rig = scene.Find(SceneName::kCameraDolly);
  engine::Object& child = scene.CreateObject(std::string(name), rig != nullptr ? &rig->transform() : nullptr);
  child.transform().SetLocalPosition(local);
  return child;
}
}  // namespace

void BuildObstacles(engine::Scene& scene, RocketPhaseManager& director) {
  // The markers and the floor ride the rig, so they follow the view through the wall breaks.
  director.startMarker = &RigChild(scene, ObstacleTemplate::kObstacleStart, kStartMarker);
  director.highStartMarker = &RigChild(scene, ObstacleTemplate::kObstacleHighStart, kHighStartMarker);
  // The floor is named and tagged with the same constant, so this lookup finds one made earlier
  // and keeps it from being doubled. The markers have no such check: another call makes new ones
  // and repoints the director.
  if (scene.Find(ObstacleTag::kFloorCheck) == nullptr) {
    engine::Object& floor = RigChild(scene, ObstacleTag::kFloorCheck, kFloorCheck);
    floor.tag = std::string(ObstacleTag::kFloorCheck);
    Box(floor, kFloorCheckSize);
  }
  // The Barrel type and the controller are chosen separately: barrel and chair share a type, while
  // the slipper and the three balls have a type each but share the "hold" controller.
  director.barrelObj = Lane(ObstacleTemplate::kBarrel, "barrel", Barrel::kLoot, "obstacle_lane");
  director.chairObj = Lane(ObstacleTemplate::kChair, "chair", Barrel::kLoot, "obstacle_lane");
  director.iceBlockObj = Lane(ObstacleTemplate::kIceBlock, "iceBlock", Barrel::kIceBlock, "obstacle_lane");
  director.fightStickObj = Lane(ObstacleTemplate::kFightStick, "fightStick", Barrel::kStickCarrier, "obstacle_lane");
  director.slipperObj = Lane(ObstacleTemplate::kSlipper, "slipper", Barrel::kSlipper, "obstacle_lane_hold");
  director.dodgeBallObj = Lane(ObstacleTemplate::kDodgeball, "dodgeball", Barrel::kDodgeBall, "obstacle_lane_hold");
  director.dodgeBall2Obj = Lane(ObstacleTemplate::kDodgeball2, "dodgeball2", Barrel::kRightBall, "obstacle_lane_hold");
  director.dodgeBall3Obj = Lane(ObstacleTemplate::kDodgeballLow, "dodgeballLow", Barrel::kLowBall, "obstacle_lane_hold");
  director.parachuteEdamameObj =
      Lane(ObstacleTemplate::kParachute, "parachute", Barrel::kHealing, "obstacle_lane_healing");
  director.droppingIceBlockGO = Falling(ObstacleTemplate::kIceDrop, "iceDrop", DroppingObj::kIceBlock);
  director.droppingVaseObj = Falling(ObstacleTemplate::kVaseDrop, "vase", DroppingObj::kLoot);
  director.fallingTreeObj = Tree();
  director.crateObj = CrateTemplate();
}
