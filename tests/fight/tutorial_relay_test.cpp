/*
 * Reports tutorial actions to the hub and checks what follows in the same call: new stats for the
 * fighter, restored health for the bag and the done flag on the director. Saving the tutorial exam
 * before LoadFight is what gives the scene its director. The tests read the fighter's recorded
 * calls through a helper that empties them, so the order of reports and reads matters.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "common/codes.h"
#include "common/current_exam.h"
#include "common/save_keys.h"
#include "fight/tutorial_manager.h"
#include "tests/fight/hud_fixture.h"

namespace {

struct TutorialRelayTest : HudFixture {
  TutorialManager* director = nullptr;
  void SetUp() override {
    HudFixture::SetUp();
    Seed(SaveKeys::kCurrentExam, CurrentExam::kTutorial);
    LoadFight();
    director = world.FindObjectOfType<TutorialManager>();
  }
  // Returns the SetStats calls since the last read and then clears the fighter's whole record,
  // other calls included.
  std::vector<std::string> Stats() {
    std::vector<std::string> out;
    for (const auto& c : player().calls) {
      if (c.rfind("SetStats", 0) == 0) out.push_back(c);
    }
    player().calls.clear();
    return out;
  }
};

TEST_F(TutorialRelayTest, EachReportRestoresTheBagAndReachesTheDirectorAfterTheHubsOwnStep) {
  ASSERT_NE(director, nullptr) << "the tutorial makes its director";
  struct Row {
    int action;
    std::vector<std::string> stats;
  };
  const Row rows[] = {
      {TutorialAction::kPunchPress, {"SetStats(0,0,1,false)"}},
      {TutorialAction::kHeavyLowCharged, {"SetStats(0,0,1,false)"}},
      {TutorialAction::kJump, {}},
      {TutorialAction::kTwistDodgeEnd, {"SetStats(0,1,1,false)"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.action);
    player().calls.clear();
    // The director is made to await this code with its flag lowered, so a raised flag can come
    // only from the report that follows.
    director->actionToDo = r.action;
    director->rightCommandDone = false;
    hub().TutorialActionDone(r.action);
    EXPECT_EQ(Stats(), r.stats);
    EXPECT_TRUE(director->rightCommandDone);
  }
  EXPECT_FALSE(bag().calls.empty());
  EXPECT_EQ(bag().calls.back(), "SetHealth");
}

TEST_F(TutorialRelayTest, TheScriptedStepsTakeOverTheStatsAndTheSuperBreaksTheWall) {
  hub().TutorialActionDone(TutorialAction::kBagOfTricksStep);
  EXPECT_EQ(Stats(), (std::vector<std::string>{"SetStats(0,0,1,true)"}));
  hub().TutorialActionDone(TutorialAction::kPunchPress);  // the punch's own stats give way to the step's
  EXPECT_EQ(Stats(), (std::vector<std::string>{"SetStats(0,0,1,true)"}));
  // The earlier bag-of-tricks step is still in force, so its stats come first; the super step's
  // follow and leave the meter at 300.
  hub().TutorialActionDone(TutorialAction::kSuperStep);
  EXPECT_EQ(Stats(), (std::vector<std::string>{"SetStats(0,0,1,true)", "SetStats(300,0,1,false)"}));
  hub().TutorialActionDone(TutorialAction::kSuperMove);
  EXPECT_TRUE(bag().nextHitTransition);
  EXPECT_TRUE(bag().breakOutTutorial);
  hub().TutorialActionDone(TutorialAction::kYinYang);
  EXPECT_TRUE(director->activatedWater);
}

}  // namespace
