// The tutorial's scene data: the side flap on the hub's canvas, the three anchors its hints hang
// on, and the director's template with the glove and area templates.
#include <string>

#include "common/hud_names.h"
#include "common/scene_names.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/resources.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "fight/tutorial_glove.h"
#include "fight/tutorial_manager.h"
#include "fight/ui_manager.h"
#include "scenes/fight/hud_parts.h"

namespace {
// Canvas pixels from the hub's centre, unlike the anchors below: with its size the flap covers x
// -520..-80 and y 295..465.
constexpr engine::Vec2 kFlapAt{-300, 380};
constexpr engine::Vec2 kFlapSize{440, 170};
constexpr engine::Color kShine{1, 1, 1, 0.5f};
constexpr int kHeadingFont = 36;
constexpr int kTitleFont = 56;
// Where the hints hang at fight start (world units; the rig stands at the origin in the tutorial).
// With the steps' offsets these put each glove on the zone or control its step teaches.
constexpr engine::Vec3 kHighAnchor{1.7f, -0.6f, 0};
constexpr engine::Vec3 kLowAnchor{1.7f, -4.1f, 0};
constexpr engine::Vec3 kParryAnchor{-1.7f, -1.6f, 0};
constexpr int kGloveOrder = 150;  // over the fighters, under the HUD
// One below the glove, so a glove over its area is drawn on top of it.
constexpr int kAreaOrder = 149;
constexpr engine::Color kAreaColour{1, 0.9f, 0.2f, 0.35f};

// Returns a recipe and creates no object: the lambda runs on the root of a copy when one is made.
// With animated false, the hint ends up with a SpriteRenderer alone.
engine::Prefab WorldHint(std::string_view name, std::string_view sprite, int order, engine::Color colour,
                         bool animated) {
  // The sprite name is copied into a string because the lambda outlives this call and a captured
  // view could dangle.
  return {std::string(name), [sprite = std::string(sprite), order, colour, animated](engine::Object& root) {
            auto& renderer = root.AddComponent<engine::SpriteRenderer>();
            renderer.spriteFolder = std::string(TutorialName::kSpriteFolder);
            renderer.sprite = engine::Resources::Find(TutorialName::kSpriteFolder, sprite);
            renderer.sortingOrder = order;
            renderer.color = colour;
            if (!animated) return;
            root.AddComponent<engine::Animator>().SetController(
                engine::AnimatorController::Load("anim/tutorial_glove.json"));
            root.AddComponent<TutorialGlove>();
          }};
}

// Parents the anchor to the camera rig when there is one, so it travels with the rig; otherwise it
// becomes a root object.
engine::Ref<engine::Object> MakeAnchor(engine::Scene& scene, std::string_view name, engine::Vec3 at) {
  engine::Object* rig = scene.Find(SceneName::kCameraDolly);
  engine::Object& anchor = scene.CreateObject(std::string(name), rig ? &rig->transform() : nullptr);
  // Set after parenting and in world units, so the starting place is the same with or without a
  // rig.
  anchor.transform().SetPosition(at);
  return &anchor;
}
}  // namespace

// Templates nest here: building the director fills in its glove and area templates, and those make
// their own objects only when copied in turn.
engine::Prefab TutorialDirectorTemplate() {
  return {std::string(HudName::kTutorialManager), [](engine::Object& root) {
            auto& director = root.AddComponent<TutorialManager>();
            director.gloveHelper = WorldHint(TutorialName::kGlove, TutorialName::kGloveSprite, kGloveOrder,
                                             engine::Color::white(), true);
            director.areaHelper =
                WorldHint(TutorialName::kArea, TutorialName::kAreaSprite, kAreaOrder, kAreaColour, false);
          }};
}

// The Animator sits on the outer element, which stays active, while the flap under it starts
// inactive. The labels and the shine are children of the flap and appear only with it; the shine
// is also inactive by itself, so turning on the flap does not reveal it.
void BuildTutorialParts(engine::Scene& scene, UIManager& hub) {
  engine::Object& prime = MakeElement(scene, TutorialName::kPrime, hub.transform(), kFlapAt, kFlapSize);
  prime.AddComponent<engine::Animator>().SetController(
      engine::AnimatorController::Load("anim/hud_tutorial_flap.json"));
  engine::Object& flap = MakeImage(scene, TutorialName::kFlap, prime.transform(), {}, kFlapSize);
  MakeLabel(scene, HudName::kTutorialText, flap.transform(), {0, 40}, "", kHeadingFont);
  MakeLabel(scene, HudName::kTutorialText2, flap.transform(), {0, -30}, "", kTitleFont);
  MakeImage(scene, TutorialName::kFlipShine, flap.transform(), {}, kFlapSize, kShine).SetActive(false);
  flap.SetActive(false);

  // The hub has to exist before this runs, since it receives the three anchors as well as the
  // flap.
  hub.bagHitHighGO = MakeAnchor(scene, TutorialName::kBagHitHigh, kHighAnchor);
  hub.bagHitLowGO = MakeAnchor(scene, TutorialName::kBagHitLow, kLowAnchor);
  hub.parryPositionLGO = MakeAnchor(scene, TutorialName::kParryPositionL, kParryAnchor);
}
