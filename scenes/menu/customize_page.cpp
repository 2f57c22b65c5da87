// The customise page ("DOJO") with its three tabs one screen apart (gear, skill tree, challenges),
// and the shop panel.
#include <array>
#include <string>

#include "common/menu_scene_names.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "progression/customize_manager.h"
#include "progression/home_manager.h"
#include "progression/reward_manager.h"
#include "progression/skill_tree.h"
#include "scenes/menu/menu_parts.h"
#include "scenes/menu_widgets.h"

namespace {
constexpr engine::Color kPageColour{0.12f, 0.1f, 0.1f, 1};
constexpr engine::Color kHighlight{1, 0.85f, 0.2f, 0.6f};
constexpr engine::Color kShopColour{0.15f, 0.12f, 0.05f, 0.97f};
constexpr engine::Vec2 kTabButton{300, 120};
constexpr int kTabFontSize = 40;
// The tab bar in the page's lower-left frame: centred, near the top.
constexpr float kTabBarY = 1780;
constexpr std::array<float, HomeManager::kTabs> kTabX = {220, 540, 860};

using menu_widgets::Label;
using menu_widgets::On;

engine::Object& Tab(MenuParts& parts, engine::Transform& page, const char* name, const char* caption) {
  engine::Object& tab = menu_widgets::CornerPage(parts.scene, page, name);
  Label(parts.scene, tab.transform(), std::string(name) + "Caption", caption, {0, 200});
  return tab;
}
}  // namespace

void BuildCustomizePage(MenuParts& parts, engine::Transform& startPage2) {
  engine::Scene& scene = parts.scene;
  engine::Object& page = menu_widgets::CornerPage(scene, startPage2, "CustomizePage");
  page.AddComponent<engine::Image>().color = kPageColour;
  parts.home.customizeGO = &page;
  engine::Transform& root = page.transform();

  engine::Object& gear = Tab(parts, root, "GearTab", "");
  CustomizeManager& customize = BuildGearTab(parts, root, gear.transform());
  engine::Object& empty = scene.CreateObject(std::string(MenuSceneName::kEmptyGOCustomize), &gear.transform());
  engine::RectTransform::Of(empty);
  parts.home.tab1 = &gear;
  engine::Object& skillsTab = Tab(parts, root, "SkillsTab", "");
  parts.home.tab2 = &skillsTab;
  SkillTree& tree = BuildSkillTreeTab(parts, skillsTab.transform(), customize);
  engine::Object& challengesTab = Tab(parts, root, MenuSceneName::kChallengesTab.data(), "");
  parts.home.tab3 = &challengesTab;
  RewardManager& rewards = BuildChallengesTab(parts, challengesTab.transform());

  HomeManager& home = parts.home;
  const std::array<std::pair<const char*, void (HomeManager::*)()>, HomeManager::kTabs> buttons = {
      {{"GEAR", &HomeManager::GoToTab1}, {"SKILLS", &HomeManager::GoToTab2}, {"CHALLENGES", &HomeManager::GoToTab3}}};
  for (std::size_t k = 0; k < buttons.size(); ++k) {
    const std::string name = std::string(buttons[k].first) + "TabButton";
    engine::Image& highlight = menu_widgets::Box(scene, root, name + "Highlight", kHighlight, {kTabX[k], kTabBarY},
                                                 kTabButton + engine::Vec2{20, 20});
    engine::RectTransform& h = engine::RectTransform::Of(highlight.gameObject());
    h.anchorMin = h.anchorMax = {0, 0};
    home.tabsGraphics[k] = &highlight.gameObject();
    engine::Button& button =
        menu_widgets::TextButton(scene, root, name, buttons[k].first, {kTabX[k], kTabBarY}, On(home, buttons[k].second),
                                 kTabButton);
    engine::RectTransform& b = engine::RectTransform::Of(button.gameObject());
    b.anchorMin = b.anchorMax = {0, 0};
    // The three captions in one size, small enough for the longest to stay on its button.
    if (auto* caption = button.gameObject().GetComponentInChildren<engine::Text>()) caption->fontSize = kTabFontSize;
    // Points claimed elsewhere show as soon as the tree is opened.
    if (buttons[k].second == &HomeManager::GoToTab2) button.onClick.AddListener(On(tree, &SkillTree::SetSkillPointText));
    // The boxes are painted afresh each time the tab opens: an outfit or skill bought since counts.
    if (buttons[k].second == &HomeManager::GoToTab3) {
      button.onClick.AddListener(On(rewards, &RewardManager::CheckCostumeBought2));
      button.onClick.AddListener(On(rewards, &RewardManager::SetAllBoxes));
    }
  }
  BackButton(parts, root, -820);
  BuildPurchaseTab(parts, root, customize);
  page.SetActive(false);

  // The gold shop fills this page (BuildShopPanel), its CLOSE bound to DeactivateShop.
  engine::Image& shop = menu_widgets::Box(scene, startPage2, "ShopPanel", kShopColour, {0, 0}, {1080, 1920});
  shop.rectTransform().StretchToParent();
  parts.home.shopGO = &shop.gameObject();
  shop.gameObject().SetActive(false);
}
