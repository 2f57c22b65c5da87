// The touch zones, under "Main Camera" so they follow its stage moves and shakes. Each zone is
// laid out in screen fractions (u from the left, v from the bottom) of the unzoomed view.
#include <array>
#include <string>
#include <string_view>

#include "common/scene_names.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/camera.h"
#include "fighter/touch_examples.h"
#include "fighter/touch_examples2.h"
#include "fighter/touch_exams.h"
#include "scenes/fight/fighter_parts.h"

namespace {
constexpr float kOrthoSize = 8.8f;                     // the fight camera's unzoomed half height
constexpr float kViewHeight = 2 * kOrthoSize;          // 17.6 units
constexpr float kViewWidth = kViewHeight * 9.0f / 16;  // 9.9 units on the 9:16 screen
const engine::Vec3 kCameraPosition{0, 0, -10};

struct ScreenArea {
  float u0, u1, v0, v1;
};
constexpr ScreenArea kWholeScreen{0, 1, 0, 1};
constexpr ScreenArea kMovement{0, 0.5f, 0.1f, 0.75f};
constexpr ScreenArea kNunchakuOff{0, 0.5f, 0.55f, 0.75f};
constexpr ScreenArea kTop{0.55f, 1, 0.45f, 0.75f};
constexpr ScreenArea kTop2{0.5f, 0.55f, 0.45f, 0.75f};
constexpr ScreenArea kBottom{0.55f, 1, 0.1f, 0.45f};
constexpr ScreenArea kBottom2{0.5f, 0.55f, 0.1f, 0.45f};
constexpr ScreenArea kParryLeft{0, 0.5f, 0.45f, 0.75f};
constexpr ScreenArea kParryRight{0, 0.5f, 0.3f, 0.45f};
constexpr ScreenArea kParryLow{0, 0.5f, 0.1f, 0.3f};

engine::BoxCollider2D& Zone(engine::Scene& scene, engine::Transform& parent, std::string_view name, ScreenArea a,
                            bool enabled = true) {
  auto& box = scene.CreateObject(std::string(name), &parent).AddComponent<engine::BoxCollider2D>();
  box.offset = {((a.u0 + a.u1) / 2 - 0.5f) * kViewWidth, ((a.v0 + a.v1) / 2 - 0.5f) * kViewHeight};
  box.size = {(a.u1 - a.u0) * kViewWidth, (a.v1 - a.v0) * kViewHeight};
  box.SetEnabled(enabled);
  return box;
}

engine::Transform& MainCamera(engine::Scene& scene) {
  if (engine::Object* camera = scene.Find(SceneName::kMainCamera)) return camera->transform();
  // The services part normally brings the camera; a scene without it still needs one to aim taps.
  engine::Log::Info("fighter: no \"Main Camera\" in the scene; the fighter brings its own");
  engine::Object& camera = scene.CreateObject(std::string(SceneName::kMainCamera));
  camera.tag = engine::Camera::kMainCameraTag;
  camera.transform().SetPosition(kCameraPosition);
  camera.AddComponent<engine::Camera>().orthographicSize = kOrthoSize;
  return camera.transform();
}

void BuildTapZones(engine::Scene& scene, engine::Transform& camera) {
  engine::Object& root = scene.CreateObject(std::string(SceneName::kTouchExamples2), &camera);
  engine::Transform& t = root.transform();
  // Child order is the component's zone order. The zones without a handler and the spare parry
  // copies stay disabled, so one tap never calls two parries.
  Zone(scene, t, "blockCollider", kParryLow, false);
  Zone(scene, t, "tiredCollider", kWholeScreen, false);
  Zone(scene, t, "parryLeftCollider2", kParryLeft, false);
  Zone(scene, t, "parryLeftCollider", kParryLeft);
  Zone(scene, t, "topCollider", kTop);
  Zone(scene, t, "topCollider2", kTop2);
  Zone(scene, t, "bottomCollider", kBottom);
  Zone(scene, t, "bottomCollider2", kBottom2);
  Zone(scene, t, "heavyCollider", kBottom, false);
  Zone(scene, t, "heavyUPCollider", kTop, false);
  Zone(scene, t, "parryRightCollider", kParryRight);
  Zone(scene, t, "parryRightCollider2", kParryRight, false);
  Zone(scene, t, "parryRightCollider3", kParryRight, false);
  Zone(scene, t, "itemCollider", kWholeScreen, false);
  Zone(scene, t, "juggleCollider", kWholeScreen, false);
  Zone(scene, t, "parryLowCollider", kParryLow);
  Zone(scene, t, "stunCollider", kWholeScreen, false);
  root.AddComponent<TouchExamples2>();
}

// The board exam's own handler: the skip over the whole screen and the movement swipes, with the
// other zones it names pointing at the matching zones of the fight's layout.
engine::Object& BuildExamTouchZones(engine::Scene& scene, engine::Transform& camera, touchExamples& holds) {
  engine::Object& root = scene.CreateObject(std::string(SceneName::kTouchExams), &camera);
  engine::Transform& t = root.transform();
  auto& exams = root.AddComponent<TouchExams>();
  engine::BoxCollider2D& skip = Zone(scene, t, SceneName::kIntroSkipZone, kWholeScreen);
  exams.anyKeySkipIntroCollider = skip;
  exams.anyKeyCollider = skip;
  // No hub switches the movement zone on here, so it is on from the start.
  exams.movementCollider = Zone(scene, t, "movementCollider", kMovement);
  exams.blockCollider = holds.blockCollider;
  exams.heavyCollider = holds.heavyCollider;
  exams.heavyUPCollider = holds.heavyUPCollider;
  if (engine::Object* taps = scene.Find(SceneName::kTouchExamples2)) {
    const auto zone = [taps](std::string_view name) -> engine::BoxCollider2D* {
      engine::Transform* child = taps->transform().Find(name);
      return child != nullptr ? child->gameObject().GetComponent<engine::BoxCollider2D>() : nullptr;
    };
    exams.topCollider = zone("topCollider");
    exams.airKickPlankCollider = zone("topCollider2");
    exams.botCollider = zone("bottomCollider");
    exams.bot2Collider = zone("bottomCollider2");
  }
  return skip.gameObject();
}
}  // namespace

