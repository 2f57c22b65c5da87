// Headless runs of the obstacle phase and the exam crate in the real fight scene.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/input/scripted_touches.h"
#include "engine/physics/box_collider_2d.h"
#include "fight/ui_manager.h"
#include "obstacle_fixture.h"
#include "opponent/attack_state2.h"
#include "opponent/obstacle_state.h"
#include "opponent/state_pattern_enemy.h"
#include "stage/barrel.h"
#include "stage/crate.h"
#include "stage/drop.h"
#include "stage/drop_pickups.h"
#include "fighter/touch_target.h"

namespace {
// Warnings written by the obstacle run's own classes.
std::vector<std::string> StageWarnings() {
  std::vector<std::string> out;
  for (const engine::Log::Line& line : engine::Log::Lines()) {
    if (line.level != engine::Log::Level::Warn) continue;
    for (const char* owner : {"Barrel", "DroppingObj", "FallingTree", "Crate", "RocketPhaseManager", "Drop"}) {
      if (line.text.rfind(owner, 0) == 0) out.push_back(line.text);
    }
  }
  return out;
}

long Count(const std::vector<std::string>& calls, const std::string& entry) {
  return std::count(calls.begin(), calls.end(), entry);
}
}  // namespace

// A seeded run of 16 as the bag's obstacle state starts it: every object on the beat, one
// hand-back, the stage clean 10 s later and no warning from the run's classes.
TEST_F(ObstacleTest, StageRunInTheFightScene) {
  world.random().InitState(20);
  auto* enemy = world.FindWithTag(ObjectTag::kBag)->GetComponent<StatePatternEnemy>();
  const std::size_t callsFrom = director->calls.size(), enemyFrom = enemy->calls.size();
  engine::Log::Clear();
  director->SpawnXAmount(16);
  std::vector<long> streamFrames;
  long handBack = -1;
  std::vector<std::string> warnings;
  std::size_t seen = callsFrom + 1;  // past SpawnXAmount itself
  for (long frame = 1; frame <= 60 * 40; ++frame) {
    run.StepFrame();
    for (; seen < director->calls.size(); ++seen) {
      const std::string& call = director->calls[seen];
      // Stream objects are the first thing in their frame; a pattern's rows come later.
      if (streamFrames.size() < 16 && (streamFrames.empty() || streamFrames.back() != frame) &&
          (call.rfind("Spawn(", 0) == 0 || call.rfind("RocketModeWarning", 0) == 0))
        streamFrames.push_back(frame);
    }
    if (handBack < 0 && Count(Since(enemy->calls, enemyFrom), "DoneSpawningBarrels") > 0) handBack = frame;
    if (frame % 60 == 0) {
      for (const std::string& w : StageWarnings()) warnings.push_back(w);
      engine::Log::Clear();
    }
  }
  ASSERT_EQ(streamFrames.size(), 16u);
  for (long k = 0; k < 16; ++k) EXPECT_EQ(streamFrames[static_cast<std::size_t>(k)], 60 + 66 * k) << k;
  EXPECT_EQ(Count(Since(enemy->calls, enemyFrom), "DoneSpawningBarrels"), 1);
  EXPECT_GE(handBack, 60 + 66 * 16 + 204);
  EXPECT_LE(handBack, 60 + 66 * 16 + 312);
  EXPECT_LE(handBack + 600, 60 * 40);
  EXPECT_TRUE(world.FindAllWithTag("obstacle").empty());
  EXPECT_EQ(warnings, std::vector<std::string>{});
}

