/*
 * Fills a scene with two world sprites and a canvas of widgets, some of which answer to clicks and
 * swipes. The canvas parts come from small helpers that create an object under a parent and place
 * it, and the behaviour is added afterwards as components that register their own callbacks. The
 * ad and swipe components write to one shared status label, so the latest event replaces the one
 * before it, while the tap counter writes on its own button's caption.
 */
#include "scenes/demo_scene.h"

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/ad_service.h"
#include "engine/platform/services.h"
#include "engine/render/camera.h"
#include "engine/render/resources.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

using namespace engine;

namespace {
// The camera shows 10 world units top to bottom; the sprites sit in its upper half.
constexpr float kCameraSize = 5;
constexpr Vec3 kCameraPosition{0, 0, -10};
// Tied to demo::kCrateCentre, so change both together. The view is 10 units over 1920 reference
// pixels, or 192 per unit: x = 540 - 1.4 * 192 = 271 and y = 960 + 1.8 * 192 = 1306, rounded.
constexpr Vec3 kCratePosition{-1.4f, 1.8f, 0};
constexpr Vec2 kCrateSize{2, 1.5f};
constexpr Vec3 kEmblemPosition{1.4f, 1.8f, 0};
constexpr float kEmblemScale = 2.5f;
constexpr int kTitleFont = 90;
constexpr int kLabelFont = 56;
constexpr Color kButtonColour{0.26f, 0.47f, 0.86f, 1};
constexpr Color kRadialColour{0.95f, 0.8f, 0.2f, 1};
constexpr float kRadialAmount = 0.75f;
constexpr const char* kGameId = "demo-game";

Text& AddLabel(Object& parent, const std::string& name, const std::string& text, Vec2 at, Vec2 size,
               int font) {
  Object& o = parent.scene().CreateObject(name, &parent.transform());
  auto& label = o.AddComponent<Text>();
  label.text = text;
  label.fontSize = font;
  label.alignment = TextAnchor::MiddleCenter;
  auto& rect = RectTransform::Of(o);
  rect.anchoredPosition = at;
  rect.sizeDelta = size;
  return label;
}

Image& AddImage(Object& parent, const std::string& name, Color colour, Vec2 at, Vec2 size) {
  Object& o = parent.scene().CreateObject(name, &parent.transform());
  auto& image = o.AddComponent<Image>();
  image.color = colour;
  auto& rect = RectTransform::Of(o);
  rect.anchoredPosition = at;
  rect.sizeDelta = size;
  return image;
}

// Canvas positions are relative to the canvas centre (540, 960).
Vec2 FromCentre(Rect r) { return {r.x + r.width / 2 - 540, r.y + r.height / 2 - 960}; }

// Counts its button's clicks on the button's label.
struct TapCounter : Component {
  // Filled in by BuildCanvas after the component is added. Clicks are counted even while it is
  // unset.
  Ref<Text> label;
  int clicks = 0;
  // Needs a Button on the same object, which AddButton has put there before this component is
  // added.
  void Awake() override {
    GetComponent<Button>()->onClick.AddListener(*this, [this] {
      ++clicks;
      if (label) label->text = "TAPPED " + std::to_string(clicks);
    });
  }
};

// Shows a test ad and writes its ending on the status label.
struct AdButton : Component, AdListener {
  Ref<Text> status;
  void Start() override {
    // The listener goes in before the service is initialised and before a click can ask for an ad,
    // so the ending has somewhere to arrive.
    world().services().ads().SetListener(*this);
    world().services().ads().Initialise(kGameId, true);
    GetComponent<Button>()->onClick.AddListener(*this,
                                                [this] { world().services().ads().Show("rewardedVideo"); });
  }
  void OnAdFinished(const std::string& placement, ShowResult result) override {
    if (status) status->text = placement + ": <color=#ffcc00>" + ToString(result) + "</color>";
  }
};

// Writes every swipe on the status label.
struct SwipeReporter : Component {
  Ref<Text> status;
  void Start() override {
    input().SubscribeFingerSwipe(*this, [this](const Finger& f) {
      if (status) {
        // The casts cut the fraction off towards zero: a swipe of (120.9, -45.7) reads "swipe 120,
        // -45".
        status->text = "swipe " + std::to_string(static_cast<int>(f.swipeDelta.x)) + ", " +
                       std::to_string(static_cast<int>(f.swipeDelta.y));
      }
    });
  }
};

void BuildWorld(Scene& scene) {
  Object& camera = scene.CreateObject("Main Camera");
  camera.tag = Camera::kMainCameraTag;
  camera.transform().SetPosition(kCameraPosition);
  camera.AddComponent<Camera>().orthographicSize = kCameraSize;

  Object& crate = scene.CreateObject(demo::kPlaceholderSprite);
  crate.transform().SetPosition(kCratePosition);
  auto& box = crate.AddComponent<SpriteRenderer>();
  // Given only a name and a size, with no picture to load. At 192 reference pixels per unit, 2 by
  // 1.5 units covers 384 by 288.
  auto sprite = std::make_shared<Sprite>();
  sprite->name = demo::kPlaceholderSprite;
  sprite->size = kCrateSize;
  box.sprite = sprite;
  box.color = demo::kCrateColour;

  Object& emblem = scene.CreateObject("Emblem");
  emblem.transform().SetPosition(kEmblemPosition);
  emblem.transform().SetLocalScale({kEmblemScale, kEmblemScale, 1});
  auto& picture = emblem.AddComponent<SpriteRenderer>();
  picture.sprite = Resources::Load("demo/emblem");
  picture.sortingOrder = 1;
}

// The caption is a child named "Label" with the same size as the button, so it centres on it.
// BuildCanvas finds it by that name, so rename it in both places.
Object& AddButton(Object& canvas, const char* name, const char* caption, Vec2 at) {
  Image& image = AddImage(canvas, name, kButtonColour, at, {380, 160});
  image.gameObject().AddComponent<Button>();
  AddLabel(image.gameObject(), "Label", caption, {0, 0}, {380, 160}, kLabelFont);
  return image.gameObject();
}

void BuildCanvas(Scene& scene) {
  Object& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  AddLabel(canvas, "Title", "<color=#ffcc00>DOJO</color> window demo", {0, 760}, {1000, 150}, kTitleFont);

  // The back and the fill share one rectangle, with the back made first. FromCentre turns {140,
  // 820, 800, 80} into (140 + 400 - 540, 820 + 40 - 960) = (0, -100).
  AddImage(canvas, "FillBack", demo::kFillBackColour, FromCentre(demo::kFillBarRect),
           {demo::kFillBarRect.width, demo::kFillBarRect.height});
  Image& fill = AddImage(canvas, demo::kFillBar, demo::kFillColour, FromCentre(demo::kFillBarRect),
                         {demo::kFillBarRect.width, demo::kFillBarRect.height});
  fill.type = Image::Type::Filled;
  fill.fillMethod = Image::FillMethod::Horizontal;
  // 0.6 of the 800 pixel width, so 480 pixels show the fill colour and the rest shows the back.
  fill.SetFillAmount(demo::kFillAmount);

  Image& radial = AddImage(canvas, "Radial", kRadialColour, {0, -350}, {200, 200});
  // No fill method is set here, so this image relies on the default one of Image.
  radial.type = Image::Type::Filled;
  radial.SetFillAmount(kRadialAmount);

  // Made before the ad button and the swipe reporter, since both are handed this label.
  Text& status = AddLabel(canvas, demo::kStatusLabel, "drag to swipe", {0, -850}, {1000, 100}, kLabelFont);
  // At 380 wide, the two buttons centred on -220 and 220 span -410..-30 and 30..410, which leaves
  // a gap of 60.
  Object& tap = AddButton(canvas, demo::kTapButton, "TAP ME", {-220, -650});
  auto& counter = tap.AddComponent<TapCounter>();
  counter.label = tap.transform().Find("Label")->gameObject().GetComponent<Text>();
  Object& ad = AddButton(canvas, demo::kAdButton, "WATCH AD", {220, -650});
  ad.AddComponent<AdButton>().status = &status;
  canvas.AddComponent<SwipeReporter>().status = &status;
}

}  // namespace

void BuildDemoScene(Scene& scene) {
  BuildWorld(scene);
  BuildCanvas(scene);
}
