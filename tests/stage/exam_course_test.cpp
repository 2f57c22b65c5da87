// The belt-exam courses: the step tables against their totals, the three timelines on one clock,
// the random stretch, and the rows that do several things at one moment.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/random.h"
#include "engine/time/time.h"
#include "stage/barrel.h"
#include "stage/exam_course_patterns.h"
#include "stage/rocket_phase_manager.h"
#include "stage_fixture.h"

namespace {
using S = PatternSequence;
constexpr double kFrame = 1.0 / 60;

// One call of the director with the scaled time it came at.
struct Traced {
  double at;
  std::string what;
};

bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }
}  // namespace

struct ExamCourseTest : StageTest {
  std::vector<Traced> trace;
  std::size_t seen = 0;
  double origin = 0;  // the time SpawnExam (or the started routine) was called

  void Collect() {
    for (; seen < director->calls.size(); ++seen) trace.push_back({world.time().time - origin, director->calls[seen]});
  }
  void Begin() {
    origin = world.time().time;
    seen = director->calls.size();
    trace.clear();
  }
  void Run(double seconds) {
    const long frames = std::lround(seconds / kFrame);
    for (long f = 0; f < frames; ++f) {
      run.StepFrame();
      Collect();
    }
  }
  std::vector<double> TimesOf(const std::string& what) const {
    std::vector<double> out;
    for (const Traced& t : trace) {
      if (t.what == what) out.push_back(t.at);
    }
    return out;
  }
  double FirstTime(const std::string& what) const {
    const std::vector<double> times = TimesOf(what);
    return times.empty() ? -1 : times.front();
  }
  long HandBacks() const {
    return enemy == nullptr ? 0 : std::count(enemy->calls.begin(), enemy->calls.end(), std::string("DoneSpawningBarrels"));
  }
};

