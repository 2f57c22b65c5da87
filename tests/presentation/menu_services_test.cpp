// The menu's ad buttons, consent dialog and games service on the real menu scene, and the
// services file the scene builders read.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "common/save_keys.h"
#include "common/scene_index.h"
#include "engine/backend/headless/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/local_ad_service.h"
#include "engine/platform/local_consent_dialog.h"
#include "engine/platform/local_games_service.h"
#include "engine/platform/scene_manager.h"
#include "engine/platform/services.h"
#include "engine/store/prefs.h"
#include "engine/ui/text.h"
#include "presentation/ad_manager_menu.h"
#include "presentation/service_ids.h"
#include "presentation/services_settings.h"
#include "scenes/scene_list.h"

namespace {

// Opens the real menu scene with ads in manual mode, where the test decides how an ad ends by
// calling Complete. The accessors look their object up on each call, so nothing is held across a
// scene load or a new Configure.
struct MenuServicesTest : ::testing::Test {
  engine::World world{engine::WorldOptions{}.WithCallRecords()};
  engine::HeadlessRunner run{world};
  void SetUp() override {
    engine::Log::Clear();
    engine::ServicesConfig config;
    config.ads = engine::AdMode::Manual;
    // Configured before a test opens the menu, because the menu starts using the services while it
    // loads.
    world.services().Configure(config);
    RegisterGameScenes(world.sceneManager());
  }
  void OpenMenu() {
    world.sceneManager().LoadNow(SceneIndex::kMenu);
    run.StepFrames(2);
  }
  // Returns -1 for an absent key, which a stored 0 cannot be mistaken for.
  int Stored(std::string_view key) { return world.prefs().GetInt(key, -1); }
  AdManagerMenu& ads() { return *world.FindObjectOfType<AdManagerMenu>(); }
  engine::LocalAdService& service() { return *world.services().localAds(); }
  engine::LocalGamesService& games() { return *world.services().localGames(); }
  engine::LocalConsentDialog& consent() { return *world.services().localConsent(); }
  // Plays one ad from request to result. The step before Complete gives the ad a frame to open,
  // and the two after it give the reward time to reach the store and the labels.
  void Watch(const char* placement, engine::ShowResult result) {
    ads().ShowAd(placement);
    run.StepFrame();
    service().Complete(result);
    run.StepFrames(2);
  }
};

TEST_F(MenuServicesTest, AFinishedCoinAdGrantsOneCoinOnAFreshStore) {
  OpenMenu();
  // Removed after the menu has opened, so the grant itself has to treat an absent balance as 0 and
  // store 1.
  world.prefs().DeleteKey(SaveKeys::kBlueCoins);
  Watch("rewardedVideo", engine::ShowResult::Finished);
  EXPECT_EQ(Stored(SaveKeys::kBlueCoins), 1);
  Watch("rewardedVideo", engine::ShowResult::Skipped);
  EXPECT_EQ(Stored(SaveKeys::kBlueCoins), 1);
  EXPECT_EQ(service().gameId(), "local-android-game");
  // 2147483647 is the largest 32-bit signed value, so adding a coin would overflow; the balance
  // has to stay where it is.
  world.prefs().SetInt(SaveKeys::kBlueCoins, 2147483647);
  Watch("rewardedVideo", engine::ShowResult::Finished);
  EXPECT_EQ(Stored(SaveKeys::kBlueCoins), 2147483647);  // a full purse stays full
}

TEST_F(MenuServicesTest, ATicketAdGrantsOnlyWhenFinishedAndTheWalletShowsIt) {
  world.prefs().SetInt(SaveKeys::kExamTickets, 2);
  OpenMenu();
  Watch("examTicketVideo", engine::ShowResult::Skipped);
  EXPECT_EQ(Stored(SaveKeys::kExamTickets), 2);
  Watch("examTicketVideo", engine::ShowResult::Finished);
  EXPECT_EQ(Stored(SaveKeys::kExamTickets), 3);
  // The menu is not reloaded after the ad, so the grant has to refresh the label as well as the
  // store.
  EXPECT_EQ(world.Find("ExamTicketAmntTxt")->GetComponent<engine::Text>()->text, "3");
}

TEST_F(MenuServicesTest, TheConsentPanelShowsUntilAccepted) {
  // -1 leaves the key absent and 2 is a stored value other than the accepted 1; both must bring up
  // the panel. The first pass ends with 1 stored, which the second overwrites with 2.
  for (int stored : {-1, 2}) {
    SCOPED_TRACE(stored);
    if (stored >= 0) world.prefs().SetInt(SaveKeys::kPolicy, stored);
    OpenMenu();
    ASSERT_TRUE(consent().isShowing());
    if (stored < 0) {
      world.sceneManager().LoadNow(SceneIndex::kMenu);  // left open: asked again
      run.StepFrames(2);
      ASSERT_TRUE(consent().isShowing());
      consent().OpenTerms();
      EXPECT_EQ(consent().openedUrls().back(), "https://example.invalid/terms");
    }
    consent().Accept();
    run.StepFrames(2);
    EXPECT_EQ(Stored(SaveKeys::kPolicy), 1);
    EXPECT_TRUE(engine::Log::Contains("Policy accepted"));
  }
  // The last Accept left 1 in the store, so this load asks nothing.
  OpenMenu();
  EXPECT_FALSE(consent().isShowing());
}

TEST_F(MenuServicesTest, TheGamesServiceStartsAndGetsTheBestScoreAboveZero) {
  struct Row {
    int best;  // -1: absent
    bool submitted;
  };
  for (const Row r : {Row{-1, false}, Row{0, false}, Row{57, true}}) {
    SCOPED_TRACE(r.best);
    engine::ServicesConfig config;
    // Configuring again for each row starts the recorded calls afresh, which the count of exactly
    // one initialise call below relies on.
    world.services().Configure(config);
    world.prefs().DeleteKey(SaveKeys::highScoreValues(0));
    if (r.best >= 0) world.prefs().SetInt(SaveKeys::highScoreValues(0), r.best);
    engine::Log::Clear();
    // No frame is stepped after the load, so the calls checked next must have been made during the
    // load itself.
    world.sceneManager().LoadNow(SceneIndex::kMenu);
    ASSERT_EQ(games().initialiseCalls().size(), 1u);
    const auto& call = games().initialiseCalls()[0];
    EXPECT_FALSE(call.cloudSave);
    EXPECT_TRUE(call.autoSignIn);
    EXPECT_TRUE(call.autoCloudLoad);
    // An absent or zero best sends nothing; 57 goes out as a single record.
    ASSERT_EQ(games().records().size(), r.submitted ? 1u : 0u);
    if (r.submitted) {
      EXPECT_EQ(games().records()[0].id, "leaderboard_best");
      EXPECT_EQ(games().records()[0].value, 57);
      EXPECT_FALSE(games().records()[0].signedIn);  // sent before the sign-in completes
    }
    // The load writes a missing best as 0 and leaves an existing one alone.
    EXPECT_EQ(Stored(SaveKeys::highScoreValues(0)), r.best < 0 ? 0 : r.best);
    run.StepFrames(2);
    EXPECT_TRUE(engine::Log::Contains("Initialize Complete"));
    // The menu has to drop its subscription once initialisation completes, or callbacks would pile
    // up with each visit.
    EXPECT_EQ(games().subscriberCount(), 0u);
  }
}

TEST(ServicesSettingsTest, TheFileIsReadAndAMissingOneGivesTheDefaults) {
  const ServicesSettings game = ServicesSettings::Load(ServicesSettings::DefaultPath());
  EXPECT_EQ(game.androidId, "local-android-game");
  EXPECT_EQ(game.appleId, "local-ios-game");
  EXPECT_TRUE(game.adTestMode);
  EXPECT_EQ(IdOf(ServiceLeaderboard::LeaderBoard, game), "leaderboard_best");
  EXPECT_EQ(IdOf(ServiceAchievement::The10thChamberofPellorin, game), "achievement_the10thchamberofpellorin");
  EXPECT_EQ(game.privacyUrl, "https://example.invalid/privacy");

  const std::string changed = ::testing::TempDir() + "services_changed.json";
  std::ofstream(changed) << R"({"androidId": "other-id", "adTestMode": "yes"})";
  engine::Log::Clear();
  // The file sets two fields and one has the wrong type. androidId is taken over, while the text
  // given for adTestMode is logged and the flag stays true.
  const ServicesSettings partial = ServicesSettings::Load(changed);
  EXPECT_EQ(partial.androidId, "other-id");
  EXPECT_TRUE(partial.adTestMode);
  EXPECT_TRUE(engine::Log::Contains("adTestMode"));

  engine::Log::Clear();
  const ServicesSettings missing = ServicesSettings::Load(::testing::TempDir() + "no_such_services.json");
  // One line for the missing file as a whole, not one for each field that falls back to its
  // default.
  EXPECT_EQ(engine::Log::Lines().size(), 1u);
  EXPECT_EQ(missing.termsUrl, "https://example.invalid/terms");
  EXPECT_EQ(missing.androidId, "local-android-game");
}

TEST(ServiceIdsTest, EveryAchievementUnlocksByItsId) {
  engine::World world{engine::WorldOptions{}.WithCallRecords()};
  // Built without reading a file, so the ids checked below come from the defaults.
  const ServicesSettings settings;
  UnlockAchievement(world.services().games(), ServiceAchievement::Tutorial, settings);
  UnlockAchievement(world.services().games(), ServiceAchievement::PerfectLegend, settings);
  // The unlocks go through the general games interface and are read back from the local service,
  // in call order.
  const auto& records = world.services().localGames()->records();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].id, "achievement_tutorial");
  EXPECT_EQ(records[1].id, "achievement_perfectlegend");
}

}  // namespace
