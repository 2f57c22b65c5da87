// The moves list on its own page, opened from the score page's MOVES door: the panel, the two
// category buttons over their lists, and the entry and pop-up templates.
#include <string>

#include "common/menu_scene_names.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "progression/achiement_button.h"
#include "progression/moves_manager.h"
#include "scenes/fight/hud_parts.h"
#include "scenes/menu/menu_parts.h"
#include "scenes/menu_widgets.h"

namespace {
// Builds the moves list as a page that swaps places with the score page. BuildMovesListPage makes
// the page and the two buttons that do the swap, then hands the page to BuildMovesList, which puts
// a MovesManager on it and fills in the manager's panel, templates, sprites and scroll view. Two
// categories share that one scroll view; each has its own list and a button that passes itself to
// the manager when pressed.
constexpr engine::Color kEntryColour{0.25f, 0.25f, 0.3f, 1};
constexpr engine::Vec2 kEntrySize{900, 130};
constexpr engine::Vec2 kCategoryButton{400, 120};
constexpr engine::Color kPageColour{0.12f, 0.1f, 0.1f, 1};
constexpr engine::Vec2 kDoorPosition{0, -560};
constexpr engine::Vec2 kClosePosition{0, -890};
constexpr engine::Vec2 kCloseSize{400, 100};

// An entry: its image (the unlocked frame once earned), child 0 the title, 1 the description with
// its progress, 2 the icon.
engine::Prefab EntryTemplate(std::string name, bool popup) {
  // The prefab pairs a name with a function that dresses whatever root it is given. The popup flag
  // is captured by value because EntryTemplate has returned by the time that function runs.
  return {std::move(name), [popup](engine::Object& root) {
            engine::RectTransform::Of(root).sizeDelta = kEntrySize;
            root.AddComponent<engine::Image>().color = kEntryColour;
            // The group's alpha covers the children too, so an earned-move pop-up starts wholly
            // invisible.
            if (popup) root.AddComponent<engine::CanvasGroup>().SetAlpha(0);
            engine::Scene& scene = root.scene();
            // The order of these three calls sets the child indexes; a child added before or
            // between them would shift the ones that follow.
            menu_widgets::Label(scene, root.transform(), "Title", "", {60, 30}, {700, 60}).fontSize = 44;
            engine::Text& text = menu_widgets::Label(scene, root.transform(), "Description", "", {60, -30}, {700, 60});
            text.fontSize = 32;
            menu_widgets::Box(scene, root.transform(), "Icon", engine::Color::white(), {-380, 0}, {100, 100});
          }};
}
}  // namespace

// Declared here because the page builder below calls it before its definition and the header does
// not offer it.
void BuildMovesList(MenuParts& parts, engine::Transform& movesTab);

void BuildMovesListPage(MenuParts& parts, engine::Transform& scorePage, engine::Transform& startPage2) {
  engine::Scene& scene = parts.scene;
  // Shown instead of the score page, so nothing of it is under the list.
  engine::Object& page = menu_widgets::Page(scene, startPage2, std::string(MenuSceneName::kMovesListPage));
  page.AddComponent<engine::Image>().color = kPageColour;
  // The page itself acts as the tab, so the manager lands on the page object and the panel becomes
  // its child.
  BuildMovesList(parts, page.transform());
  menu_widgets::TextButton(
      scene, page.transform(), "MovesListCloseButton", "CLOSE", kClosePosition,
      [p = engine::Ref<engine::Object>(page), score = engine::Ref<engine::Object>(&scorePage.gameObject())] {
        // Refs are captured, not the local references, because the press comes long after this
        // function has ended; each is tested before use.
        if (p) p->SetActive(false);
        if (score) score->SetActive(true);
      },
      kCloseSize);
  // Hidden last, once its contents exist, so the score page is what shows first.
  page.SetActive(false);
  // The mirror of CLOSE. This button lives on the score page and hides along with it, so CLOSE is
  // the way back from the list.
  menu_widgets::TextButton(
      scene, scorePage, std::string(MenuSceneName::kMovesListButton), "MOVES", kDoorPosition,
      [p = engine::Ref<engine::Object>(page), score = engine::Ref<engine::Object>(&scorePage.gameObject())] {
        if (p) p->SetActive(true);
        if (score) score->SetActive(false);
      });
}

