// Headless runs of the board-breaking exam in the shipped scene 4, played through the fighter's
// touch zones only: every board is broken by a real move of the fighter, picked from the row on
// the task board, with each touch given when the fighter is ready for it.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/board_exam_names.h"
#include "common/save_keys.h"
#include "common/scene_index.h"
#include "common/scene_names.h"
#include "common/tags.h"
#include "engine/anim/animator.h"
#include "engine/backend/headless/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/scripted_touches.h"
#include "engine/platform/scene_manager.h"
#include "engine/render/sprite.h"
#include "engine/store/prefs.h"
#include "engine/ui/image.h"
#include "fight/exam_manager.h"
#include "fight/target.h"
#include "fighter/player.h"
#include "scenes/scene_list.h"

namespace {
// Screen points (1080 x 1920, y up) inside the fight's zones, which scene 4 shares.
constexpr engine::Vec2 kPunchZone{837, 1152};  // also the high heavy zone
constexpr engine::Vec2 kKickZone{837, 528};    // also the low heavy zone
// The narrow strips beside the heavy zones strike too, and leave a held charge alone: a finger
// lifted inside a heavy zone lets go of its charge.
constexpr engine::Vec2 kInnerPunch{567, 1152}, kInnerKick{567, 528};
constexpr engine::Vec2 kSwipeFrom{120, 900}, kSwipeTo{460, 900};  // across the movement zone
constexpr int kSwipeFrames = 3;
constexpr int kStrikeFinger = 1, kChargeFinger = 0, kSwipeFinger = 2;

constexpr double kFrame = 1.0 / 60;
constexpr double kBreakWindow = 0.62;  // s from one correct break to the next
// The launcher fires when the third charge ball is full: 0.3 s before the balls fill, then two
// balls at 1.2 a second.
constexpr int kFullChargeFrames = 118;
constexpr int kChargeHoldFrames = kFullChargeFrames + 12;
constexpr int kStrikeLead = 6;  // frames from a tap to its box reaching the board
constexpr int kPatience = 240;  // frames to wait for anything before the run gives up

enum class Move { kPunch, kKick, kTwistKick, kLauncher };
const char* Name(Move m) {
  switch (m) {
    case Move::kPunch:
      return "punch";
    case Move::kKick:
      return "kick";
    case Move::kTwistKick:
      return "twist kick";
    case Move::kLauncher:
      return "launcher";
  }
  return "?";
}

struct Break {
  int position;
  int frame;
  std::string bodyState;  // the fighter's clip when the board broke
};

class BoardExamRun {
 public:
  explicit BoardExamRun(int currentExam, int heldBelt) {
    engine::Log::Clear();
    RegisterGameScenes(world.sceneManager());
    world.prefs().SetInt(SaveKeys::kCurrentExam, currentExam);
    world.prefs().SetInt(SaveKeys::kCurrentBelt, heldBelt);
    world.sceneManager().LoadNow(SceneIndex::kBoardExam);
    manager = world.Find(BoardExamName::kExamManager)->GetComponent<ExamManager>();
    fighter = world.FindWithTag(ObjectTag::kPlayer)->GetComponent<Player>();
    body = world.Find(SceneName::kPlayerSprite)->GetComponent<engine::Animator>();
  }

