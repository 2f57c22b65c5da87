// The fight's services: the camera rig with the effects service riding on it, the pools, the
// tween and shake services, sound, ground shadows and the rhythm meter.
#include <memory>
#include <string>

#include "common/scene_names.h"
#include "common/tags.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/resources.h"
#include "engine/render/sprite_renderer.h"
#include "presentation/aspect_ratio.h"
#include "presentation/camera_shake.h"
#include "presentation/freeze_frame_manager.h"
#include "presentation/hit_indicator_manager.h"
#include "presentation/fx_manager.h"
#include "presentation/move_cam.h"
#include "presentation/move_object.h"
#include "presentation/new_behaviour_script.h"
#include "presentation/object_pooler.h"
#include "presentation/scanlines_effect.h"
#include "presentation/shadow1.h"
#include "presentation/shadow_manager.h"
#include "scenes/fight/fight_parts.h"
#include "scenes/fight/services_parts.h"
#include "scenes/fight/services_templates.h"

namespace {
constexpr engine::Vec3 kCameraLocal{0, 0, -10};
constexpr float kCameraSize = 8.8f;
constexpr engine::Vec3 kWallBoundaryLocal{-5.5f, 0, 0};  // the left edge: drops fly left
// Centred on x -5.5 and 1 wide, the wall covers -6 to -5 from the rig. Its height of 20 exceeds
// the 17.6 units the camera shows at size 8.8.
constexpr engine::Vec2 kWallBoundarySize{1, 20};
constexpr float kStageSlot = 13.3f;  // one stage background's width
// Wider and taller than the most zoomed-out view, so the dark overlay always covers the screen.
constexpr int kOverlaySortingOrder = 100;
constexpr engine::Vec3 kHealParticlesAtFighter{-3.2f, -2.4f, 0};

// An empty object that marks a spot, placed relative to "FXManager" and so carried along with
// whatever holds the effects.
struct Anchor {
  const char* name;
  engine::Vec3 local;
};
// Children 0..5 of "FXManager", in the order the service reads them.
constexpr Anchor kAnchors[] = {
    {"parryLPos", {-0.9f, -1.6f, 0}}, {"parryRPos", {-0.9f, -0.4f, 0}}, {"parryLowPos", {-0.9f, -3.6f, 0}},
    {"hitHighPos", {1.4f, -0.6f, 0}}, {"hitLowPos", {1.4f, -3.2f, 0}},  {"hitMidPos", {1.4f, -1.9f, 0}},
};

engine::Object& Child(engine::Scene& scene, const std::string& name, engine::Object& parent,
                      engine::Vec3 local = {}) {
  engine::Object& child = scene.CreateObject(name, &parent.transform());
  child.transform().SetLocalPosition(local);
  return child;
}

}  // namespace

// Any object can serve as the rig: the board exam passes a plain holder instead of a camera dolly.
// Child order matters here: the anchors take 0 to 5, "unused" 6, the overlay 7 and the heal
// particles 8, so a new child belongs at the end, where it shifts no index.
void BuildEffects(engine::Scene& scene, engine::Object& rig) {
  engine::Object& fx = Child(scene, std::string(SceneName::kFXManager), rig);
  for (const Anchor& anchor : kAnchors) Child(scene, anchor.name, fx, anchor.local);
  // Holds index 6, which keeps the overlay at 7. Removing it would move both children after it
  // down by one.
  Child(scene, "unused", fx);
  engine::Object& overlay = Child(scene, "darkScreenOverlay", fx);
  auto& dark = overlay.AddComponent<engine::SpriteRenderer>();
  // A plain painted sheet its colour darkens the screen with.
  dark.sprite = engine::Resources::Find("fx", "darkScreenOverlay");
  // Alpha 0 keeps the sheet invisible until its colour is changed, although the renderer stays
  // enabled.
  dark.color = {0, 0, 0, 0};
  dark.sortingOrder = kOverlaySortingOrder;
  Child(scene, "healParticles", fx, kHealParticlesAtFighter).SetActive(false);

  // Added only once all the children exist, so they are in place however early the service looks
  // for them.
  auto& service = fx.AddComponent<FXManager>();
  service.planksForWallBreak = ServicesTemplates::WallPlanks();
  service.parrySpark = ServicesTemplates::ParrySpark();
  service.hitSpark = ServicesTemplates::WaterSpark();
  service.woodBreaks = ServicesTemplates::WoodBreaks();
  service.clashSpark = ServicesTemplates::ClashSpark();
  service.plankBreak = ServicesTemplates::BoardBreak();
  service.stoneHurtFx = ServicesTemplates::StoneBreak();
  service.thunderSpark = ServicesTemplates::Thunder();
  service.throwableGO = ServicesTemplates::Throwable();
  fx.AddComponent<FreezeFrameManager>();
}