// The totals of each table, counted by hand from the course sheets: a slip in one row shows here.
TEST(ExamCourseTables, EachPatternHasItsRowsWaitsWarningsAndSpawns) {
  struct Case {
    S pattern;
    std::size_t rows;
    double waits;
    int warnings;
    std::map<std::string, int> spawns;
    int refills;
  };
  const std::vector<Case> cases = {
      {S::ExamPattern3, 28, 13.7, 12, {{"chair", 7}, {"barrel", 4}, {"slipper", 1}}, 0},
      {S::ExamPattern4, 31, 13.85, 14, {{"chair", 9}, {"barrel", 5}}, 0},
      {S::ExamPattern5, 30, 12.96, 16, {{"chair", 10}, {"barrel", 4}, {"slipper", 1}, {"parachute", 1}}, 0},
      {S::ExamPattern1, 26, 11.3, 12, {{"ball", 4}, {"special", 4}, {"low", 4}}, 0},
      {S::ExamPattern9, 16, 8.3, 7, {{"ball", 4}, {"special", 1}, {"low", 1}, {"barrel", 1}}, 0},
      {S::SecondExamPattern1, 41, 19.1, 19, {{"ice", 6}, {"barrel", 6}, {"stick", 4}, {"chair", 2}, {"slipper", 1}}, 0},
      {S::ExamPattern2, 11, 7.4, 5, {{"chair", 4}, {"ice", 1}}, 0},
      {S::DodgeBallPatternExam2, 40, 21.3, 19, {{"ball", 7}, {"low", 6}, {"special", 5}, {"barrel", 1}}, 0},
      {S::SecondExamPattern2, 7, 7.2, 4, {{"ice", 4}}, 0},
      {S::ThirdExamPattern1, 23, 12.3, 4, {{"falling", 15}, {"barrel", 2}, {"ice", 2}}, 0},
      {S::ThirdExamPattern2, 53, 16.3, 25,
       {{"chair", 11}, {"barrel", 7}, {"ice", 4}, {"falling", 3}, {"stick", 2}, {"slipper", 1}, {"parachute", 1}}, 0},
      {S::ThirdExamPattern3, 15, 21.3, 9,
       {{"falling", 7}, {"ice", 6}, {"chair", 4}, {"barrel", 1}, {"parachute", 1}}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(PatternSequenceName(c.pattern));
    const ObstaclePattern table = ExamCoursePattern(c.pattern);
    EXPECT_EQ(table.size(), c.rows);
    double waits = 0;
    int warnings = 0, refills = 0;
    std::map<std::string, int> spawns;
    for (const PatternStep& step : table) {
      waits += step.wait;
      warnings += step.warningCount;
      for (std::size_t i = 0; i < step.spawnCount; ++i) {
        switch (step.spawns[i].kind) {
          case PatternSpawnKind::Barrel:
          case PatternSpawnKind::BarrelSpeed: ++spawns["barrel"]; break;
          case PatternSpawnKind::Chair:
          case PatternSpawnKind::ChairSpeed: ++spawns["chair"]; break;
          case PatternSpawnKind::Ice:
          case PatternSpawnKind::IceSpeed: ++spawns["ice"]; break;
          case PatternSpawnKind::FightStick:
          case PatternSpawnKind::FightStickSpeed: ++spawns["stick"]; break;
          case PatternSpawnKind::DodgeBall:
          case PatternSpawnKind::DodgeBallSpeed: ++spawns["ball"]; break;
          case PatternSpawnKind::SpecialDodge: ++spawns["special"]; break;
          case PatternSpawnKind::LowDodge:
          case PatternSpawnKind::LowDodgeSpeed: ++spawns["low"]; break;
          case PatternSpawnKind::Slipper: ++spawns["slipper"]; break;
          case PatternSpawnKind::Parachute: ++spawns["parachute"]; break;
          case PatternSpawnKind::Dropping:
          case PatternSpawnKind::DroppingTyped: ++spawns["falling"]; break;
          case PatternSpawnKind::Tree: ++spawns["tree"]; break;
          case PatternSpawnKind::Refill: ++refills; break;
        }
      }
    }
    EXPECT_NEAR(waits, c.waits, 1e-5);
    EXPECT_EQ(warnings, c.warnings);
    EXPECT_EQ(spawns, c.spawns);
    EXPECT_EQ(refills, c.refills);
    ASSERT_FALSE(table.empty());
    EXPECT_TRUE(table.back().end) << "the last row ends the table";
  }
}

// Pattern starts, the crate (once), the course number and no hand-back, on the 60 Hz step.
TEST_F(ExamCourseTest, EachCourseRunsItsChainToOneCrate) {
  struct Case {
    int course;
    std::vector<std::pair<std::string, double>> starts;
    double crate;
  };
  const std::vector<Case> cases = {
      {0,
       {{"SpawnExamPattern4", 14.7}, {"SpawnExamPattern5", 28.55}, {"SpawnRandomExam", 41.51},
        {"SpawnExamPattern1", 51.31}, {"SpawnExamPattern9", 62.61}, {"SpawnCrate", 70.91}},
       71.91},
      {1,
       {{"SpawnPattern6", 12.1}, {"SpawnExamPattern2", 20.1}, {"SpawnDodgeBallPatternExam2", 27.5},
        {"SpawnFallingTreeExam", 44.6}, {"SpawnRandomExam", 48.8}, {"SpawnSecondExamPattern2", 60.8},
        {"SpawnCrate", 68.0}},
       69.0},
      {2,
       {{"SpawnFallingTreeExam", 10.6}, {"SpawnThirdExamPattern2", 13.3}, {"SpawnRandomExam", 29.6},
        {"SpawnThirdExamPattern3", 57.0}, {"SpawnCrate", 78.3}},
       79.3},
  };
  const char* firsts[] = {"SpawnExamPattern3", "SpawnSecondExamPattern1", "SpawnThirdExamPattern1"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.course);
    Load();
    Begin();
    director->SpawnExam(c.course);
    Collect();
    Run(c.crate + 3);
    EXPECT_EQ(director->examNumber, c.course + 1);
    EXPECT_NEAR(FirstTime(std::string("Start(") + firsts[c.course] + ")"), 1.0, kFrame);
    for (const auto& [name, at] : c.starts) EXPECT_NEAR(FirstTime("Start(" + name + ")"), at, kFrame) << name;
    ASSERT_EQ(TimesOf("Spawn(Crate)").size(), 1u);
    EXPECT_NEAR(TimesOf("Spawn(Crate)")[0], c.crate, kFrame);
    EXPECT_EQ(Copies("Crate").size(), 1u);
    EXPECT_EQ(HandBacks(), 0);
  }
  // The belt-exam-5 tree and the belt-exam-8 refills.
  Load();
  Begin();
  director->SpawnExam(1);
  Run(50);
  EXPECT_NEAR(FirstTime("Spawn(FallingTree)"), 45.7, kFrame);
  Load();
  Begin();
  director->SpawnExam(2);
  Run(64);
  EXPECT_NEAR(FirstTime("Spawn(FallingTree)"), 11.7, kFrame);
  const std::vector<double> refills = TimesOf("SpawnSpecificItem(1)");
  ASSERT_EQ(refills.size(), 2u);
  EXPECT_NEAR(refills[0], 57.0, kFrame);
  EXPECT_NEAR(refills[1], 62.9, kFrame);
  EXPECT_EQ(std::count(drops->calls.begin(), drops->calls.end(), std::string("SpawnSpecificItem(1)")), 2);
}

