// The bag built for each stored mode: health, type, moves, respawns, stages and the draws.
#include <string>
#include <vector>

#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "opponent/bag_sprite_change.h"
#include "opponent/bar_script.h"
#include "opponent_fixture.h"

namespace {

// Loads a fight scene with a stored mode and scripted random draws, then compares what set-up
// leaves on the bag, its body's animator and the call log. Load comes before a test reads the bag,
// because set-up consumes the draws in order; stored settings that matter are written before it.
// One parameterised test walks the mode table, and the single tests cover fallbacks, intro,
// overlays, body, later calls on a built bag and a scene with parts removed. The last tests check
// pure arithmetic: the bar's fill and the wall threshold.
struct ModeCase {
  const char* label;
  std::optional<int> mode;
  std::vector<int> ints;
  float health;
  int type;
  std::vector<std::string> moveList;
  std::string firstSetBagMoves;
  int respawns;
  std::vector<std::string> stages;  // CreateLevel calls
  int currentStage;
  int threshold;
};

// GoogleTest finds this by argument-dependent lookup, so a failing case prints its label rather
// than the bytes of the struct.
void PrintTo(const ModeCase& m, std::ostream* os) { *os << m.label; }

// The last two arguments are the stage kind and the slot it fills, so the pair reads kind 1 in
// slot 0, then kind 2 in slot 1. The tables that build no kind 1 script no mirror and portrait
// draws.
const std::string kEndlessStages0 = "CreateLevel(Stages,nameOfStage,1,0)";
const std::string kEndlessStages1 = "CreateLevel(Stages,nameOfStage,2,1)";

// Draws: the type (endless only), kind 1's mirror and portrait when kind 1 is built, the intro,
// the wall share.
const ModeCase kModes[] = {
    {"endless_default",
     0,
     {0, 1, 1, 0, 30},
     100,
     0,
     {"def", "def"},
     "SetBagMoves([def],0)",
     8,
     {kEndlessStages0, kEndlessStages1},
     1,
     70},
    {"endless_rage",
     0,
     {1, 1, 1, 1, 65},
     100,
     1,
     {"rage", "rage"},
     "SetBagMoves([rage],1)",
     8,
     {kEndlessStages0, kEndlessStages1},
     1,
     35},
    {"endless_rock",
     0,
     {2, 1, 1, 0, 54},
     100,
     2,
     {"rock", "rock"},
     "SetBagMoves([rock],2)",
     8,
     {kEndlessStages0, kEndlessStages1},
     1,
     45},
    {"exam1",
     1,
     {1, 1, 0, 60},
     100,
     0,
     {"exam1", "def"},
     "SetBagMoves([exam1],0)",
     0,
     {kEndlessStages0, kEndlessStages1},
     1,
     39},
    {"exam2_obstacles",
     2,
     {1, 1, 0, 30},
     100,
     0,
     {"def"},
     "SetBagMoves([],0)",
     0,
     {kEndlessStages0, kEndlessStages1},
     1,
     70},
    {"exam3",
     3,
     {0, 30},
     110,
     1,
     {"exam3", "rage"},
     "SetBagMoves([exam3],1)",
     0,
     {"CreateLevel(Stages,nameOfStage,2,0)", "CreateLevel(Stages,nameOfStage,3,1)"},
     2,
     77},
    {"exam4",
     4,
     {0, 30},
     120,
     2,
     {"exam4", "rock"},
     "SetBagMoves([exam4],2)",
     0,
     {"CreateLevel(Stages,nameOfStage,2,0)", "CreateLevel(Stages,nameOfStage,3,1)"},
     2,
     84},
    {"exam10",
     10,
     {0, 60},
     40,
     1,
     {"exam10", "rage"},
     "SetBagMoves([exam10],1)",
     2,
     {"CreateLevel(Stages,nameOfStage,5,0)", "CreateLevel(Stages,nameOfStage,6,1)"},
     5,
     16},
    {"tutorial",
     91,
     {1, 1, 0, 65},
     100,
     0,
     {"def", "def"},
     "SetBagMoves([def],0)",
     0,
     {"CreateLevel(Stages,nameOfStage,0,0)", "CreateLevel(Stages,nameOfStage,1,1)"},
     1,
     35},
    {"unknown_mode_fights_endless",
     50,
     {0, 1, 1, 0, 30},
     100,
     0,
     {"def", "def"},
     "SetBagMoves([def],0)",
     8,
     {kEndlessStages0, kEndlessStages1},
     1,
     70},
    {"absent_mode_fights_endless",
     std::nullopt,
     {0, 1, 1, 0, 30},
     100,
     0,
     {"def", "def"},
     "SetBagMoves([def],0)",
     8,
     {kEndlessStages0, kEndlessStages1},
     1,
     70},
};

// OpponentTest is already a GoogleTest fixture, so only the parameter interface is mixed in;
// TestWithParam would bring a second Test base.
struct BagSetupByMode : OpponentTest, ::testing::WithParamInterface<ModeCase> {};

TEST_P(BagSetupByMode, BuildsTheBagOfTheMode) {
  const ModeCase& c = GetParam();
  Load({.mode = c.mode, .ints = c.ints});
  // A draw left over means that set-up skipped a random choice, and the later values would then
  // have been read for the wrong purpose.
  EXPECT_EQ(world.random().scriptedIntsLeft(), 0u) << "every scripted draw is taken, in order";
  EXPECT_FLOAT_EQ(bag->health.CurrentVal(), c.health);
  // The maximum follows the mode as well: exam10 starts at 40 of 40, not at 40 of 100.
  EXPECT_FLOAT_EQ(bag->health.MaxVal(), c.health);
  EXPECT_EQ(bag->bagType, c.type);
  EXPECT_EQ(bag->moveList, c.moveList);
  const auto moves = EnemyCalls("SetBagMoves");
  // Stops here when nothing was logged, since front() on an empty vector is undefined.
  ASSERT_FALSE(moves.empty());
  // Only the first call is compared, because the list grows afterwards: exam1 first sends [exam1]
  // and ends with exam1 and def, while exam2 first sends an empty list and ends with def.
  EXPECT_EQ(moves.front(), c.firstSetBagMoves);
  EXPECT_EQ(bag->respawns, c.respawns);
  EXPECT_EQ(levels->calls, c.stages);
  EXPECT_EQ(bag->currentStage, c.currentStage);
  EXPECT_EQ(bag->currentStageN, c.currentStage);
  // The threshold depends on both the maximum and the last draw: exam3 has 110 health and draws
  // 30, which leaves 77.
  EXPECT_EQ(bag->wallBreakHealthAmnt, c.threshold);
  EXPECT_EQ(bag->previousEnemyType, c.type);
  EXPECT_EQ(bag->bagSprites->bagType, c.type);
}

// The labels become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Modes, BagSetupByMode, ::testing::ValuesIn(kModes),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(OpponentTest, UnknownModeIsLoggedAndTheStoredKeyKept) {
  Load({.mode = 50, .ints = {0, 1, 1, 0, 30}});
  // The fallback changes only the mode in play: the bag fights as 0 while the preference still
  // reads 50.
  EXPECT_EQ(bag->examOrEndless, 0);
  EXPECT_TRUE(engine::Log::Contains("unknown mode 50"));
  EXPECT_EQ(world.prefs().GetInt(SaveKeys::kCurrentExam), 50);
}

