/*
 * Builds the menu scene in one pass: a canvas with its buttons and labels, plus separate objects
 * that hold the player's stats, the wallet and the sound. The components that show values are
 * created first, and the labels and bar they write to are handed to them as each is built. Presses
 * travel from a button through On to a method of menuScript or ExamSelector. A row of direct level
 * buttons is added only in a developer build.
 */
#include <string>

#include "common/menu_scene_names.h"
#include "common/scene_names.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "fight/exp_bar.h"
#include "progression/exam_selector.h"
#include "progression/menu_script.h"
#include "progression/menu_sound_manager.h"
#include "progression/menu_stats.h"
#include "progression/player_stats.h"
#include "scenes/menu_widgets.h"
#include "scenes/scene_list.h"

namespace {
constexpr const char* kPlayGameLevel = "Fight";
constexpr engine::Color kBarBack{0.15f, 0.15f, 0.15f, 1};
constexpr engine::Color kBarPreview{0.6f, 0.6f, 0.6f, 1};
constexpr engine::Color kTicketPanel{0.85f, 0.85f, 0.85f, 1};
constexpr engine::Vec2 kArrowSize{140, 140};

using menu_widgets::Label;
using menu_widgets::TextButton;

// Calls `op` on the component while it lives.
template <class T>
auto On(T& target, void (T::*op)()) {
  // Holds a checked reference and the method pointer, so a press after the component is gone does
  // nothing.
  return [ref = engine::Ref<T>(target), op] {
    if (ref) (ref.get()->*op)();
  };
}

// Children 0 the belt logo, 1 the preview behind the fill, 2 the fill.
ExpBar& BuildMenuExpBar(engine::Scene& scene, engine::Transform& parent) {
  engine::Image& back = menu_widgets::Box(scene, parent, "ExpBar", kBarBack, {0, -500}, {800, 60});
  engine::Transform& bar = back.gameObject().transform();
  menu_widgets::Box(scene, bar, "BeltLogo", engine::Color::white(), {-460, 0}, {90, 90});
  // The preview is made before the fill and has the same size, so the fill is drawn over it and
  // the preview shows only where it reaches further.
  for (const auto& [name, color] : {std::pair{"Preview", kBarPreview}, std::pair{"Fill", engine::Color::white()}}) {
    engine::Image& image = menu_widgets::Box(scene, bar, name, color, {0, 0}, {800, 60});
    image.type = engine::Image::Type::Filled;
    image.fillMethod = engine::Image::FillMethod::Horizontal;
    // Both start empty, so nothing shows until a fill amount is set.
    image.SetFillAmount(0);
  }
  // Added once the three children are in place, so their indices are settled by the time the
  // component exists.
  return back.gameObject().AddComponent<ExpBar>();
}

// Buttons 240 wide at steps of 250, from -380 to 370, leave a gap of 10 between them.
void BuildDeveloperRow(engine::Scene& scene, engine::Transform& parent, menuScript& menu) {
  TextButton(scene, parent, "LevelSelectButton", "MENU", {-380, -800}, On(menu, &menuScript::LevelSelect), {240, 100});
  TextButton(scene, parent, "LevelSelect2Button", "FIGHT", {-130, -800}, On(menu, &menuScript::LevelSelect2),
             {240, 100});
  TextButton(scene, parent, "LevelSelect4Button", "BOARD EXAM", {120, -800}, On(menu, &menuScript::LevelSelect4),
             {240, 100});
  TextButton(scene, parent, "PlayGameButton", "PLAY", {370, -800}, On(menu, &menuScript::PlayGame), {240, 100});
}
}  // namespace

void BuildMenuScene(engine::Scene& scene) {
  engine::Object& canvas = menu_widgets::Canvas(scene, std::string(MenuSceneName::kFrontPageCanvas));
  engine::Transform& root = canvas.transform();
  auto& menu = canvas.AddComponent<menuScript>();
  menu.playGameLevel = kPlayGameLevel;

  // Made without a parent, so the stats, like the wallet and the sound manager below, stand beside
  // the canvas and not under it.
  auto& stats = scene.CreateObject(std::string(SceneName::kPlayerStats)).AddComponent<PlayerStats>();
  auto& wallet = scene.CreateObject(std::string(MenuSceneName::kStatsManager)).AddComponent<MenuStats>();
  scene.CreateObject(std::string(MenuSceneName::kSoundManager)).AddComponent<MenuSoundManager>();

  Label(scene, root, "Title", "DOJO", {0, 700});
  TextButton(scene, root, "TutorialButton", "TUTORIAL", {0, 400}, On(menu, &menuScript::PlayTutorialMode));
  TextButton(scene, root, "EndlessButton", "ENDLESS", {0, 220}, On(menu, &menuScript::PlayEndlessMode));

  auto& selector = scene.CreateObject("ExamSelector", &root).AddComponent<ExamSelector>();
  // The selector needs both the stats and the label; they are set here, before the buttons that
  // call it are made.
  selector.playerStats = stats;
  selector.examLabel = Label(scene, root, "ExamLabel", "EXAM 1", {0, 20}, {500, 120});
  TextButton(scene, root, "PreviousExamButton", "<", {-380, 20}, On(selector, &ExamSelector::Previous), kArrowSize);
  TextButton(scene, root, "NextExamButton", ">", {380, 20}, On(selector, &ExamSelector::Next), kArrowSize);
  TextButton(scene, root, "StartExamButton", "START", {0, -140}, On(selector, &ExamSelector::StartExam));
  stats.ExperienceText = Label(scene, root, "ExperienceText", "", {0, -270});
  Label(scene, root, "TicketCaption", "TICKETS", {-120, -370}, {400, 100});
  // The count is drawn black (the "not enough" flash ends black), so it sits on a light panel.
  menu_widgets::Box(scene, root, "TicketPanel", kTicketPanel, {180, -370}, {200, 100});
  // Made after the panel, at the same place and size, so the count is drawn on top of it.
  wallet.ticketText = Label(scene, root, "ExamTicketAmntTxt", "0", {180, -370}, {200, 100});
  wallet.ticketText->color = engine::Color::black();
  stats.expBar = BuildMenuExpBar(scene, root);
  TextButton(scene, root, "QuitButton", "QUIT", {0, -650}, On(menu, &menuScript::Quit));

  if (scene.world().developerBuild()) BuildDeveloperRow(scene, root, menu);
}