// Coarse and uneven frames still land on the course's deadlines; a pause shifts all that follows.
TEST_F(ExamCourseTest, CourseClockHoldsAtAnyFrameRateAndStandsStillWhenPaused) {
  const std::vector<std::pair<std::string, double>> milestones = {
      {"Start(SpawnExamPattern4)", 14.7}, {"Start(SpawnExamPattern5)", 28.55}, {"Start(SpawnRandomExam)", 41.51},
      {"Start(SpawnExamPattern1)", 51.31}, {"Start(SpawnExamPattern9)", 62.61}, {"Spawn(Crate)", 71.91}};
  struct Case {
    const char* label;
    std::vector<double> frames;  // cycled
  };
  const std::vector<Case> cases = {{"30 Hz", {1.0 / 30}}, {"uneven", {1.0 / 60, 1.0 / 24, 1.0 / 90, 1.0 / 40}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Load();
    Begin();
    director->SpawnExam(0);
    const double longest = *std::max_element(c.frames.begin(), c.frames.end());
    for (std::size_t i = 0; world.time().time - origin < 74; ++i) {
      run.SetFrameSeconds(c.frames[i % c.frames.size()]);
      run.StepFrame();
      Collect();
    }
    for (const auto& [what, at] : milestones) {
      const double seen = FirstTime(what);
      EXPECT_GE(seen, at - 1e-6) << what;
      EXPECT_LT(seen, at + longest) << what;
    }
  }
  // Five seconds at time scale 0 inside the first pattern.
  run.SetFrameSeconds(kFrame);
  Load();
  Begin();
  director->SpawnExam(0);
  run.StepSeconds(5);
  Collect();
  world.time().SetTimeScale(0);
  const double held = world.time().time;
  run.StepSeconds(5);
  Collect();
  EXPECT_DOUBLE_EQ(world.time().time, held) << "the scaled clock stands still";
  world.time().SetTimeScale(1);
  // The scaled clock did not move, so the milestones are 5 s later in real time: 300 more frames.
  long frame = 600;
  std::map<std::string, long> frameOf;
  std::size_t from = trace.size();
  while (frame < 60 * 80) {
    run.StepFrame();
    ++frame;
    Collect();
    for (; from < trace.size(); ++from) frameOf.emplace(trace[from].what, frame);
  }
  for (const auto& [what, at] : milestones) {
    ASSERT_TRUE(frameOf.count(what)) << what;
    EXPECT_NEAR(static_cast<double>(frameOf[what]) * kFrame, at + 5, kFrame) << what;
  }
}

// The random stretch by scripted draws: what each code gives, when, and how it closes.
TEST_F(ExamCourseTest, RandomStretchPerformsItsCodesAndClosesByExamNumber) {
  struct Case {
    const char* label;
    std::vector<int> draws;  // scripted Range(int) results, in order
    int n;
    int examNumber;
    std::vector<std::pair<double, std::string>> expected;  // (s after the start, call)
  };
  const std::vector<Case> cases = {
      // Draw 3 is code 1; its sub-draw picks the chair, the ball or the slipper.
      {"code 1 chair", {3, 0}, 1, 0, {{0, "RocketModeWarning(1)"}, {0, "Spawn(MasterChair)"}}},
      {"code 1 ball", {3, 1}, 1, 0, {{0, "RocketModeWarning(1,0)"}, {0, "Spawn(Dodgeball)"}}},
      {"code 1 slipper", {3, 2}, 1, 0, {{0, "RocketModeWarning(1,0)"}, {0, "Spawn(Slipper)"}}},
      // Draw 9 is code 3: one sub-draw in four starts the short pattern, the others drop a vase.
      {"code 3 pattern",
       {9, 3, 0},
       2,
       0,
       {{0, "Start(SpawnPattern5)"}, {0, "RocketModeWarning(1)"}, {0.1, "Spawn(VaseDrop)"}, {0.1, "Spawn(MasterChair)"},
        {1.1, "RocketModeWarning(2)"}, {1.1, "Spawn(Barrel)"}}},
      {"code 3 vase", {9, 0}, 1, 0, {{0, "Spawn(VaseDrop)"}}},
      {"code 4 vase", {12}, 1, 0, {{0, "Spawn(VaseDrop)"}}},
      {"code 5 vase", {13}, 1, 0, {{0, "Spawn(VaseDrop)"}}},
      {"code 6 parachute", {15}, 1, 0, {{0, "Spawn(ParachuteEdamame)"}}},
      // A repeat is redrawn from 0..2: code 0, then draw 1 (code 0 again) redrawn as 2, the high lane.
      {"repeat redrawn",
       {0, 1, 2, 0},
       2,
       0,
       {{0, "RocketModeWarning(2)"}, {0, "Spawn(Barrel)"}, {1.1, "RocketModeWarning(0)"}, {1.1, "Spawn(MasterChair)"}}},
      {"closes on exam 1", {12, 13}, 2, 1, {{0, "Spawn(VaseDrop)"}, {1.1, "Spawn(VaseDrop)"}, {4.3, "Start(SpawnExamPattern1)"}}},
      {"closes on exam 2", {12}, 1, 2, {{0, "Spawn(VaseDrop)"}, {3.2, "Start(SpawnSecondExamPattern2)"}}},
      {"closes on exam 3", {12}, 1, 3, {{0, "Spawn(VaseDrop)"}, {3.2, "Start(SpawnThirdExamPattern3)"}}},
      {"nothing for n 0", {}, 0, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Load();
    director->examNumber = c.examNumber;
    for (int d : c.draws) world.random().ScriptInts({d});
    Begin();
    director->StartRoutine(director->SpawnRandomExam(c.n));
    Collect();
    Run(1.1 * c.n + 2.2);
    std::vector<std::pair<double, std::string>> got;
    for (const Traced& t : trace) {
      // Only what the stretch itself calls; a started closing pattern's own rows are not its.
      if (StartsWith(t.what, "Start(") || t.at < 1.1 * c.n + 0.05) got.push_back({t.at, t.what});
    }
    ASSERT_EQ(got.size(), c.expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].second, c.expected[i].second) << i;
      EXPECT_NEAR(got[i].first, c.expected[i].first, kFrame) << i;
    }
    EXPECT_EQ(world.random().scriptedIntsLeft(), 0u);
  }
  // The vases' columns, and the stretch's last code kept for the next pick.
  Load();
  world.random().ScriptInts({12});
  director->StartRoutine(director->SpawnRandomExam(3));
  const std::vector<std::vector<int>> laterDraws = {{13}, {9, 0}, {}};
  constexpr std::array kColumnX = {-2.5f, 1.5f, 4.5f};
  for (std::size_t k = 0; k < 3; ++k) {
    const std::vector<engine::Object*> vases = Copies("VaseDrop");
    ASSERT_FALSE(vases.empty());
    EXPECT_NEAR(vases.back()->transform().position().x, kColumnX[k], 1e-4) << k;
    if (k == 2) break;
    run.StepFrames(65);
    for (int d : laterDraws[k]) world.random().ScriptInts({d});
    run.StepFrame();
  }
  EXPECT_EQ(director->lastRandomInt, 3);
  // An exam number outside the three courses closes with a log line and nothing else.
  for (int exam : {0, 7}) {
    Load();
    engine::Log::Clear();
    director->examNumber = exam;
    world.random().ScriptInts({12});
    Begin();
    director->StartRoutine(director->SpawnRandomExam(1));
    Run(6);
    EXPECT_TRUE(engine::Log::Contains("RocketPhaseManager: no closing pattern for exam number " + std::to_string(exam)));
    EXPECT_EQ(trace.size(), 1u);
  }
}