  void Step() {
    const int before = manager->targetToBreakArrayIndex;
    touches.Step(run);
    ++frame;
    const int after = manager->targetToBreakArrayIndex;
    if (after == before + 1) breaks.push_back({before, frame, body->currentStateName()});
  }
  bool StepUntil(const std::function<bool()>& done, int patience = kPatience) {
    for (int i = 0; i < patience; ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }
  void StepFrames(int n) {
    for (int i = 0; i < n; ++i) Step();
  }
  void StepSeconds(double s) { StepFrames(static_cast<int>(s * 60 + 0.5)); }

  bool Idle() const { return body->IsInState("Pidle") && !fighter->doingNormal && !fighter->doingSpecial; }
  // The frame the next gesture starts on.
  engine::ScriptedTouches& Now() { return touches.At(touches.framesPlayed()); }

  // The move that reaches each board: the punch the high one, the kick the low one; the middle one
  // the twist kick while the fighter still has its combo special, otherwise the launcher.
  std::vector<Move> Plan(const std::vector<int>& row) const {
    std::vector<Move> plan;
    bool comboSpecial = fighter->AbleComboSpecial();
    for (int type : row) {
      if (type == 0) plan.push_back(Move::kPunch);
      if (type == 2) plan.push_back(Move::kKick);
      if (type == 1) {
        plan.push_back(comboSpecial ? Move::kTwistKick : Move::kLauncher);
        comboSpecial = false;
      }
    }
    return plan;
  }

  // Plays the row on the board; returns the moves used. A launcher is charged from just after
  // the first strike, and the strikes before it are spread so each lands inside its window and
  // the full charge comes one pace after the last of them.
  std::vector<Move> PlayRow() {
    const std::vector<int> row = manager->currentTaskArray;
    const std::vector<Move> plan = Plan(row);
    std::size_t launcherAt = plan.size();
    for (std::size_t i = 0; i < plan.size(); ++i) {
      if (plan[i] == Move::kLauncher) launcherAt = i;
    }
    int chargeFrom = -1, pace = 0;
    for (std::size_t i = 0; i < plan.size(); ++i) {
      const int position = static_cast<int>(i);
      if (!StepUntil([&] { return manager->targetToBreakArrayIndex == position; })) {
        ADD_FAILURE() << "position " << position << " never came up";
        return plan;
      }
      switch (plan[i]) {
        case Move::kPunch:
        case Move::kKick: {
          const bool charging = chargeFrom >= 0;
          const engine::Vec2 zone = plan[i] == Move::kPunch ? (charging ? kInnerPunch : kPunchZone)
                                                            : (charging ? kInnerKick : kKickZone);
          if (chargeFrom >= 0) {
            StepUntil([&] { return frame >= chargeFrom + pace * position - kStrikeLead; });
          }
          EXPECT_TRUE(StepUntil([&] { return Idle(); })) << "fighter never ready for " << Name(plan[i]);
          Now().Tap(zone, kStrikeFinger);
          if (position == 0 && launcherAt < plan.size()) {
            // The charge starts once the first strike's finger is up: that finger was lifted
            // inside a heavy zone, which would have let go of the charge.
            Step();
            Step();
            chargeFrom = frame;
            Now().Hold(kKickZone, kChargeHoldFrames, kChargeFinger);
            pace = (kFullChargeFrames + kStrikeLead) / static_cast<int>(launcherAt);
          }
          break;
        }
        case Move::kTwistKick:
          // A dodge cuts any move short, so it starts as soon as the board before it broke.
          Now().Swipe(kSwipeFrom, kSwipeTo, kSwipeFrames, kSwipeFinger);
          EXPECT_TRUE(StepUntil([&] { return fighter->twistKickWindow; }))
              << "no kick window after the dodge";
          Now().Tap(kPunchZone, kStrikeFinger);
          break;
        case Move::kLauncher:
          EXPECT_GE(chargeFrom, 0) << "a launcher first on its row has no charge";
          break;
      }
    }
    StepUntil([&] { return manager->targetToBreakArrayIndex == static_cast<int>(row.size()); });
    return plan;
  }

  std::vector<Target*> LiveTargets() const {
    std::vector<Target*> out;
    for (engine::Transform* c : manager->transform().children()) {
      auto* t = c->gameObject().GetComponent<Target>();
      if (t != nullptr && !c->gameObject().destroyPending()) out.push_back(t);
    }
    return out;
  }
  bool Flagged() const { return manager->attemptFlagged(); }
  std::string SlotSprite(int slot) const {
    const auto& image = manager->baseTaskList.at(static_cast<std::size_t>(slot));
    return image && image->sprite ? image->sprite->name : "";
  }
  bool ClearShown() { return world.Find(BoardExamName::kClearGO)->activeSelf(); }
  // Every break after the first of its row came inside the window of the one before.
  void ExpectBreaksInTime(std::size_t from) const {
    for (std::size_t i = from + 1; i < breaks.size(); ++i) {
      if (breaks[i].position == 0) continue;
      const double gap = (breaks[i].frame - breaks[i - 1].frame) * kFrame;
      EXPECT_LT(gap, kBreakWindow) << "position " << breaks[i].position;
    }
  }

  engine::World world{engine::WorldOptions{}.WithCallRecords()};
  engine::HeadlessRunner run{world};
  engine::ScriptedTouches touches{world};
  ExamManager* manager = nullptr;
  Player* fighter = nullptr;
  engine::Animator* body = nullptr;
  std::vector<Break> breaks;
  int frame = 0;
};

// Plays both rows from the first board on; returns the moves of each row.
std::vector<std::vector<Move>> PlayExam(BoardExamRun& exam) {
  std::vector<std::vector<Move>> rows;
  for (int set = 1; set <= 2; ++set) {
    EXPECT_TRUE(exam.StepUntil(
        [&] { return exam.manager->currentSet == set && exam.manager->targetToBreakArrayIndex == 0; }));
    // The targets show up a second after the row is filled.
    exam.StepSeconds(1.1);
    rows.push_back(exam.PlayRow());
  }
  return rows;
}

// Exam 1 at belt 1: the punch, the kick, the twist kick and the launcher break both rows in
// order, each board inside the window of the one before; belt 2 is stored and the clear screen
// shows.
TEST(BoardExamScenarioTest, TouchesBreakBothRowsInOrderAndPassTheExam) {
  BoardExamRun exam(1, 1);
  // The fighter's controls come on after two seconds.
  exam.StepSeconds(2.05);
  const auto rows = PlayExam(exam);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0],
            (std::vector<Move>{Move::kPunch, Move::kKick, Move::kKick, Move::kTwistKick, Move::kKick}));
  EXPECT_EQ(rows[1],
            (std::vector<Move>{Move::kPunch, Move::kKick, Move::kKick, Move::kKick, Move::kLauncher}));
  EXPECT_FALSE(exam.Flagged());
  ASSERT_EQ(exam.breaks.size(), 10u);
  exam.ExpectBreaksInTime(0);
  // The middle boards fell to the twist kick and to the launcher.
  EXPECT_EQ(exam.breaks[3].bodyState, "P_twistKick");
  EXPECT_EQ(exam.breaks[9].bodyState, "P_VashkoP");
  exam.StepSeconds(1.1);
  EXPECT_EQ(exam.world.prefs().GetInt(SaveKeys::kCurrentBelt), 2);
  EXPECT_FALSE(exam.ClearShown());
  exam.StepSeconds(0.5);
  EXPECT_TRUE(exam.body->IsInState("P_complete")) << "no victory pose";
  exam.StepSeconds(2.0);
  EXPECT_TRUE(exam.ClearShown());
}