// Belt exam 2 at belt 2: the crate from SpawnCrate, four punches tapped on their zone.
TEST(CrateScenarioTest, FourTappedPunchesBreakTheExamCrateOnce) {
  engine::World world{engine::WorldOptions{}.WithCallRecords()};
  engine::HeadlessRunner run{world};
  world.prefs().SetInt(SaveKeys::kCurrentExam, 2);
  world.prefs().SetInt(SaveKeys::kCurrentBelt, 2);
  RegisterGameScenes(world.sceneManager());
  world.sceneManager().LoadNow(SceneIndex::kFight);
  RunWithTheBagAtRest(world, run, 5);
  auto* director = world.Find(SceneName::kBarrelManager)->GetComponent<RocketPhaseManager>();
  auto* hub = world.FindWithTag(ObjectTag::kUIManager)->GetComponent<UIManager>();
  auto* player = world.FindWithTag(ObjectTag::kPlayer)->GetComponent<Player>();
  director->StartRoutine(director->SpawnCrate());
  run.StepSeconds(1.1);
  ASSERT_NE(world.FindObjectOfType<Crate>(), nullptr);
  const std::size_t hubFrom = hub->calls.size(), playerFrom = player->calls.size();
  Crate* crate = world.FindObjectOfType<Crate>();
  for (int punch = 0; punch < 3; ++punch) {
    engine::TapAt(run, {837, 1152});  // the punch zone
    run.StepSeconds(0.8);
  }
  EXPECT_EQ(crate->crateHealth, 1);
  EXPECT_FALSE(crate->breaking);
  engine::TapAt(run, {837, 1152});
  run.StepSeconds(2);
  EXPECT_EQ(world.FindObjectOfType<Crate>(), nullptr);
  const std::vector<std::string> hubCalls = ObstacleTest::Since(hub->calls, hubFrom);
  EXPECT_EQ(Count(hubCalls, "ZoomInCamera"), 1);
  EXPECT_EQ(Count(hubCalls, "SetAchievableBeltColor(3)"), 1);
  EXPECT_EQ(Count(hubCalls, "QueueCelebrationScreen"), 1);
  EXPECT_EQ(Count(ObstacleTest::Since(player->calls, playerFrom), "Celebrate"), 1);
}

namespace {
// The headless build draws a labelled box where a picture is not painted yet.
bool MissingPicture(const std::string& text) { return text.find("showing a labelled box") != std::string::npos; }

// The fight as a player meets it: seeded, the bag's own machine running, nobody scripting it.
struct RealBagRun {
  static engine::WorldOptions Seeded() {
    engine::WorldOptions options = engine::WorldOptions{}.WithCallRecords();
    options.seed = 12;  // the bag's own draws reach its obstacle special, finished by the tree
    return options;
  }
  engine::World world{Seeded()};
  engine::HeadlessRunner run{world};
  engine::ScriptedTouches touches{world};
  StatePatternEnemy* enemy = nullptr;
  std::vector<std::string> warnings;  // every warning line of the run, but missing pictures

  explicit RealBagRun(int mode, int belt = -1) {
    engine::Log::Clear();
    world.prefs().SetInt(SaveKeys::kCurrentExam, mode);
    if (belt >= 0) world.prefs().SetInt(SaveKeys::kCurrentBelt, belt);
    RegisterGameScenes(world.sceneManager());
    world.sceneManager().LoadNow(SceneIndex::kFight);
    enemy = world.FindWithTag(ObjectTag::kBag)->GetComponent<StatePatternEnemy>();
    fighter = world.FindWithTag(ObjectTag::kPlayer)->GetComponent<Player>();
  }
  static constexpr int kFullHealth = 6;
  double Now() { return world.time().time; }
  // A tap from the next frame on: down on it, up on the one after.
  void Tap(engine::Vec2 at) { touches.At(touches.framesPlayed()).Tap(at); }
  // Nobody defends the fighter, so his health is held full: a knock-out would end the fight
  // before the bag's own draws reach its obstacle special.
  bool holdHealth = false;
  Player* fighter = nullptr;
  void Step() {
    if (holdHealth && fighter != nullptr) fighter->PlayerHealth(kFullHealth);
    touches.Step(run);
    if (world.time().frameCount % 60 != 0) return;
    Collect();
  }
  void Collect() {
    for (const engine::Log::Line& line : engine::Log::Lines()) {
      if (line.level == engine::Log::Level::Warn && !MissingPicture(line.text)) warnings.push_back(line.text);
    }
    engine::Log::Clear();
  }
  template <class Pred>
  bool RunUntil(Pred done, double limit) {  // NOLINT
    while (Now() < limit) {
      if (done()) return true;
      Step();
    }
    return done();
  }
};

constexpr double kFrame = 1.0 / 60;
bool Falls(const std::string& spawn) { return spawn == "Spawn(IceDrop)" || spawn == "Spawn(VaseDrop)"; }
}  // namespace