// Rows that do several things in one frame, and the speeds they hand over.
TEST_F(ExamCourseTest, RowsThatActTogetherDoSoInOneFrame) {
  struct Case {
    const char* label;
    S pattern;
    double from, to;  // s after the pattern starts
    std::vector<std::pair<double, std::string>> expected;
  };
  const std::vector<Case> cases = {
      {"exam pattern 4 step 30", S::ExamPattern4, 13.8, 13.9,
       {{13.85, "Spawn(Barrel)"}, {13.85, "Start(SpawnExamPattern5)"}}},
      {"exam pattern 5 step 28", S::ExamPattern5, 10.1, 10.2,
       {{10.16, "Spawn(MasterChair)"}, {10.16, "Spawn(ParachuteEdamame)"}}},
      {"dodge-ball steps 14-16", S::DodgeBallPatternExam2, 6.3, 6.65,
       {{6.3, "RocketModeWarning(2,0)"}, {6.4, "RocketModeWarning(0,0)"}, {6.4, "Spawn(DodgeballLow)"},
        {6.5, "Spawn(Dodgeball)"}}},
      {"second exam pattern 2 walls", S::SecondExamPattern2, 0.39, 0.61,
       {{0.4, "RocketModeWarning(0)"}, {0.4, "RocketModeWarning(1)"}, {0.6, "Spawn(IceBlock)"}, {0.6, "Spawn(IceBlock)"}}},
      // Step 16 at 4.3 s does nothing: only step 17's warning comes between step 15 and step 18.
      {"third exam pattern 2 step 16 is bare", S::ThirdExamPattern2, 3.85, 4.75, {{4.7, "RocketModeWarning(1)"}}},
      {"third exam pattern 3 step 0", S::ThirdExamPattern3, 0, 3.09,
       {{0, "Spawn(ParachuteEdamame)"}, {0, "SpawnSpecificItem(1)"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Load();
    Begin();
    switch (c.pattern) {
      case S::ExamPattern4: director->StartRoutine(director->SpawnExamPattern4()); break;
      case S::ExamPattern5: director->StartRoutine(director->SpawnExamPattern5()); break;
      case S::DodgeBallPatternExam2: director->StartRoutine(director->SpawnDodgeBallPatternExam2()); break;
      case S::SecondExamPattern2: director->StartRoutine(director->SpawnSecondExamPattern2()); break;
      case S::ThirdExamPattern2: director->StartRoutine(director->SpawnThirdExamPattern2()); break;
      default: director->StartRoutine(director->SpawnThirdExamPattern3()); break;
    }
    Collect();
    Run(c.to + 0.05);
    std::vector<std::pair<double, std::string>> got;
    for (const Traced& t : trace) {
      if (t.at >= c.from - kFrame / 2 && t.at <= c.to + 1e-6) got.push_back({t.at, t.what});
    }
    ASSERT_EQ(got.size(), c.expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].second, c.expected[i].second) << i;
      EXPECT_NEAR(got[i].first, c.expected[i].first, kFrame) << i;
    }
  }
}

// The speeds the tables hand to the copies, read back before any copy moves.
TEST_F(ExamCourseTest, WallsAndDodgeBallsCarryTheirTableSpeeds) {
  struct Case {
    const char* label;
    S pattern;
    double at;                // s after the start: the frame the copies come
    const char* templateName;
    std::vector<float> speeds;  // of the copies made in that frame, in creation order
  };
  const std::vector<Case> cases = {
      {"chair wall", S::ThirdExamPattern3, 3.8, "MasterChair", {4.9f, 4.8f, 4.7f}},
      {"first ice wall", S::ThirdExamPattern3, 9.2, "IceBlock", {5.1f, 5.0f, 5.0f}},
      {"second ice wall", S::ThirdExamPattern3, 15.7, "IceBlock", {6.0f, 6.0f, 6.0f}},
      {"the dodge-ball course's barrel", S::DodgeBallPatternExam2, 12.9 + 0.1, "Barrel", {9.6f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Load();
    director->StartRoutine(c.pattern == S::ThirdExamPattern3 ? director->SpawnThirdExamPattern3()
                                                             : director->SpawnDodgeBallPatternExam2());
    run.StepFrames(std::lround(c.at / kFrame) - 1);
    const std::size_t before = Copies(c.templateName).size();
    run.StepFrame();
    const std::vector<engine::Object*> copies = Copies(c.templateName);
    ASSERT_EQ(copies.size() - before, c.speeds.size());
    for (std::size_t i = 0; i < c.speeds.size(); ++i) {
      EXPECT_NEAR(copies[before + i]->GetComponent<Barrel>()->speed, c.speeds[i], 1e-5) << i;
    }
  }
}

// The opening rain comes unwarned: steps 0-3 and 7 draw ice or vase, the others are ice.
TEST_F(ExamCourseTest, OpeningRainIsUnwarnedAndDrawsWhereTheSheetSays) {
  Load();
  Begin();
  // Steps 0-3 and 7 draw in turn: ice, vase, ice, vase, vase. Each draw is scripted in the frame
  // before its step, as a broken vase draws its loot from the same source.
  world.random().ScriptInts({0});
  director->StartRoutine(director->SpawnThirdExamPattern1());
  Collect();
  for (const auto& [at, draw] : std::vector<std::pair<double, int>>{{0.5, 1}, {0.8, 0}, {1.4, 1}, {3.0, 1}}) {
    Run(at - (world.time().time - origin) - kFrame);
    world.random().ScriptInts({draw});
  }
  Run(5.1 - 0.05 - (world.time().time - origin));
  std::vector<std::string> got;
  for (const Traced& t : trace) got.push_back(t.what);
  const std::vector<std::string> expected = {
      "Spawn(IceDrop)", "Spawn(VaseDrop)", "Spawn(IceDrop)", "Spawn(VaseDrop)", "Spawn(IceDrop)", "Spawn(IceDrop)",
      "Spawn(IceDrop)", "Spawn(VaseDrop)", "Spawn(IceDrop)", "Spawn(IceDrop)", "Spawn(IceDrop)"};
  EXPECT_EQ(got, expected);
  EXPECT_EQ(world.random().scriptedIntsLeft(), 0u);
}

// A director without its crate template, drop manager or hub logs and runs the course on.
TEST_F(ExamCourseTest, MissingCrateRefillOrHubAreLoggedAndTheCourseRunsOn) {
  Load({.hub = false});
  director->crateObj = {};
  director->dropManager = nullptr;
  Begin();
  director->SpawnExam(2);
  Run(80);
  EXPECT_TRUE(engine::Log::Contains("RocketPhaseManager: no template for the crate; nothing spawned"));
  EXPECT_EQ(engine::Log::Count("RocketPhaseManager: no DropManager; the refill is not handed out"), 1);
  EXPECT_EQ(engine::Log::Count("RocketPhaseManager: no UIManager; lane warnings are not shown"), 1);
  EXPECT_EQ(TimesOf("SpawnSpecificItem(1)").size(), 2u);
  EXPECT_TRUE(Copies("Crate").empty());
  EXPECT_NEAR(FirstTime("Start(SpawnCrate)"), 78.3, kFrame);
}
