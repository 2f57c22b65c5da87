// Scenario "bag_basics": an endless fight where the fighter's jab, kick, heavy punch and heavy kick
// land on the bag's boxes one after another, then a wall passage and a knock-out.
#include <algorithm>
#include <string>

#include "engine/physics/box_collider_2d.h"
#include "fight/rhythm_bar.h"
#include "fight/score.h"
#include "opponent_fixture.h"
#include "presentation/fx_manager.h"
#include "stage/drop_manager.h"

namespace {

// Plays one fight from its start to the knock-out by moving a small tagged box onto the bag, so
// the blows go through collision instead of direct calls. SetUpFight creates that box and must run
// first; Land then gives it a tag and a height, and WaitForIdle lets the reaction finish before
// the next blow. The test does not reset health, rhythm, score or meter between blows, so the
// expected totals build on what landed before.
struct BagBasics : OpponentTest {
  engine::BoxCollider2D* fist = nullptr;
  RhythmBar* rhythm = nullptr;
  Score* scoreService = nullptr;

  void SetUpFight() {
    Load({.mode = 0, .ints = {0, 1, 1, 0, 30}});
    rhythm = world.Find(SceneName::kRhythmBarPrime)->GetComponent<RhythmBar>();
    scoreService = world.Find(SceneName::kScore)->GetComponent<Score>();
    bag->TurnCollidersOn();  // the duel's start, until the intro state switches them
    engine::Object& hitbox = scene->CreateObject("fighterHitbox");
    fist = &hitbox.AddComponent<engine::BoxCollider2D>();
    fist->size = {0.6f, 0.6f};
    fist->SetEnabled(false);
    WaitForIdle();
  }

  void WaitForIdle() {
    // The cap of 600 frames keeps a body that does not reach idle from hanging the test.
    for (int i = 0; i < 600 && !bag->bodyAnimator->IsInState(BagBodyState::kIdle); ++i) run.StepFrame();
    run.StepFrames(3);
  }

  // The hitbox appears at the stand spot's reach, high or low, and goes again after its frames.
  void Land(const char* tag, bool high) {
    fist->gameObject().tag = tag;
    fist->transform().SetPosition(bag->transform().position() + engine::Vec3{-1.4f, high ? 5.0f : 1.5f, 0});
    fist->SetEnabled(true);
    run.StepFrames(2);
    fist->SetEnabled(false);
  }

  // Entries match whole, arguments included, so a count of GainMeter(1) leaves out GainMeter(1.1).
  long Count(const std::vector<std::string>& calls, const std::string& entry) const {
    return std::count(calls.begin(), calls.end(), entry);
  }
};

TEST_F(BagBasics, FourNormalsThenAWallPassageThenTheKnockOut) {
  SetUpFight();
  struct Blow {
    const char* tag;
    bool high;
    float health;
    int rhythm;
    const char* gain;
    const char* trigger;
  };
  // Health and rhythm are running totals: health falls from 100 by 1, 1, 3 and 5, while the rhythm
  // climbs by 5, 5, 5 and 12.
  const Blow blows[] = {{"LP", true, 99, 5, "GainMeter(1)", "hitTrigHigh"},
                        {"LK", false, 98, 10, "GainMeter(1)", "hitTrigLow"},
                        {"HP", true, 95, 15, "GainMeter(1)", "hitHeavyHigh"},
                        {"HK", true, 90, 27, "GainMeter(1.1)", "hitTrigMid"}};
  const int meterAfter[] = {10, 20, 30, 41};
  int n = 0;
  for (const Blow& b : blows) {
    SCOPED_TRACE(b.tag);
    ++n;
    enemy->calls.clear();
    player->calls.clear();
    engine::Log::Clear();
    Land(b.tag, b.high);
    EXPECT_FLOAT_EQ(bag->health.CurrentVal(), b.health);
    EXPECT_EQ(rhythm->rhythmMeter, b.rhythm);
    // The score's log is not cleared in this loop, hence n and not 1.
    EXPECT_EQ(Count(scoreService->calls, "AddScore"), n);
    EXPECT_EQ(Count(player->calls, b.gain), 1);
    EXPECT_EQ(player->exMeter, meterAfter[n - 1]);
    WaitForIdle();
    EXPECT_GE(Count(enemy->calls, "HurtDone"), 1);
  }

  auto* drops = world.Find(SceneName::kDropManager)->GetComponent<DropManager>();
  auto* fx = world.Find(SceneName::kFXManager)->GetComponent<FXManager>();
  // Two short of the threshold, so the next blow carries the damage over it.
  bag->healthTakenAway = bag->wallBreakHealthAmnt - 2;
  drops->calls.clear();
  world.random().ScriptInts({0});
  Land("TwistHitBox", true);
  EXPECT_EQ(Count(bag->calls, "StageLogic"), 1);
  EXPECT_EQ(Count(bag->calls, "moveTestMO(20)"), 1);
  EXPECT_EQ(Count(fx->calls, "SpawnPlanksStageTransition"), 1);
  EXPECT_EQ(bag->currentStage, 2);
  EXPECT_EQ(bag->wallBreaksForChallenge, 1);
  EXPECT_EQ(Count(drops->calls, "SpawnItem(1)"), 0);
  // The wall break's slow motion stretches the drop's 1 s wait.
  run.StepSeconds(2.0);
  EXPECT_EQ(Count(drops->calls, "SpawnItem(1)"), 1);
  WaitForIdle();

  for (int jabs = 0; jabs < 200 && bag->health.CurrentVal() > 0; ++jabs) {
    Land("LP", true);
    WaitForIdle();
  }
  // The bag's log is not cleared in this test, so one entry means the knock-out ran once in the
  // whole fight, whether the blow that emptied the bar or this extra one started it.
  Land("LP", true);
  EXPECT_EQ(Count(bag->calls, "KOLogic"), 1);
}

}  // namespace
