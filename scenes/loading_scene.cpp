/*
 * Builds the loading screen: a camera object with the audio listener, a canvas with icons, text,
 * progress bar and ring card, and a fade overlay above them. BuildLoadingScene creates the widgets
 * in their start state and hands them to loadingScreenManager, which is left to drive them. Later
 * children of the canvas are drawn over earlier ones, so the overlay has to be created after the
 * rest. BuildRingCard adds the card and gives ringGirl a picture prefab and the sprites for it.
 */
#include "engine/audio/audio_listener.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/render/resources.h"
#include "progression/loading_screen_manager.h"
#include "scenes/menu_widgets.h"
#include "scenes/scene_list.h"
#include "stage/ring_girl.h"

namespace {
constexpr engine::Color kIconColor{0.9f, 0.8f, 0.2f, 1};
constexpr engine::Color kBarColor{0.2f, 0.7f, 0.3f, 1};
constexpr float kWaitOnLoadEnd = 0.25f;  // s
constexpr float kFadeDuration = 0.25f;   // s

// The ring card below the progress bar: a back, its shadow, the picture (added at load), a frame.
constexpr engine::Vec2 kCardAt{0, -560};
constexpr engine::Vec2 kCardSize{380, 540};
constexpr engine::Vec2 kShadowOffset{14, -14};
// Smaller than the card by 20 each way, which leaves a 10-unit border of the card's back around
// the picture; the frame bars cover its outer 6.
constexpr engine::Vec2 kPictureSize{360, 520};
constexpr float kFrameWidth = 12;
constexpr engine::Color kCardBack{0.95f, 0.92f, 0.85f, 1};
constexpr engine::Color kCardShadow{0, 0, 0, 0.4f};
constexpr engine::Color kCardFrame{0.8f, 0.65f, 0.2f, 1};
constexpr const char* kRingCardFolder = "ring_cards";

// The prefab carries no sprite of its own; ringGirl is given the ring card sprites separately, in
// girlSprites.
engine::Prefab RingCardPicture() {
  return {"ringGirlPicture", [](engine::Object& root) {
            auto& rect = engine::RectTransform::Of(root);
            rect.sizeDelta = kPictureSize;
            root.AddComponent<engine::Image>().raycastTarget = false;
          }};
}

void BuildRingCard(engine::Scene& scene, engine::Transform& root) {
  engine::Object& card = scene.CreateObject("RingCard", &root);
  engine::RectTransform::Of(card).anchoredPosition = kCardAt;
  engine::RectTransform::Of(card).sizeDelta = kCardSize;
  engine::Transform& at = card.transform();
  menu_widgets::Box(scene, at, "cardBack", kCardBack, {0, 0}, kCardSize);
  menu_widgets::Box(scene, at, "cardShadow", kCardShadow, kShadowOffset, kPictureSize);
  // A frame over the picture: four bars around its edge.
  engine::Object& frame = scene.CreateObject("cardFrame", &at);
  // The bars are centred on the card's edges, 190 and 270 from its middle. With a width of 12 they
  // reach 6 inside the card and 6 outside.
  const float halfW = kCardSize.x / 2, halfH = kCardSize.y / 2;
  menu_widgets::Box(scene, frame.transform(), "frameTop", kCardFrame, {0, halfH}, {kCardSize.x, kFrameWidth});
  menu_widgets::Box(scene, frame.transform(), "frameBottom", kCardFrame, {0, -halfH}, {kCardSize.x, kFrameWidth});
  menu_widgets::Box(scene, frame.transform(), "frameLeft", kCardFrame, {-halfW, 0}, {kFrameWidth, kCardSize.y});
  menu_widgets::Box(scene, frame.transform(), "frameRight", kCardFrame, {halfW, 0}, {kFrameWidth, kCardSize.y});
  auto& girl = card.AddComponent<ringGirl>();
  girl.girlPrefab = RingCardPicture();
  girl.girlSprites = engine::Resources::LoadAll(kRingCardFolder);
}
}  // namespace

void BuildLoadingScene(engine::Scene& scene) {
  auto& listener = scene.CreateObject("Main Camera").AddComponent<engine::AudioListener>();
  engine::Object& canvas = menu_widgets::Canvas(scene, "LoadingCanvas");
  engine::Transform& root = canvas.transform();

  auto& loader = scene.CreateObject("LoadingScreenManager").AddComponent<loadingScreenManager>();
  loader.loadingIcon = menu_widgets::Box(scene, root, "LoadingIcon", kIconColor, {0, 200}, {160, 160});
  // It shares the place and size of the loading icon, so it starts disabled to keep the two from
  // showing together.
  engine::Image& doneIcon = menu_widgets::Box(scene, root, "LoadingDoneIcon", kBarColor, {0, 200}, {160, 160});
  doneIcon.SetEnabled(false);
  loader.loadingDoneIcon = doneIcon;
  loader.loadingText = menu_widgets::Label(scene, root, "LoadingText", "LOADING...", {0, 0});
  engine::Image& bar = menu_widgets::Box(scene, root, "ProgressBar", kBarColor, {0, -150}, {800, 40});
  bar.type = engine::Image::Type::Filled;
  bar.fillMethod = engine::Image::FillMethod::Horizontal;
  // With the horizontal fill set above, 0 starts the bar empty; 0.5 would show 400 of its 800
  // units.
  bar.SetFillAmount(0);
  loader.progressBar = bar;
  BuildRingCard(scene, root);
  // Last child, so it covers the rest while it fades.
  engine::Image& overlay = menu_widgets::Box(scene, root, "FadeOverlay", engine::Color::black(), {0, 0}, {0, 0});
  engine::RectTransform::Of(overlay.gameObject()).StretchToParent();
  // The whole object starts inactive, so the black sheet does not hide the screen before a fade.
  overlay.gameObject().SetActive(false);
  loader.fadeOverlay = overlay;

  loader.waitOnLoadEnd = kWaitOnLoadEnd;
  loader.fadeDuration = kFadeDuration;
  loader.loadSceneMode = engine::LoadSceneMode::Single;
  loader.loadThreadPriority = ThreadPriority::Normal;
  loader.audioListener = listener;
}