TEST_F(OpponentTest, AbsentModeIsStoredAsEndless) {
  Load({.mode = std::nullopt, .ints = {0, 1, 1, 0, 30}});
  // Checked apart from the value, because a stored 0 and a missing key are different states and
  // GetInt alone need not tell them apart.
  ASSERT_TRUE(world.prefs().HasKey(SaveKeys::kCurrentExam));
  EXPECT_EQ(world.prefs().GetInt(SaveKeys::kCurrentExam), 0);
}

TEST_F(OpponentTest, SetUpWritesSpeedsWallPointsAndSettingDefaults) {
  Load({.ints = {0, 1, 1, 0, 30}});
  EXPECT_FLOAT_EQ(body().GetFloat(BagBodyParam::kBagStartupSpeed), 0.9f);
  EXPECT_FLOAT_EQ(body().GetFloat(BagBodyParam::kTransitionSpeed), 0.9f);
  EXPECT_EQ(bag->defaultWallHP, 4);
  EXPECT_EQ(world.prefs().GetInt(SaveKeys::kCurrentDamage), 1);
  EXPECT_EQ(world.prefs().GetInt(SaveKeys::kCurrentLuck), 1);
  EXPECT_EQ(world.prefs().GetInt(SaveKeys::kDemonLanded), 0);
  EXPECT_EQ(bag->demonLandedForChallenge, 0);
  EXPECT_EQ(bag->currentStagePos, 2);
  EXPECT_EQ(Warnings(), 0u) << "a full fight scene sets up without complaints";
}

TEST_F(OpponentTest, StoredDemonLandingIsReadBack) {
  // Written before Load so that set-up meets an existing value; it must read the 1 and not replace
  // it with the default 0.
  world.prefs().SetInt(SaveKeys::kDemonLanded, 1);
  Load({.ints = {0, 1, 1, 0, 30}});
  EXPECT_EQ(bag->demonLandedForChallenge, 1);
}

