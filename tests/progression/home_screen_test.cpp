// The menu scene's home screen, wallet, name entry and carousel, driven through the real scene.
#include <climits>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "common/menu_scene_names.h"
#include "common/save_keys.h"
#include "common/scene_index.h"
#include "common/scene_names.h"
#include "engine/input/input.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "progression/home_manager.h"
#include "progression/menu_sound_manager.h"
#include "progression/menu_stats.h"
#include "progression/money_menu.h"
#include "progression/name_set.h"
#include "progression/scroll_rect_snap.h"
#include "tests/progression/progression_fixture.h"

namespace {

// The three pointers lead into the menu scene that OpenMenu loaded last. Unloading the scenes ends
// their use, so a test that reloads has to call OpenMenu again before it reads through them.
struct HomeScreenTest : ProgressionTest {
  HomeManager* home = nullptr;
  MenuStats* wallet = nullptr;
  ScrollRectSnap* carousel = nullptr;

  // Loads the menu and looks up the objects the tests drive. It returns void because the ASSERT_
  // macros leave the function they stand in with a plain return.
  void OpenMenu() {
    Open(SceneIndex::kMenu);
    home = Get<HomeManager>(MenuSceneName::kHomeManager);
    wallet = Get<MenuStats>(MenuSceneName::kStatsManager);
    carousel = Get<ScrollRectSnap>("ExamCarousel");
    ASSERT_NE(home, nullptr);
    ASSERT_NE(wallet, nullptr);
    ASSERT_NE(carousel, nullptr);
  }
  // START, and the main screen is up: its pages start when first shown.
  void ShowMainScreen() {
    // The doors swap the two start pages between 0.15 s and 0.25 s after the click, so 0.3 s is
    // past the swap, though the doors may still be closing over the new page.
    Get<engine::Button>("StartButton")->Click();
    Seconds(0.3);
  }
  bool Active(std::string_view name) { return world.Find(name)->activeSelf(); }
  engine::Text& Text(std::string_view name) { return *Get<engine::Text>(name); }
  // Reads the position relative to the anchors, which is what the tab moves are measured in; X
  // below reads world space instead, so the two can't be compared.
  engine::Vec2 Local(const engine::Ref<engine::Object>& o) { return engine::RectTransform::Of(*o).anchoredPosition; }
  float X(const engine::Ref<engine::Text>& label) {
    return engine::RectTransform::Of(label->gameObject()).worldPivot().x;
  }
};

TEST_F(HomeScreenTest, StartClosesTheDoorsOverTheTitleAndOpensThemOnTheMainScreen) {
  OpenMenu();
  Frames(1);
  EXPECT_TRUE(Active(MenuSceneName::kStartPage1));
  EXPECT_FALSE(Active(MenuSceneName::kStartPage2));
  EXPECT_FALSE(Active(MenuSceneName::kDoors));
  Get<engine::Button>("StartButton")->Click();
  EXPECT_TRUE(Active(MenuSceneName::kDoors));
  auto* sound = Get<MenuSoundManager>(MenuSceneName::kSoundManager);
  EXPECT_EQ(sound->calls, (std::vector<std::string>{"PlayDoorSound"}));
  Seconds(0.15);
  EXPECT_TRUE(Active(MenuSceneName::kStartPage1));
  Seconds(0.1);
  EXPECT_FALSE(Active(MenuSceneName::kStartPage1));
  EXPECT_TRUE(Active(MenuSceneName::kStartPage2));
  EXPECT_TRUE(Active(MenuSceneName::kDoors));
  Seconds(0.5);
  EXPECT_FALSE(Active(MenuSceneName::kDoors));
  EXPECT_EQ(Text(MenuSceneName::kMoneyText).text, "0") << "the gold label is wired by START";
}

TEST_F(HomeScreenTest, TheCustomisePageAndItsTabsSitAScreenApart) {
  OpenMenu();
  home->GoToCustomize();
  EXPECT_EQ(engine::RectTransform::Of(*home->customizeGO).worldPivot(), (engine::Vec2{0, 0}));
  EXPECT_TRUE(home->customizeGO->activeSelf());
  EXPECT_FALSE(home->frontpageGO->activeSelf());
  struct Row {
    void (HomeManager::*go)();
    float tab1, tab2, tab3;
    int highlighted;
  };
  // Each move to tab 2 or 3 pushes tab 1 one screen further: it is measured from where it is.
  const Row rows[] = {
      {&HomeManager::GoToTab1, 0, -1080, -1080, 0}, {&HomeManager::GoToTab2, 1080, 0, 2160, 1},
      {&HomeManager::GoToTab3, 2160, 3240, 0, 2},   {&HomeManager::GoToTab2, 3240, 0, 4320, 1},
      {&HomeManager::GoToTab3, 4320, 5400, 0, 2},
  };
  // The rows run in order on one menu, because each position builds on the one before. Tab 2 from
  // the first row puts tab 1 at 0 + 1080 = 1080 and tab 3 one screen beyond it at 2160; tab 3 next
  // puts tab 1 at 1080 + 1080 = 2160 and tab 2 at 3240. Reordering the rows changes the expected
  // numbers.
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(i);
    (home->*rows[i].go)();
    EXPECT_EQ(Local(home->tab1), (engine::Vec2{rows[i].tab1, 0}));
    EXPECT_EQ(Local(home->tab2), (engine::Vec2{rows[i].tab2, 0}));
    EXPECT_EQ(Local(home->tab3), (engine::Vec2{rows[i].tab3, 0}));
    // Exactly one highlight is lit after a move: the one whose index the row names.
    for (int k = 0; k < HomeManager::kTabs; ++k) {
      EXPECT_EQ(home->tabsGraphics[static_cast<std::size_t>(k)]->activeSelf(), k == rows[i].highlighted);
    }
  }
  home->GoToFront();
  EXPECT_FALSE(home->customizeGO->activeSelf());
  EXPECT_TRUE(home->frontpageGO->activeSelf());
}