void BuildMovesList(MenuParts& parts, engine::Transform& movesTab) {
  engine::Scene& scene = parts.scene;
  engine::Object& panel = menu_widgets::Page(scene, movesTab, "MovesPanel");
  engine::Transform& root = panel.transform();
  auto& moves = movesTab.gameObject().AddComponent<MovesManager>();
  moves.achievementMenu = &panel;
  moves.movePrefab = EntryTemplate("MoveEntry", false);
  moves.visualAchievement = EntryTemplate("MoveEarned", true);
  moves.sprites = {PlaceholderSprite("move_icon_0"), PlaceholderSprite("move_icon_1")};
  moves.unlockedSprite = PlaceholderSprite("move_unlocked");
  moves.moveTextIntro = menu_widgets::Label(scene, root, "MoveTextIntro", "MOVES", {0, 520});
  moves.textPoints = menu_widgets::Label(scene, root, "TextPoints", "", {0, 440});

  engine::Object& view = scene.CreateObject("MovesScroll", &root);
  engine::RectTransform& viewRect = engine::RectTransform::Of(view);
  viewRect.anchoredPosition = {0, -100};
  viewRect.sizeDelta = {1000, 1000};
  auto& scroll = view.AddComponent<engine::ScrollRect>();
  scroll.horizontal = false;
  moves.scrollRect = scroll;

  // Each entry holds the button's object name, then its caption and the name of its list object:
  // the INTROS button opens the list called "Intros".
  const std::pair<const char*, std::pair<const char*, const char*>> categories[] = {
      {"MovesButton", {"MOVES", "General"}}, {"IntrosButton", {"INTROS", "Intros"}}};
  // The centres fall at -220 and 220. With buttons 400 wide, that leaves a gap of 40 between them.
  float x = -220;
  for (const auto& [name, face] : categories) {
    engine::Object& list = scene.CreateObject(face.second, &view.transform());
    list.tag = std::string(MenuSceneName::kAchievementListTag);
    engine::RectTransform& listRect = engine::RectTransform::Of(list);
    listRect.anchoredPosition = {0, 420};
    listRect.sizeDelta = {1000, 1000};
    // Only the first list, "General", becomes the content here; the null test keeps "Intros" from
    // replacing it on the second pass.
    if (!scroll.content) scroll.content = &listRect;

    engine::Image& face_ = menu_widgets::Box(scene, root, name, engine::Color::white(), {x, 650}, kCategoryButton);
    auto& category = face_.gameObject().AddComponent<AchiementButton>();
    category.achievementList = &list;
    category.neutral = PlaceholderSprite("category_neutral");
    category.highlight = PlaceholderSprite("category_highlight");
    face_.sprite = category.neutral;
    // Inset by 12 in each size, 388 by 108, so the category sprite behind it shows as a rim 6
    // wide.
    menu_widgets::Box(scene, face_.transform(), std::string(name) + "Frame", {0.3f, 0.3f, 0.3f, 1}, {0, 0},
                      kCategoryButton - engine::Vec2{12, 12});
    menu_widgets::Label(scene, face_.transform(), std::string(name) + "Text", face.first, {0, 0}, kCategoryButton);
    // The button passes its own object, which also carries the AchiementButton with the list and
    // both sprites, so one listener form serves both categories.
    face_.gameObject().AddComponent<engine::Button>().onClick.AddListener(
        [m = engine::Ref<MovesManager>(moves), b = engine::Ref<engine::Object>(&face_.gameObject())] {
          if (m && b) m->ChangeCategory(*b);
        });
    x += 440;
  }
}
