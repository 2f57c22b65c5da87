// A passed belt exam: promotion, the belt's colour, the stars by knock-downs and their chimes.
#include <string>
#include <vector>

#include "common/save_keys.h"
#include "engine/ui/image.h"
#include "fight/belt_colors.h"
#include "tests/fight/end_fixture.h"

namespace {

using CelebrationTest = EndFixture;

// The rows sit on both sides of each step: no loss gives three stars, 1 and 3 give two, 4 and 9
// give one, and a count below zero gives none.
TEST(StarAmountTest, KnockDownsTakenGiveTheStars) {
  const std::pair<int, int> rows[] = {{0, 3}, {1, 2}, {3, 2}, {4, 1}, {9, 1}, {-1, 0}};
  for (const auto& [lost, stars] : rows) EXPECT_EQ(UIManager::StarAmount(lost), stars) << lost;
}

// Each row passes the same exam twice and reads the store after both. Orange gets 2 stars, then 1,
// and keeps 2; black gets 1, then 3, and is raised to 3. Exams 0, 11 and 91 must write no key, so
// Stored falls back to -1.
TEST_F(CelebrationTest, TheRatingIsOnlyEverRaisedAndOnlyForBeltExams) {
  struct Pass {
    int exam;
    int lost;
  };
  struct Row {
    Pass first, second;
    const char* key;
    int stored;  // -1: none
  };
  const Row rows[] = {
      {{1, 0}, {1, 1}, "WhiteStars", 3},  {{4, 1}, {4, 4}, "OrangeStars", 2}, {{10, 4}, {10, 0}, "BlackStars", 3},
      {{0, 0}, {0, 0}, "WhiteStars", -1}, {{11, 0}, {11, 0}, "BlackStars", -1}, {{91, 0}, {91, 0}, "WhiteStars", -1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.first.exam) + " " + r.key);
    // The store outlives each fight, so the 3 white stars of the first row would otherwise still
    // be there for the exam 0 row, which expects none.
    world.prefs().DeleteKey(r.key);
    for (const Pass& p : {r.first, r.second}) {
      Seed(SaveKeys::kCurrentExam, p.exam);
      Fight();
      hub().LifesLost(p.lost);
      hub().QueueCelebrationScreen();
    }
    EXPECT_EQ(Stored(r.key), r.stored);
  }
}

// The argument is one above the exam, so belt 1 with argument 2 matches and moves to belt 2 with
// experience cleared. Belt 5 with that same argument has passed exam 1 again, and keeps both its
// belt and its 40 experience.
TEST_F(CelebrationTest, OnlyTheHeldBeltsExamPromotes) {
  struct Row {
    int belt;
    int argument;  // passed exam + 1
    int beltAfter;
    bool experienceReset;
  };
  for (const Row r : {Row{1, 2, 2, true}, Row{5, 2, 5, false}, Row{10, 11, 11, true}}) {
    SCOPED_TRACE(r.argument);
    Seed(SaveKeys::kCurrentBelt, r.belt);
    Seed(SaveKeys::kCurrentExperience, 40);
    Fight();
    hub().SetAchievableBeltColor(r.argument);
    EXPECT_EQ(Stored(SaveKeys::kCurrentBelt), r.beltAfter);
    EXPECT_EQ(Stored(SaveKeys::kCurrentExperience), r.experienceReset ? 0 : 40);
  }
}

TEST_F(CelebrationTest, TheBeltImageTakesTheNextBeltsColour) {
  Fight();
  engine::Image& belt = image(HudName::kBeltToAchieve);
  // The colour index is one below the argument for 1 and 5, but argument 11 gives index 9, not 10.
  for (const auto& [argument, colour] : {std::pair{1, BeltColors::kByBelt[0]}, std::pair{5, BeltColors::kByBelt[4]},
                                         std::pair{11, BeltColors::kByBelt[9]}}) {
    hub().SetAchievableBeltColor(argument);
    EXPECT_EQ(belt.color, colour) << argument;
  }
  hub().SetAchievableBeltColor(12);  // outside: left as it was
  EXPECT_EQ(belt.color, BeltColors::kByBelt[9]);
}

TEST_F(CelebrationTest, ThreeStarsGrowInTurnEachWithAChime) {
  Seed(SaveKeys::kCurrentExam, 1);
  Fight();
  engine::Transform& holder = named(HudName::kStarsHolder).transform();
  // Stars grow in the order first, third, second child, so scale(k) means the k-th star to grow,
  // not the k-th child.
  const int popOrder[] = {0, 2, 1};
  auto scale = [&](int k) { return holder.GetChild(popOrder[k])->localScale().x; };
  auto chimes = [&] {
    int n = 0;
    for (const auto& clip : world.audio().recording()->PlayedClips()) n += clip == "completedExam" ? 1 : 0;
    return n;
  };
  world.audio().recording()->Clear();
  hub().QueueCelebrationScreen();
  std::vector<double> grew, chimed;
  // 180 frames make 3 seconds, enough for the last chime at about 2.39 + 0.27 = 2.66.
  for (int frame = 1; frame <= 180; ++frame) {
    run.StepFrame();
    const double at = frame / 60.0;
    // The number of stars seen so far picks the next one to watch; the test against 3 comes first
    // and keeps popOrder from being read past its end.
    if (static_cast<int>(grew.size()) < 3 && scale(static_cast<int>(grew.size())) > 0) grew.push_back(at);
    if (chimes() > static_cast<int>(chimed.size())) chimed.push_back(at);
  }
  engine::Object* lanterns = world.Find("CelebrationLanterns(Clone)");
  ASSERT_NE(lanterns, nullptr);
  EXPECT_EQ(lanterns->transform().parent(), &hub().transform());
  EXPECT_EQ(lanterns->transform().childCount(), 4);
  ASSERT_EQ(grew.size(), 3u);
  ASSERT_EQ(chimed.size(), 3u);
  const double starts[] = {1.2, 2.09, 2.39};
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(grew[k], starts[k], 0.05) << "star " << k;
    EXPECT_NEAR(chimed[k] - grew[k], 0.27, 0.05) << "chime " << k;
  }
  EXPECT_NEAR(scale(0), 1.07f, 0.1f);
  EXPECT_EQ(holder.GetChild(0)->localScale().z, 0);
  // The overlay's clip brings the pieces and, after the last chime, CONTINUE.
  EXPECT_TRUE(named(HudName::kStarsHolder).activeSelf());
  run.StepSeconds(0.1);
  EXPECT_TRUE(named("ContinueButton").activeSelf());
}

// A knock-out pass stores the counters but not the gold; a crate pass only the belt and stars.
TEST_F(CelebrationTest, AKnockOutPassStoresTheCountersButNoGold) {
  Seed(SaveKeys::kCurrentExam, 1);
  Seed(SaveKeys::kCurrentMoney, 30);
  // The 9 gold picked up here must not reach the store: it stays at 30, not 39.
  Fight(15, 9);
  stats().blueCoins = 2;
  hub().SetAchievableBeltColor(2);
  hub().QueueCelebrationScreen();
  hub().UpdateFinalValues();
  run.StepSeconds(4);
  EXPECT_EQ(Stored(SaveKeys::kCurrentBelt), 2);
  EXPECT_EQ(Stored(SaveKeys::kWhiteStars), 3);
  EXPECT_EQ(Stored(SaveKeys::kBlueCoins), 2);
  EXPECT_EQ(Stored(SaveKeys::kCurrentMoney), 30);
}

}  // namespace
