// A press that comes down on a HUD button is the button's: no touch zone under it answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/hud_names.h"
#include "common/save_keys.h"
#include "common/scene_index.h"
#include "common/tags.h"
#include "engine/backend/headless/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/scripted_touches.h"
#include "engine/platform/scene_manager.h"
#include "engine/store/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_raycaster.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "fight/pause_menu.h"
#include "fight/tutorial_state.h"
#include "fighter/player.h"
#include "fighter/ui_finger_claims.h"
#include "opponent/state_pattern_enemy.h"
#include "scenes/scene_list.h"

namespace {

using Calls = std::vector<std::string>;

struct HudPressTest : ::testing::Test {
  engine::World world{engine::WorldOptions{}.WithCallRecords()};
  engine::HeadlessRunner run{world};
  Player* player = nullptr;

  void SetUp() override {
    engine::Log::Clear();
    world.prefs().SetInt(SaveKeys::kCurrentExam, 0);
    RegisterGameScenes(world.sceneManager());
    world.sceneManager().LoadNow(SceneIndex::kFight);
    run.StepSeconds(5);  // the intro and the ready banner: the zones are live
    player = world.FindWithTag(ObjectTag::kPlayer)->GetComponent<Player>();
    // The bag stays in its do-nothing tutorial step: its blows would reach the fighter's calls.
    auto* enemy = world.FindWithTag(ObjectTag::kBag)->GetComponent<StatePatternEnemy>();
    enemy->currentState = enemy->tutorialState.get();
  }

  // Everything the fighter was asked to do while `gesture` played, settled for a second.
  template <class Gesture>
  Calls CallsDuring(Gesture gesture) {
    const std::size_t mark = player->calls.size();
    gesture();
    run.StepSeconds(1);
    Calls during(player->calls.begin() + static_cast<std::ptrdiff_t>(mark), player->calls.end());
    // A tap on the pause button opens the pause screen over everything; resume as its button does,
    // so the next press meets the same HUD.
    for (PauseMenu* pause : world.FindObjectsOfType<PauseMenu>()) {
      if (!pause->pauseScreenUp()) continue;
      pause->ResumeMethod2();
      run.StepSeconds(1);
    }
    return during;
  }

  void Tap(engine::Vec2 at) { engine::TapAt(run, at); }
  void Hold(engine::Vec2 at) { engine::ScriptedTouches(world).Hold(at, 40).Run(run); }
  void SwipeUp(engine::Vec2 at) { engine::SwipeAcross(run, at, at + engine::Vec2{0, 300}); }
};

bool Shares(const Calls& a, const Calls& b) {
  return std::any_of(a.begin(), a.end(), [&](const std::string& c) {
    return std::find(b.begin(), b.end(), c) != b.end();
  });
}

// As the HUD shows and hides its rhythm buttons: the button and every picture of it.
void Show(engine::Button& button, bool on) {
  button.SetEnabled(on);
  for (engine::Graphic* g : button.gameObject().GetComponentsInChildren<engine::Graphic>()) g->SetEnabled(on);
}

// Each HUD button, shown, over whatever zone lies under it: with the button hidden the same press
// reaches the zone (so the point is a real overlap); with it shown, that zone's calls never come,
// for a tap, a hold and a swipe alike.
TEST_F(HudPressTest, APressOnEachButtonOverAZoneReachesNoZone) {
  int overZones = 0;
  for (engine::Button* button : world.FindObjectsOfType<engine::Button>()) {
    engine::Object& object = button->gameObject();
    const auto* rect = object.GetComponent<engine::RectTransform>();
    if (rect == nullptr) continue;
    const engine::Rect r = rect->WorldRect();
    const engine::Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
    SCOPED_TRACE(object.name);
    Show(*button, false);
    const Calls zoneTap = CallsDuring([&] { Tap(centre); });
    const Calls zoneHold = CallsDuring([&] { Hold(centre); });
    const Calls zoneSwipe = CallsDuring([&] { SwipeUp(centre); });
    if (zoneTap.empty() && zoneHold.empty() && zoneSwipe.empty()) continue;
    ++overZones;
    Show(*button, true);
    const Calls shownTap = CallsDuring([&] { Tap(centre); });
    EXPECT_FALSE(Shares(shownTap, zoneTap));
    // A rhythm button hides itself as it opens its break; each press meets it shown again.
    Show(*button, true);
    EXPECT_FALSE(Shares(CallsDuring([&] { Hold(centre); }), zoneHold));
    Show(*button, true);
    EXPECT_FALSE(Shares(CallsDuring([&] { SwipeUp(centre); }), zoneSwipe));
  }
  EXPECT_GE(overZones, 2) << "the guard-break and demon buttons lie over the low zones";
}

// A finger that came down beside a button is untouched: the low zone beside the guard-break button
// still answers while that button is on screen.
TEST_F(HudPressTest, AFingerBesideAButtonStillReachesItsZone) {
  engine::Object* guardBreak = nullptr;
  for (engine::Button* button : world.FindObjectsOfType<engine::Button>()) {
    if (button->gameObject().name != HudName::kGuardBreakButton) continue;
    guardBreak = &button->gameObject();
    Show(*button, true);
  }
  ASSERT_NE(guardBreak, nullptr);
  const engine::Rect r = guardBreak->GetComponent<engine::RectTransform>()->WorldRect();
  const Calls beside = CallsDuring([&] { Tap({r.xMax() + 30, r.y + r.height / 2}); });
  EXPECT_FALSE(beside.empty());
}

// The claim is taken at touch-down: a button that goes away while its finger is still held keeps
// that finger from the zones; the next touch of the same finger index starts free.
TEST(UiFingerClaimsTest, AClaimOutlivesItsButtonAndEndsWithTheTouch) {
  engine::World world;
  engine::Button* button = nullptr;
  world.LoadSceneNow(0, "s", [&](engine::Scene& s) { button = &s.CreateObject("b").AddComponent<engine::Button>(); });
  UiFingerClaims claims;
  engine::Finger held;
  held.index = 1;
  held.startTime = 2.0;
  held.buttonAtDown = button;
  claims.Note(held);
  world.Destroy(button->gameObject());
  world.Step(1.0 / 60);
  ASSERT_FALSE(held.buttonAtDown) << "the button is gone";
  EXPECT_TRUE(claims.Owns(held));
  engine::Finger next;
  next.index = 1;
  next.startTime = 3.0;
  claims.Note(next);
  EXPECT_FALSE(claims.Owns(next));
  EXPECT_FALSE(claims.Owns(held)) << "a new touch of the index ends the old claim";
}

}  // namespace
