// A lost match from the knock-out to its award: the offer's every outcome, the darkening, the
// revive, and what the match leaves in the store.
#include <functional>
#include <string>

#include "common/save_keys.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/input/scripted_touches.h"
#include "tests/fight/end_fixture.h"

namespace {

// Score 20 earns 9, the one scroll 10 more: 19 plain, 38 doubled. Gold 7 plain, 14 doubled.
constexpr int kPlainExp = 19;
constexpr int kDoubledExp = 38;
constexpr int kPlainGold = 7;
constexpr int kDoubledGold = 14;

// One way for the offer to end: the setup, the act that plays it out, and what the store and the
// fighter's call records must show afterwards.
struct Outcome {
  const char* name;
  engine::AdMode ads;
  bool bonusExp;
  bool bonusGold;
  // Draw 0 offers the revive, 1 doubled experience and 2 doubled gold; with the experience
  // power-up active, a draw of 1 turns into 2.
  int offer;  // the scripted draw
  std::function<void(EndFixture&)> act;
  int experience;  // -1: nothing awarded
  int gold;
  int revives;
};

// Plays the offer's video to the given result. In manual mode the ad stays open until Complete is
// called, and the half second after it leaves time for the result to be acted on.
void Watch(EndFixture& f, engine::ShowResult result) {
  f.panel().WatchAdButtonPress();
  f.run.StepFrame();
  f.ads().Complete(result);
  f.run.StepSeconds(0.5);
}

const Outcome kOutcomes[] = {
    {"countdown_runs_out", engine::AdMode::Manual, false, false, 1, [](EndFixture& f) { f.run.StepSeconds(6); },
     kPlainExp, kPlainGold, 0},
    {"no_thanks", engine::AdMode::Manual, false, false, 1,
     [](EndFixture& f) {
       f.run.StepSeconds(2);
       f.hub().AdIgnored();
       f.run.StepFrame();
       EXPECT_EQ(f.Stored(SaveKeys::kCurrentExperience), kPlainExp);  // at the next poll
       f.run.StepSeconds(5);  // the countdown's own close changes nothing
       // Seven seconds have passed, beyond the countdown's end, yet the close is logged just once.
       EXPECT_EQ(f.Logged("close ad "), 1);
     },
     kPlainExp, kPlainGold, 0},
    {"finished_double_experience", engine::AdMode::Manual, false, false, 1,
     [](EndFixture& f) {
       Watch(f, engine::ShowResult::Finished);
       EXPECT_EQ(f.label(HudName::kCountdownTxt).text, "0");
     },
     kDoubledExp, kPlainGold, 0},
    {"double_gold_with_the_gold_power_up_doubles_once", engine::AdMode::Manual, false, true, 0,
     [](EndFixture& f) {
       // Calls the hub directly instead of going through the panel, whose draw of 0 would be a
       // revive. The power-up already makes 14 of the 7 gold, and the reward must leave it at 14,
       // not 28.
       f.hub().AdWatched(3);
       f.run.StepFrame();
     },
     kPlainExp, kDoubledGold, 0},
    {"finished_double_gold_with_the_experience_power_up", engine::AdMode::Manual, true, false, 1,
     [](EndFixture& f) { Watch(f, engine::ShowResult::Finished); }, kDoubledExp, kDoubledGold, 0},
    {"finished_revive", engine::AdMode::Manual, false, false, 0,
     [](EndFixture& f) {
       Watch(f, engine::ShowResult::Finished);
       EXPECT_FALSE(f.scoreWindow().activeSelf());
     },
     -1, 0, 1},
    {"skipped", engine::AdMode::Manual, false, false, 2, [](EndFixture& f) { Watch(f, engine::ShowResult::Skipped); },
     kPlainExp, kPlainGold, 0},
    {"failed", engine::AdMode::Manual, false, false, 2, [](EndFixture& f) { Watch(f, engine::ShowResult::Failed); },
     kPlainExp, kPlainGold, 0},
    {"refused_show", engine::AdMode::Unavailable, false, false, 2,
     [](EndFixture& f) {
       // No Complete call follows, since an unavailable service never opens an ad; the plain award
       // must come from the refusal itself.
       f.panel().WatchAdButtonPress();
       f.run.StepSeconds(0.5);
     },
     kPlainExp, kPlainGold, 0},
    {"never_answered", engine::AdMode::Manual, false, false, 1,
     [](EndFixture& f) {
       f.panel().WatchAdButtonPress();
       // Brackets the wait for an unanswered ad: nothing is awarded after 89 seconds, and the
       // plain award is there by 90.5.
       f.run.StepSeconds(89);
       EXPECT_EQ(f.Stored(SaveKeys::kCurrentExperience), 0);
       f.run.StepSeconds(1.5);
     },
     kPlainExp, kPlainGold, 0},
    {"finished_after_the_watchdog", engine::AdMode::Manual, false, false, 0,
     [](EndFixture& f) {
       f.panel().WatchAdButtonPress();
       f.run.StepSeconds(91);
       // The draw was a revive and the award has already been made, so this late result must
       // neither revive the fighter nor pay again.
       f.ads().Complete(engine::ShowResult::Finished);
       f.run.StepSeconds(1);
     },
     kPlainExp, kPlainGold, 0},
};

class OutcomeTest : public EndFixture, public ::testing::WithParamInterface<Outcome> {};

TEST_P(OutcomeTest, TheOfferEndsInOneAwardOrOneRevive) {
  const Outcome& o = GetParam();
  // SetUp has already chosen manual mode, so the row's mode replaces it here. The fighter's flags
  // must also be set before Fight, because the scene build copies them into the skills.
  UseAds(o.ads);
  fighter.bonusExp = o.bonusExp;
  fighter.bonusGold = o.bonusGold;
  Fight();
  hub().CollectedExpScroll(1);
  stats().CollectedExpScroll(1);
  // Draws the row's offer and opens the end screen; the panel's reward can be checked at once,
  // before act plays the offer out.
  Lose(o.offer);
  EXPECT_EQ(panel().buttonCorrespondingReward, o.offer == 1 && o.bonusExp ? 2 : o.offer);
  o.act(*this);
  // An experience of -1 marks the revive row, where the stored value must still be 0. The end
  // buttons follow the same mark: they show after an award and stay hidden after a revive.
  EXPECT_EQ(Stored(SaveKeys::kCurrentExperience), o.experience < 0 ? 0 : o.experience);
  EXPECT_EQ(Stored(SaveKeys::kCurrentMoney), o.gold);
  EXPECT_EQ(Revives(), o.revives);
  EXPECT_EQ(named(HudName::kEndScreenButtons).activeSelf(), o.experience >= 0);
  EXPECT_FALSE(panelHolder().activeSelf());
}

// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Outcomes, OutcomeTest, ::testing::ValuesIn(kOutcomes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExpToAddTest, FiveUpToTenHitsThenTwoPerTen) {
  // Above 10 hits the result is 5 plus 2 for each full ten: 19 gives 5 + 2 = 7, 20 gives 5 + 4 = 9
  // and 105 gives 5 + 20 = 25. Exactly 10 still gives 5.
  const std::pair<int, int> rows[] = {{0, 5}, {10, 5}, {11, 7}, {19, 7}, {20, 9}, {105, 25}};
  for (const auto& [hits, exp] : rows) EXPECT_EQ(UIManager::ExpToAdd(hits), exp) << hits;
}