TEST_F(OpponentTest, IntroDrawPicksThePose) {
  // The fourth draw is the intro: 1 raises kIntro1 and leaves kIntro2 down.
  Load({.ints = {0, 1, 1, 1, 30}});
  EXPECT_TRUE(body().GetBool(BagBodyParam::kIntro1));
  EXPECT_FALSE(body().GetBool(BagBodyParam::kIntro2));
  // The parameters are set during loading, but the state is checked after a frame so that the
  // animator can act on them.
  run.StepFrame();
  EXPECT_TRUE(body().IsInState("B_intro1"));
  run.StepSeconds(3.1);
  EXPECT_TRUE(body().IsInState(BagBodyState::kIdle));
}

TEST_F(OpponentTest, ObstacleExamsDashOutBeforeTheFight) {
  for (int mode : {2, 5, 8}) {
    // Names the mode in failure messages, as the same expectations run for three exams.
    SCOPED_TRACE(mode);
    // Exams 5 and 8 build no kind-1 background, so they draw no stage props.
    Load({.mode = mode, .ints = mode == 2 ? std::vector<int>{1, 1, 0, 30} : std::vector<int>{0, 30}});
    EXPECT_EQ(bag->bagType, 0);
    EXPECT_EQ(bag->moveList, std::vector<std::string>{"def"});
    // The obstacle exams send an empty move list first; the def expected above is the type's own
    // set, added after that call.
    EXPECT_EQ(EnemyCalls("SetBagMoves").front(), "SetBagMoves([],0)");
    run.StepFrame();
    EXPECT_TRUE(body().IsInState("B_dashOut"));
    // Clears the scene so that the next exam's bag and log checks do not meet objects of the
    // previous one.
    world.UnloadAllScenes();
  }
}

TEST_F(OpponentTest, TutorialTellsTheFighterBeforeTheStagesAreBuilt) {
  Load({.mode = 91, .ints = {1, 1, 0, 30}});
  EXPECT_TRUE(bag->tutorialON);
  const long tutorial = LogIndex("Player.SetTutorial");
  const long stage = LogIndex("LevelManager.CreateLevel");
  // Without these two checks, a negative index for a missing tutorial entry would satisfy the
  // order comparison below.
  ASSERT_GE(tutorial, 0);
  ASSERT_GE(stage, 0);
  EXPECT_LT(tutorial, stage);
}

TEST_F(OpponentTest, GlovesShowOnlyWithThePinkParry) {
  for (bool pink : {false, true}) {
    SCOPED_TRACE(pink);
    Load({.ints = {0, 1, 1, 0, 30}, .pinkParry = pink});
    for (const auto& glove : bag->parryGloves) {
      ASSERT_TRUE(glove);
      // The glove renderers exist in both cases; without the pink parry they are hidden through
      // alpha 0, so code that uses them can still rely on the references.
      EXPECT_FLOAT_EQ(glove->color.a, pink ? 1.0f : 0.0f);
    }
    world.UnloadAllScenes();
  }
}

TEST_F(OpponentTest, OnlyTheTypesOverlayGroupShows) {
  // The first draw makes the bag type 1, which selects the rage overlay and the bag2 folder
  // together.
  Load({.ints = {1, 1, 1, 0, 30}});
  EXPECT_FALSE(bag->spriteOverlaysDefault->activeSelf());
  EXPECT_TRUE(bag->spriteOverlaysRage->activeSelf());
  EXPECT_FALSE(bag->spriteOverlaysRock->activeSelf());
  EXPECT_FALSE(bag->spriteOverlaysStone->activeSelf());
  EXPECT_EQ(bag->bagSprites->folderName, "bag2");
}

TEST_F(OpponentTest, BodyHangsUnderTheSpawnPointWithItsBoxes) {
  Load({.ints = {0, 1, 1, 0, 30}});
  ASSERT_TRUE(bag->bagBodyGO);
  // The suffix shows that the body is an instance made from the template, not the template itself.
  EXPECT_EQ(bag->bagBodyGO->name, "Body_prime(Clone)");
  EXPECT_EQ(bag->bagBodyGO->transform().parent(), &bag->bagSpawnerObjectParent->transform());
  EXPECT_FLOAT_EQ(bag->bagBodyGO->transform().localScale().x, 1.7f);
  ASSERT_TRUE(bag->touchColliders);
  EXPECT_EQ(bag->touchColliders->name, "BagColliders");
  EXPECT_EQ(bag->touchColliders->transform().parent(), &bag->bagBodyGO->transform());
}