// The number after the slash is the cap of the stored belt, and a belt outside the table is read
// as the nearest end of it: 0 gives the 100 of the first belt, 99 the 1200 of belt 11. The text is
// white for the rows with belts 7, 11 and 99 and another colour for 2 and 0.
TEST_F(HomeScreenTest, TheExperienceCountReadsTheStoredBeltSafely) {
  struct Row {
    int belt, experience;
    const char* text;
    bool white;
  };
  const Row rows[] = {
      {2, 150, "150 /200", false}, {7, 300, "300 /700", true},    {11, 1200, "1200 /1200", true},
      {0, 50, "50 /100", false},   {99, 5, "5 /1200", true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.belt);
    // The old scene goes first, then the store is emptied and seeded, and the menu opens last,
    // since the label is checked straight after opening with no further update.
    world.UnloadAllScenes();
    prefs().DeleteAll();
    prefs().SetInt(SaveKeys::kCurrentBelt, r.belt);
    prefs().SetInt(SaveKeys::kCurrentExperience, r.experience);
    OpenMenu();
    const engine::Text& label = Text("ExperienceAmount");
    EXPECT_EQ(label.text, r.text);
    EXPECT_EQ(label.color == engine::Color::white(), r.white);
  }
}

TEST_F(HomeScreenTest, TheMarqueeScrollsOneRunAtATimeAndNeverRepeatsItsText) {
  OpenMenu();
  Frames(1);
  // The index of the text on show, 0 to 3. The picks collected at the end are compared through the
  // same field.
  EXPECT_EQ(home->prevRandom >= 0 && home->prevRandom < 4, true);
  // The run: the first label from its left edge at 100 px a second, the second 9 s behind.
  const float delayedStart = X(home->tMProComponentDelayed);
  EXPECT_FLOAT_EQ(delayedStart, 201);
  Seconds(1);
  EXPECT_NEAR(X(home->tMProComponent), -100, 2);
  // Eight seconds into the run the second label must not have moved; two seconds later it must be
  // left of zero. The two checks bracket its 9 s delay.
  Seconds(7);
  EXPECT_FLOAT_EQ(X(home->tMProComponentDelayed), delayedStart);
  Seconds(2);
  EXPECT_LT(X(home->tMProComponentDelayed), 0);

  // Extra runs replace the running one: the run's clock keeps one pace.
  const float left = home->timeLeft;
  // Two more calls while a run is going: if the runs piled up, three of them would each take a
  // second off timeLeft and leave it near left - 3 instead of left - 1. The calls themselves don't
  // set the clock back either.
  home->ScrollText();
  home->ScrollText();
  Seconds(1);
  EXPECT_NEAR(home->timeLeft, left - 1, 0.05);

  // A label with nothing to show keeps its place instead of wrapping by a zero width.
  home->tMProComponent->text = "";
  home->ScrollText();
  Frames(1);
  const float still = X(home->tMProComponent);
  Seconds(1);
  EXPECT_EQ(X(home->tMProComponent), still);

  // Each reset (every 40 s) picks a text other than the last.
  std::vector<int> picks{home->prevRandom};
  for (int reset = 0; reset < 60; ++reset) {
    // Setting the clock to zero forces the reset at once instead of waiting out 40 s, and the two
    // frames give the run time to notice it and choose again.
    home->timeLeft = 0;
    Frames(2);
    picks.push_back(home->prevRandom);
  }
  for (std::size_t i = 1; i < picks.size(); ++i) EXPECT_NE(picks[i], picks[i - 1]) << i;
  // All four texts have to turn up within the 61 picks, so a rule that merely swapped between two
  // of them would fail here even though no neighbours repeat.
  EXPECT_EQ(std::set<int>(picks.begin(), picks.end()).size(), 4u);
  // The last reset put the clock back to 40; the tolerance covers the frames that have passed
  // since.
  EXPECT_NEAR(home->timeLeft, 40, 0.05);
}