using EndScreenTest = EndFixture;

// The revive's own timeline (the fighter tells the hub 1.4 s later) is driven here by hand.
TEST_F(EndScreenTest, AReviveClearsTheDarkeningAndTheNextEndAwardsTheWholeMatch) {
  Fight(12);
  Lose(0);
  run.StepSeconds(0.5);
  panel().WatchAdButtonPress();
  run.StepFrame();
  ads().Complete(engine::ShowResult::Finished);
  run.StepSeconds(0.1);
  ASSERT_EQ(Revives(), 1);
  run.StepSeconds(1.4);
  hub().Respawned();
  // Four seconds outlast the 3.5 second darkening, so one that was still running after the revive
  // would show in the alpha.
  run.StepSeconds(4);
  EXPECT_FLOAT_EQ(image("Underlay").color.a, 0);
  EXPECT_FALSE(scoreWindow().activeSelf());
  EXPECT_EQ(Stored(SaveKeys::kCurrentExperience), 0);

  // The score carries on from the first 12 hits, so 31 covers the whole match and earns 5 + 6 =
  // 11. Nothing was awarded at the first knock-out.
  score().score = 31;
  hub().currentScore = 31;
  hub().QueEndScreen();
  EXPECT_FALSE(panelHolder().activeSelf());  // one offer per match
  // No frame is stepped before this check: with no offer to wait for, the award is made inside
  // QueEndScreen.
  EXPECT_EQ(Stored(SaveKeys::kCurrentExperience), UIManager::ExpToAdd(31));
  EXPECT_EQ(table().highScoreValues[0], 31);
  EXPECT_EQ(Revives(), 1);
}

// The alpha grows by 1.2 a second and is not held at 1: 3.5 seconds give 4.2. With the time scale
// at 0 it stays at 1.2, and the last 4 seconds cover the 2.5 that remain.
TEST_F(EndScreenTest, TheDarkeningRunsOnGameTimeForThreeAndAHalfSeconds) {
  Fight();
  Lose();
  run.StepSeconds(1);
  EXPECT_NEAR(image("Underlay").color.a, 1.2f, 0.05f);
  world.time().SetTimeScale(0);
  run.StepSeconds(2);
  EXPECT_NEAR(image("Underlay").color.a, 1.2f, 0.05f);
  world.time().SetTimeScale(1);
  run.StepSeconds(4);
  EXPECT_NEAR(image("Underlay").color.a, 4.2f, 0.05f);
}