TEST_F(OpponentTest, LaterTypeMovesAddTheSecondDefaultSet) {
  Load({.ints = {0, 1, 1, 0, 30}});
  // Set-up has already given type 0 its def set, so a further call for the same type appends def2
  // and keeps the earlier entries, duplicates included.
  bag->SetBagMoves(0);
  EXPECT_EQ(bag->moveList, (std::vector<std::string>{"def", "def", "def2"}));
  bag->SetExamMoves(std::string("secondPhaseExam7"));
  EXPECT_EQ(bag->moveList.back(), "exam7Phase2");
  bag->SetExamMoves(std::string("noSuchPhase"));
  // The unknown phase name adds nothing: the last logged call still carries four moves and ends in
  // exam7Phase2.
  EXPECT_EQ(EnemyCalls("SetBagMoves").back(), "SetBagMoves([def def def2 exam7Phase2],0)");
}

TEST_F(OpponentTest, SpeedTiersAndStoneType) {
  Load({.ints = {0, 1, 1, 0, 30}});
  struct Tier {
    int tier;
    float speed;
    float wait;
  };
  // The tiers run on one bag without a reset. Tier 7 expects the same 1.2 and 0.1 that tier 4 has
  // just set, so moving that row would change what it checks.
  for (const Tier t : {Tier{2, 1.0f, 0.2f}, Tier{1, 0.95f, 0.2f}, Tier{6, 1.5f, 0}, Tier{4, 1.2f, 0.1f},
                       Tier{7, 1.2f, 0.1f}}) {
    bag->IncreaseSpeed(t.tier);
    EXPECT_FLOAT_EQ(body().GetFloat(BagBodyParam::kTransitionSpeed), t.speed) << t.tier;
    EXPECT_FLOAT_EQ(bag->waitTillCounter, t.wait) << t.tier;
  }
  bag->SetBagType(3);
  // Type 9 is refused: the type stays 3 and the log holds a single change call, the one for 3.
  bag->SetBagType(9);
  EXPECT_EQ(bag->bagType, 3);
  EXPECT_EQ(EnemyCalls("ChangeBagTypeAndState"), std::vector<std::string>{"ChangeBagTypeAndState(3)"});
}

TEST_F(OpponentTest, HealthResetWaitsOnScaledTime) {
  Load({.mode = 10, .ints = {0, 30}});
  bag->health.CurrentVal(5);
  bag->SetHealth();
  // The two steps bracket the delay: at 0.7 seconds the health is still 5, and by 0.9 seconds it
  // has been refilled to the exam's maximum of 40.
  run.StepSeconds(0.7);
  EXPECT_FLOAT_EQ(bag->health.CurrentVal(), 5);
  run.StepSeconds(0.2);
  EXPECT_FLOAT_EQ(bag->health.CurrentVal(), 40) << "clamped to a maximum below 100";
}

TEST_F(OpponentTest, MissingSceneObjectsAreLoggedAndSkipped) {
  // The edit takes away the health bar, one glove renderer and the body template, so set-up has to
  // go on with three empty references.
  Load({.ints = {0, 1, 1, 0, 30}, .edit = [](engine::Scene& s) {
          s.Find(BagSceneName::kBagHealth)->name = "elsewhere";
          s.Find(BagSceneName::kOverlapGraphics)->transform().GetChild(6)->SetParent(nullptr);
          s.FindWithTag(ObjectTag::kBag)->GetComponent<Bag>()->bodyPrimeGO = {};
        }});
  EXPECT_TRUE(engine::Log::Contains("Bag: no BarScript on \"BagHealth\""));
  EXPECT_TRUE(engine::Log::Contains("Bag: no glove renderer at child 6"));
  EXPECT_TRUE(engine::Log::Contains("Bag: no body template"));
  EXPECT_FALSE(bag->bagBodyGO);
  EXPECT_FLOAT_EQ(bag->health.CurrentVal(), 100);
  // These calls run with no body and no bar; the test passes only if each of them copes with the
  // empty references.
  bag->SetHealth();
  bag->IncreaseSpeed(3);
  bag->TurnCollidersOn();
  bag->TransitionExamObstacleMode(2);
  bag->HurtHigh();
  bag->HurtLow();
  bag->HurtTwistKD();
  bag->OTGHurt();
  bag->HurtDemon(8);
  // The hits must leave 44 of 100. This is read before time is stepped, so the delayed refill from
  // SetHealth cannot hide the damage.
  EXPECT_FLOAT_EQ(bag->health.CurrentVal(), 100 - 1 - 1 - 6 - 8 - 40);
  run.StepSeconds(1);
  EXPECT_FALSE(bag->HurtHighBool || bag->HurtLowBool) << "with no body to watch, reactions end at once";
  // One entry although many calls needed the body: the lack is reported at set-up and not again
  // for each reaction.
  EXPECT_EQ(engine::Log::Count("Bag: no body template"), 1u);
}

