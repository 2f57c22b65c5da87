/*
 * Switches the menu's pages, tabs and panels by activating and moving scene objects. Awake looks
 * up the parts it needs by name, hides what should not show yet, starts the marquee and fills in
 * the experience count; the button handlers then work on those stored references and the ones set
 * in the scene. A missing part is logged or skipped, so the rest of the menu keeps working. The
 * marquee methods called here are defined in home_manager_marquee.cpp.
 */
#include "progression/home_manager.h"

#include <string>

#include "common/experience_table.h"
#include "common/menu_scene_names.h"
#include "common/save_keys.h"
#include "common/scene_names.h"
#include "engine/core/log.h"
#include "engine/store/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "progression/customize_manager.h"
#include "progression/menu_sound_manager.h"
#include "progression/menu_stats.h"
#include "progression/player_stats.h"
#include "progression/shop_manager.h"

namespace {
constexpr float kTitleCloseDelay = 0.2f;  // s after START: the doors have closed over the title
constexpr float kDoorsOpenDelay = 0.5f;   // s more before the doors leave the front page
constexpr int kWhiteTextFromBelt = 7;     // the belt colours from Purple on are dark
constexpr engine::Vec2 kEmptyCustomizeAt{-31, 58};

// Passes null through, so a failed Find can be wrapped directly and checked once.
template <class T>
T* ComponentOn(engine::Object* object) {
  return object ? object->GetComponent<T>() : nullptr;
}
void Missing(std::string_view what) { engine::Log::Warn("HomeManager: no \"" + std::string(what) + "\""); }
void SetActive(const engine::Ref<engine::Object>& object, bool on) {
  if (object) object->SetActive(on);
}
// Sets the position relative to the parent, whereas WorldOf reads a world position; the tab
// methods below use both.
void SetLocal(const engine::Ref<engine::Object>& object, engine::Vec2 at) {
  if (object) engine::RectTransform::Of(*object).anchoredPosition = at;
}
engine::Vec2 WorldOf(const engine::Ref<engine::Object>& object) {
  return object ? engine::RectTransform::Of(*object).worldPivot() : engine::Vec2{};
}
}  // namespace

void HomeManager::Awake() {
  // Has to come first: the calls below use the references it fills, and ShowExperience needs the
  // label and PlayerStats.
  FindSceneParts();
  SetActive(doors, false);
  SetActive(startPage2, false);
  PickText();
  ResetMarquee();
  SetActive(scoreGO, false);
  SetActive(optionsGO, false);
  ShowExperience();
  if (engine::Object* empty = Find(MenuSceneName::kEmptyGOCustomize)) {
    engine::RectTransform::Of(*empty).anchoredPosition = kEmptyCustomizeAt;
    empty->SetActive(false);
  }
}

void HomeManager::FindSceneParts() {
  beltPanel = Find(MenuSceneName::kBeltPanel);
  MenuStats* wallet = ComponentOn<MenuStats>(Find(MenuSceneName::kStatsManager));
  if (!beltPanel) Missing(MenuSceneName::kBeltPanel);
  if (wallet == nullptr) Missing(MenuSceneName::kStatsManager);
  // The belt panel is drawn by the wallet component, so both must be found.
  if (beltPanel && wallet) wallet->BeltPanelLogic(*beltPanel);
  playerStats = ComponentOn<PlayerStats>(Find(SceneName::kPlayerStats));
  if (!playerStats) Missing(SceneName::kPlayerStats);
  menuSoundManager = ComponentOn<MenuSoundManager>(Find(MenuSceneName::kSoundManager));
  if (!menuSoundManager) Missing(MenuSceneName::kSoundManager);
  doors = Find(MenuSceneName::kDoors);
  startPage1 = Find(MenuSceneName::kStartPage1);
  startPage2 = Find(MenuSceneName::kStartPage2);
  if (!doors) Missing(MenuSceneName::kDoors);
  if (!startPage1) Missing(MenuSceneName::kStartPage1);
  if (!startPage2) Missing(MenuSceneName::kStartPage2);
  // The pairs hold references to the members, so nothing is copied. The loop only reports gaps;
  // SetActive and SetLocal later skip a null page.
  const std::pair<const engine::Ref<engine::Object>&, const char*> pages[] = {
      {frontpageGO, "front page"}, {scoreGO, "score page"},  {optionsGO, "options page"},
      {customizeGO, "customise page"}, {shopGO, "shop panel"}, {popupGO, "name pop-up"},
      {tab1, "tab 1"}, {tab2, "tab 2"}, {tab3, "tab 3"}};
  for (const auto& [page, what] : pages) {
    if (!page) engine::Log::Warn(std::string("HomeManager: no ") + what + "; its buttons do nothing there");
  }
  // The label sits on the holder's first child, not on the holder itself.
  engine::Object* holder = Find(MenuSceneName::kExperienceAmountText);
  if (holder != nullptr && holder->transform().childCount() > 0) {
    experienceTextMP = holder->transform().GetChild(0)->gameObject().GetComponent<engine::Text>();
  }
  if (!experienceTextMP) Missing("experienceAmountText's label");
}

// Prefers the table held by PlayerStats and falls back to the shared one without it. The belt goes
// through BeltForUse before it is used as an index.
int HomeManager::ReturnMaxExpForBelti(int i) const {
  const auto& table = playerStats ? playerStats->ExperienceToLevelAmounts() : experienceToLevelAmounts;
  return table[static_cast<std::size_t>(BeltForUse(i))];
}

