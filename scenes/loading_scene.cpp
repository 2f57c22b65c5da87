#include "engine/audio/audio_listener.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "progression/loading_screen_manager.h"
#include "scenes/menu_widgets.h"
#include "scenes/scene_list.h"

namespace {
constexpr engine::Color kIconColor{0.9f, 0.8f, 0.2f, 1};
constexpr engine::Color kBarColor{0.2f, 0.7f, 0.3f, 1};
constexpr float kWaitOnLoadEnd = 0.25f;  // s
constexpr float kFadeDuration = 0.25f;   // s
}  // namespace

void BuildLoadingScene(engine::Scene& scene) {
  auto& listener = scene.CreateObject("Main Camera").AddComponent<engine::AudioListener>();
  engine::Object& canvas = menu_widgets::Canvas(scene, "LoadingCanvas");
  engine::Transform& root = canvas.transform();

  auto& loader = scene.CreateObject("LoadingScreenManager").AddComponent<loadingScreenManager>();
  loader.loadingIcon = menu_widgets::Box(scene, root, "LoadingIcon", kIconColor, {0, 200}, {160, 160});
  engine::Image& doneIcon = menu_widgets::Box(scene, root, "LoadingDoneIcon", kBarColor, {0, 200}, {160, 160});
  doneIcon.SetEnabled(false);
  loader.loadingDoneIcon = doneIcon;
  loader.loadingText = menu_widgets::Label(scene, root, "LoadingText", "LOADING...", {0, 0});
  engine::Image& bar = menu_widgets::Box(scene, root, "ProgressBar", kBarColor, {0, -150}, {800, 40});
  bar.type = engine::Image::Type::Filled;
  bar.fillMethod = engine::Image::FillMethod::Horizontal;
  bar.SetFillAmount(0);
  loader.progressBar = bar;
  // Last child, so it covers the rest while it fades.
  engine::Image& overlay = menu_widgets::Box(scene, root, "FadeOverlay", engine::Color::black(), {0, 0}, {0, 0});
  engine::RectTransform::Of(overlay.gameObject()).StretchToParent();
  overlay.gameObject().SetActive(false);
  loader.fadeOverlay = overlay;

  loader.waitOnLoadEnd = kWaitOnLoadEnd;
  loader.fadeDuration = kFadeDuration;
  loader.loadSceneMode = engine::LoadSceneMode::Single;
  loader.loadThreadPriority = ThreadPriority::Normal;
  loader.audioListener = listener;
}
