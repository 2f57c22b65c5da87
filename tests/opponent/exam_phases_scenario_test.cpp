// Scenario "exam_phases": belt exams 10 and 6 fought to the end in the whole seeded fight scene,
// the bag beaten down through its real hurt entries phase by phase until the exam is passed.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "common/bag_names.h"
#include "duel_fixture.h"
#include "engine/core/object.h"

namespace {

struct PhaseSeen {
  float maximum;
  int type;
  std::vector<std::string> moves;
  bool Has(std::string_view key) const { return std::find(moves.begin(), moves.end(), key) != moves.end(); }
};

struct ExamPhases : DuelTest {
  // Lands high blows every 0.4 s until the bag goes down; false if it never does.
  bool BeatDown(double limit) {
    double next = Now();
    return RunUntil(
        [&] {
          if (bag->bagKO) return true;
          if (Now() >= next) {
            bag->HurtHigh();
            next = Now() + 0.4;
          }
          return false;
        },
        limit);
  }
  // The phases the exam goes through, then the passed exam's timeline from its last knock-out.
  std::vector<PhaseSeen> Fight(int mode) {
    Load(mode);
    EXPECT_TRUE(RunUntil([&] { return enemy->currentState == enemy->attackState2.get(); }, 10));
    bag->SetPlayerDamage(8);  // the fighter's damage power-up, doubled again: a phase in a few hits
    std::vector<PhaseSeen> seen{{bag->health.MaxVal(), bag->bagType, bag->moveList}};
    while (true) {
      if (!BeatDown(Now() + 60)) {
        ADD_FAILURE() << "the bag never went down";
        break;
      }
      if (bag->respawns == 0 && Count(hub->calls, "QueueKOScreen") > 0) break;  // the last one
      const double downAt = Now();
      EXPECT_TRUE(RunUntil([&] { return !bag->bagKO; }, downAt + 5));
      EXPECT_NEAR(Now() - downAt, 3.6, 0.05);
      EXPECT_TRUE(RunUntil([&] { return !bag->regenHealthBoolFromKO; }, Now() + 5));
      seen.push_back({bag->health.MaxVal(), bag->bagType, bag->moveList});
    }
    return seen;
  }
  void ExpectPassedOnce(int mode) {
    const double koAt = Now();
    EXPECT_TRUE(bag->bodyAnimator->GetBool(BagBodyParam::kBagKOExam));
    const std::string belt = "SetAchievableBeltColor(" + std::to_string(mode + 1) + ")";
    EXPECT_TRUE(RunUntil([&] { return Count(hub->calls, belt) > 0; }, koAt + 2));
    EXPECT_NEAR(Now() - koAt, 1.4, 0.05);
    EXPECT_TRUE(RunUntil([&] { return Count(player->calls, "Celebrate") > 0; }, koAt + 5));
    EXPECT_NEAR(Now() - koAt, 3.6, 0.05);
    EXPECT_TRUE(RunUntil([&] { return Count(hub->calls, "QueueCelebrationScreen") > 0; }, koAt + 7));
    EXPECT_NEAR(Now() - koAt, 5.8, 0.05);
    RunUntil([] { return false; }, Now() + 3);
    EXPECT_EQ(Count(hub->calls, "QueueKOScreen"), 1);
    EXPECT_EQ(Count(hub->calls, "QueueCelebrationScreen"), 1);
    EXPECT_EQ(Count(hub->calls, "UpdateFinalValues"), 1);
    EXPECT_TRUE(bag->bagKO) << "the passed exam's bag stays down";
    EXPECT_TRUE(bag->bodyAnimator->IsInState(BagBodyState::kKOExam) ||
                bag->bodyAnimator->IsInState(BagBodyState::kKO));
  }
};

TEST_F(ExamPhases, ExamTenFightsThreePhasesThenPasses) {
  const std::vector<PhaseSeen> seen = Fight(10);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_FLOAT_EQ(seen[0].maximum, 40);
  EXPECT_EQ(seen[0].type, 1);
  EXPECT_FLOAT_EQ(seen[1].maximum, 40);
  EXPECT_EQ(seen[1].type, 2);
  EXPECT_TRUE(seen[1].Has(BagMoveKey::kExam10Phase2));
  EXPECT_FALSE(seen[1].Has(BagMoveKey::kExam10Phase3));
  EXPECT_FLOAT_EQ(seen[2].maximum, 200);
  EXPECT_EQ(seen[2].type, 0);
  EXPECT_TRUE(seen[2].Has(BagMoveKey::kExam10Phase3));
  EXPECT_EQ(bag->timesRespawned, 2);
  ExpectPassedOnce(10);
}

TEST_F(ExamPhases, ExamSixFightsTwoPhasesThenPasses) {
  const std::vector<PhaseSeen> seen = Fight(6);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_FLOAT_EQ(seen[0].maximum, 100);
  EXPECT_EQ(seen[0].type, 1);
  EXPECT_FLOAT_EQ(seen[1].maximum, 140);
  EXPECT_EQ(seen[1].type, 0);
  EXPECT_FALSE(seen[0].Has(BagMoveKey::kExam6Phase2));
  EXPECT_TRUE(seen[1].Has(BagMoveKey::kExam6Phase2));
  EXPECT_EQ(bag->timesRespawned, 1);
  ExpectPassedOnce(6);
}

}  // namespace
