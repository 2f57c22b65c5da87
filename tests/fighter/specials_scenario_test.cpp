// The headless scenario "fighter_specials" (specials and meter moves): the seeded endless fight,
// every skill key stored as 1, the fighter's own moves landing on the real bag.
//
// Normals fill the three bars from the left, the windmill's wall bounce adds 11, be-water starts
// from the yin-yang, the super plays from a full meter, a twist dodge hands over to its kick, and
// the demon code typed with the fighter's own inputs opens the finisher, whose last hit takes 40.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "fight/ui_manager.h"
#include "fighter/active_busass.h"
#include "fighter/player.h"
#include "opponent/bag.h"
#include "tests/fighter/specials_fixture.h"

namespace {

class FighterSpecialsScenario : public ::testing::Test {
 protected:
  DamageFixture f{AllSkills()};

  int BagCount(const std::string& op, std::size_t from) const { return DamageFixture::Count(f.bag->calls, op, from); }

  // Steps until the fighter is back at idle with its basic actions on, then a few frames more.
  void Settle() {
    for (int i = 0; i < 600 && !(f.body->IsInState("Pidle") && f.p->ableToLP && !f.p->doingSpecial); ++i) {
      f.run.StepFrame();
    }
    f.run.StepSeconds(1.0);  // the bag's reaction ends and its hurt boxes are back
  }
};

TEST_F(FighterSpecialsScenario, SpecialsAndMeterMovesAgainstTheRealBag) {
  // Four blows fill the meter: three normals and the first of the windmill's two wall bounces.
  f.p->exMeter = 0;
  const int meterAfter[] = {10, 20, 30, 41};
  for (int blow = 0; blow < 4; ++blow) {
    SCOPED_TRACE(blow);
    if (blow < 3) {
      blow % 2 == 0 ? f.p->pressPunch() : f.p->pressKick();
    } else {
      f.p->backForward = true;
      f.p->pressKick();
      EXPECT_EQ(DamageFixture::Count(f.p->calls, "Windmill"), 1);
    }
    const int before = f.p->exMeter;
    for (int i = 0; i < 120 && f.p->exMeter == before; ++i) f.run.StepFrame();
    EXPECT_EQ(f.p->exMeter, meterAfter[blow]) << "the first blow of the move";
    engine::Log::Info("fighter_specials: EX " + std::to_string(f.p->exMeter));
    Settle();
  }

  // Be-water from the yin-yang.
  f.p->exMeter = 100;
  f.p->YinYang();
  EXPECT_TRUE(f.p->beWater);
  EXPECT_EQ(f.p->exMeter, 0);
  engine::Log::Info("fighter_specials: be-water");
  Settle();

  // The super from a full meter breaks the bag's block-all guard.
  f.p->exMeter = 300;
  f.p->UpdateExBar();
  std::size_t from = f.bag->calls.size();
  f.p->YinYang();
  EXPECT_TRUE(f.p->doingSuper);
  EXPECT_EQ(f.p->exMeter, 0);
  f.run.StepSeconds(2.2);
  EXPECT_EQ(BagCount("PlayerDoingAtkType(11)", from), 1);
  EXPECT_GE(BagCount("GuardBreak", from), 1);
  engine::Log::Info("fighter_specials: super");
  Settle();
  f.run.StepSeconds(1.5);  // the bag's block-all guard of the super is over

  // A twist dodge into its kick knocks the bag down.
  f.p->ableComboSpecial = true;
  from = f.bag->calls.size();
  f.p->SwipeRight();
  f.run.StepSeconds(0.2);
  f.p->pressPunch();
  f.run.StepSeconds(0.6);
  EXPECT_EQ(BagCount("HurtTwistKD", from), 1);
  engine::Log::Info("fighter_specials: twist knock-down");
  Settle();

  // The demon code typed with the fighter's own inputs, then the finisher a perfect tap starts.
  f.p->recordingDemon = true;
  f.p->StartRoutine(f.p->CheckDemonInputs());
  f.p->pressPunch();
  f.run.StepFrame();
  f.p->pressPunch();
  f.run.StepFrame();
  f.p->SwipeRight();
  f.run.StepFrame();
  f.p->pressKick();
  f.run.StepFrame();
  EXPECT_EQ(f.p->demonInputArrayNr, 1677);
  EXPECT_TRUE(f.p->demonRequirements);
  EXPECT_EQ(DamageFixture::Count(f.p->activeBA->calls, "TurnColliderOn(true)"), 1);
  f.p->recordingDemon = false;
  f.p->demonInputIndex = 1;
  Settle();
  const float beforeDemon = f.bag->health.CurrentVal();
  f.p->StartRoutine(f.p->DemonCor());
  f.run.StepSeconds(2.6);
  EXPECT_FLOAT_EQ(f.bag->health.CurrentVal(), beforeDemon - 40);
  engine::Log::Info("fighter_specials: demon");
}

}  // namespace