// The experience stops at the belt's cap, and the amount still to be drawn grows by what was
// really added, not by the gain. For belt 2, 150 + 80 stops at 200, so the fill grows by 50. A
// stored 500 is brought down to 200, and the fill stays at 0 instead of dropping to -300. A fill
// already at INT_MAX stays there when 20 more is added.
TEST_F(HomeScreenTest, WalletGainsSaturateAndNeverDrawTheBarBackwards) {
  struct Row {
    const char* name;
    int belt, experience, toFill, gain;
    int experienceAfter, toFillAfter;
  };
  const Row rows[] = {
      {"a gain within the belt", 2, 150, 0, 80, 200, 50},
      {"at the cap", 2, 200, 5, 10, 200, 5},
      {"stored above the cap", 2, 500, 0, 10, 200, 0},
      {"a gain near the int limit", 2, 150, 0, INT_MAX, 200, 50},
      {"a fill near the int limit", 2, 150, INT_MAX, 20, 170, INT_MAX},
      {"a stored belt past the table", 99, 100, 0, 50, 150, 50},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    world.UnloadAllScenes();
    prefs().DeleteAll();
    prefs().SetInt(SaveKeys::kCurrentBelt, r.belt);
    prefs().SetInt(SaveKeys::kCurrentExperience, r.experience);
    prefs().SetInt(SaveKeys::kExperienceToFill, r.toFill);
    OpenMenu();
    // The gain is written to the store within the call, so the checks need no frame in between.
    wallet->AddExp(r.gain);
    EXPECT_EQ(prefs().GetInt(SaveKeys::kCurrentExperience), r.experienceAfter);
    EXPECT_EQ(prefs().GetInt(SaveKeys::kExperienceToFill), r.toFillAfter);
  }
}

TEST_F(HomeScreenTest, GoldAndTicketsAddToTheStoreAsItIsNow) {
  prefs().SetInt(SaveKeys::kCurrentMoney, 100);
  prefs().SetInt(SaveKeys::kExamTickets, 2);
  OpenMenu();
  EXPECT_EQ(Text("TitleGold").text, "100");
  EXPECT_EQ(Get<MoneyMenu>("TitleGold")->money, 100);
  EXPECT_FALSE(Active(MenuSceneName::kBeltPanel)) << "the wallet hides the belt panel";
  EXPECT_EQ(Text(MenuSceneName::kExamTicketAmntTxt).text, "2");
  prefs().SetInt(SaveKeys::kCurrentMoney, 40);  // a purchase elsewhere in the menu
  wallet->UpdateMoneyText();
  EXPECT_EQ(Text(MenuSceneName::kMoneyText).text, "0") << "not wired before START";
  wallet->InstantiateMoneyText();
  EXPECT_EQ(Text(MenuSceneName::kMoneyText).text, "40");
  // Adds to the 40 now in the store, not to the 100 the menu opened with: a wallet that kept its
  // own total would write 110 here and undo the purchase.
  wallet->AddMoney(10);
  EXPECT_EQ(prefs().GetInt(SaveKeys::kCurrentMoney), 50);
  EXPECT_EQ(Text(MenuSceneName::kMoneyText).text, "50");
  // Ten more than INT_MAX - 1 doesn't fit in an int, so the sum stops at INT_MAX instead of
  // wrapping to a negative wallet.
  prefs().SetInt(SaveKeys::kCurrentMoney, INT_MAX - 1);
  wallet->AddMoney(10);
  EXPECT_EQ(prefs().GetInt(SaveKeys::kCurrentMoney), INT_MAX);
  wallet->AddTicket(3);
  EXPECT_EQ(prefs().GetInt(SaveKeys::kExamTickets), 5);
  EXPECT_EQ(Text(MenuSceneName::kExamTicketAmntTxt).text, "5");
}

