// The front page: marquee, experience count and bar, the mode buttons, the exam carousel with its
// belt panel, and the doors to the other pages.
#include <array>
#include <memory>
#include <string>

#include "common/menu_scene_names.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "fight/exp_bar.h"
#include "progression/home_manager.h"
#include "progression/menu_script.h"
#include "progression/menu_stats.h"
#include "progression/player_stats.h"
#include "scenes/menu/menu_parts.h"
#include "scenes/menu_widgets.h"

namespace {
constexpr engine::Color kBand{0.1f, 0.1f, 0.1f, 0.8f};
constexpr engine::Color kBarBack{0.15f, 0.15f, 0.15f, 1};
constexpr engine::Color kBarPreview{0.6f, 0.6f, 0.6f, 1};
constexpr engine::Color kPanel{0.2f, 0.2f, 0.25f, 0.95f};
constexpr engine::Color kTicketBox{0.85f, 0.85f, 0.85f, 1};
constexpr engine::Color kExpText{1, 0.85f, 0.3f, 1};
constexpr engine::Vec2 kModeButton{600, 100};
constexpr engine::Vec2 kDoorButton{200, 120};
constexpr engine::Vec2 kDevButton{240, 100};
constexpr float kMarqueeY = 860;
constexpr int kMarqueeFont = 48;
constexpr float kMarqueeWidth = 8000;
constexpr int kDoorFont = 40;
// Indexed by exam number minus one. Its size also bounds the exam numbers that the carousel
// callback in BuildFrontPage accepts.
constexpr std::array<const char*, 10> kExamTitles = {
    "WHITE BELT EXAM", "GREY BELT EXAM",  "YELLOW BELT EXAM", "ORANGE BELT EXAM", "GREEN BELT EXAM",
    "BLUE BELT EXAM",  "PURPLE BELT EXAM", "BROWN BELT EXAM", "RED BELT EXAM",    "BLACK BELT EXAM"};

using menu_widgets::Label;
using menu_widgets::On;
using menu_widgets::TextButton;

// A marquee label: left-edge pivot, so its x is where the text begins.
engine::Text& MarqueeLabel(engine::Scene& scene, engine::Transform& band, const char* name) {
  // Wide enough that the longest text stays on one line.
  engine::Text& label = Label(scene, band, name, "", {0, 0}, {kMarqueeWidth, 80});
  engine::RectTransform& rect = engine::RectTransform::Of(label.gameObject());
  // The anchor is the middle of the band's left edge and the pivot is the label's own left edge,
  // so x 0 starts the text at the band's left side and x 1080 starts it just past the right side.
  rect.anchorMin = rect.anchorMax = {0, 0.5f};
  rect.pivot = {0, 0.5f};
  label.fontSize = kMarqueeFont;
  label.alignment = engine::TextAnchor::MiddleLeft;
  label.richText = true;
  return label;
}

// Makes two labels that start empty on the same spot and hands both to HomeManager with the speed.
// They are children of the band, so their x is measured inside it.
void BuildMarquee(MenuParts& parts, engine::Transform& front) {
  engine::Image& band = menu_widgets::Box(parts.scene, front, "Marquee", kBand, {0, kMarqueeY}, {1080, 80});
  parts.home.tMProComponent = MarqueeLabel(parts.scene, band.transform(), "MarqueeText");
  parts.home.tMProComponentDelayed = MarqueeLabel(parts.scene, band.transform(), "MarqueeTextDelayed");
  parts.home.scrollSpeed = 200;  // 100 reference pixels a second
}

// Children 0 the belt logo, 1 the preview behind the fill, 2 the fill.
ExpBar& BuildMenuExpBar(engine::Scene& scene, engine::Transform& parent) {
  engine::Image& back = menu_widgets::Box(scene, parent, "ExpBar", kBarBack, {0, 700}, {800, 40});
  engine::Transform& bar = back.gameObject().transform();
  // The logo stands outside the bar: it spans x -495 to -425, and the bar's left end is at -400.
  menu_widgets::Box(scene, bar, "BeltLogo", engine::Color::white(), {-460, 0}, {70, 70});
  // Both images cover the whole bar and start empty. The fill is made second and drawn on top, so
  // the preview shows only where it reaches further: with a fill of 0.4 and a preview of 0.6, from
  // 320 to 480 of the 800 units.
  for (const auto& [name, color] : {std::pair{"Preview", kBarPreview}, std::pair{"Fill", engine::Color::white()}}) {
    engine::Image& image = menu_widgets::Box(scene, bar, name, color, {0, 0}, {800, 40});
    image.type = engine::Image::Type::Filled;
    image.fillMethod = engine::Image::FillMethod::Horizontal;
    image.SetFillAmount(0);
  }
  // Added once the children exist in their fixed order; a different order would change which image
  // each index means.
  return back.gameObject().AddComponent<ExpBar>();
}

void BuildDeveloperRow(engine::Scene& scene, engine::Transform& parent, menuScript& menu) {
  TextButton(scene, parent, "LevelSelectButton", "MENU", {-380, -800}, On(menu, &menuScript::LevelSelect), kDevButton);
  TextButton(scene, parent, "LevelSelect2Button", "FIGHT", {-130, -800}, On(menu, &menuScript::LevelSelect2),
             kDevButton);
  TextButton(scene, parent, "LevelSelect4Button", "BOARD EXAM", {120, -800}, On(menu, &menuScript::LevelSelect4),
             kDevButton);
  TextButton(scene, parent, "PlayGameButton", "PLAY", {370, -800}, On(menu, &menuScript::PlayGame), kDevButton);
}

void BuildDoorRow(MenuParts& parts, engine::Transform& front) {
  HomeManager& home = parts.home;
  TextButton(parts.scene, front, "ScoresButton", "SCORES", {-440, -350}, On(home, &HomeManager::GoToScore), kDoorButton);
  TextButton(parts.scene, front, "DojoButton", "DOJO", {-220, -350}, On(home, &HomeManager::GoToCustomize), kDoorButton);
  TextButton(parts.scene, front, "OptionsButton", "OPTIONS", {0, -350}, On(home, &HomeManager::GoToOptions), kDoorButton);
  // ActivateShop is passed an argument, unlike the methods behind the other doors, so this button
  // gets its own callback with 0 filled in.
  TextButton(parts.scene, front, "ShopButton", "SHOP", {220, -350},
             [h = engine::Ref<HomeManager>(home)] {
               if (h) h->ActivateShop(0);
             },
             kDoorButton);
  // The captions are found by name, which relies on TextButton naming a caption after its button
  // with "Text" added. A name that is not found is skipped, and that caption keeps its font size.
  for (const char* name : {"ScoresButtonText", "DojoButtonText", "OptionsButtonText", "ShopButtonText"}) {
    if (engine::Object* label = parts.scene.Find(name)) label->GetComponent<engine::Text>()->fontSize = kDoorFont;
  }
  // x 440 is the vending machine's door (BuildVendingAndShop).
}

// The exam the panel shows, set by the carousel button that opened it.
struct BeltPanelState {
  // The references are empty until BuildBeltPanel fills them, which happens after the carousel is
  // built, so the callbacks test them before use.
  engine::Ref<engine::Object> panel;
  engine::Ref<engine::Text> title;
  int exam = 1;
};

// Fills the shared state with the panel and its title, and gives START and BACK a copy of the
// pointer, so the state lives on in the callbacks after BuildFrontPage returns.
void BuildBeltPanel(MenuParts& parts, engine::Transform& front, const std::shared_ptr<BeltPanelState>& state) {
  engine::Image& panel = menu_widgets::Box(parts.scene, front, std::string(MenuSceneName::kBeltPanel), kPanel,
                                           {0, 100}, {900, 900});
  engine::Transform& root = panel.transform();
  state->panel = &panel.gameObject();
  state->title = Label(parts.scene, root, "BeltPanelTitle", kExamTitles[0], {0, 350});
  Label(parts.scene, root, "TicketsCaption", "TICKETS", {-120, 200}, {400, 100});
  // The count is drawn black (the "not enough" flash ends black), so it sits on a light box.
  menu_widgets::Box(parts.scene, root, "TicketBox", kTicketBox, {180, 200}, {200, 100});
  engine::Text& tickets = Label(parts.scene, root, std::string(MenuSceneName::kExamTicketAmntTxt), "0", {180, 200},
                                {200, 100});
  tickets.color = engine::Color::black();
  // The exam is read when START is pressed, not when the panel is built: after the button of exam
  // 4, CheckTicket gets 4.
  TextButton(parts.scene, root, "StartExamButton", "START", {0, 0},
             [stats = engine::Ref<PlayerStats>(parts.stats), state] {
               if (stats) stats->CheckTicket(state->exam);
             });
  parts.stats.ExperienceText = Label(parts.scene, root, "ExperienceText", "", {0, -130});
  TextButton(parts.scene, root, "BeltPanelBack", "BACK", {0, -300}, [state] {
    // BACK only hides the panel; the exam number stays as it was until another exam is opened.
    if (state->panel) state->panel->SetActive(false);
  });
}
}  // namespace

