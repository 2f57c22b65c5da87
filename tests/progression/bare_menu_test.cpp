// Menu components in a scene short of everything they look for: each says what is missing once
// at set-up and every handler still returns without harm.
#include <string>

#include "common/scene_index.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "progression/home_manager.h"
#include "progression/menu_stats.h"
#include "progression/moves_manager.h"
#include "progression/options_manager.h"
#include "progression/scroll_rect_snap.h"
#include "tests/progression/progression_fixture.h"

namespace {

// Puts five menu components into an otherwise empty scene, each on an object of its own. What is
// checked comes in three stages: the messages logged at set-up, then handlers called directly,
// then what reached the store.
TEST_F(ProgressionTest, MenuPartsWithoutTheirSceneDataLogAndCarryOn) {
  world.LoadSceneNow(SceneIndex::kMenu, "Bare", [](engine::Scene& s) {
    s.CreateObject("HomeManager").AddComponent<HomeManager>();
    s.CreateObject("StatsManager").AddComponent<MenuStats>();
    s.CreateObject("Carousel").AddComponent<ScrollRectSnap>();
    s.CreateObject("Moves").AddComponent<MovesManager>();
    s.CreateObject("Options").AddComponent<OptionsManager>();
  });
  // Two frames give the components time to set themselves up, so their messages are in the log
  // before it is read.
  Frames(2);
  EXPECT_TRUE(engine::Log::Contains("HomeManager: no \"BeltPanel\""));
  EXPECT_TRUE(engine::Log::Contains("HomeManager: no front page"));
  EXPECT_TRUE(engine::Log::Contains("MovesManager: no category button"));
  EXPECT_TRUE(engine::Log::Contains("OptionsManager: no MusicRandom"));
  auto* home = Get<HomeManager>("HomeManager");
  // Pointers to member functions let one loop call the handlers that take no argument. Nothing is
  // expected inside the loop: a handler that used a missing object would bring the test down.
  for (void (HomeManager::*op)() : {&HomeManager::StartButton, &HomeManager::GoToFront, &HomeManager::GoToScore,
                                    &HomeManager::GoToOptions, &HomeManager::GoToCustomize, &HomeManager::GoToTab2,
                                    &HomeManager::GoToTab3, &HomeManager::DeactivateShop, &HomeManager::ClosePopup,
                                    &HomeManager::ScrollText}) {
    (home->*op)();
  }
  home->ActivateShop(0);
  // A belt number below the range must still get an answer, here 100.
  EXPECT_EQ(home->ReturnMaxExpForBelti(-5), 100);
  auto* wallet = Get<MenuStats>("StatsManager");
  wallet->InstantiateMoneyText();
  wallet->AddMoney(5);
  wallet->AddTicket(1);
  wallet->TicketNotEnough();
  auto* options = Get<OptionsManager>("Options");
  for (void (OptionsManager::*op)() : {&OptionsManager::ClickSound, &OptionsManager::ClickMusic,
                                       &OptionsManager::ClickCredits, &OptionsManager::UnClickCredits,
                                       &OptionsManager::ClickSocialMedia, &OptionsManager::FadeText}) {
    (options->*op)();
  }
  MovesManager::Instance()->EarnAchievement("Hadou");  // no templates: earned, no pop-up
  // Work that the handlers spread over later frames also has to run in the bare scene.
  Seconds(2);
  // Missing texts and templates must not cost progress: the achievement is stored as 1, and
  // AddMoney(5) on a store without money leaves 5.
  EXPECT_EQ(prefs().GetInt("Hadou"), 1);
  EXPECT_EQ(prefs().GetInt("CurrentMoney"), 5);
}

}  // namespace