TEST(BarScriptFill, ZeroMaximumGivesAnEmptyFill) {
  // This test has no fixture, so it empties the log itself; an entry from an earlier test could
  // otherwise satisfy the Contains check.
  engine::Log::Clear();
  EXPECT_FLOAT_EQ(BarScript::Share(50, 0, "health"), 0);
  // A negative maximum is treated like zero: the fill is 0 and no division result reaches the bar.
  EXPECT_FLOAT_EQ(BarScript::Share(50, -3, "health"), 0);
  EXPECT_TRUE(engine::Log::Contains("not above 0"));
  EXPECT_FLOAT_EQ(BarScript::Share(25, 100, "health"), 0.25f);
}

TEST_F(OpponentTest, SceneCarriesTheNamedObjectsAndAClosedSplit) {
  Load({.ints = {0, 1, 1, 0, 30}});
  for (std::string_view name :
       {BagSceneName::kEmptyForPos, BagSceneName::kOverlapGraphics, BagSceneName::kPos1, BagSceneName::kPos2,
        BagSceneName::kThinkBox, BagSceneName::kBagHealth, BagSceneName::kGlow2, SceneName::kStages,
        SceneName::kDropManager, SceneName::kBarrelManager, SceneName::kFXManager, SceneName::kAudioManager,
        SceneName::kShadowManager, SceneName::kRhythmBarPrime}) {
    EXPECT_NE(world.Find(name), nullptr) << name;
  }
  EXPECT_NE(world.FindWithTag(ObjectTag::kCameraDolly), nullptr);
  EXPECT_EQ(world.FindWithTag(ObjectTag::kPlayer)->name, SceneName::kPlayerPrime);
  // Finds the box by its child name, which equals the tag, and returns its rectangle in world
  // space.
  const auto box = [&](std::string_view tag) {
    return bag->touchColliders->transform()
        .Find(tag)
        ->gameObject()
        .GetComponent<engine::BoxCollider2D>()
        ->WorldBox();
  };
  // The table's rectangles are relative to the bag's origin, wherever the bag stands.
  const engine::Vec3 at = bag->transform().position();
  const engine::Rect top = box(BagBoxTag::kTopHurtBox);
  const engine::Rect bottom = box(BagBoxTag::kBottomHurtBox);
  EXPECT_NEAR(top.y - at.y, 3.6f, 1e-4);
  // The bottom box ends at 3.6, exactly where the top one starts, so the two halves neither
  // overlap nor leave a gap.
  EXPECT_NEAR(bottom.yMax() - at.y, 3.6f, 1e-4);
  EXPECT_NEAR(top.x - at.x, -1.9f, 1e-4);
  EXPECT_NEAR(top.xMax() - at.x, 0.1f, 1e-4);
  EXPECT_NEAR(bottom.y - at.y, 0, 1e-4);
  EXPECT_NEAR(top.yMax() - at.y, 7.6f, 1e-4);
}

struct Share {
  float maximum;
  int t;
  int threshold;
};

void PrintTo(const Share& s, std::ostream* os) {
  *os << "maximum " << s.maximum << ", t " << s.t << ", threshold " << s.threshold;
}
class WallShare : public ::testing::TestWithParam<Share> {};

TEST_P(WallShare, SinglePrecisionThreshold) {
  // The result is a whole number cut down from a float. With 100 and 54, exact arithmetic gives
  // 46, yet the expected value is 45; with 100 and 60 it is 39, not 40. Changing to double or to
  // rounding would shift these rows.
  EXPECT_EQ(Bag::WallBreakAmount(GetParam().maximum, GetParam().t), GetParam().threshold);
}

INSTANTIATE_TEST_SUITE_P(Table, WallShare,
                         ::testing::Values(Share{100, 30, 70}, Share{100, 65, 35}, Share{100, 54, 45},
                                           Share{100, 60, 39}, Share{40, 60, 16}, Share{40, 65, 14},
                                           Share{40, 30, 28}),
                         [](const auto& info) {
                           // The cast drops the decimals, since the point in 100.000000 is not
                           // allowed in a test name.
                           return "max" + std::to_string(static_cast<int>(info.param.maximum)) + "_t" +
                                  std::to_string(info.param.t);
                         });

}  // namespace
