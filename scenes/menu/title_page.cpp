// The title page and the doors that close over it when the player starts.
#include <string>

#include "common/menu_scene_names.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "progression/home_manager.h"
#include "progression/menu_script.h"
#include "progression/menu_stats.h"
#include "progression/money_menu.h"
#include "scenes/menu/menu_parts.h"
#include "scenes/menu_widgets.h"

namespace {
constexpr engine::Color kDoorColour{0.35f, 0.2f, 0.1f, 1};
// Width of one door: two of them cover 1080 across.
constexpr float kHalfWidth = 540;
}  // namespace

void BuildTitlePage(MenuParts& parts, engine::Transform& canvas) {
  engine::Object& page = menu_widgets::Page(parts.scene, canvas, std::string(MenuSceneName::kStartPage1));
  engine::Transform& root = page.transform();
  menu_widgets::Label(parts.scene, root, "Title", "DOJO", {0, 600});
  engine::Text& gold = menu_widgets::Label(parts.scene, root, "TitleGold", "0", {0, 300}, {600, 100});
  // The component goes on the same object as the gold text, so it can reach that text without a
  // lookup by name.
  gold.gameObject().AddComponent<MoneyMenu>();
  menu_widgets::Label(parts.scene, root, "TitleGoldCaption", "GOLD", {0, 200}, {600, 100});
  HomeManager& home = parts.home;
  MenuStats& wallet = parts.wallet;
  menu_widgets::TextButton(parts.scene, root, "StartButton", "START", {0, -200},
                           [h = engine::Ref<HomeManager>(home), w = engine::Ref<MenuStats>(wallet)] {
                             // The two references are checked one by one, so if either object is
                             // gone the other still gets its call. The home manager goes first.
                             if (h) h->StartButton();
                             if (w) w->InstantiateMoneyText();
                           });
  menu_widgets::TextButton(parts.scene, root, "QuitButton", "QUIT", {0, -400},
                           menu_widgets::On(parts.menu, &menuScript::Quit));
}

void BuildDoors(MenuParts& parts, engine::Transform& canvas) {
  engine::Object& doors = menu_widgets::Page(parts.scene, canvas, std::string(MenuSceneName::kDoors));
  // Each door is placed by its centre, a quarter of the full width from the middle: -270 and 270.
  // With a width of 540 they cover -540 to 0 and 0 to 540, meeting at x = 0 without a gap.
  for (const auto& [name, x] : {std::pair{"DoorLeft", -kHalfWidth / 2}, std::pair{"DoorRight", kHalfWidth / 2}}) {
    menu_widgets::Box(parts.scene, doors.transform(), name, kDoorColour, {x, 0},
                      {kHalfWidth, engine::RectTransform::kReferenceRect.height});
  }
  // Hidden from the start, since closed doors would cover the title page. Whoever plays the
  // closing has to activate this object first.
  doors.SetActive(false);
}
