// The nine challenges on the real menu scene: which stored progress reaches which, the games
// service's achievements, the claims and their rewards, and the boxes' texts and colours.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/menu_scene_names.h"
#include "common/save_keys.h"
#include "common/scene_index.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/platform/local_games_service.h"
#include "engine/platform/services.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "progression/home_manager.h"
#include "progression/menu_sound_manager.h"
#include "progression/reward_manager.h"
#include "progression/set_reward_status.h"
#include "tests/progression/progression_fixture.h"

namespace {

using Store = std::map<std::string, int>;

// Opens the real menu on a chosen store and reads the challenges back from three sides: the
// manager's states, the service's records and the boxes on screen. OpenMenu has to run first,
// because it sets the rewards pointer that Reached uses.
struct ChallengesTest : ProgressionTest {
  RewardManager* rewards = nullptr;

  // The store is filled before the scene loads, since the challenges are worked out from it as the
  // menu opens. Keys that are not passed keep their earlier value. The manager is looked up again
  // on each call because a new scene brings a new one.
  void OpenMenu(const Store& store = {}) {
    for (const auto& [key, value] : store) prefs().SetInt(key, value);
    Open(SceneIndex::kMenu);
    rewards = Get<RewardManager>(MenuSceneName::kRewardManager);
    ASSERT_NE(rewards, nullptr);
  }
  // The customise page's CHALLENGES tab, as the player opens the boxes.
  void ShowBoxes() {
    Get<engine::Button>("StartButton")->Click();
    Seconds(0.3);
    Get<HomeManager>(MenuSceneName::kHomeManager)->GoToCustomize();
    Get<engine::Button>(MenuSceneName::kChallengesTabButton)->Click();
  }
  // Gives the numbers of the challenges that are reached but not yet claimed; a claimed one has
  // moved on to state 2 and is left out.
  std::set<int> Reached() const {
    std::set<int> out;
    for (int i = 0; i < RewardManager::kChallenges; ++i) {
      if (rewards->rewardClaimed[static_cast<std::size_t>(i)] == RewardManager::kReached) out.insert(i);
    }
    return out;
  }
  // Ids come in the order the service recorded them and repeats are kept, so an achievement
  // unlocked twice would show up as two entries.
  std::vector<std::string> Unlocked() {
    std::vector<std::string> ids;
    for (const auto& r : world.services().localGames()->records()) {
      if (r.kind == engine::GamesRecord::Kind::Achievement) ids.push_back(r.id);
    }
    return ids;
  }
  std::string BoxText(int i) { return Get<engine::Text>("ChallengeText" + std::to_string(i))->text; }
  engine::Color BoxColour(int i) { return Get<engine::Image>("ChallengeBox" + std::to_string(i))->color; }
  // The default of -1 tells a key that was never written from a stored 0.
  int Stored(std::string_view key) { return prefs().GetInt(key, -1); }
};

// Gives the same number of stars to each belt key. With ten belts, 3 per belt makes 30 and 1 per
// belt makes 10.
Store AllStars(int perBelt) {
  Store store;
  for (std::string_view key : SaveKeys::kBeltStars) store[std::string(key)] = perBelt;
  return store;
}

// Runs the rows one after another in the same world. Each row has a stored state and the exact set
// of challenges it must reach, so a challenge reached by mistake fails as well as one that is
// missed.
TEST_F(ChallengesTest, EachConditionIsReachedAtItsBoundary) {
  struct Row {
    const char* what;
    Store store;
    std::set<int> reached;
  };
  Store stars29 = AllStars(3);
  // Taking one star from one belt gives 30 - 1 = 29, just short of the limit.
  stars29["BlackStars"] = 2;
  // Counted conditions get a row on each side of their limit, such as 9 and 10 walls. For gear, a
  // digit 2 in the status decides: 133 and 13 have none, while 123, 213, 21 and 12 reach challenge
  // 2. The value 1222 contains the digit but has one place too many for a head status, so it
  // counts for nothing.
  const std::vector<Row> rows = {
      {"first launch", {}, {}},
      {"tutorial", {{"TutorialComplete", 1}}, {0}},
      {"9 walls", {{"WallsBroken", 9}}, {}},
      {"10 walls", {{"WallsBroken", 10}}, {1}},
      {"head 133", {{"HeadCostumeStatus", 133}}, {}},
      {"head 123: the green mask owned", {{"HeadCostumeStatus", 123}}, {2}},
      {"head 213: the mask worn", {{"HeadCostumeStatus", 213}}, {2}},
      {"outfit 13", {{"BaseCostumeStatus", 13}}, {}},
      {"outfit 21", {{"BaseCostumeStatus", 21}}, {2}},
      {"outfit 12", {{"BaseCostumeStatus", 12}}, {2}},
      {"malformed head", {{"HeadCostumeStatus", 1222}}, {}},
      {"3 skills", {{"SkillsUnlocked", 3}}, {3}},
      {"9999 kicks", {{"KicksPracticed", 9999}}, {}},
      {"10000 kicks", {{"KicksPracticed", 10000}}, {4}},
      {"demon", {{"DemonLanded", 1}}, {5}},
      {"score 99", {{"highScoreValues0", 99}}, {}},
      {"score 100", {{"highScoreValues0", 100}}, {6}},
      {"belt 10", {{"CurrentBelt", 10}}, {}},
      {"belt 11", {{"CurrentBelt", 11}}, {7}},
      {"29 stars", stars29, {}},
      {"30 stars", AllStars(3), {8}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Without this the progress and claim states of the row before would still be stored and add
    // to this row's result.
    world.prefs().DeleteAll();
    // Clearing the store does not clear the service's records, so a row is judged by how many it
    // adds and not by the total.
    const std::size_t before = Unlocked().size();
    OpenMenu(row.store);
    Frames(2);  // the service notes an unlock once it has signed in
    EXPECT_EQ(Reached(), row.reached);
    EXPECT_EQ(Unlocked().size() - before, row.reached.size());
    for (int i = 0; i < RewardManager::kChallenges; ++i) {
      // Opening the menu writes a state for all nine challenges, 0 for the unreached ones too; a
      // key left out would read as -1 and fail.
      EXPECT_EQ(Stored(SaveKeys::RewardClaimed(i)), row.reached.count(i) ? 1 : 0) << i;
    }
  }
}

// The second opening finds the same progress still stored. The count must stay at two, which shows
// that a reached challenge is not reported to the service again.
TEST_F(ChallengesTest, AnAchievementIsUnlockedOnceAcrossReloads) {
  OpenMenu({{"TutorialComplete", 1}, {"DemonLanded", 1}});
  EXPECT_EQ(Unlocked(), (std::vector<std::string>{"achievement_tutorial", "achievement_demon"}));
  Open(SceneIndex::kMenu);
  Frames(2);
  EXPECT_EQ(Unlocked().size(), 2u);
}

TEST_F(ChallengesTest, ClaimsPayTheirRewardOnceAndOtherBoxesDoNothing) {
  Store all = AllStars(3);
  for (const auto& [k, v] : Store{{"TutorialComplete", 1}, {"WallsBroken", 10}, {"HeadCostumeStatus", 213},
                                  {"SkillsUnlocked", 3}, {"KicksPracticed", 10000}, {"DemonLanded", 1},
                                  {"highScoreValues0", 100}, {"CurrentBelt", 11}, {"CurrentMoney", 0}}) {
    // Assigning by key lets these values join the 30 stars already in the map. Money starts at 0
    // so that the gold totals below are exactly the sum of the rewards.
    all[k] = v;
  }
  OpenMenu(all);
  ASSERT_EQ(Reached().size(), 9u);
  ShowBoxes();
  auto* sound = Get<MenuSoundManager>(MenuSceneName::kSoundManager);
  // The pairs are running totals, not single rewards. Boxes 0, 1, 2 and 4 add one point each, so
  // box 4 is claimed before box 3 and the points are complete at 4. Boxes 3, 5, 6 and 7 then add
  // 100 gold each, and box 8 takes the gold from 400 to 900, a reward of 500.
  const std::vector<std::pair<int, std::pair<int, int>>> claims = {  // box -> (points, gold) after
      {0, {1, 0}}, {1, {2, 0}},   {2, {3, 0}},   {4, {4, 0}},  {3, {4, 100}},
      {5, {4, 200}}, {6, {4, 300}}, {7, {4, 400}}, {8, {4, 900}}};
  for (const auto& [box, after] : claims) {
    SCOPED_TRACE(box);
    // Emptying the list ties the recorded sounds to the click that follows. The same is done
    // before the second click, where silence shows that no purchase went through.
    sound->calls.clear();
    Get<engine::Button>("ChallengeBox" + std::to_string(box))->Click();
    EXPECT_EQ(sound->calls, (std::vector<std::string>{"PlayBoughtItem"}));
    EXPECT_EQ(Stored(SaveKeys::RewardClaimed(box)), 2);
    EXPECT_EQ(Stored(SaveKeys::kSkillPoints), after.first);
    EXPECT_EQ(Stored(SaveKeys::kCurrentMoney), after.second);
    EXPECT_EQ(BoxColour(box), SetRewardStatus::kStateColours[2]);
    sound->calls.clear();
    Get<engine::Button>("ChallengeBox" + std::to_string(box))->Click();
    EXPECT_TRUE(sound->calls.empty()) << "a claimed box pays once";
  }
  EXPECT_EQ(Get<engine::Text>(MenuSceneName::kMoneyText)->text, "900");
  EXPECT_EQ(BoxText(4), "1 KICK, 10.000 TIMES \n performed. surely one will fear such a man \n CLAIMED");
  // Numbers on either side of 0 to 8 belong to no challenge; the calls only have to return.
  rewards->PressButton(9);
  rewards->PressButton(-1);
}

TEST_F(ChallengesTest, OpenBoxesShowTheirCountersAndStatesTheirColours) {
  Store store = AllStars(1);
  store["WallsBroken"] = 9;
  store["KicksPracticed"] = 42;
  store["TutorialComplete"] = 1;
  // A stored 2 means claimed. It has to survive the opening of the menu even though no costume
  // status is stored here that would reach the challenge again.
  store["RewardClaimed2"] = 2;
  OpenMenu(store);
  ShowBoxes();
  // While a box is open, the number in brackets is the stored progress, here 9 of 10 walls. Once
  // the challenge is reached, the word "reward" gives way to "CLAIM".
  EXPECT_EQ(BoxText(1), "COOL AID \n Break through 10 walls (9) \n \n reward: 1 Skill Root");
  EXPECT_EQ(BoxText(3), "SKILLS THAT KILLS \n unlock 3 skills in the skill tree (0) \n reward: 100 Gold Coins");
  EXPECT_EQ(BoxText(4), "1 KICK, 10.000 TIMES \n perform one kick 10.000 times (42) \n reward: 1 Skill Root");
  EXPECT_EQ(BoxText(8), "PERFECT LEGEND \n Get all 30 stars from belt exams (10) \n reward: 500 Gold Coins");
  EXPECT_EQ(BoxText(0), "KNOWLEDGE IS POWER \n Complete the tutorial \n \n CLAIM: 1 Skill Root");
  EXPECT_EQ(BoxText(2), "STYLIN' \n change your gear \n \n CLAIMED");
  EXPECT_EQ(BoxColour(1), SetRewardStatus::kStateColours[0]);
  EXPECT_EQ(BoxColour(0), SetRewardStatus::kStateColours[1]);
  EXPECT_EQ(BoxColour(2), SetRewardStatus::kStateColours[2]);
  // Box numbers run from 0 to 8, so 9 falls back to a fixed text.
  EXPECT_EQ(rewards->BoxText(9, 0), "challenge text");
  auto* status = Get<SetRewardStatus>(MenuSceneName::kChallengeBoxes);
  // State 7 has no colour of its own, so the box keeps the one it had for state 0.
  status->SetBox(1, 7, "kept colour");
  EXPECT_EQ(BoxColour(1), SetRewardStatus::kStateColours[0]);
  status->SetBox(9, 0, "no such box");
}

// Two skills are one short when the menu opens. The third is written straight to the store, so
// nothing tells the manager about it, and opening the boxes has to read the store again.
TEST_F(ChallengesTest, SkillsBoughtThisVisitReachChallengeThreeAtTheNextRefresh) {
  OpenMenu({{"SkillsUnlocked", 2}});
  EXPECT_TRUE(Reached().empty());
  prefs().SetInt(SaveKeys::kSkillsUnlocked, 3);
  ShowBoxes();
  EXPECT_EQ(Reached(), (std::set<int>{3}));
  EXPECT_EQ(BoxText(3), "SKILLS THAT KILLS \n unlock 3 skills in the skill tree \n CLAIM: 100 Gold Coins");
}

// An outfit bought after the menu opened counts as gear changed.
TEST_F(ChallengesTest, AnOutfitBoughtThisVisitReachesTheGearChallenge) {
  OpenMenu();
  prefs().SetInt(SaveKeys::kBaseCostumeStatus, 21);
  ShowBoxes();
  EXPECT_EQ(Reached(), (std::set<int>{2}));
  EXPECT_EQ(Unlocked(), (std::vector<std::string>{"achievement_stylin"}));
}

// The boxes stand on the customise page's third tab, and its button brings the tab in; the moves
// list they replaced there opens from the score page.
TEST_F(ChallengesTest, TheBoxesAreTheThirdTabAndTheMovesListOpensFromTheScorePage) {
  OpenMenu();
  auto* home = Get<HomeManager>(MenuSceneName::kHomeManager);
  engine::Object* boxes = world.Find(MenuSceneName::kChallengeBoxes);
  ASSERT_NE(boxes, nullptr);
  ASSERT_NE(home->tab3, nullptr);
  EXPECT_EQ(&boxes->transform().parent()->gameObject(), home->tab3.get());
  // Checked before the loop because GetChild needs the index to exist. The loop also relies on the
  // children standing in box order.
  ASSERT_GE(boxes->transform().childCount(), RewardManager::kChallenges);
  for (int i = 0; i < RewardManager::kChallenges; ++i) {
    SCOPED_TRACE(i);
    engine::Object& box = boxes->transform().GetChild(i)->gameObject();
    auto* rect = box.GetComponent<engine::RectTransform>();
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->sizeDelta, (engine::Vec2{1000, 170}));
    // The boxes form a column with a step of 185, which leaves a gap of 15 between boxes 170 high.
    // Box 0 is at 740 and box 8 at 740 - 8 * 185 = -740, so the column is centred.
    EXPECT_EQ(rect->anchoredPosition, (engine::Vec2{0, 740.0f - 185.0f * static_cast<float>(i)}));
    EXPECT_NE(box.GetComponent<engine::Image>(), nullptr);
    EXPECT_NE(box.GetComponent<engine::Button>(), nullptr);
    ASSERT_GE(box.transform().childCount(), 1);
    EXPECT_NE(box.transform().GetChild(0)->gameObject().GetComponent<engine::Text>(), nullptr) << "its label";
  }
  ShowBoxes();
  EXPECT_EQ(home->tab3->transform().localPosition(), (engine::Vec3{0, 0, 0}));
  EXPECT_TRUE(home->tab3->activeInHierarchy());
  EXPECT_EQ(BoxText(1), "COOL AID \n Break through 10 walls (0) \n \n reward: 1 Skill Root") << "painted by the tab's button";

  // Leaves the customise page by way of the front page before going to the score page, where the
  // moves list button is used.
  home->GoToFront();
  home->GoToScore();
  Get<engine::Button>(MenuSceneName::kMovesListButton)->Click();
  Frames(1);
  EXPECT_TRUE(world.Find(MenuSceneName::kMovesListPage)->activeInHierarchy());
  EXPECT_TRUE(world.Find("MovesPanel")->activeInHierarchy());
  // The list takes the score page's place while it is open, and closing it must bring that page
  // back.
  EXPECT_FALSE(home->scoreGO->activeSelf());
  Get<engine::Button>("MovesListCloseButton")->Click();
  EXPECT_FALSE(world.Find(MenuSceneName::kMovesListPage)->activeSelf());
  EXPECT_TRUE(home->scoreGO->activeSelf());
}

}  // namespace
