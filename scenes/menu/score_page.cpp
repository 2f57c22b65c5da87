// The score page with the local top-8 table and the name entry pop-up.
#include <string>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "fight/exp_bar.h"
#include "progression/home_manager.h"
#include "progression/name_set.h"
#include "progression/player_stats.h"
#include "scenes/menu/menu_parts.h"
#include "scenes/menu_widgets.h"

namespace {
// Builds the score page with its empty table, the name pop-up and the back button that other pages
// share. The builders store the page and the pop-up in the HomeManager, and the buttons reach the
// pop-up through it. The pop-up is a sibling of the score page, not a child, and is made after the
// score and moves pages so that it draws over both.
constexpr int kRows = 8;
constexpr float kFirstRowY = 550;
constexpr float kRowStep = 110;
constexpr engine::Color kPopup{0.15f, 0.15f, 0.2f, 0.97f};
constexpr engine::Color kField{0.9f, 0.9f, 0.9f, 1};

using menu_widgets::Label;

// Names and scores are the players' own text: shown as typed, never as markup.
void PlainLabel(engine::Scene& scene, engine::Transform& parent, std::string name, engine::Vec2 at) {
  // With rich text off, a name such as "<b>" appears as those three characters.
  Label(scene, parent, std::move(name), "", at, {400, 90}).richText = false;
}

void BuildNamePopup(MenuParts& parts, engine::Transform& startPage2) {
  engine::Scene& scene = parts.scene;
  engine::Image& popup = menu_widgets::Box(scene, startPage2, "NamePopup", kPopup, {0, 0}, {900, 700});
  parts.home.popupGO = &popup.gameObject();
  Label(scene, popup.transform(), "NamePopupTitle", "YOUR NAME", {0, 220});
  engine::Image& field = menu_widgets::Box(scene, popup.transform(), "NameField", kField, {0, 40}, {500, 120});
  engine::Text& typed = Label(scene, field.transform(), "NameFieldText", "", {0, 0}, {500, 120});
  typed.color = engine::Color::black();
  typed.richText = false;
  auto& input = field.gameObject().AddComponent<engine::InputField>();
  // The field writes what is typed into this label, so the label must exist first.
  input.textComponent = typed;
  auto& name = field.gameObject().AddComponent<NameSet>();
  // The typed string is ignored here; NameSet gets only the signal that editing has ended, and
  // takes no argument.
  input.onEndEdit.AddListener([n = engine::Ref<NameSet>(name)](const std::string&) {
    if (n) n->SetCurrentName();
  });
  menu_widgets::TextButton(scene, popup.transform(), "NameOkButton", "OK", {0, -200},
                           menu_widgets::On(parts.home, &HomeManager::ClosePopup));
  // Starts hidden; CHANGE NAME turns it on.
  popup.gameObject().SetActive(false);
}
}  // namespace

// The name comes from the page, so "ScorePage" gets "ScorePageBack". The press goes to the front
// page first and then adds the experience, which is skipped if the stats have no bar. The button
// is returned so that a caller can keep it, as the options page does.
engine::Button& BackButton(MenuParts& parts, engine::Transform& page, float y) {
  return menu_widgets::TextButton(parts.scene, page, page.gameObject().name + "Back", "BACK", {0, y},
                           [h = engine::Ref<HomeManager>(parts.home), s = engine::Ref<PlayerStats>(parts.stats)] {
                             if (h) h->GoToFront();
                             if (s && s->expBar) s->expBar->AddExpInMenu();
                           });
}

void BuildScorePage(MenuParts& parts, engine::Transform& startPage2) {
  engine::Scene& scene = parts.scene;
  engine::Object& page = menu_widgets::Page(scene, startPage2, "ScorePage");
  parts.home.scoreGO = &page;
  engine::Transform& root = page.transform();
  Label(scene, root, "BestScoresTitle", "BEST SCORES", {0, 700});
  for (int row = 0; row < kRows; ++row) {
    // Rows go from 550 down to -220, while the object names count from 1: "ScoreName1" to
    // "ScoreName8".
    const float y = kFirstRowY - kRowStep * static_cast<float>(row);
    PlainLabel(scene, root, "ScoreName" + std::to_string(row + 1), {-220, y});
    PlainLabel(scene, root, "ScoreValue" + std::to_string(row + 1), {220, y});
  }
  // Despite its name, the capture is the HomeManager. popupGO is read at the press, not now, which
  // is why this button can be made before BuildNamePopup sets it.
  menu_widgets::TextButton(scene, root, "NameButton", "CHANGE NAME", {0, -380},
                           [popup = engine::Ref<HomeManager>(parts.home)] {
                             if (popup && popup->popupGO) popup->popupGO->SetActive(true);
                           });
  // Adds the moves page beside this one and puts the MOVES button on this page, between CHANGE
  // NAME at -380 and BACK at -800.
  BuildMovesListPage(parts, root, startPage2);
  BackButton(parts, root, -800);
  BuildNamePopup(parts, startPage2);
}
