/*
 * Checks the freeze service on its own, without the rest of the fight. FreezeFrame sets the
 * clock's scale to 0, drops further calls while a freeze is running and writes 1 once its length
 * has passed.
 */
#include "presentation/freeze_frame_manager.h"
#include "services_fixture.h"

namespace {

struct HitStopTest : ServicesTest {
  FreezeFrameManager* freezer = nullptr;
  void SetUp() override {
    ServicesTest::SetUp();
    Load(
        [&](engine::Scene& s) { freezer = &s.CreateObject("FXManager").AddComponent<FreezeFrameManager>(); });
  }
};

TEST_F(HitStopTest, SecondServiceStartsIdleAndFreezesForRealTime) {
  EXPECT_FALSE(freezer->duringFreeze);
  freezer->FreezeFrame(0.2f);
  EXPECT_EQ(clock().timeScale(), 0);
  // 0.15 s is short of the 0.2 s length and 0.25 s is past it. The length has to be counted in
  // real time, since scaled time stands still during the freeze.
  run.StepSeconds(0.15);
  EXPECT_EQ(clock().timeScale(), 0);
  run.StepSeconds(0.1);
  EXPECT_EQ(clock().timeScale(), 1);
  EXPECT_FALSE(freezer->duringFreeze);
}

TEST_F(HitStopTest, CallDuringAFreezeIsDropped) {
  freezer->FreezeFrame(0.1f);
  freezer->FreezeFrame(1.0f);
  run.StepSeconds(0.15);
  EXPECT_EQ(clock().timeScale(), 1);
}

TEST_F(HitStopTest, ZeroLengthEndsInsideTheCall) {
  freezer->FreezeFrame(0);
  EXPECT_EQ(clock().timeScale(), 1);
  EXPECT_FALSE(freezer->duringFreeze);
}

TEST_F(HitStopTest, EndWritesOneWithoutLiftingThePauseHold) {
  freezer->FreezeFrame(0.1f);
  clock().SetTimeScale(0.3f);  // the wall break's slow motion lands inside the freeze
  run.StepSeconds(0.15);
  EXPECT_EQ(clock().timeScale(), 1);

  freezer->FreezeFrame(0.1f);
  clock().HoldPause();
  run.StepSeconds(0.15);
  EXPECT_FALSE(freezer->duringFreeze);
  EXPECT_EQ(clock().timeScale(), 0);
  EXPECT_TRUE(clock().pauseHeld());
}

}  // namespace