// An endless fight against the default bag until its own draws choose the obstacle special, then
// punches and kicks tapped on their zones through the run: every object on the 1.1 s beat of
// scaled time with its lane's warning, obstacles broken by the blows, the finishing pattern on the next beat, one
// hand-back, the bag back in its main state after its roll-in, the stage clean 10 s later and no
// warning anywhere in the log.
TEST(StageRunScenarioTest, TheBagsOwnObstacleSpecialRunsTheStageAndHandsBack) {
  RealBagRun r{0};
  ASSERT_NE(r.enemy, nullptr);
  r.holdHealth = true;
  auto* director = r.world.Find(SceneName::kBarrelManager)->GetComponent<RocketPhaseManager>();
  ASSERT_TRUE(r.RunUntil([&] { return r.enemy->currentState == r.enemy->obstacleState.get(); }, 120));
  // The bag rages out and the view zooms out before the run starts.
  ASSERT_TRUE(r.RunUntil([&] { return !director->calls.empty(); }, r.Now() + 3));
  int objects = 0;
  ASSERT_EQ(std::sscanf(director->calls.back().c_str(), "SpawnXAmount(%d)", &objects), 1) << director->calls.back();
  EXPECT_GE(objects, 14);
  EXPECT_LE(objects, 18);
  const long start = r.world.time().frameCount;
  const std::size_t enemyFrom = r.enemy->calls.size();
  std::size_t seen = director->calls.size();
  const double startAt = r.Now();
  struct Beat {
    long frame;
    double at;  // s of scaled time after SpawnXAmount: hit-stops from the tapped blows hold the beat
    std::vector<std::string> calls;
  };
  std::vector<Beat> beats;
  long handBack = -1, backInDuel = -1;
  double handBackAt = -1;
  auto* audio = r.world.Find(SceneName::kAudioManager)->GetComponent<AudioManager>();
  const std::size_t audioFrom = audio->calls.size();
  int taps = 0;
  while (r.Now() < 120 && (backInDuel < 0 || r.world.time().frameCount < handBack + 600)) {
    // Until the hand-back a punch or a kick is tapped every 0.3 s on its zone.
    if (handBack < 0 && (r.world.time().frameCount - start) % 18 == 0)
      r.Tap((taps++ % 2) ? engine::Vec2{837, 528} : engine::Vec2{837, 1152});
    r.Step();
    const long frame = r.world.time().frameCount - start;
    for (; seen < director->calls.size(); ++seen) {
      if (beats.empty() || beats.back().frame != frame) beats.push_back({frame, r.Now() - startAt, {}});
      beats.back().calls.push_back(director->calls[seen]);
    }
    if (handBack < 0 && Count(ObstacleTest::Since(r.enemy->calls, enemyFrom), "DoneSpawningBarrels") > 0) {
      handBack = r.world.time().frameCount;
      handBackAt = r.Now() - startAt;
    }
    if (handBack >= 0 && backInDuel < 0 && r.enemy->currentState == r.enemy->attackState2.get())
      backInDuel = r.world.time().frameCount;
  }
  r.Collect();
  ASSERT_GT(static_cast<long>(beats.size()), objects);
  for (int k = 0; k < objects; ++k) {
    const Beat& beat = beats[static_cast<std::size_t>(k)];
    SCOPED_TRACE(k);
    EXPECT_NEAR(beat.at, 1.0 + 1.1 * k, kFrame);
    ASSERT_FALSE(beat.calls.empty());
    const auto spawn = std::find_if(beat.calls.begin(), beat.calls.end(),
                                    [](const std::string& c) { return c.rfind("Spawn(", 0) == 0; });
    ASSERT_NE(spawn, beat.calls.end());
    const bool warned = std::any_of(beat.calls.begin(), beat.calls.end(),
                                    [](const std::string& c) { return c.rfind("RocketModeWarning", 0) == 0; });
    EXPECT_EQ(warned, !Falls(*spawn) && *spawn != "Spawn(ParachuteEdamame)") << *spawn;
  }
  // The finisher starts on the next beat; its first row comes 1.0 s later, the tree's 1.1 s later.
  const Beat& finisher = beats[static_cast<std::size_t>(objects)];
  const bool tree = finisher.calls.front() == "Spawn(FallingTree)";
  EXPECT_NEAR(finisher.at, 1.0 + 1.1 * objects + (tree ? 1.1 : 1.0), kFrame) << finisher.calls.front();
  EXPECT_EQ(Count(ObstacleTest::Since(r.enemy->calls, enemyFrom), "DoneSpawningBarrels"), 1);
  ASSERT_GE(handBack, 0);
  EXPECT_GE(handBackAt, 1.0 + 1.1 * objects + 3.4 - kFrame);
  EXPECT_LE(handBackAt, 1.0 + 1.1 * objects + 5.2 + kFrame);
  ASSERT_GE(backInDuel, 0) << "the bag never came back to its main state";
  EXPECT_EQ(r.enemy->currentState, r.enemy->attackState2.get());
  EXPECT_GE(r.world.time().frameCount, handBack + 600);
  EXPECT_TRUE(r.world.FindAllWithTag("obstacle").empty());
  EXPECT_EQ(r.warnings, std::vector<std::string>{});
  // The tapped punches and kicks broke what they met.
  const std::vector<std::string> sounds = ObstacleTest::Since(audio->calls, audioFrom);
  EXPECT_GT(Count(sounds, "PlayChairBreak") + Count(sounds, "PlayGlassBreak") + Count(sounds, "PlayIceBreak"), 0);
}

