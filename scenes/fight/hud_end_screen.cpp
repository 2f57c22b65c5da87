// The end of the match on screen: the end window (tag "scoreWindow", hub child 8), the watch-ad
// panel (9) and the pause canvas (10). The window covers the whole canvas with a transparent
// image that takes every press, so no HUD control, PAUSE included, works while it shows. Every
// button sits in a band the touch zones leave free (above 0.75 or below 0.1 of the height), so a
// press is never a punch as well.
#include <string>

#include "common/hud_names.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "fight/end_score.h"
#include "fight/exp_bar.h"
#include "fight/high_score_display_end.h"
#include "fight/pause_menu.h"
#include "fight/score_window.h"
#include "fight/ui_manager.h"
#include "presentation/ad_manager_in_game.h"
#include "presentation/advertisement_in_game.h"
#include "presentation/leaderboard.h"
#include "presentation/services_settings.h"
#include "scenes/fight/hud_parts.h"

namespace {
constexpr int kBigFont = 96;
constexpr int kBodyFont = 48;
constexpr int kTableFont = 40;
constexpr engine::Color kClear{0, 0, 0, 0};
constexpr engine::Color kWindowColor{0.05f, 0.05f, 0.05f, 0.9f};
constexpr engine::Color kPanelColor{0.15f, 0.12f, 0.05f, 0.95f};
constexpr engine::Color kPauseShade{0, 0, 0, 0.6f};
constexpr engine::Vec2 kBarSize{700, 50};
constexpr engine::Vec2 kButtonSize{320, 110};
constexpr float kTableTop = 320;
constexpr float kTableRow = 55;
constexpr float kScoreColumn = -120;
constexpr float kNameColumn = 120;

// Gives the object a Button and, when there is a target, one listener that calls the member
// function on it. With a null target the Button is still added but nothing listens, so the control
// shows and its press does nothing. The object must not carry a Button already.
template <class T>
void Bind(engine::Object& object, T* target, void (T::*op)()) {
  auto& button = object.AddComponent<engine::Button>();
  if (target == nullptr) return;
  // The listener keeps a Ref by value instead of the raw pointer and tests it on each press, so a
  // press calls nothing once the Ref is empty.
  engine::Ref<T> ref = *target;
  button.onClick.AddListener(button, [ref, op] {
    if (ref) (ref.get()->*op)();
  });
}

// Makes only the look: a panel image with a centred label. The returned object has no Button until
// Bind adds one.
engine::Object& TextButton(engine::Scene& scene, std::string_view name, engine::Transform& parent, engine::Vec2 at,
                           std::string_view text) {
  engine::Object& button = MakeImage(scene, name, parent, at, kButtonSize, kPanelColor);
  engine::Object& label = MakeLabel(scene, "Label", button.transform(), {}, text, kBodyFont);
  // The label lies over the image, so it must not take the press meant for the object that carries
  // the Button.
  label.GetComponent<engine::Text>()->raycastTarget = false;
  return button;
}

// The empty position and size are only placeholders, since StretchToParent then fits the image to
// its parent. It covers the screen only if the parent does.
engine::Object& FullCanvas(engine::Scene& scene, std::string_view name, engine::Transform& parent, engine::Color color) {
  engine::Object& object = MakeImage(scene, name, parent, {}, {}, color);
  engine::RectTransform::Of(object).StretchToParent();
  return object;
}

void BuildExpBar(engine::Scene& scene, engine::Transform& window) {
  engine::Object& bar = MakeElement(scene, "EndExpBar", window, {0, -250}, kBarSize);
  // The logo spans x -470 to -370 and the bar starts at -350, which leaves a gap of 20.
  MakeImage(scene, "BeltLogo", bar.transform(), {-420, 0}, {100, 100});
  for (const char* name : {"Preview", "Fill"}) {
    auto* image = MakeImage(scene, name, bar.transform(), {}, kBarSize).GetComponent<engine::Image>();
    // A horizontally filled image can show part of its width while its rect keeps the full bar
    // size.
    image->type = engine::Image::Type::Filled;
    image->fillMethod = engine::Image::FillMethod::Horizontal;
  }
  // Added last, so the logo and both images already exist when the component arrives.
  bar.AddComponent<ExpBar>();
}

// The table element has no offset from the window, so the row and column positions read as window
// positions.
void BuildHighScoreTable(engine::Scene& scene, engine::Transform& window) {
  engine::Object& table = MakeElement(scene, HudName::kHighScoreTable, window, {}, {});
  auto& board = table.AddComponent<Leaderboard>();
  // Both lists grow in the same pass, so index i is the same row in each. Row 0 sits at y 320, row
  // 1 at 265, row 2 at 210; a higher slot count runs the table further down towards the bar at
  // -250.
  for (int i = 0; i < Leaderboard::kSlots; ++i) {
    const float y = kTableTop - kTableRow * static_cast<float>(i);
    board.highScores.push_back(
        MakeLabel(scene, "Score" + std::to_string(i), table.transform(), {kScoreColumn, y}, "0", kTableFont)
            .GetComponent<engine::Text>());
    board.correspondingNames.push_back(
        MakeLabel(scene, "Name" + std::to_string(i), table.transform(), {kNameColumn, y}, "", kTableFont)
            .GetComponent<engine::Text>());
  }
  MakeLabel(scene, HudName::kNewBestText, window, {360, 130}, "", kBodyFont);
}

// "Label" shows while the "Add" clip plays.
void BuildFlyToBar(engine::Scene& scene, engine::Transform& window, std::string_view name, float y,
                   const char* label, const char* controller) {
  // The animator sits on the parent, which stays active, while only the label child is switched
  // off.
  engine::Object& anim = MakeElement(scene, name, window, {0, y}, {400, 80});
  MakeLabel(scene, "Label", anim.transform(), {}, label, kBodyFont).SetActive(false);
  anim.AddComponent<engine::Animator>().SetController(engine::AnimatorController::Load(controller));
}

void BuildWindow(engine::Scene& scene, engine::Transform& hub, UIManager* hubManager) {
  engine::Object& window = FullCanvas(scene, HudName::kScoreWindow, hub, kClear);
  window.tag = std::string(HudTag::kScoreWindow);
  window.AddComponent<ScoreWindow>();
  engine::Transform& w = window.transform();
  // The box is drawn over the window's clear image but lets presses through to it, so that one
  // image does the blocking.
  MakeImage(scene, "ContentBox", w, {0, 0}, {960, 1800}, kWindowColor).GetComponent<engine::Image>()->raycastTarget =
      false;
  auto& endScore = window.AddComponent<EndScore>();
  endScore.scoreNumber = MakeLabel(scene, "EndScoreNumber", w, {0, 700}, "0", kBigFont).GetComponent<engine::Text>();
  endScore.scoreText = MakeLabel(scene, "EndScoreText", w, {0, 600}, "HITS", kBodyFont).GetComponent<engine::Text>();
  MakeLabel(scene, "BestLine", w, {0, 500}, "", kBodyFont).AddComponent<highScoreDisplayEnd>();
  MakeLabel(scene, HudName::kMoneyAmount2, w, {0, 420}, "0", kBodyFont);
  BuildHighScoreTable(scene, w);
  BuildExpBar(scene, w);
  BuildFlyToBar(scene, w, HudName::kScoreTextAnim, -170, "", "anim/hud_fly_to_bar.json");
  BuildFlyToBar(scene, w, HudName::kCollectedScrollsAnim, -330, "+10", "anim/hud_fly_scroll.json");
  engine::Object& buttons = MakeElement(scene, HudName::kEndScreenButtons, w, {0, -860}, {1000, 120});
  // PauseMenu is looked up on the hub manager's own object. If either is absent, MENU and RETRY
  // are built without a listener.
  auto* pause = hubManager != nullptr ? hubManager->GetComponent<PauseMenu>() : nullptr;
  Bind(TextButton(scene, "MenuButton", buttons.transform(), {-220, 0}, "MENU"), pause, &PauseMenu::LevelSelect);
  Bind(TextButton(scene, "RetryButton", buttons.transform(), {220, 0}, "RETRY"), pause, &PauseMenu::RestartLevel);
  // Both buttons start hidden with their group, so the window can show before it offers a way out.
  buttons.SetActive(false);
}

// The component sits on the panel, which stays active, and only the holder with the visible
// content is switched off.
void BuildWatchAdPanel(engine::Scene& scene, engine::Transform& hub, UIManager* hubManager) {
  engine::Object& panel = MakeElement(scene, HudName::kWatchAdPanel, hub, {0, -600}, {900, 500});
  auto& ad = panel.AddComponent<AdvertisementInGame>();
  engine::Object& holder = MakeImage(scene, "panelHolder", panel.transform(), {}, {900, 500}, kPanelColor);
  engine::Transform& h = holder.transform();
  MakeLabel(scene, HudName::kCountdownTxt, h, {0, 150}, "5", kBigFont);
  MakeLabel(scene, HudName::kRewardText, h, {0, 40}, "", kBodyFont);
  // Panel-local -230: canvas -830, inside the bottom band.
  Bind(TextButton(scene, "WatchButton", h, {-200, -230}, "WATCH"), &ad, &AdvertisementInGame::WatchAdButtonPress);
  // This press goes to the hub's manager and not to the ad component, so without a UIManager it
  // does nothing while WATCH still works.
  Bind(TextButton(scene, "NoThanksButton", h, {200, -230}, "NO THANKS"), hubManager, &UIManager::AdIgnored);
  holder.SetActive(false);

  const ServicesSettings& settings = ServicesSettings::Game();
  // Created without a parent, so it adds no child to the hub and leaves the hub's child order
  // alone.
  auto& ads = scene.CreateObject(std::string(HudName::kAdsManager)).AddComponent<AdManagerInGame>();
  ads.androidId = settings.androidId;
  ads.appleId = settings.appleId;
  ads.testMode = settings.adTestMode;
}

void BuildPauseCanvas(engine::Scene& scene, engine::Transform& hub, UIManager* hubManager) {
  engine::Object& canvas = FullCanvas(scene, HudName::kPauseCanvas, hub, kPauseShade);
  engine::Transform& c = canvas.transform();
  MakeLabel(scene, "PausedText", c, {0, 0}, "PAUSED", kBigFont);
  auto* pause = hubManager != nullptr ? hubManager->GetComponent<PauseMenu>() : nullptr;
  // The three buttons step down by 130 and are 110 high, so 20 stays free between them. The lowest
  // one's bottom edge is at 545, and another row below it would come closer to the touch zones.
  Bind(TextButton(scene, "ResumeButton", c, {0, 860}, "RESUME"), pause, &PauseMenu::ResumeMethod2);
  Bind(TextButton(scene, "RestartButton", c, {0, 730}, "RESTART"), pause, &PauseMenu::RestartLevel);
  Bind(TextButton(scene, "MenuButton", c, {0, 600}, "MENU"), pause, &PauseMenu::LevelSelect);
  // PauseMenu gets the canvas directly, before it is switched off.
  if (pause != nullptr) pause->pauseMenuCanvas = &canvas;
  canvas.SetActive(false);
}
}  // namespace

// The hub must already have its first eight children, because these three calls add numbers 8, 9
// and 10 in this order. Its UIManager and PauseMenu must be attached by now too, since the buttons
// are bound to them here and are not bound again later.
void BuildEndScreen(engine::Scene& scene, engine::Transform& hub) {
  auto* hubManager = hub.gameObject().GetComponent<UIManager>();
  BuildWindow(scene, hub, hubManager);
  BuildWatchAdPanel(scene, hub, hubManager);
  BuildPauseCanvas(scene, hub, hubManager);
}