TEST_F(HomeScreenTest, TheNameFieldTakesFourCharactersAndShowsThemAsTyped) {
  OpenMenu();
  ShowMainScreen();
  home->GoToScore();
  Get<engine::Button>("NameButton")->Click();
  auto* field = Get<engine::InputField>("NameField");
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->text(), "NAME") << "no stored name yet";
  // The text is cut to four characters as it comes in, and ending the edit is what puts it in the
  // store.
  field->SetTextFromUser("ABCDEF");
  field->EndEdit();
  EXPECT_EQ(prefs().GetString(SaveKeys::kCurrentName), "ABCD");
  // Tag characters count towards the four and are drawn as typed: "<b>ab" becomes "<b>a", with no
  // bold text and nothing hidden.
  field->SetTextFromUser("<b>ab");
  EXPECT_EQ(Text("NameFieldText").visibleText(), "<b>a");
  field->SetTextFromUser("");
  field->EndEdit();
  EXPECT_TRUE(prefs().HasKey(SaveKeys::kCurrentName));
  // The fallback differs from an empty name, so this tells a name stored as empty from one that
  // was not stored. Clearing the field is kept as the player's choice and does not bring "NAME"
  // back.
  EXPECT_EQ(prefs().GetString(SaveKeys::kCurrentName, "unset"), "");
  world.UnloadAllScenes();
  prefs().SetString(SaveKeys::kCurrentName, "ZED");
  OpenMenu();
  // Switches the page and the pop-up on directly, without START or the name button; the field
  // still has to pick up the stored name when it is first shown.
  world.Find(MenuSceneName::kStartPage2)->SetActive(true);
  world.Find("NamePopup")->SetActive(true);
  EXPECT_EQ(Get<engine::InputField>("NameField")->text(), "ZED");
}

// The row's x and the centred exam for a stored mode, then a drag leftwards past a wrap: once let
// go, the selected button slides onto the centre wherever the wrap put it.
TEST_F(HomeScreenTest, TheCarouselStartsOnTheStoredExamAndSnapsTheSelectedButtonToTheCentre) {
  // The buttons lie 600 px apart, so the row starts at -(exam - 1) * 600: exam 4 gives -1800, and
  // exam 0 gives +600. The start position is not limited, but the selected index is held to the
  // ten buttons, which is why 91 and INT_MAX both select 9. The subtraction and product for
  // INT_MAX have to be done without int overflow.
  struct Row {
    int exam;
    float panelX;
    int selected;
  };
  // (An absent "CurrentExam" never reaches the carousel: the progress holder creates it first.)
  const Row rows[] = {{1, 0, 0}, {4, -1800, 3}, {0, 600, 0}, {91, -54000, 9}, {INT_MAX, -1.2884901e12f, 9}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.exam);
    world.UnloadAllScenes();
    prefs().DeleteAll();
    prefs().SetInt(SaveKeys::kCurrentExam, r.exam);
    OpenMenu();
    world.time().SetTimeScale(0);  // the row holds still, so its start position shows
    world.Find(MenuSceneName::kStartPage2)->SetActive(true);
    Frames(1);
    EXPECT_FLOAT_EQ(carousel->panel->anchoredPosition.x, r.panelX);
    EXPECT_EQ(carousel->minButtonNum, r.selected);
    const auto& button = carousel->bttns[static_cast<std::size_t>(r.selected)];
    EXPECT_EQ(button->transform().localScale().x, 1412);
    // Put back before the next row, which freezes the clock again only after its menu has opened.
    world.time().SetTimeScale(1);
  }

  world.UnloadAllScenes();
  prefs().DeleteAll();
  OpenMenu();
  ShowMainScreen();
  // Marks the row as held, so the snap does not pull against the movement that the loop writes
  // into the panel itself.
  carousel->StartDrag();
  // 150 steps of 40 px pass all ten buttons at 600 px each and bring the first one round again.
  // The small steps with a frame after each let the buttons wrap one by one on the way.
  for (int frame = 0; frame < 150; ++frame) {  // a whole row (6000 px) leftwards
    carousel->panel->anchoredPosition.x -= 40;
    Frames(1);
  }
  carousel->EndDrag();
  const int selected = carousel->minButtonNum;
  EXPECT_EQ(selected, 0) << "White came round again";
  // The panel stands about 6000 px to the left, so a button moved 6000 px to the right inside it
  // lies at the centre again.
  EXPECT_EQ(carousel->bttns[0]->anchoredPosition.x, 6000) << "after wrapping to the far end";
  Seconds(3);
  const float centre = carousel->center->worldPivot().x;
  // Measured in world space, since the panel's shift and the button's wrap cancel out there. The
  // slide must end on the button that was selected at release, without picking another on the way.
  EXPECT_NEAR(carousel->bttns[static_cast<std::size_t>(selected)]->worldPivot().x, centre, 1);
  EXPECT_EQ(carousel->minButtonNum, selected);
}