// Belt exam 2 at belt 2 against the real bag: its own exam hand-over, then the crate from
// SpawnCrate and four punches tapped on their zone promote the belt once, store the exam's stars
// and queue one celebration.
TEST(CrateScenarioTest, TheExamCratePromotesTheBeltAndCelebratesOnce) {
  RealBagRun r{2, 2};
  auto* director = r.world.Find(SceneName::kBarrelManager)->GetComponent<RocketPhaseManager>();
  auto* hub = r.world.FindWithTag(ObjectTag::kUIManager)->GetComponent<UIManager>();
  // The bag dashes out at once; 5.5 s after its set-up the obstacle state takes over and the
  // course is asked for.
  ASSERT_TRUE(r.RunUntil([&] { return Count(director->calls, "SpawnExam(0)") > 0; }, 7));
  EXPECT_NEAR(r.Now(), 5.5, 2 * kFrame);
  EXPECT_EQ(r.enemy->currentState, r.enemy->obstacleState.get());
  // The course itself stays out, so only the crate stands in the lane.
  director->StopAllRoutines();
  r.RunUntil([] { return false; }, r.Now() + 1);
  const std::size_t hubFrom = hub->calls.size();
  director->StartRoutine(director->SpawnCrate());
  r.RunUntil([] { return false; }, r.Now() + 1.1);
  ASSERT_NE(r.world.FindObjectOfType<Crate>(), nullptr);
  for (int punch = 0; punch < 4; ++punch) {
    engine::TapAt(r.run, {837, 1152});  // the punch zone
    r.RunUntil([] { return false; }, r.Now() + 0.8);
  }
  r.RunUntil([] { return false; }, r.Now() + 4);
  EXPECT_EQ(r.world.FindObjectOfType<Crate>(), nullptr);
  EXPECT_EQ(r.world.prefs().GetInt(SaveKeys::kCurrentBelt), 3);
  EXPECT_GE(r.world.prefs().GetInt(SaveKeys::kGreyStars, 0), 1);
  const std::vector<std::string> hubCalls = ObstacleTest::Since(hub->calls, hubFrom);
  EXPECT_EQ(Count(hubCalls, "SetAchievableBeltColor(3)"), 1);
  EXPECT_EQ(Count(hubCalls, "QueueCelebrationScreen"), 1);
  r.Collect();
  EXPECT_EQ(r.warnings, std::vector<std::string>{});
}