namespace {

// Returns the camera object rather than the rig, because the shake service needs the camera
// itself.
engine::Object& BuildCameraRig(engine::Scene& scene) {
  engine::Object& rig = scene.CreateObject(std::string(SceneName::kCameraDolly));
  rig.tag = std::string(ObjectTag::kCameraDolly);

  engine::Object& cameraObject = Child(scene, std::string(SceneName::kMainCamera), rig, kCameraLocal);
  cameraObject.tag = engine::Camera::kMainCameraTag;
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.orthographicSize = kCameraSize;
  camera.backgroundColor = engine::Color::black();
  cameraObject.AddComponent<AspectRatio>();
  cameraObject.AddComponent<ScanlinesEffect>().shader = "ScanLines";

  engine::Object& wall = Child(scene, std::string(SceneName::kWallBoundary), rig, kWallBoundaryLocal);
  wall.tag = std::string(ServiceTag::kWallBoundary);
  wall.AddComponent<engine::BoxCollider2D>().size = kWallBoundarySize;

  // Under the rig, the effect anchors keep their place relative to the camera when the rig moves.
  BuildEffects(scene, rig);

  auto& moveCam = rig.AddComponent<MoveCam>();
  // Both markers are made at the top level, not under the rig, so they stay put while the rig
  // travels. The start keeps its default position, and the end lies one stage background, 13.3
  // units, to the right.
  engine::Object& start = scene.CreateObject(std::string(SceneName::kStartMarker));
  engine::Object& end = scene.CreateObject(std::string(SceneName::kEndMarker));
  end.transform().SetPosition({kStageSlot, 0, 0});
  moveCam.startMarker = &start;
  moveCam.endMarker = &end;
  return cameraObject;
}

// Hands the pooler its own templates, separate from those of FXManager: the parry spark here is
// ParrySparkPooled, while the effects service holds ParrySpark.
void BuildPools(engine::Scene& scene) {
  auto& pools = scene.CreateObject("ObjectPooler").AddComponent<ObjectPooler>();
  pools.pooledObject = ServicesTemplates::ParrySparkPooled();
  pools.pooledSmokePuff = ServicesTemplates::HitPuff();
  pools.pooledBlockFx = ServicesTemplates::BlockFx();
  pools.pooledStoneHurtsFx = ServicesTemplates::StoneHurt();
  pools.bagHitPrefab = ServicesTemplates::HitMarker();
}

// The player's shadow becomes child 0 and the bag's child 1, and both exist before ShadowManager
// is added to their parent. Their height and depth come from ShadowManager's own constants, so the
// two places cannot drift apart.
void BuildShadows(engine::Scene& scene) {
  engine::Object& manager = scene.CreateObject(std::string(SceneName::kShadowManager));
  for (const char* name : {"playerShadow", "bagShadow"}) {
    engine::Object& shadow =
        Child(scene, name, manager, {0, ShadowManager::kFloorY, ShadowManager::kShadowZ});
    auto& picture = shadow.AddComponent<engine::SpriteRenderer>();
    picture.spriteFolder = "fx";
    picture.sprite = engine::Resources::Find("fx", "shadow");
    shadow.AddComponent<Shadow1>();
  }
  manager.AddComponent<ShadowManager>();
  manager.AddComponent<NewBehaviourScript>();
  // Stands on an object of its own, outside the shadow manager, whose children stay just the two
  // shadows.
  scene.CreateObject("HitIndicatorManager").AddComponent<HitIndicatorManager>();
}
}  // namespace

// The camera rig has to come first, since the shake service takes the camera it returns. The order
// of the other calls also sets the order in which their objects update, so moving one changes more
// than the layout of this function.
void BuildFightServices(engine::Scene& scene) {
  engine::Object& camera = BuildCameraRig(scene);
  auto& shake = scene.CreateObject(std::string(SceneName::kCameraShake)).AddComponent<CameraShake>();
  // This is the camera carried by the rig, not the rig, which holds MoveCam, so shake and travel
  // are given different objects.
  shake.mainCamera = &camera;
  scene.CreateObject(std::string(SceneName::kServices)).AddComponent<MoveObject>();
  BuildPools(scene);
  BuildShadows(scene);
  BuildServicesSound(scene);
  BuildRhythmMeter(scene);
}
