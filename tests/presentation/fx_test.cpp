/*
 * Exercises the fight's effects manager on the shared fight fixture: hit-stops, pooled sparks,
 * one-off copies, overlays, thrown objects and slow motion. A test calls an effect, steps
 * simulated time, then counts shown pool objects or cloned templates and compares their positions
 * with the anchor objects. Shown sparks go back to their pool after a delay, so tests that need a
 * clean pool step 0.6 s between calls. Clones are found by template name, either as the last copy
 * or as a count.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "fight_services_fixture.h"
#include "fighter/thrown_object.h"

namespace {

using FxTest = FightServicesTest;

TEST_F(FxTest, FreezeFrameDropsCallsWhileBusyAndEndsInTheCallAtZero) {
  // A freeze of length zero starts and ends inside the call, so the scale and the mark are back
  // without a single step.
  fx->FreezeFrame(0);
  EXPECT_EQ(clock().timeScale(), 1);
  EXPECT_FALSE(fx->duringFreeze);

  fx->FreezeFrame(0.1f);
  fx->FreezeFrame(2.0f);        // dropped: the running freeze keeps its own length
  freezer->FreezeFrame(0.05f);  // the second service has its own mark and still starts
  EXPECT_TRUE(freezer->duringFreeze);
  // 0.15 s outlasts the 0.1 s freeze but not the dropped 2 s one, so a scale of 1 afterwards shows
  // that the second call left no trace.
  run.StepSeconds(0.15);
  EXPECT_FALSE(fx->duringFreeze);
  EXPECT_EQ(clock().timeScale(), 1);
}

TEST_F(FxTest, FreezeEndNeverLiftsThePauseHold) {
  fx->FreezeFrame(0.1f);
  clock().SetTimeScale(0.3f);
  run.StepSeconds(0.15);
  EXPECT_EQ(clock().timeScale(), 1);  // whatever was written during the freeze

  fx->FreezeFrame(0.1f);
  // The hold is separate from the written scale: the freeze still writes 1 when it ends, but
  // timeScale reads 0 until ReleasePause.
  clock().HoldPause();
  run.StepSeconds(0.2);
  EXPECT_EQ(clock().timeScale(), 0);
  const double before = clock().time;
  run.StepSeconds(0.5);
  EXPECT_EQ(clock().time, before);  // the fight stays frozen under the pause screen
  clock().ReleasePause();
  EXPECT_EQ(clock().timeScale(), 1);
}

// One setting of the two effect flags; the name serves the failure trace alone.
struct SparkMode {
  std::string name;
  bool stoned, water;
};

TEST_F(FxTest, HitSparkCodesInEveryMode) {
  const std::vector<SparkMode> modes = {
      {"normal", false, false}, {"stone", true, false}, {"be-water", false, true}};
  // Codes 1 to 4 pick from this list in order, so code 3 expects index 2, hitMidPos. Codes 0 and 5
  // lie just outside and must show nothing.
  const std::vector<engine::Ref<engine::Object>> anchors = {fx->hitHighPos, fx->hitLowPos, fx->hitMidPos,
                                                            fx->parryLPos};
  for (const SparkMode& mode : modes) {
    for (int code = 0; code <= 5; ++code) {
      SCOPED_TRACE(mode.name + " code " + std::to_string(code));
      run.StepSeconds(0.6);  // every pooled spark back in its pool
      fx->stoned = mode.stoned;
      fx->BeWater = mode.water;
      // Compared as a difference, so copies left over from an earlier code do not count.
      const int waterBefore = Copies("hitSpark");
      fx->HitSpark(code);
      const bool shows = code >= 1 && code <= 4;
      // Stone mode swaps the pool rather than adding a second spark, hence the check that the
      // other pool shows nothing.
      auto& used = mode.stoned ? pools->pooledStoneFxs : pools->pooledSmokePuffs;
      auto& other = mode.stoned ? pools->pooledSmokePuffs : pools->pooledStoneFxs;
      EXPECT_EQ(Shown(used), shows ? 1 : 0);
      EXPECT_EQ(Shown(other), 0);
      if (shows) {
        EXPECT_EQ(ShownOne(used)->transform().position(), At(anchors[code - 1]));
      }
      EXPECT_EQ(Copies("hitSpark") - waterBefore, (shows && mode.water) ? 1 : 0);
      if (shows && mode.water) {
        EXPECT_EQ(LastCopy("hitSpark")->transform().position(),
                  (At(anchors[code - 1]) + engine::Vec3{1, 0, 0}));
      }
    }
  }
}

// Stone sparks have a pool of their own, yet HitSpark shows none once the four hit puffs are out.
// The log names pool 2, the puffs, so a free puff is a condition for the stone spark too.
TEST_F(FxTest, StoneModeStillNeedsAFreeHitPuff) {
  StopGrowth();
  for (int i = 0; i < 4; ++i) fx->HitSpark(1);
  ASSERT_EQ(Shown(pools->pooledSmokePuffs), 4);
  fx->stoned = true;
  fx->HitSpark(1);
  EXPECT_EQ(Shown(pools->pooledStoneFxs), 0);
  EXPECT_TRUE(engine::Log::Contains("ObjectPooler: pool 2 has no free object"));
}

TEST_F(FxTest, PoolsGrowOnlyWhenAllowed) {
  for (int i = 0; i < 6; ++i) fx->BlockSpark(1);
  // Six calls in a row leave six objects: the pool grows by what is needed and no further.
  EXPECT_EQ(pools->pooledBlockFxs.size(), 6u);
  run.StepSeconds(0.6);
  StopGrowth();
  // With growth off, eight calls show the three sparks that exist and the other five do nothing.
  for (int i = 0; i < 8; ++i) fx->ParrySpark(0);
  EXPECT_EQ(pools->pooledObjects.size(), 3u);
  EXPECT_EQ(Shown(pools->pooledObjects), 3);
}

TEST_F(FxTest, ParryAndBlockAnchors) {
  const std::vector<std::pair<int, engine::Ref<engine::Object>>> parry = {
      {0, fx->parryRPos}, {1, fx->parryLPos}, {2, fx->parryLowPos}, {3, fx->hitLowPos}, {4, fx->hitLowPos}};
  for (const auto& [side, anchor] : parry) {
    run.StepSeconds(0.6);
    fx->ParrySpark(side);
    EXPECT_EQ(ShownOne(pools->pooledObjects)->transform().position(), At(anchor)) << "side " << side;
  }
  // A null anchor marks a code that shows nothing. Code 3 is a gap between valid codes, not the
  // end of the range.
  const std::vector<std::pair<int, engine::Ref<engine::Object>>> block = {
      {1, fx->hitHighPos}, {2, fx->hitLowPos}, {4, fx->parryLPos}, {3, nullptr}, {0, nullptr}};
  for (const auto& [code, anchor] : block) {
    run.StepSeconds(0.6);
    fx->BlockSpark(code);
    EXPECT_EQ(Shown(pools->pooledBlockFxs), anchor ? 1 : 0) << "code " << code;
    if (anchor) {
      EXPECT_EQ(ShownOne(pools->pooledBlockFxs)->transform().position(), At(anchor));
    }
  }
  // Without an argument the spark lands where side 1 puts it.
  fx->ParrySpark();
  EXPECT_EQ(LastCopy("parrySpark")->transform().position(), At(fx->parryLPos));
}

TEST_F(FxTest, DelayedClashShakesThenSparksAndFreezes) {
  fx->ClashSpark();
  EXPECT_TRUE(engine::Log::Contains("CLASH"));
  // The clash lands between 0.25 s and 0.35 s after the call, and by then the shake, the spark at
  // parryLowPos and the freeze have all come.
  run.StepSeconds(0.25);
  EXPECT_EQ(shaker->runningShakes(), 0);
  run.StepSeconds(0.1);
  EXPECT_EQ(shaker->runningShakes(), 1);
  EXPECT_EQ(ShownOne(pools->pooledObjects)->transform().position(), At(fx->parryLowPos));
  EXPECT_TRUE(fx->duringFreeze);
}

// The freeze depends on getting a spark, the shake does not. The three parry sparks are out and
// growth is off, so the clash finds none; at 0.05 + 0.32 = 0.37 s they have not yet gone back to
// the pool.
TEST_F(FxTest, DelayedClashWithNoFreeSparkShakesButDoesNotFreeze) {
  StopGrowth();
  for (int i = 0; i < 3; ++i) fx->ParrySpark(1);
  run.StepSeconds(0.05);  // the three sparks are still out when the clash lands
  fx->ClashSpark();
  run.StepSeconds(0.32);
  EXPECT_EQ(shaker->runningShakes(), 1);
  EXPECT_FALSE(fx->duringFreeze);
  EXPECT_EQ(clock().timeScale(), 1);
}

// The side flips on each call, whatever the code: 1 comes out plain, 3 mirrored, 0 flips without
// showing anything, and 2 is mirrored again. If 0 did not flip, the last copy would be plain.
TEST_F(FxTest, PositionedClashTogglesOnEveryCall) {
  fx->ClashSpark(1);
  engine::Object* first = LastCopy("clashSpark");
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(engine::Log::Contains("C L A S H"));
  EXPECT_FALSE(first->transform().mirroredX());
  fx->ClashSpark(3);
  EXPECT_TRUE(LastCopy("clashSpark")->transform().mirroredX());
  EXPECT_EQ(LastCopy("clashSpark")->transform().position(), At(fx->parryLPos));
  fx->ClashSpark(0);  // shows nothing, still flips
  EXPECT_EQ(Copies("clashSpark"), 2);
  EXPECT_EQ(fx->toggleSideClash, 1);
  fx->ClashSpark(2);
  EXPECT_TRUE(LastCopy("clashSpark")->transform().mirroredX());
}

TEST_F(FxTest, WallPlanksMoveOneStageSlotPerCall) {
  fx->SpawnPlanksStageTransition();
  run.StepSeconds(0.5);
  fx->SpawnPlanksStageTransition();  // within 2 s: the same point
  // The first planks' slow motion stretches the second one's 0.1 s wait.
  run.StepSeconds(0.4);
  ASSERT_EQ(Copies("planksForWallBreak"), 2);
  for (const auto& o : scene->objects()) {
    if (o->name == "planksForWallBreak(Clone)") {
      EXPECT_EQ(o->transform().position(), (engine::Vec3{6.1f, 0.95f, 0}));
    }
  }
  run.StepSeconds(2.5);
  EXPECT_FLOAT_EQ(fx->planksSpawnPosition.x, 6.1f + 2 * 13.3f);
  EXPECT_EQ(fx->planksSpawnPosition.y, 0.95f);
}

TEST_F(FxTest, DarkScreenHoldsThenFadesToExactlyZero) {
  auto* overlay = fx->darkScreenOverlaySpr.get();
  ASSERT_NE(overlay, nullptr);
  fx->DarkScreen();
  // The overlay is still clear at 0.15 s, has reached 0.8 by 0.25 s and still holds it at 1.75 s.
  run.StepSeconds(0.15);
  EXPECT_EQ(overlay->color.a, 0);
  run.StepSeconds(0.1);
  EXPECT_FLOAT_EQ(overlay->color.a, 0.8f);
  run.StepSeconds(1.5);
  EXPECT_FLOAT_EQ(overlay->color.a, 0.8f);
  // Tracks the minimum over the whole fade, because a step below zero that is corrected later
  // would not show in the final value.
  float lowest = 1;
  for (int i = 0; i < 120; ++i) {
    run.StepFrame();
    lowest = std::fmin(lowest, overlay->color.a);
  }
  EXPECT_EQ(lowest, 0);
  EXPECT_EQ(overlay->color.a, 0);
  EXPECT_EQ(overlay->color.r, 0);  // only the alpha changes
}

// There is no wait as in DarkScreen: the overlay is at 0.8 when the call returns, and 0.25 s later
// it is already fading.
TEST_F(FxTest, DemonScreenDarkensAtOnceAndThrowsThunder) {
  fx->DemonScreen();
  EXPECT_FLOAT_EQ(fx->darkScreenOverlaySpr->color.a, 0.8f);
  engine::Object* thunder = LastCopy("thunderSpark");
  ASSERT_NE(thunder, nullptr);
  EXPECT_EQ(thunder->transform().position(), (At(fx->parryRPos) + engine::Vec3{-2, -2, 0}));
  EXPECT_EQ(thunder->transform().localScale(), (engine::Vec3{2, 2, 1}));
  run.StepSeconds(0.25);
  EXPECT_LT(fx->darkScreenOverlaySpr->color.a, 0.8f);
}

// The particles go off within 1.5 + 2.6 = 4.1 s of the second call. A timer of that length from
// the first call would have ended by 4.5 s, so still being active there shows that the second call
// replaced it.
TEST_F(FxTest, SecondHealRearmsTheTurnOff) {
  fx->HealParticles();
  EXPECT_TRUE(fx->healParticles->activeSelf());
  run.StepSeconds(3);
  fx->HealParticles();
  run.StepSeconds(1.5);  // 4.5 s after the first call
  EXPECT_TRUE(fx->healParticles->activeSelf());
  run.StepSeconds(2.6);
  EXPECT_FALSE(fx->healParticles->activeSelf());
}

// Notes the type a thrown copy carries when it is created.
struct TypeProbe : engine::Component {
  // Static, so it outlives the copies and the scene; the test clears it before the first throw.
  static inline std::vector<int> seen;
  void Awake() override { seen.push_back(GetComponent<ThrownObject>()->type); }
};

TEST_F(FxTest, ThrownCopyCarriesItsTypeAndTheTemplateStaysUntouched) {
  TypeProbe::seen.clear();
  fx->throwableGO = {"throwableGO", [](engine::Object& root) {
                       root.AddComponent<ThrownObject>();
                       root.AddComponent<TypeProbe>();
                     }};
  fx->ThrowObj(2);
  fx->ThrowObj(4);
  // The probe reads the type in Awake, so ThrowObj has to have it in place before the copy wakes.
  // Setting it on the finished copy would record 0 here.
  EXPECT_EQ(TypeProbe::seen, (std::vector<int>{2, 4}));
  engine::Object* ball = LastCopy("throwableGO");
  EXPECT_EQ(ball->transform().position(),
            (At(fx->hitHighPos) + engine::Vec3{-5.9f, 0, 0} + engine::Vec3{3, -2, 0}));
  engine::Object* plain = world.Instantiate(fx->throwableGO);
  EXPECT_EQ(plain->GetComponent<ThrownObject>()->type, 0);
}

// The physics step follows the time scale: 0.02 * 0.5 = 0.01. At scale 0 the same product would be
// a step of zero, so stopTime has to leave a positive one.
TEST_F(FxTest, SlowMotionsLeaveASanePhysicsStep) {
  fx->slowMo();
  EXPECT_EQ(clock().timeScale(), 0.5f);
  EXPECT_FLOAT_EQ(clock().fixedDeltaTime(), 0.01f);
  fx->stopTime();
  EXPECT_EQ(clock().timeScale(), 0);
  EXPECT_GT(clock().fixedDeltaTime(), 0);
  fx->endSlowMo();
  EXPECT_EQ(clock().timeScale(), 1);
  EXPECT_FLOAT_EQ(clock().fixedDeltaTime(), 0.02f);
}

TEST_F(FxTest, StoneBreakBurstsLowThenHigh) {
  fx->StoneBreak();
  EXPECT_EQ(LastCopy("stoneHurtFx")->transform().position(), At(fx->hitLowPos));
  run.StepSeconds(0.25);
  EXPECT_EQ(Copies("stoneHurtFx"), 2);
  EXPECT_EQ(LastCopy("stoneHurtFx")->transform().position(), At(fx->hitHighPos));
  run.StepSeconds(0.6);
  EXPECT_EQ(Copies("stoneHurtFx"), 0);  // one-off copies leave once their clip has played
}

TEST_F(FxTest, CopiesAtAnchorsAndBoardPieces) {
  const std::vector<engine::Ref<engine::Object>> anchors = {fx->hitHighPos, fx->hitLowPos, fx->hitMidPos,
                                                            fx->parryLPos};
  for (int code = 0; code <= 5; ++code) {
    SCOPED_TRACE("code " + std::to_string(code));
    // Both counts are taken before the calls because the two effects accept different ranges: code
    // 4 adds a hitSpark but no woodBreaks, while 0 and 5 add neither.
    const int water = Copies("hitSpark"), wood = Copies("woodBreaks");
    fx->ShuiHitFX(code);
    fx->WoodBreak(code);
    EXPECT_EQ(Copies("hitSpark") - water, code >= 1 && code <= 4 ? 1 : 0);
    EXPECT_EQ(Copies("woodBreaks") - wood, code >= 1 && code <= 3 ? 1 : 0);
    if (code >= 1 && code <= 4) {
      EXPECT_EQ(LastCopy("hitSpark")->transform().position(),
                (At(anchors[code - 1]) + engine::Vec3{1, 0, 0}));
    }
  }
  // World position and z angle for types 0 to 2; no anchor is involved. The angle is read back
  // signed, so the third is -17.06 and not 342.94.
  const std::vector<std::pair<engine::Vec3, float>> boards = {
      {{0.18f, 0.94f, 0}, 17.06f}, {{0.92f, -1.37f, 0}, 0}, {{1.26f, -3.05f, 0}, -17.06f}};
  for (int type = 0; type < 3; ++type) {
    fx->PlankBreak(type);
    engine::Object* piece = LastCopy("plankBreak");
    EXPECT_EQ(piece->transform().position(), boards[type].first) << "type " << type;
    EXPECT_NEAR(piece->transform().localEulerAngles().z, boards[type].second, 0.01) << "type " << type;
  }
  fx->PlankBreak(3);
  EXPECT_EQ(Copies("plankBreak"), 3);
}

TEST_F(FxTest, AnchorsTravelWithTheCameraRig) {
  const engine::Vec3 before = At(fx->hitHighPos);
  // Moving the rig after the scene is built must shift the next spark by the same 13.3, so a
  // position remembered from the start would fail.
  rig->transform().SetPosition({13.3f, 0, 0});
  fx->HitSpark(1);
  EXPECT_EQ(ShownOne(pools->pooledSmokePuffs)->transform().position().x, before.x + 13.3f);
}

// A manager alone on its object has no anchor children, overlay or particles. Each call has to log
// or skip and return, and the 0.5 s step also gives DarkScreen's delayed part time to run.
TEST_F(FxTest, MissingAnchorsAndOverlayAreLoggedAndSkipped) {
  auto& bare = scene->CreateObject("bareFx").AddComponent<FXManager>();
  run.StepFrame();
  bare.HitSpark(1);
  bare.ClashSpark(1);
  bare.DarkScreen();
  bare.HealParticles();
  bare.ThrowObj(1);
  run.StepSeconds(0.5);
  EXPECT_TRUE(engine::Log::Contains("FXManager: child 0 is missing"));
  EXPECT_TRUE(engine::Log::Contains("FXManager: no dark overlay"));
  EXPECT_TRUE(engine::Log::Contains("FXManager: no heal particles"));
}

}  // namespace