TEST_F(EndScreenTest, TheWindowTakesEveryPressAndItsButtonsWaitForTheAward) {
  Fight();
  Lose(1);
  run.StepFrame();
  EXPECT_FALSE(named(HudName::kEndScreenButtons).activeSelf());
  engine::TapAt(run, {980, 80});  // the PAUSE button, under the window
  run.StepSeconds(0.5);
  EXPECT_FALSE(named(HudName::kPauseCanvas).activeSelf());
  EXPECT_FLOAT_EQ(world.time().timeScale(), 1);
  hub().AdIgnored();
  run.StepFrame();
  EXPECT_TRUE(named(HudName::kEndScreenButtons).activeSelf());
}

TEST_F(EndScreenTest, TheNewBestTextNamesTheRankAndBobs) {
  struct Row {
    int best;
    int hits;
    const char* text;
  };
  // Five hits over an empty table are a new best, five against a best of 5 only make the top 8,
  // and none against 50 leave the text empty.
  for (const Row r : {Row{0, 5, "NEW \n HIGH \n SCORE!"}, Row{5, 5, "NEW \n TOP 8 \n SCORE!"}, Row{50, 0, ""}}) {
    SCOPED_TRACE(r.hits);
    // Writes all the slots on each pass, so a score entered by the row before cannot change this
    // row's rank.
    for (int i = 0; i < Leaderboard::kSlots; ++i) Seed(SaveKeys::highScoreValues(i), i == 0 ? r.best : 0);
    Fight(r.hits);
    Lose(1);
    hub().AdIgnored();
    run.StepFrame();
    engine::Object& text = named(HudName::kNewBestText);
    EXPECT_TRUE(text.activeSelf());
    EXPECT_EQ(text.GetComponent<engine::Text>()->text, r.text);
    const float rest = text.transform().localPosition().y;
    run.StepSeconds(1);
    const float risen = text.transform().localPosition().y - rest;
    // The text object is active even when its text is empty, but only a filled text rises, by
    // about 20 in the first second.
    EXPECT_NEAR(risen, *r.text == '\0' ? 0 : 20, 1);
  }
}

TEST_F(EndScreenTest, TheMatchsCountersAreStoredOnce) {
  // Seven below the largest int: the first 3 walls fit and give 2147483643, while the 7 further
  // ones would pass the limit and stop at 2147483647.
  Seed(SaveKeys::kWallsBroken, 2147483640);
  Seed(SaveKeys::kAssistAmount, 3);
  Fight();
  // A negative count must not be written, so the seeded 3 stays in the store.
  player().assistAmount = -1;  // the tutorial's count
  player().shellAmount = 2;
  player().damageBuffAmount = 1;
  player().kicksPracticed = 44;
  bag().wallBreaksForChallenge = 3;
  bag().demonLandedForChallenge = 1;
  stats().examTickets = 4;
  stats().blueCoins = 6;
  hub().UpdateFinalValues();
  EXPECT_EQ(Stored(SaveKeys::kAssistAmount), 3);
  EXPECT_EQ(Stored(SaveKeys::kShieldAmount), 2);
  EXPECT_EQ(Stored(SaveKeys::kFlaskAmount), 1);
  EXPECT_EQ(Stored(SaveKeys::kKicksPracticed), 44);
  EXPECT_EQ(Stored(SaveKeys::kExamTickets), 4);
  EXPECT_EQ(Stored(SaveKeys::kBlueCoins), 6);
  EXPECT_EQ(Stored(SaveKeys::kDemonLanded), 1);
  EXPECT_EQ(Stored(SaveKeys::kWallsBroken), 2147483643);
  // Stored again later in the same match: only the new wall counts, and the sum saturates.
  bag().wallBreaksForChallenge = 10;
  hub().UpdateFinalValues();
  EXPECT_EQ(Stored(SaveKeys::kWallsBroken), 2147483647);
  // Passes when the key is absent or holds 0. Fight left 7 gold in the stats, and storing the
  // counters must not bank it.
  EXPECT_FALSE(world.prefs().HasKey(SaveKeys::kCurrentMoney) && Stored(SaveKeys::kCurrentMoney) != 0);
}

TEST_F(EndScreenTest, ScrollsFlyOneAfterAnotherAfterTheAward) {
  Fight();
  hub().CollectedExpScroll(3);
  Lose(1);
  hub().AdIgnored();
  run.StepFrame();
  auto& scrolls = named(HudName::kCollectedScrollsAnim);
  auto label = [&] { return scrolls.transform().GetChild(0)->gameObject().activeSelf(); };
  int shows = 0;
  bool was = false;
  for (int i = 0; i < 180; ++i) {
    run.StepFrame();
    // Counts the changes from hidden to shown, so a label that stays up for many frames counts
    // once.
    if (label() && !was) ++shows;
    was = label();
  }
  EXPECT_GE(shows, 1);
  EXPECT_EQ(scrolls.transform().GetChild(0)->gameObject().GetComponent<engine::Text>()->text, "+10");
}

}  // namespace