void BuildFrontPage(MenuParts& parts, engine::Transform& startPage2) {
  engine::Scene& scene = parts.scene;
  // The gold count hangs on startPage2 and not on the front page, so hiding the front page does
  // not hide it.
  Label(scene, startPage2, std::string(MenuSceneName::kMoneyText), "0", {420, 935}, {240, 50}).fontSize = 44;
  Label(scene, startPage2, "MoneyCaption", "GOLD", {230, 935}, {160, 50}).fontSize = 36;

  engine::Object& front = menu_widgets::Page(scene, startPage2, "FrontPage");
  parts.home.frontpageGO = &front;
  engine::Transform& root = front.transform();
  BuildMarquee(parts, root);
  engine::Object& amount = scene.CreateObject(std::string(MenuSceneName::kExperienceAmountText), &root);
  engine::RectTransform::Of(amount).anchoredPosition = {0, 760};
  // Gold on the dark page; from Purple on the home screen turns it white.
  Label(scene, amount.transform(), "ExperienceAmount", "", {0, 0}, {600, 80}).color = kExpText;
  parts.stats.expBar = BuildMenuExpBar(scene, root);
  TextButton(scene, root, "TutorialButton", "TUTORIAL", {0, 590}, On(parts.menu, &menuScript::PlayTutorialMode),
             kModeButton);
  TextButton(scene, root, "EndlessButton", "ENDLESS", {0, 475}, On(parts.menu, &menuScript::PlayEndlessMode),
             kModeButton);

  // Made before the carousel because the exam buttons need it in their callback; BuildBeltPanel
  // completes it at the end.
  auto state = std::make_shared<BeltPanelState>();
  BuildExamCarousel(parts, root, [state](int exam) {
    // Numbers outside 1 to 10 are dropped before anything changes, which keeps the index exam - 1
    // within the titles.
    if (exam < 1 || exam > static_cast<int>(kExamTitles.size())) return;
    state->exam = exam;
    if (state->title) state->title->text = kExamTitles[static_cast<std::size_t>(exam - 1)];
    if (state->panel) state->panel->SetActive(true);
  });
  BuildDoorRow(parts, root);
  if (scene.world().developerBuild()) BuildDeveloperRow(scene, root, parts.menu);
  // Built last among the front page's children, so it lies over the carousel and the buttons when
  // shown.
  BuildBeltPanel(parts, root, state);
}