// Scenario "exam_courses": belt exams 2, 5 and 8 from the stored exam, through the bag's own
// hand-over. The course is asked for 5.5 s after the bag's set-up and runs its table on the
// scaled clock to one crate; nobody answers the course, so the fighter goes down, and four light
// punches from a test hitbox break the crate and show the next belt's colour.
TEST(ExamCoursesScenarioTest, EachBeltExamCourseRunsFromTheHandOverToItsCrate) {
  struct Case {
    int exam;
    int course;
    const char* first;
    std::vector<std::pair<std::string, double>> starts;
    double crate;
  };
  const std::vector<Case> cases = {
      {2, 0, "SpawnExamPattern3",
       {{"SpawnExamPattern4", 14.7}, {"SpawnExamPattern5", 28.55}, {"SpawnRandomExam", 41.51},
        {"SpawnExamPattern1", 51.31}, {"SpawnExamPattern9", 62.61}, {"SpawnCrate", 70.91}},
       71.91},
      {5, 1, "SpawnSecondExamPattern1",
       {{"SpawnExamPattern2", 20.1}, {"SpawnDodgeBallPatternExam2", 27.5}, {"SpawnRandomExam", 48.8},
        {"SpawnSecondExamPattern2", 60.8}, {"SpawnCrate", 68.0}},
       69.0},
      {8, 2, "SpawnThirdExamPattern1",
       {{"SpawnThirdExamPattern2", 13.3}, {"SpawnRandomExam", 29.6}, {"SpawnThirdExamPattern3", 57.0},
        {"SpawnCrate", 78.3}},
       79.3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exam);
    RealBagRun r{c.exam};
    auto* director = r.world.Find(SceneName::kBarrelManager)->GetComponent<RocketPhaseManager>();
    auto* hub = r.world.FindWithTag(ObjectTag::kUIManager)->GetComponent<UIManager>();
    const std::string spawnExam = "SpawnExam(" + std::to_string(c.course) + ")";
    ASSERT_TRUE(r.RunUntil([&] { return Count(director->calls, spawnExam) > 0; }, 7));
    EXPECT_NEAR(r.Now(), 5.5, 2 * kFrame);
    EXPECT_EQ(r.enemy->currentState, r.enemy->obstacleState.get());
    // The course's trace on the scaled clock, from SpawnExam on.
    const double origin = r.Now();
    std::size_t seen = director->calls.size();
    std::vector<std::pair<double, std::string>> trace;
    while (r.Now() < origin + c.crate + 0.5) {
      r.Step();
      for (; seen < director->calls.size(); ++seen) trace.emplace_back(r.Now() - origin, director->calls[seen]);
    }
    const auto first = [&](const std::string& what) {
      for (const auto& [at, call] : trace)
        if (call == what) return at;
      return -1.0;
    };
    EXPECT_NEAR(first(std::string("Start(") + c.first + ")"), 1.0, kFrame);
    for (const auto& [name, at] : c.starts) EXPECT_NEAR(first("Start(" + name + ")"), at, kFrame) << name;
    EXPECT_NEAR(first("Spawn(Crate)"), c.crate, kFrame);
    EXPECT_EQ(std::count_if(trace.begin(), trace.end(), [](const auto& t) { return t.second == "Spawn(Crate)"; }), 1);
    EXPECT_EQ(Count(r.enemy->calls, "DoneSpawningBarrels"), 0) << "a course never hands back";
    EXPECT_GT(trace.size(), 40u);
    EXPECT_TRUE(r.fighter->KnockOutBool) << "nobody answered the course";
    Crate* crate = r.world.FindObjectOfType<Crate>();
    ASSERT_NE(crate, nullptr);

    // Four light punches from a test hitbox over the crate's box, each switched on anew.
    engine::Object& fist = r.world.activeScene()->CreateObject("TestFist");
    fist.tag = "LP";
    fist.transform().SetPosition(crate->transform().position() + engine::Vec3{0, 3, 0});
    auto& box = fist.AddComponent<engine::BoxCollider2D>();
    box.size = {0.5f, 0.5f};
    box.SetEnabled(false);
    const std::size_t hubFrom = hub->calls.size();
    for (int punch = 0; punch < 4; ++punch) {
      box.SetEnabled(true);
      r.RunUntil([] { return false; }, r.Now() + 0.1);
      box.SetEnabled(false);
      r.RunUntil([] { return false; }, r.Now() + 0.4);
    }
    r.RunUntil([] { return false; }, r.Now() + 2);
    const std::vector<std::string> hubCalls = ObstacleTest::Since(hub->calls, hubFrom);
    EXPECT_EQ(Count(hubCalls, "SetAchievableBeltColor(" + std::to_string(c.exam + 1) + ")"), 1);
  }
}

