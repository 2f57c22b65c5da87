/*
 * Checks the number rules of the fight's value classes: how stats, levels and experience are
 * clamped, which bag rules an exam number selects, and how the legacy stats component fills itself
 * from the save. The first groups work on bare objects or static functions. The last one loads a
 * scene, with its keys seeded beforehand because they are read when the scene starts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "common/save_keys.h"
#include "common/scene_index.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/store/prefs.h"
#include "fight/exam_requirements.h"
#include "fight/exp_stat.h"
#include "fight/player_stats_logic.h"
#include "fight/stat.h"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

struct StatCase {
  const char* what;
  float maxVal;
  float start;
  float write;
  float expected;
};

TEST(StatTest, CurrentValStaysInsideZeroAndMax) {
  // A negative maximum leaves no valid range, and zero wins over it. NaN compares false with
  // everything, so an ordinary clamp would not deal with it reliably; the write is dropped and the
  // old 60 stays.
  const std::vector<StatCase> cases = {
      {"above the maximum", 100, 0, 120, 100},
      {"below zero", 100, 50, -5, 0},
      {"inside", 100, 0, 42.5f, 42.5f},
      {"negative maximum gives zero", -5, 0, 10, 0},
      {"negative maximum, negative write", -5, 0, -10, 0},
      {"NaN keeps the old value", 100, 60, kNaN, 60},
      {"infinity lands on the maximum", 100, 0, kInf, 100},
  };
  for (const StatCase& c : cases) {
    SCOPED_TRACE(c.what);
    Stat stat;
    stat.MaxVal(c.maxVal);
    // Set on the field, past the clamping setter, so the write below is what each case examines.
    stat.currentVal = c.start;
    stat.CurrentVal(c.write);
    EXPECT_FLOAT_EQ(stat.CurrentVal(), c.expected);
  }
}

TEST(StatTest, NaNWriteIsLogged) {
  engine::Log::Clear();
  Stat stat;
  stat.MaxVal(100);
  stat.CurrentVal(kNaN);
  EXPECT_TRUE(engine::Log::Contains("NaN"));
}

TEST(StatTest, LoweredMaximumTakesHoldAtInitialize) {
  Stat stat;
  stat.MaxVal(100);
  stat.CurrentVal(100);
  // Lowering the maximum does not touch the current value: it stays at 100 over a maximum of 50
  // until Initialize clamps it.
  stat.MaxVal(50);
  EXPECT_FLOAT_EQ(stat.CurrentVal(), 100);
  stat.Initialize();
  EXPECT_FLOAT_EQ(stat.CurrentVal(), 50);
}

struct LevelCase {
  float write;
  int expected;
};

TEST(ExpStatTest, LevelIsClampedThenTruncated) {
  // Clamping to 1 to 10 has to come before the cast, since converting 1e30 or infinity to int is
  // undefined. Fractions are cut, not rounded, so 3.7 gives 3, and NaN lands on the lowest level.
  const std::vector<LevelCase> cases = {{0, 1},      {12, 10},    {3.7f, 3}, {1, 1},     {10, 10},
                                        {-1e30f, 1}, {1e30f, 10}, {kNaN, 1}, {kInf, 10}, {-kInf, 1}};
  for (const LevelCase& c : cases) {
    SCOPED_TRACE("level written " + std::to_string(c.write));
    ExpStat stat;
    stat.CurrentLevel(c.write);
    EXPECT_EQ(stat.currentLevel, c.expected);
    EXPECT_FLOAT_EQ(stat.CurrentLevel(), static_cast<float>(c.expected));
  }
}

TEST(ExpStatTest, ExperienceIsClampedToMaximumThenTruncated) {
  const std::vector<LevelCase> cases = {{50.9f, 50}, {-3, 0}, {250, 200}, {kNaN, 0}, {1e30f, 200}};
  for (const LevelCase& c : cases) {
    SCOPED_TRACE("experience written " + std::to_string(c.write));
    ExpStat stat;
    stat.MaxVal(200);
    stat.CurrentExp(c.write);
    EXPECT_EQ(stat.currentExp, c.expected);
  }
  // With a maximum this large, clamping to it still leaves a value no int can hold, so the
  // conversion needs a bound of its own. The check asks only for a positive result, not an exact
  // one.
  ExpStat huge;
  huge.MaxVal(1e30f);
  huge.CurrentExp(1e30f);
  EXPECT_GT(huge.currentExp, 0);
}

TEST(ExpStatTest, InitializeReappliesValueAndLevelClamps) {
  ExpStat stat;
  stat.MaxVal(100);
  stat.CurrentVal(90);
  stat.MaxVal(40);
  // Written to the field directly, as the setter would have cut it to 10. Initialize then has two
  // things to bring into range: 90 over a maximum of 40, and level 15.
  stat.currentLevel = 15;
  stat.Initialize();
  EXPECT_FLOAT_EQ(stat.CurrentVal(), 40);
  EXPECT_EQ(stat.currentLevel, 10);
}

// Rows the bag's phases rely on, one per mode; out-of-table modes behave like the endless
// defaults without respawns.
struct ExamRow {
  int exam;
  int health;
  int respawns;
  int types[4];     // orders 0, 1, 2, 5
  int nthTypes[3];  // respawned 1, 2, 3
  int respawnType;
};

TEST(ExamRequirementsTest, RulesPerMode) {
  const std::vector<ExamRow> rows = {
      {-1, 100, 0, {0, 0, 0, 0}, {0, 0, 0}, 0}, {0, 100, 8, {0, 0, 0, 0}, {0, 0, 0}, 8},
      {1, 100, 0, {0, 0, 0, 0}, {0, 0, 0}, 0},  {2, 100, 0, {0, 0, 0, 0}, {0, 0, 0}, 0},
      {3, 110, 0, {1, 1, 1, 1}, {0, 0, 0}, 0},  {4, 120, 0, {2, 2, 2, 2}, {0, 0, 0}, 0},
      {5, 100, 0, {0, 0, 0, 0}, {0, 0, 0}, 0},  {6, 100, 1, {1, 0, 0, 0}, {0, 0, 0}, 1},
      {7, 100, 1, {2, 0, 0, 0}, {0, 0, 0}, 1},  {8, 100, 0, {0, 0, 0, 0}, {0, 0, 0}, 0},
      {9, 100, 1, {1, 2, 0, 0}, {2, 2, 2}, 3},  {10, 40, 2, {1, 2, 0, 0}, {2, 0, 0}, 2},
      {11, 100, 0, {0, 0, 0, 0}, {0, 0, 0}, 0}, {91, 100, 0, {0, 0, 0, 0}, {0, 0, 0}, 0},
  };
  // The position here matches the position in types, so types[3] belongs to order 5. In exam 10,
  // order 0 gives type 1, order 1 gives type 2, and orders 2 and 5 give 0.
  const int orders[4] = {0, 1, 2, 5};
  for (const ExamRow& r : rows) {
    SCOPED_TRACE("exam " + std::to_string(r.exam));
    EXPECT_EQ(ExamRequirements::BagHealth(r.exam), r.health);
    EXPECT_EQ(ExamRequirements::Respawns(r.exam), r.respawns);
    EXPECT_EQ(ExamRequirements::RespawnType(r.exam), r.respawnType);
    for (int k = 0; k < 4; ++k)
      EXPECT_EQ(ExamRequirements::BagType(r.exam, orders[k]), r.types[k]) << "order " << orders[k];
    for (int n = 1; n <= 3; ++n)
      EXPECT_EQ(ExamRequirements::NthBagType(r.exam, n), r.nthTypes[n - 1]) << "respawned " << n;
  }
}

}  // namespace

namespace {

TEST(PlayerStatsLogicTest, SceneStartReadsAndCreatesItsKeys) {
  struct Row {
    bool seeded;
    int level, experience, exam;
    float maxVal, current;
  };
  // The maximum is 100 per level, so level 3 gives 300. In the last row 500 points exceed level
  // 2's 200: the stat is cut to 200, while the component and the save keep 500.
  for (const Row& row :
       {Row{false, 1, 0, 1, 100, 0}, Row{true, 3, 250, 4, 300, 250}, Row{true, 2, 500, 0, 200, 200}}) {
    SCOPED_TRACE(row.seeded ? "seeded level " + std::to_string(row.level) : std::string("fresh store"));
    engine::World world{engine::WorldOptions{}.WithCallRecords()};
    if (row.seeded) {
      world.prefs().SetInt(SaveKeys::kCurrentLevel, row.level);
      world.prefs().SetInt(SaveKeys::kCurrentExperience, row.experience);
      world.prefs().SetInt(SaveKeys::kCurrentExam, row.exam);
    }
    world.LoadSceneNow(SceneIndex::kMenu, "Menu", [](engine::Scene& scene) {
      scene.CreateObject("Legacy").AddComponent<PlayerStatsLogic>();
    });
    auto& logic = *world.Find("Legacy")->GetComponent<PlayerStatsLogic>();
    EXPECT_EQ(logic.currentLevel, row.level);
    EXPECT_EQ(logic.experiencePoints, row.experience);
    EXPECT_EQ(logic.currentExam, row.exam);
    EXPECT_FLOAT_EQ(logic.expStat.MaxVal(), row.maxVal);
    EXPECT_FLOAT_EQ(logic.expStat.CurrentVal(), row.current);
    // The fallback of -1 would reveal a key that is absent, so for the fresh store these lines
    // prove that the defaults were written back.
    EXPECT_EQ(world.prefs().GetInt(SaveKeys::kCurrentLevel, -1), row.level);
    EXPECT_EQ(world.prefs().GetInt(SaveKeys::kCurrentExperience, -1), row.experience);
    EXPECT_EQ(world.prefs().GetInt(SaveKeys::kCurrentExam, -1), row.exam);
  }
}

}  // namespace