TEST_F(HomeScreenTest, EachExamButtonShowsItsStoredStars) {
  // Covers the ratings 0 to 3 and two outside that range. Those outside, 7 and -1, light no star
  // at all instead of being clamped to the nearest rating.
  const int ratings[] = {0, 1, 2, 3, 7, -1, 2, 0, 0, 3};
  for (std::size_t k = 0; k < std::size(ratings); ++k) prefs().SetInt(SaveKeys::kBeltStars[k], ratings[k]);
  OpenMenu();
  ShowMainScreen();
  for (std::size_t k = 0; k < std::size(ratings); ++k) {
    SCOPED_TRACE(k);
    engine::Transform& stars = carousel->starHolder[k]->transform();
    int shown = 0;
    for (int s = 0; s < stars.childCount(); ++s) {
      // Counts enabled images, not active objects: an unlit star is still a child of the holder,
      // only its image is off.
      shown += stars.GetChild(s)->gameObject().GetComponent<engine::Image>()->enabled() ? 1 : 0;
    }
    const int r = ratings[k];
    EXPECT_EQ(shown, r >= 1 && r <= 3 ? r : 0);
  }
}

}  // namespace

namespace {

// Real fingers on the carousel: a drag moves the row and lets go to the snap without opening
// anything; a tap on the centred button opens its exam, a tap beside it nothing.
TEST_F(HomeScreenTest, FingersDragTheCarouselAndTapOnlyTheCentredButton) {
  prefs().SetInt(SaveKeys::kCurrentExam, 1);
  OpenMenu();
  ShowMainScreen();
  Seconds(1);
  // Sends one touch event and runs one frame, so each event is handled by itself. All of them use
  // finger 0, as a single finger would.
  auto finger = [this](int action, engine::Vec2 at) {
    if (action == 0) world.input().QueueFingerDown(0, at);
    if (action == 1) world.input().QueueFingerMove(0, at);
    if (action == 2) world.input().QueueFingerUp(0, at);
    Frames(1);
  };
  // The x of 540 is the middle of the 1080 px wide screen, where the selected button comes to
  // rest.
  const engine::Vec2 centre{540, 960 + 120};
  const float before = carousel->panel->anchoredPosition.x;
  finger(0, centre);
  // Twenty moves of 30 px make 600 px, one button spacing, so the finger carries the row from the
  // first button to the second. The row is expected to follow the finger to within 1 px.
  for (int i = 1; i <= 20; ++i) finger(1, {centre.x - 30.0f * static_cast<float>(i), centre.y});
  EXPECT_TRUE(carousel->draggin);
  EXPECT_NEAR(carousel->panel->anchoredPosition.x, before - 600, 1);
  finger(2, {centre.x - 600, centre.y});
  EXPECT_FALSE(carousel->draggin);
  EXPECT_FALSE(Active(MenuSceneName::kBeltPanel)) << "a drag opens nothing";
  EXPECT_EQ(carousel->minButtonNum, 1);
  // Lets the snap finish, so that the taps below meet a row at rest with the second button in the
  // centre.
  Seconds(2);
  // Down and up at the same point, with no move between them, make a tap. At 400 px from the
  // centre it falls beyond the halfway point of 300 px, on the next button.
  finger(0, {centre.x + 400, centre.y});
  finger(2, {centre.x + 400, centre.y});
  EXPECT_FALSE(Active(MenuSceneName::kBeltPanel)) << "the button beside the centre";
  finger(0, centre);
  finger(2, centre);
  // Stops the test if the panel is closed, since its title would say nothing about the tap then.
  ASSERT_TRUE(Active(MenuSceneName::kBeltPanel));
  EXPECT_EQ(Text("BeltPanelTitle").text, "GREY BELT EXAM");
}

}  // namespace
