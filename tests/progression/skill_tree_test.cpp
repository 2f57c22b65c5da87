// The skill tree on the real menu scene: purchases and their gates, the display after a reload,
// the reset, and the unlock pop-ups with their preview.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/menu_scene_names.h"
#include "common/save_keys.h"
#include "common/scene_index.h"
#include "common/scene_names.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/video/video_player.h"
#include "progression/home_manager.h"
#include "progression/menu_sound_manager.h"
#include "progression/play_video.h"
#include "progression/skill_tree.h"
#include "tests/progression/progression_fixture.h"

namespace {

using Store = std::map<std::string, int>;

// Both pointers are null until OpenTree finds the objects in the loaded menu. Each call to
// OpenTree looks them up again, so after a reload use these members and not copies made before it.
struct SkillTreeTest : ProgressionTest {
  SkillTree* tree = nullptr;
  MenuSoundManager* sound = nullptr;

  // Writes the keys before the menu loads, so the tree starts from them. Keys already stored are
  // left alone: a call with no store reloads what the test has done so far, and a test that wants
  // a clean start calls DeleteAll first. It returns void because the ASSERT macros need that.
  void OpenTree(const Store& store = {}) {
    for (const auto& [key, value] : store) prefs().SetInt(key, value);
    Open(SceneIndex::kMenu);
    auto* home = Get<HomeManager>(MenuSceneName::kHomeManager);
    ASSERT_NE(home, nullptr);
    Get<engine::Button>("StartButton")->Click();
    Seconds(0.3);
    home->GoToCustomize();
    home->GoToTab2();
    Frames(1);
    tree = Get<SkillTree>(MenuSceneName::kSkillTreePanel);
    sound = Get<MenuSoundManager>(MenuSceneName::kSoundManager);
    ASSERT_NE(tree, nullptr);
    ASSERT_NE(sound, nullptr);
    // Drops the sounds made on the way here, so a test can compare the whole list with those of
    // its own presses.
    sound->calls.clear();
  }
  // The icon's button, as the player presses it, then UNLOCK.
  void Buy(int icon) {
    // The first press selects a step and the second tries to buy it, so a move with several levels
    // gains one level per call.
    Get<engine::Button>("SkillIcon" + std::to_string(icon))->Click();
    Get<engine::Button>("UnlockSkillButton")->Click();
  }
  std::string Look(int icon) { return tree->skillsImages[static_cast<std::size_t>(icon)]->sprite->name; }
  std::string Points() { return tree->amountSkillPointsTxt->text; }
  std::string Count(int c) { return tree->skillAmountForMultiplesText[static_cast<std::size_t>(c)]->text; }
  bool Green(int arrow) { return tree->arrows[static_cast<std::size_t>(arrow)]->color == SkillTree::kArrowGreen; }
  engine::Text& Status() { return *Get<engine::Text>("SkillStatusTxt"); }
  // The fallback of -1 tells a key that was never written from one stored as 0, so an expected 0
  // also proves that the key exists.
  int Stored(std::string_view key) { return prefs().GetInt(key, -1); }
};

// The points shown are all sources less the points spent: in the last row 2 white stars and 1
// ginseng make 3, and the bought step leaves 2. A refused purchase must leave the spent count as
// it was.
TEST_F(SkillTreeTest, PurchasesPassTheirGatesOrFlashWhy) {
  // The text that turns red on a refusal: kPoints is the amount of points, kRequirement the status
  // line. The requirement comes first: rising punch on a fresh store lacks both, yet only the
  // status line flashes.
  enum Flash { kNone, kPoints, kRequirement };
  struct Row {
    const char* what;
    Store store;
    int icon;
    bool buys;
    Flash flash;
    std::string points;
  };
  // The demon and air grab rows have points left and meet their spent counts of 21 and 4, so the
  // missing move alone refuses them.
  const std::vector<Row> rows = {
      {"fresh store, wall jump", {}, 0, false, kPoints, "0"},
      {"fresh store, rising punch", {}, 1, false, kRequirement, "0"},
      {"one point, wall jump", {{"SkillPoints", 1}}, 0, true, kNone, "0"},
      {"demon at 21 spent without the fireball",
       {{"SkillPoints", 30}, {"SkillPointsSpent", 21}, {"WallJumpUnlocked", 1}}, 16, false, kRequirement, "9"},
      {"air grab at 4 spent without the wall jump", {{"SkillPoints", 9}, {"SkillPointsSpent", 4}}, 7, false,
       kRequirement, "5"},
      {"stars and ginseng count as points", {{"WhiteStars", 2}, {"VendingGinseng", 1}}, 0, true, kNone, "2"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    world.prefs().DeleteAll();
    OpenTree(row.store);
    const int spent = tree->skillPointsSpent;
    Buy(row.icon);
    EXPECT_EQ(sound->calls, (std::vector<std::string>{row.buys ? "PlayBoughtItem" : "PlayErrorMachine"}));
    EXPECT_EQ(Stored(SaveKeys::kSkillPointsSpent), spent + (row.buys ? 1 : 0));
    EXPECT_EQ(Points(), row.points);
    // Checked before a frame runs, so the press itself must set the colour, and on the right text
    // only.
    EXPECT_EQ(tree->amountSkillPointsTxt->color == engine::Color::red(), row.flash == kPoints);
    EXPECT_EQ(Status().color == engine::Color::red(), row.flash == kRequirement);
    Seconds(1);
    EXPECT_EQ(Status().color, row.flash == kRequirement ? engine::Color::white() : Status().color);
    EXPECT_EQ(tree->amountSkillPointsTxt->color == engine::Color::red(), false) << "every flash ends";
  }
}

// The wall jump is the first spent point and opens icons 1 to 3 while icon 4 stays locked. Icons
// 1, 3 and 2 bring the spent count to 4, which opens icons 4 to 8. The arrows follow: 2 is green
// after the first purchase, 0 and 1 after the fourth.
TEST_F(SkillTreeTest, TheWallJumpOpensLayerTwoAndTheFourthPointLayerThree) {
  OpenTree({{"SkillPoints", 5}});
  Buy(0);
  EXPECT_EQ(Stored(SaveKeys::kWallJumpUnlocked), 1);
  EXPECT_EQ(Look(0), "skill_unlocked");
  for (int icon : {1, 2, 3}) EXPECT_EQ(Look(icon), "skill_available") << icon;
  EXPECT_EQ(Look(4), "skill_locked");
  EXPECT_TRUE(Green(2));
  EXPECT_FALSE(Green(0));
  for (int icon : {1, 3}) Buy(icon);
  Buy(2);  // assist level 1 keeps the available look, as it can be upgraded
  EXPECT_EQ(Look(2), "skill_available");
  EXPECT_EQ(Count(0), "1/2");
  EXPECT_EQ(Stored(SaveKeys::kSkillPointsSpent), 4);
  EXPECT_EQ(Stored(SaveKeys::kSkillsUnlocked), 4) << "each purchase of one visit counts";
  for (int icon = 4; icon <= 8; ++icon) EXPECT_EQ(Look(icon), "skill_available") << icon;
  EXPECT_TRUE(Green(0));
  EXPECT_TRUE(Green(1));
  EXPECT_EQ(Points(), "1");
}

// With 4 points spent and the wall jump bought, the shell at icon 6 is open. Once its three levels
// are bought, UNLOCK closes the pop-up with no sound and no charge, so the spent count stays at 4
// + 3 = 7.
TEST_F(SkillTreeTest, ShellLevelsAreBoughtInOrderAndABoughtStepJustCloses) {
  OpenTree({{"SkillPoints", 10}, {"SkillPointsSpent", 4}, {"WallJumpUnlocked", 1}});
  for (const char* count : {"1/3", "2/3", "3/3"}) {
    Buy(6);
    EXPECT_EQ(Count(2), count);
  }
  EXPECT_EQ(Stored(SaveKeys::kShieldLevel), 3);
  EXPECT_EQ(Look(6), "skill_unlocked");
  sound->calls.clear();
  Get<engine::Button>("SkillIcon6")->Click();
  EXPECT_EQ(Status().text, "FULLY UPGRADED");
  Get<engine::Button>("UnlockSkillButton")->Click();
  EXPECT_TRUE(sound->calls.empty());
  EXPECT_FALSE(tree->popUpWindow->activeSelf());
  EXPECT_EQ(Stored(SaveKeys::kSkillPointsSpent), 7);
}

// The point is written to the settings behind the open tree, which started with none. The purchase
// has to read the sources again at the press; a total kept from the opening would refuse it.
TEST_F(SkillTreeTest, APointClaimedAfterTheTreeOpenedBuysTheStep) {
  OpenTree();
  prefs().SetInt(SaveKeys::kSkillPoints, 1);  // a challenge reward claimed on another tab
  Buy(0);
  EXPECT_EQ(sound->calls, (std::vector<std::string>{"PlayBoughtItem"}));
  EXPECT_EQ(Stored(SaveKeys::kWallJumpUnlocked), 1);
  EXPECT_EQ(Points(), "0");
}

TEST_F(SkillTreeTest, AReloadShowsWhatWasBoughtAndOutOfRangeLevelsAsNone) {
  OpenTree({{"SkillPoints", 12}});
  // The order matters: icon 0 opens layer two, and the next four purchases bring the spent count
  // to 5, past the 4 that icons 6 and 4 need. Eight purchases leave 12 - 8 = 4 points.
  for (int icon : {0, 1, 2, 2, 3, 6, 6, 4}) Buy(icon);
  tree->CheckExistingSkills();
  std::vector<std::string> looks;
  for (int i = 0; i < SkillSteps::kIcons; ++i) looks.push_back(Look(i));
  const std::vector<std::string> counts = {Count(0), Count(1), Count(2), Count(3)};
  const std::string points = Points();
  OpenTree();
  for (int i = 0; i < SkillSteps::kIcons; ++i) EXPECT_EQ(Look(i), looks[static_cast<std::size_t>(i)]) << i;
  EXPECT_EQ((std::vector<std::string>{Count(0), Count(1), Count(2), Count(3)}), counts);
  EXPECT_EQ(counts, (std::vector<std::string>{"2/2", "1/2", "2/3", "0/3"}));
  EXPECT_EQ(Points(), points);
  EXPECT_TRUE(Green(2));

  world.prefs().DeleteAll();
  // Each level lies just outside its range: assist ends at 2, the shell starts at 0, and the red
  // text amount runs from 8 unbought down to 5 fully bought. None may count as a bought step, so
  // assist shows 0/2 and not 3/2.
  OpenTree({{"AssistLevel", 3}, {"RedTextAmount", 4}, {"ShieldLevel", -1}});
  for (int step = 1; step <= SkillSteps::kCount; ++step) EXPECT_FALSE(tree->bought(step)) << step;
  EXPECT_EQ(Count(0), "0/2");
}

// Both runs must end alike. The sources are 20 skill points, 3 yellow stars and 2 ginsengs, so 25
// points show once the spent count is 0; the reset clears that count and does not touch the
// sources.
TEST_F(SkillTreeTest, AResetGivesEveryPointBackAndLeavesThePointSources) {
  for (bool full : {false, true}) {
    SCOPED_TRACE(full ? "full tree" : "nothing bought");
    world.prefs().DeleteAll();
    Store store = {{"SkillPoints", 20}, {"YellowStars", 3}, {"VendingGinseng", 2}, {"CurrentPU2", 4}};
    if (full) {
      store.insert({{"SkillPointsSpent", 23}, {"SkillsUnlocked", 23}, {"WallJumpUnlocked", 1}, {"AssistLevel", 2},
                    {"ShieldLevel", 3}, {"RedTextAmount", 5}, {"FireballUnlocked", 1}, {"SecondPowerup", 1}});
    }
    OpenTree(store);
    tree->ResetSkill();
    for (const SkillStep& step : SkillSteps::kTable) {
      // The red text amount counts down as it is bought, so its unbought value is 8 where the
      // other keys go to 0.
      EXPECT_EQ(Stored(step.key), step.key == SaveKeys::kRedTextAmount ? 8 : 0) << step.key;
    }
    for (std::string_view key : {SaveKeys::kCurrentPU2, SaveKeys::kSkillsUnlocked, SaveKeys::kSkillPointsSpent}) {
      EXPECT_EQ(Stored(key), 0) << key;
    }
    EXPECT_EQ(Stored(SaveKeys::kSkillPoints), 20);
    EXPECT_EQ(Stored(SaveKeys::kVendingGinseng), 2);
    EXPECT_EQ(Points(), "25");
    EXPECT_EQ(Look(0), "skill_available");
    for (int i = 1; i < SkillSteps::kIcons; ++i) EXPECT_EQ(Look(i), "skill_locked") << i;
    EXPECT_EQ((std::vector<std::string>{Count(0), Count(1), Count(2), Count(3)}),
              (std::vector<std::string>{"0/2", "0/2", "0/3", "0/3"}));
    for (int a = 0; a < SkillSteps::kArrows; ++a) EXPECT_FALSE(Green(a)) << a;
  }
}

// The selected step is the next one to buy, or the last one when all are bought: shell level 2
// selects step 11, its third level, and the full red text selects step 16.
TEST_F(SkillTreeTest, EachPopupShowsItsMoveAndOffersTheNextLevel) {
  struct Row {
    const char* what;
    Store store;
    int icon;
    int step;
    std::string status;
    std::string clip;
    int input;
    // Set in the rows where no level of the move is bought yet, locked or not; an upgrade shows no
    // cost.
    bool costShown;
  };
  // The hint goes by spent points: air grab at 4 spent offers UNLOCK ? without the wall jump,
  // although the purchase would then be refused.
  const std::vector<Row> rows = {
      {"wall jump, fresh", {}, 0, 1, "UNLOCK ?", "wallJump", 0, true},
      {"rising punch, fresh", {}, 1, 2, "REQUIRES 1 SPENT POINT", "risingp", 1, true},
      {"air parry bought", {{"AirParryUnlocked", 1}, {"WallJumpUnlocked", 1}}, 3, 5, "UNLOCKED", "airParry", 3, false},
      {"assist level 1", {{"AssistLevel", 1}, {"WallJumpUnlocked", 1}}, 2, 4, "UPGRADE ?", "assist", 2, false},
      {"shell level 2", {{"ShieldLevel", 2}}, 6, 11, "UPGRADE ?", "shell", 6, false},
      {"less red text, all", {{"RedTextAmount", 5}}, 11, 16, "FULLY UPGRADED", "twist", 15, false},
      {"air grab hint at 4 spent", {{"SkillPointsSpent", 4}}, 7, 12, "UNLOCK ?", "airGrab", 7, true},
      {"demon, 20 spent", {{"SkillPointsSpent", 20}}, 16, 23, "REQUIRES 21 SPENT POINTS", "demon", 14, true},
      {"slot 2 bought", {{"SecondPowerup", 1}}, 12, 19, "UNLOCKED", "wallJump", 15, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    world.prefs().DeleteAll();
    OpenTree(row.store);
    Get<engine::Button>("SkillIcon0")->Click();  // a first preview, which the lock pop-up keeps
    Get<engine::Button>("SkillIcon" + std::to_string(row.icon))->Click();
    EXPECT_TRUE(tree->popUpWindow->activeSelf());
    EXPECT_EQ(tree->currentSkill, row.step);
    EXPECT_EQ(Status().text, row.status);
    EXPECT_EQ(Get<PlayVideo>("SkillVideo")->videoPlayer->clip(), row.clip);
    EXPECT_EQ(Get<engine::Image>("SkillInputImage")->sprite, tree->inputImages[static_cast<std::size_t>(row.input)]);
    EXPECT_EQ(world.Find("SkillCostHolder")->activeSelf(), row.costShown);
  }
  const int before = tree->currentSkill;
  tree->PressSkillButton("uppercut");
  EXPECT_EQ(tree->currentSkill, before) << "a move outside the table changes nothing";
}

// A clip starts about a second after the press: it is still waiting at 0.9 s and plays at 1.1 s.
TEST_F(SkillTreeTest, OnePlayerPreparesOnceThenLoopsTheLatestClip) {
  OpenTree();
  engine::Log::Clear();
  Get<engine::Button>("SkillIcon0")->Click();
  auto* preview = Get<PlayVideo>("SkillVideo");
  Seconds(0.9);
  EXPECT_FALSE(preview->videoPlayer->isPlaying());
  Seconds(0.2);
  EXPECT_TRUE(preview->videoPlayer->isPlaying());
  EXPECT_TRUE(preview->videoPlayer->isLooping);
  EXPECT_TRUE(preview->videoPlayer->GetDirectAudioMute(0));
  EXPECT_EQ(engine::Log::Count("Preparing Video"), 1u);
  Seconds(4);
  EXPECT_TRUE(preview->videoPlayer->isPlaying()) << "the 3 s clip loops";

  // No frame runs between the two presses, so the clip of icon 4 is replaced before its wait is
  // over. The same player component takes over the clip of icon 9.
  for (int icon : {4, 9}) Get<engine::Button>("SkillIcon" + std::to_string(icon))->Click();
  EXPECT_EQ(preview->gameObject().GetComponents<engine::VideoPlayer>().size(), 1u);
  EXPECT_EQ(preview->videoPlayer->clip(), "twistSweep");
  Seconds(1.1);
  EXPECT_TRUE(preview->videoPlayer->isPlaying());
  EXPECT_EQ(preview->videoPlayer->playedClips(), (std::vector<std::string>{"wallJump", "twistSweep"}))
      << "a clip replaced before it played never starts";
}

}  // namespace