// A new save shows white belt and 0 experience. With 30 gained out of 100 the label reads "30
// /100".
void HomeManager::ShowExperience() {
  if (!experienceTextMP) return;
  const int belt = prefs().GetInt(SaveKeys::kCurrentBelt, Belt::kWhite);
  experienceTextMP->text = std::to_string(prefs().GetInt(SaveKeys::kCurrentExperience, 0)) + " /" +
                           std::to_string(ReturnMaxExpForBelti(belt));
  // Lower belts keep the colour the label already has; nothing here turns white text back.
  if (belt >= kWhiteTextFromBelt) experienceTextMP->color = engine::Color::white();
}

// ---- Title page ----
void HomeManager::StartButton() {
  // The doors appear first, then two routines run side by side: after 0.2 s the title page goes
  // and the front page's start page comes up behind the doors, and after 0.7 s the doors go.
  SetActive(doors, true);
  if (menuSoundManager) menuSoundManager->PlayDoorSound();
  StartRoutine(CloseTitle());
  StartRoutine(OpenDoors());
}

engine::Routine HomeManager::CloseTitle() {
  co_await engine::Wait(kTitleCloseDelay);
  SetActive(startPage1, false);
}

// Waits the same delay as CloseTitle, so the two pages swap at about the same moment, then 0.5 s
// more before the doors are hidden.
engine::Routine HomeManager::OpenDoors() {
  co_await engine::Wait(kTitleCloseDelay);
  SetActive(startPage2, true);
  co_await engine::Wait(kDoorsOpenDelay);
  SetActive(doors, false);
}

// ---- Pages ----
void HomeManager::GoToFront() {
  // Undoes the three page changes below. The shop panel and the name pop-up are left alone, as
  // they have their own close handlers.
  SetActive(frontpageGO, true);
  SetActive(scoreGO, false);
  SetActive(optionsGO, false);
  SetActive(customizeGO, false);
}

// Hides the front page alone, so it expects to be opened from there.
void HomeManager::GoToScore() {
  SetActive(frontpageGO, false);
  SetActive(scoreGO, true);
}

void HomeManager::GoToOptions() {
  SetActive(frontpageGO, false);
  SetActive(optionsGO, true);
}

void HomeManager::GoToCustomize() {
  // Brings the page to the world origin, then lays out tab 1 before the page is shown, so it opens
  // on that tab whichever was used last.
  if (customizeGO) engine::RectTransform::Of(*customizeGO).SetWorldPivot({0, 0});
  GoToTab1();
  SetActive(frontpageGO, false);
  SetActive(customizeGO, true);
}

// The shown shop climbs to its specials, so the consumables are in view.
void HomeManager::ActivateShop(int /*ignored*/) {
  SetActive(shopGO, true);
  ShopManager* shop = shopGO ? shopGO->GetComponentInChildren<ShopManager>(true) : nullptr;
  if (shop == nullptr) {
    Missing("ShopManager");
    return;
  }
  shop->ScrollUpToSpecials();
}
void HomeManager::DeactivateShop() { SetActive(shopGO, false); }
void HomeManager::ClosePopup() { SetActive(popupGO, false); }

// ---- Customise tabs: the shown tab at the page's origin, the others a screen aside ----
float HomeManager::ScreenWidth() const { return engine::Canvas::kReferenceSize.x; }

// Tabs count from 1 and the graphics from 0: tab 2 turns on index 1 and turns off the others.
void HomeManager::ShowTab(int tab) {
  for (int k = 0; k < kTabs; ++k) SetActive(tabsGraphics[static_cast<std::size_t>(k)], k == tab - 1);
}

// Opening this tab also refreshes the lock status, which the other two tabs do not do. Without a
// CustomizeManager the layout still goes ahead.
void HomeManager::GoToTab1() {
  CustomizeManager* customize = customizeGO ? customizeGO->GetComponentInChildren<CustomizeManager>(true) : nullptr;
  if (customize != nullptr) {
    customize->CheckLockStatus();
  } else {
    Missing("CustomizeManager");
  }
  ShowTab(1);
  const float w = ScreenWidth();
  SetLocal(tab1, {0, 0});
  SetLocal(tab2, {-w, 0});
  SetLocal(tab3, {-w, 0});
}

// Places the hidden tabs relative to where tab 1 stands now, not at fixed spots. Where world and
// local positions agree, a tab 1 at 0 goes to w and tab 3 to 2w.
void HomeManager::GoToTab2() {
  ShowTab(2);
  const float w = ScreenWidth();
  const engine::Vec2 first = WorldOf(tab1);
  SetLocal(tab1, {first.x + w, first.y});
  SetLocal(tab2, {0, 0});
  // Read again after the move, so tab 3 lands one screen width beyond tab 1's new place.
  const engine::Vec2 moved = WorldOf(tab1);
  SetLocal(tab3, {moved.x + w, moved.y});
}

// Same scheme as GoToTab2, with tab 2 placed beyond tab 1. Tab 1 must be moved before its position
// is read for tab 2.
void HomeManager::GoToTab3() {
  ShowTab(3);
  const float w = ScreenWidth();
  const engine::Vec2 first = WorldOf(tab1);
  SetLocal(tab1, {first.x + w, first.y});
  const engine::Vec2 moved = WorldOf(tab1);
  SetLocal(tab2, {moved.x + w, moved.y});
  SetLocal(tab3, {0, 0});
}
