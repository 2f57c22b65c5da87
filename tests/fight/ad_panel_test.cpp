// The watch-ad panel: the offer by the fighter's bonus power-ups, the real-time countdown, one
// watch press per match, and the ad identifier by platform.
#include <set>
#include <string>

#include "engine/platform/platform_identity.h"
#include "engine/ui/text.h"
#include "presentation/ad_manager_in_game.h"
#include "tests/fight/end_fixture.h"

namespace {

using AdPanelTest = EndFixture;

// Each bonus removes the matching offer: bonusExp drops 1, bonusGold drops 2, and 0 remains in
// every row. With bonusExp alone the set is therefore {0, 2}.
TEST_F(AdPanelTest, TheOfferFollowsTheBonusPowerUps) {
  struct Row {
    bool bonusExp, bonusGold;
    std::set<int> offers;
  };
  // Indexed by buttonCorrespondingReward, so the order must match the reward numbers.
  const char* texts[] = {"REVIVE WITH 1 HEART", "DOUBLE EXPERIENCE EARNED", "DOUBLE GOLD EARNED"};
  for (const Row& r : {Row{true, true, {0}}, Row{true, false, {0, 2}}, Row{false, true, {0, 1}},
                       Row{false, false, {0, 1, 2}}}) {
    std::set<int> seen;
    // Three draws are enough to reach up to three offers; when fewer remain, repeats collapse in
    // the set.
    for (int draw : {0, 1, 2}) {
      // Set again on each pass, ahead of Fight() and Lose(), so the offer is drawn with this row's
      // flags.
      fighter.bonusExp = r.bonusExp;
      fighter.bonusGold = r.bonusGold;
      Fight();
      Lose(draw);
      const int offer = panel().buttonCorrespondingReward;
      seen.insert(offer);
      EXPECT_EQ(label(HudName::kRewardText).text, texts[offer]);
      EXPECT_TRUE(panelHolder().activeSelf());
    }
    EXPECT_EQ(seen, r.offers) << r.bonusExp << r.bonusGold;
  }
}

TEST_F(AdPanelTest, TheCountdownRunsOnRealTimeAndClosesAfterTheOne) {
  Fight();
  // With game time stopped, a countdown on scaled time would stay at its first number.
  world.time().SetTimeScale(0);
  Lose(1);
  std::vector<std::string> shown;
  int closedAt = -1;
  // The six-second limit ends the loop if the panel stays open; closedAt is then still -1 and the
  // check below fails instead of hanging.
  for (int frame = 1; frame <= 6 * 60 && closedAt < 0; ++frame) {
    run.StepFrame();
    const std::string text = label(HudName::kCountdownTxt).text;
    // Stores a text when it differs from the last one, turning hundreds of frames into the
    // sequence of numbers shown.
    if (shown.empty() || shown.back() != text) shown.push_back(text);
    if (!panelHolder().activeSelf()) closedAt = frame;
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1"}));  // the first second keeps "5"
  // Five numbers of one second each close the panel near frame 300, with a tolerance of six
  // frames.
  EXPECT_NEAR(closedAt / 60.0, 5.0, 0.1);
  EXPECT_EQ(Logged("close ad "), 1);
}

TEST_F(AdPanelTest, ASecondWatchPressDoesNothing) {
  Fight();
  Lose(1);
  panel().WatchAdButtonPress();
  // A frame passes between the presses, so the second one meets a panel that has already had time
  // to act on the first.
  run.StepFrame();
  panel().WatchAdButtonPress();
  run.StepFrame();
  int shows = 0;
  for (const auto& l : engine::Log::Lines()) shows += l.text == "ads: show reviveVideo" ? 1 : 0;
  EXPECT_EQ(shows, 1);
  EXPECT_FALSE(panel().WaitForAd());
}

TEST_F(AdPanelTest, TheAdIdentifierFollowsThePlatform) {
  // Other shares the Android identifier; IPhone alone gets its own.
  for (const auto& [platform, id] : {std::pair{engine::PlatformKind::Other, "local-android-game"},
                                     std::pair{engine::PlatformKind::Android, "local-android-game"},
                                     std::pair{engine::PlatformKind::IPhone, "local-ios-game"}}) {
    UseAds(engine::AdMode::Manual);
    // The platform is chosen before Fight(), and the same identifier must then show in both the
    // ads service and the in-scene component.
    world.services().platform().Set(platform);
    Fight();
    EXPECT_EQ(ads().gameId(), id);
    EXPECT_TRUE(ads().testMode());
    EXPECT_EQ(named(HudName::kAdsManager).GetComponent<AdManagerInGame>()->iDToRun, id);
  }
}

}  // namespace
