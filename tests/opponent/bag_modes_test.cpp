// The bag's mode hand-overs on the real fight scene and the real body controller: the obstacle
// phase and the exam course, rage, stone armour, the tutorial's moments, the celebration and the
// return after a revive.

#include "common/bag_mode_names.h"
#include "common/bag_names.h"
#include "duel_fixture.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/platform/random.h"
#include "engine/render/sprite_renderer.h"
#include "fight/rhythm_bar.h"
#include "presentation/flash_white.h"
#include "stage/rocket_phase_manager.h"

namespace {
constexpr double kFrame = 1.0 / 60;

struct BagModesTest : DuelTest {
  // The first time `calls` holds an entry starting with `prefix`, stepping frame by frame.
  double When(const std::vector<std::string>& calls, std::string_view prefix, double limit) {
    const long before = Count(calls, prefix);
    return RunUntil([&] { return Count(calls, prefix) > before; }, limit) ? Now() : -1;
  }
  void ToMainState() {
    ASSERT_TRUE(RunUntil([&] { return enemy->currentState == enemy->attackState2.get(); }, 10));
  }
  bool HurtBoxesOn() {
    engine::Transform* colliders = bag->bodyAnimator->transform().Find("BagColliders");
    if (colliders == nullptr) return true;
    for (const char* name : {"topHurtBox", "bottomHurtBox"}) {
      engine::Transform* box = colliders->Find(name);
      if (box != nullptr && box->gameObject().GetComponent<engine::BoxCollider2D>()->enabled()) return true;
    }
    return false;
  }
  std::string BodyState() { return bag->bodyAnimator->currentStateName(); }
};

// The obstacle hand-over: the rage pose, 0.5 s, the zoom-out, 1.4 s, the step back and a run of
// 14 to 18; the bag is untouchable while out, jumps back in when the run hands back and the duel
// resumes with the obstacle mode cleared.
TEST_F(BagModesTest, TheObstacleHandOverRagesOutZoomsOutAndStartsTheRun) {
  Load();
  ToMainState();
  RocketPhaseManager* director = enemy->ObstaclesOrNull();
  ASSERT_NE(director, nullptr);
  enemy->attackState2->ToObstacleState2();
  bag->TransitionObstacleMode();
  ASSERT_TRUE(RunUntil([&] { return BodyState() == "BRage"; }, Now() + 1));
  const double raged = Now();
  EXPECT_FALSE(HurtBoxesOn());
  // The wait for the pose sees it at most one frame after the body enters it.
  EXPECT_NEAR(When(hub->calls, "ZoomOutCamera", raged + 1) - raged, 0.5, kFrame + 1e-3);
  EXPECT_FALSE(bag->obstacleMode);
  EXPECT_NEAR(When(director->calls, "SpawnXAmount", raged + 3) - raged, 1.9, kFrame + 1e-3);
  EXPECT_EQ(Count(player->calls, "MoveBack"), 1);
  const int objects = SpawnedObjects(director->calls);
  EXPECT_GE(objects, 14);
  EXPECT_LE(objects, 18);
  EXPECT_TRUE(bag->obstacleMode);
  run.StepSeconds(1.5);
  EXPECT_EQ(BodyState(), "B_out");
  EXPECT_FALSE(HurtBoxesOn()) << "the bag is untouchable while it is out";
  enemy->DoneSpawningBarrels();
  run.StepFrames(3);
  EXPECT_EQ(BodyState(), std::string(BagBodyState::kJumpIn)) << "the bag jumps back in";
  // Back in its fight once the fighter has rolled in to its spot and settled.
  ASSERT_TRUE(RunUntil([&] { return enemy->currentState == enemy->attackState2.get(); }, Now() + 3));
  EXPECT_EQ(BodyState(), std::string(BagBodyState::kIdle));
  EXPECT_FALSE(bag->obstacleMode);
}

// Exam 2 dashes out at once, zooms out and steps back 2.5 s later, and asks for course 0 3 s
// after that, whatever state runs; exam 3 has no course.
TEST_F(BagModesTest, ExamCoursesStartFiveAndAHalfSecondsAfterTheSetUp) {
  Load(2);
  RocketPhaseManager* director = enemy->ObstaclesOrNull();
  ASSERT_NE(director, nullptr);
  run.StepFrame();
  EXPECT_EQ(BodyState(), "B_dashOut");
  EXPECT_FALSE(HurtBoxesOn());
  EXPECT_NEAR(When(hub->calls, "ZoomOutCamera", 4), 2.5, kFrame);
  EXPECT_EQ(Count(player->calls, "MoveBack"), 1);
  EXPECT_NEAR(When(director->calls, "SpawnExam(0)", 7), 5.5, kFrame);
  EXPECT_EQ(enemy->currentState, enemy->obstacleState.get());
  run.StepSeconds(2);
  EXPECT_EQ(BodyState(), "B_dashOut") << "the dash holds; the course never hands back";

  const std::size_t from = director->calls.size();
  bag->TransitionExamObstacleMode(3);
  run.StepSeconds(6);
  for (std::size_t k = from; k < director->calls.size(); ++k) EXPECT_NE(director->calls[k].rfind("SpawnExam", 0), 0u);
}

// The end of a run clears the obstacle mode in the endless fight and the tutorial only.
TEST_F(BagModesTest, ObstacleModeStaysSetAfterARunInABeltExam) {
  const struct {
    int mode;
    bool kept;
  } cases[] = {{0, false}, {91, false}, {2, true}, {5, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    Load(c.mode);
    bag->examOrEndless = c.mode;
    bag->obstacleMode = true;
    bag->ToAttackStateFromObstacleState();
    EXPECT_EQ(bag->obstacleMode, c.kept);
    world.UnloadAllScenes();
  }
}

// Rage on shows the angry pose, the red look and the glow, quiets the rhythm meter and makes the
// rage state current; rage off undoes them in its order and ends in the rhythm-broken reaction.
TEST_F(BagModesTest, RageOnAndOffInTheirOrder) {
  Load();
  ToMainState();
  auto* flash = bag->flashWhite.get();
  auto* rhythm = bag->rhythmBarScr.get();
  ASSERT_NE(flash, nullptr);
  ASSERT_NE(rhythm, nullptr);
  ASSERT_NE(bag->glow2.get(), nullptr);
  bag->SwitchRageOn();
  EXPECT_TRUE(bag->rageMode);
  EXPECT_EQ(enemy->currentState, enemy->rageState.get());
  EXPECT_EQ(flash->calls.back(), "StayRed");
  EXPECT_TRUE(bag->glow2->enabled());
  EXPECT_TRUE(rhythm->InvulOnGainBar());
  EXPECT_EQ(rhythm->calls.back(), "SetState(0)");
  run.StepFrame();
  EXPECT_EQ(BodyState(), "B_angry");

  const std::size_t enemyFrom = enemy->calls.size(), bagFrom = bag->calls.size();
  bag->SwitchRageOff();
  EXPECT_FALSE(bag->rageMode);
  EXPECT_FALSE(rhythm->InvulOnGainBar());
  EXPECT_FALSE(bag->glow2->enabled());
  EXPECT_EQ(flash->calls.back(), "ReturnRed");
  const std::vector<std::string> machine(enemy->calls.begin() + static_cast<long>(enemyFrom), enemy->calls.end());
  const auto state = std::find(machine.begin(), machine.end(), "ChangeBagTypeAndState(5)");
  const auto coolDown = std::find(machine.begin(), machine.end(), "WaitForNextSpecial(1)");
  ASSERT_NE(state, machine.end());
  EXPECT_LT(state, coolDown);
  EXPECT_EQ(Count({bag->calls.begin() + static_cast<long>(bagFrom), bag->calls.end()}, "RhythmBroken"), 1);
  EXPECT_EQ(enemy->currentState, enemy->attackState2.get());
}

// Stone armour waits for the idle pose and the stone-up before it goes on; a second call while it
// rises, or once it is up, starts nothing.
TEST_F(BagModesTest, StoneArmourRisesOnceThroughTheStoneUp) {
  Load();
  ToMainState();
  bag->ClobberingTime();
  EXPECT_FALSE(bag->rockUp);
  run.StepFrame();
  bag->ClobberingTime();  // while the first one still rises
  const std::size_t from = enemy->calls.size();
  ASSERT_TRUE(RunUntil([&] { return bag->rockUp; }, Now() + 3));
  EXPECT_EQ(BodyState(), "B_rockUp");
  EXPECT_EQ(enemy->currentState, enemy->rockState.get());
  const std::vector<std::string> machine(enemy->calls.begin() + static_cast<long>(from), enemy->calls.end());
  EXPECT_EQ(Count(machine, "ChangeBagTypeAndState(3)"), 1);
  const long before = Count(bag->calls, "ClobberingTime");
  bag->ClobberingTime();
  run.StepSeconds(1.2);
  EXPECT_EQ(Count(bag->calls, "ClobberingTime"), before + 1);
  EXPECT_NE(BodyState(), "B_rockUp") << "the stone-up plays once";
}

// The tutorial turns into an endless fight: the intro runs again and the lesson is stored done.
TEST_F(BagModesTest, TutorialToEndlessStoresTheLessonAndRunsTheIntro) {
  Load(91);
  ASSERT_TRUE(bag->tutorialON);
  bag->TutorialToEndless();
  EXPECT_FALSE(bag->tutorialON);
  EXPECT_EQ(bag->examOrEndless, 0);
  EXPECT_EQ(enemy->currentState, enemy->introState.get());
  EXPECT_EQ(world.prefs().GetInt(SaveKeys::kTutorialComplete, 0), 1);
  EXPECT_EQ(bag->rhythmBarScr->calls.back(), "ResetBar");
}

// The demonstration punch: the flag at once, the low blow 0.6 s later, the flag down 3.2 s after
// the start; a second call meanwhile is ignored.
TEST_F(BagModesTest, TheDemonstrationPunchThrowsOneLowBlow) {
  Load();
  ToMainState();
  enemy->currentState = enemy->tutorialState.get();  // nothing else attacks meanwhile
  const double start = Now();
  bag->LowPunchTutorial();
  EXPECT_TRUE(bag->tutorialPunch);
  run.StepSeconds(0.3);
  bag->LowPunchTutorial();
  // Count the rises of the low blow's body bool over the whole sequence.
  int blows = 0;
  double firstBlow = -1;
  bool raised = false;
  while (Now() < start + 4 && (bag->tutorialPunch || Now() < start + 3)) {
    run.StepFrame();
    const bool up = bag->bodyAnimator->GetBool("lowAtk");
    if (up && !raised) {
      ++blows;
      if (firstBlow < 0) firstBlow = Now() - start;
    }
    raised = up;
  }
  EXPECT_EQ(blows, 1);
  EXPECT_NEAR(firstBlow, 0.6, kFrame);
  EXPECT_NEAR(Now() - start, 3.2, kFrame);
}

// The celebration: a pose drawn at 1 s, the dab, and the fighter's end screen allowed at 4 s; the
// revive's return clears the poses, taunts and puts the main state back.
TEST_F(BagModesTest, CelebrationThenTheTauntAfterARevive) {
  for (int draw : {0, 1}) {
    SCOPED_TRACE(draw);
    Load();
    ToMainState();
    enemy->currentState = enemy->endState.get();  // the end state celebrates; nothing else draws
    const double start = Now();
    world.random().ScriptInts({draw});
    bag->Celebrate();
    run.StepSeconds(1.05);
    const char* pose = draw == 0 ? "celebrationA" : "celebrationB";
    EXPECT_TRUE(bag->bodyAnimator->GetBool(pose));
    EXPECT_FALSE(player->doneCelebrating);
    RunUntil([&] { return player->doneCelebrating; }, start + 5);
    EXPECT_NEAR(Now() - start, 4, kFrame);
    world.random().ClearScript();

    bag->BackInAttackMode();
    EXPECT_FALSE(bag->bodyAnimator->GetBool("celebrationA"));
    EXPECT_FALSE(bag->bodyAnimator->GetBool("celebrationB"));
    run.StepFrames(3);
    EXPECT_EQ(enemy->currentState, enemy->attackState2.get());
    world.UnloadAllScenes();
  }
}

// A bag without its body or machine runs every hand-over with log lines and no crash.
TEST_F(BagModesTest, HandOversWithoutBodyOrMachineLogAndGoOn) {
  Load();
  bag->bodyAnimator = nullptr;
  bag->spEnemy = nullptr;
  bag->TransitionObstacleMode();
  bag->TransitionExamObstacleMode(2);
  bag->ClobberingTime();
  bag->SwitchRageOn();
  bag->SwitchRageOff();
  bag->TutorialToEndless();
  bag->LowPunchTutorial();
  bag->ReturnToFight();
  bag->BackInAttackMode();
  bag->Celebrate();
  bag->NoTransishObstacle();
  bag->TellSpeReadyToTransish();
  run.StepSeconds(7);
  EXPECT_TRUE(bag->rockUp);
  EXPECT_TRUE(engine::Log::Contains("Bag: no StatePatternEnemy on the bag"));
}
}  // namespace