engine::Object& BuildFighterTouchZones(engine::Scene& scene, FighterTouchLayout layout) {
  engine::Transform& camera = MainCamera(scene);
  engine::Object& root = scene.CreateObject(std::string(SceneName::kTouchExamples), &camera);
  engine::Transform& t = root.transform();
  auto& zones = root.AddComponent<touchExamples>();
  const bool fight = layout == FighterTouchLayout::kFight;
  engine::BoxCollider2D* skip = nullptr;
  if (fight) {
    skip = &Zone(scene, t, SceneName::kIntroSkipZone, kWholeScreen);
    zones.anyKeySkipIntroCollider = *skip;
    zones.movementCollider = Zone(scene, t, "movementCollider", kMovement);
    zones.nunchakuOffSwipe = Zone(scene, t, "nunchakuOffSwipe", kNunchakuOff);
  }
  zones.heavyCollider = Zone(scene, t, "heavyCollider", kBottom);
  zones.heavyUPCollider = Zone(scene, t, "heavyUPCollider", kTop);
  // One box serves the block hold and the block release.
  engine::BoxCollider2D& block = Zone(scene, t, "blockCollider", kParryLow);
  zones.blockCollider = block;
  zones.blockCollider2 = block;
  if (engine::Object* slider = scene.Find(SceneName::kActiveBusass); slider && slider->transform().childCount() > 1) {
    zones.timedAttackCollider = slider->transform().GetChild(1)->gameObject().GetComponent<engine::BoxCollider2D>();
  }
  BuildTapZones(scene, camera);
  if (!fight) return BuildExamTouchZones(scene, camera, zones);
  return skip->gameObject();
}