// A first kick at the low board when the row starts with the high one: the red flag on the
// low board's slot, 1.8 s later the row starts again, and then the exam passes.
TEST(BoardExamScenarioTest, AWrongBoardFlagsAndRestartsTheRowThenTheExamPasses) {
  BoardExamRun exam(1, 1);
  exam.StepSeconds(2.05);
  ASSERT_TRUE(exam.StepUntil([&] { return exam.manager->targetToBreakArrayIndex == 0 && exam.Idle(); }));
  exam.StepSeconds(1.1);
  ASSERT_EQ(exam.manager->currentTaskArray.front(), 0);
  exam.Now().Tap(kKickZone, kStrikeFinger);
  ASSERT_TRUE(exam.StepUntil([&] { return exam.Flagged(); }, 30));
  EXPECT_TRUE(engine::Log::Contains("kNOPE 2 0"));
  EXPECT_EQ(exam.SlotSprite(1), "slotC_flag");
  EXPECT_EQ(exam.manager->targetToBreakArrayIndex, 0);
  const int flaggedAt = exam.frame;
  const std::uint64_t attempt = exam.manager->attempt();
  ASSERT_TRUE(exam.StepUntil([&] { return exam.manager->attempt() != attempt; }, 150));
  EXPECT_NEAR((exam.frame - flaggedAt) * kFrame, 1.8, 2 * kFrame);
  exam.Step();
  EXPECT_TRUE(
      exam.world.Find(BoardExamName::kTheBoardUI)->GetComponent<engine::Animator>()->IsInState("Reset"));
  // The targets are made again: three fresh ones, hidden until they show up.
  const std::vector<Target*> targets = exam.LiveTargets();
  EXPECT_EQ(targets.size(), 3u);
  for (Target* t : targets) EXPECT_TRUE(t->GetComponent<engine::Animator>()->IsInState("Hidden"));
  // The slots are cleared a second after the restart.
  exam.StepSeconds(1.1);
  EXPECT_EQ(exam.SlotSprite(1), "slotA_empty");
  engine::Log::Clear();
  exam.breaks.clear();

  const auto rows = PlayExam(exam);
  EXPECT_FALSE(exam.Flagged());
  ASSERT_EQ(exam.breaks.size(), 10u);
  exam.ExpectBreaksInTime(0);
  exam.StepSeconds(1.1);
  EXPECT_EQ(exam.world.prefs().GetInt(SaveKeys::kCurrentBelt), 2);
  exam.StepSeconds(2.5);
  EXPECT_TRUE(exam.ClearShown());
}
}  // namespace