namespace {
Barrel* NewestCopy(const ObstacleTest& t, const char* templateName) {
  const std::vector<engine::Object*> copies = t.Copies(templateName);
  return copies.empty() ? nullptr : copies.back()->GetComponent<Barrel>();
}
constexpr engine::Vec2 kParryLeftZone{270, 1152};
template <class Pred>
bool RunFramesUntil(engine::HeadlessRunner& run, Pred done, int frames) {
  for (int f = 0; f < frames && !done(); ++f) run.StepFrame();
  return done();
}
}  // namespace

// The stage run's taps: the left parry zone tapped as a dodge ball comes parries it, a tap on the
// parried ball where it lands kicks it back as a heavy blow that breaks the barrel behind it, and
// a tap on what the barrel drops collects it once.
TEST_F(ObstacleTest, TapsParryADodgeBallKickItBackAndCollectTheLoot) {
  engine::Object* parryBox = world.Find("leftParryBox");
  ASSERT_NE(parryBox, nullptr);
  const float parryRight = parryBox->GetComponent<engine::BoxCollider2D>()->WorldBox().xMax();
  director->SpawnDodgeBall(3);
  Barrel* ball = NewestCopy(*this, "Dodgeball");
  ASSERT_NE(ball, nullptr);
  run.StepFrame();  // its set-up
  ASSERT_TRUE(ball->collider);
  bool tapped = false;
  for (int frame = 0; frame < 300 && !ball->parrydDodgeBallBl; ++frame) {
    const float gap = ball->collider->WorldBox().x - parryRight;
    if (!tapped && gap < 1.2f) {
      engine::TapAt(run, kParryLeftZone);
      tapped = true;
      continue;
    }
    run.StepFrame();
  }
  ASSERT_TRUE(ball->parrydDodgeBallBl) << "the tap on the ball parried it";
  run.StepSeconds(1.2);  // its flight back to the fighter's front
  auto* tap = ball->tapTarget->GetComponent<TouchTarget>();
  EXPECT_EQ(tap->TypePlank(), 15) << (tap->calls.empty() ? std::string("no SetType") : tap->calls.back());

  director->SpawnBarrel(1);
  Barrel* barrel = NewestCopy(*this, "Barrel");
  ASSERT_NE(barrel, nullptr);
  const std::size_t soundsFrom = audio->calls.size(), dropsFrom = drops->calls.size();
  run.StepSeconds(0.3);
  engine::TapAt(run, engine::ScreenPointOf(world, ball->transform().position()));
  ASSERT_TRUE(RunFramesUntil(run, [&] { return ball->gameObject().tag == "Heavy"; }, 60)) << "the tap kicked the ball";
  ASSERT_TRUE(RunFramesUntil(run, [&] { return barrel->broken; }, 120)) << "the kicked ball broke the barrel";
  EXPECT_EQ(Count(Since(audio->calls, soundsFrom), "PlayChairBreak"), 1);
  EXPECT_EQ(Count(Since(drops->calls, dropsFrom), "SpawnItem(1,2)"), 1);

  // The loot settles and becomes tappable; one tap on it takes it, once.
  run.StepSeconds(1.6);
  const std::vector<engine::Object*> loot = Copies("Drop");
  const std::vector<engine::Object*> sticks = Copies("StickPrime");
  ASSERT_EQ(loot.size() + sticks.size(), 1u);
  if (!loot.empty()) {
    Drop* drop = loot[0]->transform().GetChild(0)->gameObject().GetComponent<Drop>();
    engine::TapAt(run, engine::ScreenPointOf(world, drop->transform().position()));
    engine::TapAt(run, engine::ScreenPointOf(world, drop->transform().position()));
    EXPECT_EQ(Count(drop->calls, "ItemClick"), 1);
  } else {
    engine::Object& pickup = sticks[0]->transform().GetChild(0)->GetChild(0)->gameObject();
    engine::TapAt(run, engine::ScreenPointOf(world, pickup.transform().position()));
    EXPECT_EQ(Count(pickup.GetComponent<DropPickups>()->calls, "PickupStick"), 1);
  }
}
