// The moves list in the real menu scene: earning through dependencies and step counts, stored
// progress across a reload, the pop-ups and the category buttons.
#include <string>

#include "common/menu_scene_names.h"
#include "common/save_keys.h"
#include "common/scene_index.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "progression/achiement_button.h"
#include "progression/home_manager.h"
#include "progression/moves_manager.h"
#include "tests/progression/progression_fixture.h"

namespace {

// The manager belongs to the loaded menu, so moves has to be fetched again through OpenMoves after
// each unload.
struct MovesListTest : ProgressionTest {
  MovesManager* moves = nullptr;
  // The list starts with its page, the first time the score page's MOVES door opens it.
  void OpenMoves() {
    Open(SceneIndex::kMenu);
    world.Find(MenuSceneName::kStartPage2)->SetActive(true);
    Get<HomeManager>(MenuSceneName::kHomeManager)->GoToScore();
    Get<engine::Button>(MenuSceneName::kMovesListButton)->Click();
    Frames(1);
    moves = MovesManager::Instance();
    ASSERT_NE(moves, nullptr);
  }
  // at() fails the test on an unknown title, where an index operator on a map would quietly add an
  // empty entry.
  Achievement& Entry(const std::string& title) { return *moves->achievements.at(title); }
  // Relies on the order of the row's children: the description is the second one.
  std::string Description(const std::string& title) {
    return Entry(title).achievementRef->transform().GetChild(1)->gameObject().GetComponent<engine::Text>()->text;
  }
  // Tells the state by the frame picture on the row, independently of the unlocked flag, so a test
  // can check both.
  bool ShowsUnlocked(const std::string& title) {
    return Entry(title).achievementRef->GetComponent<engine::Image>()->sprite == moves->unlockedSprite;
  }
  int Popups() {
    return world.Find(MenuSceneName::kEarnedCanvas)->transform().childCount();
  }
};

// "All Moves" depends on "Quill Marsk" and "Hadou". The first one earns only itself, for one
// pop-up; "Hadou" completes the pair and earns "All Moves" along with it, which makes 1 + 2 = 3
// pop-ups.
TEST_F(MovesListTest, AnEntryWaitsForItsDependenciesAndIsEarnedThroughThem) {
  OpenMoves();
  moves->EarnAchievement("Quill Marsk");
  EXPECT_TRUE(Entry("Quill Marsk").unlocked);
  EXPECT_FALSE(Entry("All Moves").unlocked) << "Hadou is still missing";
  EXPECT_EQ(Popups(), 1);
  moves->EarnAchievement("Hadou");
  EXPECT_TRUE(Entry("Hadou").unlocked);
  EXPECT_TRUE(Entry("All Moves").unlocked);
  EXPECT_TRUE(ShowsUnlocked("All Moves"));
  EXPECT_EQ(prefs().GetInt("All Moves"), 1);
  EXPECT_EQ(Popups(), 3);
  moves->EarnAchievement("Hadou");  // once earned, nothing more
  EXPECT_EQ(Popups(), 3);
  // Each pop-up fades in over 2 s and is gone 8 s after it came.
  auto* group = world.Find(MenuSceneName::kEarnedCanvas)->transform().GetChild(0)->gameObject().GetComponent<engine::CanvasGroup>();
  // The checks fall at 1 s, 2.2 s and 8.1 s: half faded in, fully shown, and removed.
  Seconds(1);
  EXPECT_NEAR(group->alpha(), 0.5f, 0.05f);
  Seconds(1.2);
  EXPECT_EQ(group->alpha(), 1);
  Seconds(5.9);
  EXPECT_EQ(Popups(), 0);
  moves->EarnAchievement("No Such Move");  // logged and ignored
}

TEST_F(MovesListTest, StepsCountUpAndSurviveAReload) {
  OpenMoves();
  moves->EarnAchievement("Hadou3");
  EXPECT_EQ(Description("Hadou3"), "tatsu 1/3");
  // Drops the manager and its counters, so what the reopened list shows can only come from the
  // store.
  world.UnloadAllScenes();
  OpenMoves();
  EXPECT_EQ(Description("Hadou3"), "tatsu 1/3") << "the stored count";
  moves->EarnAchievement("Hadou3");
  EXPECT_EQ(Description("Hadou3"), "tatsu 2/3") << "counting goes on from the stored count";
  EXPECT_FALSE(Entry("Hadou3").unlocked);
  moves->EarnAchievement("Hadou3");
  EXPECT_TRUE(Entry("Hadou3").unlocked);
}

TEST_F(MovesListTest, AnEntryEarnedBeforeShowsItsFrameAndCountsForItsDependants) {
  // An earned entry is stored under its own title with the value 1. It has to be there before the
  // list is built, because the entry takes its frame from it then.
  prefs().SetInt("Quill Marsk", 1);
  prefs().SetInt(SaveKeys::kPoints, 40);
  OpenMoves();
  EXPECT_TRUE(ShowsUnlocked("Quill Marsk"));
  EXPECT_FALSE(ShowsUnlocked("Hadou"));
  EXPECT_EQ(moves->textPoints->text, "Points: 40");
  moves->EarnAchievement("Hadou");
  EXPECT_TRUE(Entry("All Moves").unlocked);
  // Earning "Hadou" and "All Moves" here leaves the stored points as they were.
  EXPECT_EQ(prefs().GetInt(SaveKeys::kPoints), 40);
}

TEST_F(MovesListTest, CategoryButtonsSwapTheShownList) {
  OpenMoves();
  engine::Object& general = *world.Find("General");
  engine::Object& intros = *world.Find("Intros");
  EXPECT_TRUE(general.activeSelf());
  EXPECT_FALSE(intros.activeSelf());
  EXPECT_TRUE(world.Find("MovesPanel")->activeSelf());
  Get<engine::Button>("IntrosButton")->Click();
  EXPECT_FALSE(general.activeSelf());
  EXPECT_TRUE(intros.activeSelf());
  EXPECT_EQ(moves->moveTextIntro->text, "INTROS");
  // The scroll area has to be pointed at the list on show, otherwise dragging would move the
  // hidden one.
  EXPECT_EQ(&moves->scrollRect->content->gameObject(), &intros);
  Get<engine::Button>("MovesButton")->Click();
  EXPECT_TRUE(general.activeSelf());
  EXPECT_EQ(moves->moveTextIntro->text, "MOVES");
}

TEST_F(MovesListTest, AReloadedMenuHasItsOwnManager) {
  OpenMoves();
  world.UnloadAllScenes();
  // One frame after the unload the instance must be empty again, so that the next menu's manager
  // can take its place.
  Frames(1);
  EXPECT_EQ(MovesManager::Instance(), nullptr);
  OpenMoves();
  EXPECT_NE(MovesManager::Instance(), nullptr);
  // The new manager builds its own ten entries; entries carried over from the first one would make
  // the count larger.
  EXPECT_EQ(MovesManager::Instance()->achievements.size(), 10u);
}

}  // namespace
