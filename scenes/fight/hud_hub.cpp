// The hub object: canvas, hub and pause stand-in, the underlay, the panel, the six lane-warning
// images and the templates the hub makes copies of.
#include <array>
#include <string>
#include <vector>

#include "common/hud_names.h"
#include "common/scene_names.h"
#include "common/tags.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "fight/banner_life.h"
#include "fight/pause_menu.h"
#include "fight/ui_manager.h"
#include "scenes/fight/hud_parts.h"

namespace {
constexpr engine::Color kUnderlayColor{0.1f, 0.1f, 0.1f, 0};
constexpr engine::Vec2 kWarningSize{150, 150};
constexpr float kWarningX = 430;
constexpr float kSecondWarningShift = 170;
constexpr std::array<float, UIManager::kLanes> kWarningY = {250, 0, -250};
constexpr engine::Color kWarningAtLoad{1, 1, 1, 0};
constexpr engine::Vec2 kBannerSize{800, 300};
constexpr int kBannerFont = 160;
constexpr float kBannerOutline = 8;  // reference pixels: the words read over any stage
constexpr int kPowerupCount = 10;
// Above the fighter's HUD canvas (5): the end window and the pause canvas must cover, and take
// the presses of, every fight control.
constexpr int kHubSortingOrder = 6;
// The exam celebration's lanterns along the top.
constexpr int kLanterns = 4;
constexpr float kLanternSpacing = 250;
constexpr float kLanternY = 640;
constexpr engine::Vec2 kLanternSize{140, 200};
constexpr engine::Color kLanternColor{1, 0.45f, 0.2f, 1};

// A banner shows its words as labels; its clip switches them and ends by removing the banner.
struct BannerWord {
  const char* name;
  const char* text;
};

engine::Prefab BannerTemplate(std::string name, std::string controller, std::vector<BannerWord> words) {
  return {name, [controller, words](engine::Object& root) {
            engine::RectTransform::Of(root).sizeDelta = kBannerSize;
            for (const BannerWord& word : words) {
              engine::Object& label = root.scene().CreateObject(word.name, &root.transform());
              engine::RectTransform::Of(label).StretchToParent();
              auto& text = label.AddComponent<engine::Text>();
              text.text = word.text;
              text.fontSize = kBannerFont;
              text.alignment = engine::TextAnchor::MiddleCenter;
              text.outlineWidth = kBannerOutline;
            }
            root.AddComponent<engine::Animator>().SetController(engine::AnimatorController::Load(controller));
            root.AddComponent<BannerLife>();
          }};
}

UIManager::SpriteList Placeholders(const std::string& prefix, int count) {
  UIManager::SpriteList list;
  for (int i = 0; i < count; ++i) list.push_back(PlaceholderSprite(prefix + std::to_string(i)));
  return list;
}

void SetTemplates(UIManager& hub) {
  hub.readyFight =
      BannerTemplate("ReadyFight", "anim/hud_ready_fight.json", {{"Ready", "READY"}, {"Fight", "FIGHT!"}});
  hub.KOprefab = BannerTemplate("KOBanner", "anim/hud_ko_banner.json", {{"KO", "K.O."}});
  hub.CelebrationLanterns = {"CelebrationLanterns", [](engine::Object& root) {
                               engine::RectTransform::Of(root).StretchToParent();
                               for (int i = 0; i < kLanterns; ++i) {
                                 const float x = kLanternSpacing * (static_cast<float>(i) - 1.5f);
                                 Labelled(MakeImage(root.scene(), "Lantern" + std::to_string(i), root.transform(),
                                                    {x, kLanternY}, kLanternSize, kLanternColor));
                               }
                             }};
  hub.tutorialManagerGO = TutorialDirectorTemplate();
  hub.warningSprites = {PlaceholderSprite("warning_0"), PlaceholderSprite("warning_1"),
                        PlaceholderSprite("warning_parry_0"), PlaceholderSprite("warning_parry_1")};
  hub.powerupImages = Placeholders("powerup_", kPowerupCount);
  hub.powerupImagesDeactivated = {PlaceholderSprite("powerup_heart_used"),
                                  PlaceholderSprite("powerup_secret_off")};
}
}  // namespace

UIManager& BuildHudHub(engine::Scene& scene) {
  engine::Object& hubObject = scene.CreateObject(std::string(SceneName::kUIManager));
  hubObject.tag = std::string(ObjectTag::kUIManager);
  hubObject.AddComponent<engine::Canvas>().sortingOrder = kHubSortingOrder;
  engine::RectTransform::Of(hubObject);
  auto& hub = hubObject.AddComponent<UIManager>();
  hubObject.AddComponent<PauseMenu>();
  SetTemplates(hub);

  engine::Object& underlay = MakeImage(scene, "Underlay", hubObject.transform(), {}, {}, kUnderlayColor);
  engine::RectTransform::Of(underlay).StretchToParent();
  // Only a shade: presses go through it to the HUD and the fighter's buttons.
  underlay.GetComponent<engine::Image>()->raycastTarget = false;
  hub.underlay = &underlay;
  engine::Object& panel = MakeElement(scene, "HudPanel", hubObject.transform(), {}, {});
  engine::RectTransform::Of(panel).StretchToParent();

  for (float shift : {0.0f, kSecondWarningShift}) {
    for (int lane = 0; lane < UIManager::kLanes; ++lane) {
      const engine::Vec2 at{kWarningX - shift, kWarningY[static_cast<std::size_t>(lane)]};
      engine::Object& warning = MakeImage(scene, "Warning" + std::to_string(lane) + (shift > 0 ? "b" : "a"),
                                          hubObject.transform(), at, kWarningSize, kWarningAtLoad);
      // Only a lane signal: presses go through it to the HUD buttons under it.
      warning.GetComponent<engine::Image>()->raycastTarget = false;
    }
  }
  return hub;
}
