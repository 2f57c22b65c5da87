/*
 * Drives the fight's director frame by frame and checks what it warns, spawns and hands back, and
 * when. A typical test loads a fresh scene, scripts the integers the director will draw, starts a
 * routine and then compares the copies in the scene or the timeline that Record gathers from the
 * call lists of the director and the opponent. Scripted draws are used up in order, so a script
 * has to match the draws the routine makes; several tests check that none is left over.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/random.h"
#include "engine/time/time.h"
#include "opponent/idle_state.h"
#include "stage/barrel.h"
#include "stage/rocket_phase_manager.h"
#include "stage_fixture.h"

namespace {
// Counts whole entries that equal the name, so the result grows by one with each recorded
// hand-back and can serve as a cursor in Record.
long HandBacks(const StatePatternEnemy& enemy) {
  return std::count(enemy.calls.begin(), enemy.calls.end(), std::string("DoneSpawningBarrels"));
}

// The director's warnings, spawns and hand-backs, each with the frame it came in (60 Hz).
struct Moment {
  // Counted from the start of the recording, where the first stepped frame is 1. Some tests shift
  // it afterwards to count from the start of a pattern.
  long frame;
  std::string what;
  // Memberwise equality lets a whole timeline be compared with one EXPECT_EQ, order and frames
  // included.
  bool operator==(const Moment&) const = default;
};

// Makes a failed comparison readable: an entry prints as Spawn(Barrel)@102.
std::ostream& operator<<(std::ostream& out, const Moment& m) { return out << m.what << "@" << m.frame; }

// The start marker's position, which is also the ground lane. The other lanes are offsets from
// this height.
constexpr float kStartX = 8, kGroundY = -3.62f;
}  // namespace

struct DirectorTest : StageTest {
  // Steps the given number of frames and returns what was recorded during them. Both cursors start
  // at the present counts, so anything that happened before the call is left out and a caller who
  // needs it must read director->calls first. Within one frame the director's entries come before
  // the hand-backs, whatever their real order was.
  std::vector<Moment> Record(long frames) {
    std::vector<Moment> out;
    std::size_t seenCalls = director->calls.size();
    long seenBacks = HandBacks(*enemy);
    for (long f = 1; f <= frames; ++f) {
      run.StepFrame();
      for (; seenCalls < director->calls.size(); ++seenCalls) {
        const std::string& call = director->calls[seenCalls];
        // The request that starts a run is not an event of the run, so entries beginning with
        // SpawnXAmount are dropped. This matters when a run is started while recording.
        if (call.rfind("SpawnXAmount", 0) != 0) out.push_back({f, call});
      }
      for (; seenBacks < HandBacks(*enemy); ++seenBacks) out.push_back({f, "DoneSpawningBarrels"});
    }
    return out;
  }

  // The bag waits in its idle state with no timer: its intro would hand over to the attacking
  // state, whose draws would take the director's scripted ones.
  void RestTheBag() {
    ASSERT_NE(enemy, nullptr);
    enemy->idleState->waitingIdle = false;
    enemy->attackBool = false;
    enemy->currentState = enemy->idleState.get();
  }

  Barrel* LastBarrel(const std::string& templateName) {
    std::vector<engine::Object*> copies = Copies(templateName);
    return copies.empty() ? nullptr : copies.back()->GetComponent<Barrel>();
  }
};

TEST_F(DirectorTest, DirectorFindsItsPartnersAndItsSceneData) {
  Load();
  EXPECT_EQ(director->dropManager.get(), drops);
  EXPECT_EQ(director->spE.get(), enemy);
  EXPECT_EQ(director->uiManager.get(), world.FindObjectOfType<UIManager>());
  // 9 lies outside the codes 0 to 6, so the first pick of a fight cannot count as a repeat.
  EXPECT_EQ(director->lastRandomInt, 9);
  EXPECT_EQ(director->examNumber, 0);
  ASSERT_TRUE(director->startMarker);
  EXPECT_EQ(director->startMarker->transform().position(), (engine::Vec3{kStartX, kGroundY, 0}));
  ASSERT_TRUE(director->highStartMarker);
  EXPECT_EQ(director->highStartMarker->transform().position(), (engine::Vec3{-1.7f, 12, 0}));
}

// Every spawn routine and side: a copy of the right template at marker + offset, or none.
TEST_F(DirectorTest, SpawnRoutinesPlaceTheirTemplateOnTheAcceptedLanesOnly) {
  struct Case {
    const char* label;
    std::function<void(RocketPhaseManager&)> spawn;
    const char* templateName;  // nullptr: nothing comes
    engine::Vec3 at;
    float speed;  // what the copy carries before its set-up; 0 = the template's
  };
  // With the ground at -3.62 the offsets put high at 1.58, mid at -0.62 and top at 3.18. The sides
  // 1, 2, 3 and 4 stand for ground, high, mid and top in the table below.
  const engine::Vec3 ground{kStartX, kGroundY, 0}, high{kStartX, kGroundY + 5.2f, 0},
      mid{kStartX, kGroundY + 3, 0}, top{kStartX, kGroundY + 6.8f, 0};
  // A routine and its overload with a speed need not accept the same sides. SpawnChair(4) gives
  // nothing, while SpawnChair(4, 9.2) comes on the top lane; SpawnBarrel(3) gives nothing, while
  // SpawnBarrel(3, 8) comes on the ground because the side is not read.
  const Case cases[] = {
      {"barrel 1", [](auto& d) { d.SpawnBarrel(1); }, "Barrel", ground, 0},
      {"barrel 3", [](auto& d) { d.SpawnBarrel(3); }, nullptr, {}, 0},
      {"barrel speed, side unread", [](auto& d) { d.SpawnBarrel(3, 8); }, "Barrel", ground, 8},
      {"chair 2", [](auto& d) { d.SpawnChair(2); }, "MasterChair", high, 0},
      {"chair 4", [](auto& d) { d.SpawnChair(4); }, nullptr, {}, 0},
      {"chair 4 speed", [](auto& d) { d.SpawnChair(4, 9.2f); }, "MasterChair", top, 9.2f},
      {"ice 3", [](auto& d) { d.SpawnIce(3); }, "IceBlock", mid, 0},
      {"ice 4 speed", [](auto& d) { d.SpawnIce(4, 9.2f); }, nullptr, {}, 0},
      {"stick 1", [](auto& d) { d.SpawnFightStick(1); }, "FightStick", ground, 0},
      {"stick 3 speed", [](auto& d) { d.SpawnFightStick(3, 9); }, "FightStick", mid, 9},
      {"slipper 0", [](auto& d) { d.SpawnSlipper(0); }, nullptr, {}, 0},
      {"slipper 2", [](auto& d) { d.SpawnSlipper(2); }, "Slipper", high, 0},
      {"ball 4", [](auto& d) { d.SpawnDodgeBall(4); }, "Dodgeball", top, 0},
      {"ball 5", [](auto& d) { d.SpawnDodgeBall(5); }, nullptr, {}, 0},
      {"ball 3 speed", [](auto& d) { d.SpawnDodgeBall(3, 9.5f); }, "Dodgeball", mid, 9.5f},
      {"special", [](auto& d) { d.SpawnSpecialDodge(9.5f); }, "Dodgeball2", mid, 9.5f},
      {"low", [](auto& d) { d.SpawnLowDodge(); }, "DodgeballLow", ground, 0},
      {"low speed", [](auto& d) { d.SpawnLowDodge(9.6f); }, "DodgeballLow", ground, 9.6f},
      {"parachute", [](auto& d) { d.SpawnUPUP(); }, "ParachuteEdamame", top, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Load();
    c.spawn(*director);
    std::vector<engine::Object*> lane;
    // Collects by component and not by name, so a copy of the wrong template, or a second copy,
    // shows up as well.
    for (const auto& o : scene->objects()) {
      if (o->GetComponent<Barrel>() != nullptr) lane.push_back(o.get());
    }
    if (c.templateName == nullptr) {
      EXPECT_TRUE(lane.empty());
      continue;
    }
    // Fatal on purpose: the lines below index the first element, which must exist.
    ASSERT_EQ(lane.size(), 1u);
    EXPECT_EQ(lane[0]->name, std::string(c.templateName) + "(Clone)");
    EXPECT_EQ(lane[0]->transform().position(), c.at);
    EXPECT_FLOAT_EQ(lane[0]->GetComponent<Barrel>()->speed, c.speed);
  }
}

TEST_F(DirectorTest, FallingObjectsComeInThreeColumnsByTheirDraw) {
  struct Case {
    std::function<void(RocketPhaseManager&)> spawn;
    int draw;  // -1: the routine draws nothing
    const char* templateName;
    float x;
  };
  // Columns 0, 1 and 2 stand at x -2.5, 1.5 and 4.5. With one argument the column is drawn; a
  // second argument names it and no draw is made. An object code of 3 or a column of -1 spawns
  // nothing.
  const Case cases[] = {
      {[](auto& d) { d.SpawnDroppingObj(0); }, 0, "IceDrop", -2.5f},
      {[](auto& d) { d.SpawnDroppingObj(1); }, 1, "VaseDrop", 1.5f},
      {[](auto& d) { d.SpawnDroppingObj(0, 2); }, -1, "IceDrop", 4.5f},
      {[](auto& d) { d.SpawnDroppingObj(1, 0); }, -1, "VaseDrop", -2.5f},
      {[](auto& d) { d.SpawnDroppingObj(3); }, -1, nullptr, 0},
      {[](auto& d) { d.SpawnDroppingObj(0, -1); }, -1, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.templateName ? c.templateName : "none");
    Load();
    if (c.draw >= 0) world.random().ScriptInts({c.draw});
    c.spawn(*director);
    // Zero left shows that the scripted column was really drawn. In the rows without a draw
    // nothing was scripted, so the check holds by itself.
    EXPECT_EQ(world.random().scriptedIntsLeft(), 0u);
    if (c.templateName == nullptr) {
      EXPECT_TRUE(Copies("IceDrop").empty() && Copies("VaseDrop").empty());
      continue;
    }
    ASSERT_EQ(Copies(c.templateName).size(), 1u);
    EXPECT_EQ(Copies(c.templateName)[0]->transform().position(), (engine::Vec3{c.x, 12, 0}));
  }
}

TEST_F(DirectorTest, LanePickersWarnTheirLaneAndSpawnTheDrawnObject) {
  struct Case {
    const char* label;
    std::function<void(RocketPhaseManager&)> pick;
    int draw;  // -1: no draw
    std::string warning;
    const char* templateName;
  };
  // The warning's first number is the lane: 0 high, 1 mid, 2 low. The second number appears with
  // the dodgeball and the slipper and is absent for the other objects.
  const Case cases[] = {
      {"high 0", [](auto& d) { d.SpawnHigh(); }, 0, "RocketModeWarning(0)", "MasterChair"},
      {"high 1", [](auto& d) { d.SpawnHigh(); }, 1, "RocketModeWarning(0,0)", "Dodgeball"},
      {"high 2", [](auto& d) { d.SpawnHigh(); }, 2, "RocketModeWarning(0)", "IceBlock"},
      {"high 3", [](auto& d) { d.SpawnHigh(); }, 3, "RocketModeWarning(0)", "FightStick"},
      {"high 4", [](auto& d) { d.SpawnHigh(); }, 4, "RocketModeWarning(0,0)", "Slipper"},
      {"mid 0", [](auto& d) { d.SpawnMid(); }, 0, "RocketModeWarning(1)", "MasterChair"},
      {"mid 1", [](auto& d) { d.SpawnMid(); }, 1, "RocketModeWarning(1,0)", "Dodgeball"},
      {"mid 2", [](auto& d) { d.SpawnMid(); }, 2, "RocketModeWarning(1)", "IceBlock"},
      {"mid 3", [](auto& d) { d.SpawnMid(); }, 3, "RocketModeWarning(1)", "FightStick"},
      {"mid 4", [](auto& d) { d.SpawnMid(); }, 4, "RocketModeWarning(1,0)", "Slipper"},
      // The exam courses' own order swaps the slipper and the ice block.
      {"mid(0)", [](auto& d) { d.SpawnMid(0); }, -1, "RocketModeWarning(1)", "MasterChair"},
      {"mid(1)", [](auto& d) { d.SpawnMid(1); }, -1, "RocketModeWarning(1,0)", "Dodgeball"},
      {"mid(2)", [](auto& d) { d.SpawnMid(2); }, -1, "RocketModeWarning(1,0)", "Slipper"},
      {"mid(3)", [](auto& d) { d.SpawnMid(3); }, -1, "RocketModeWarning(1)", "FightStick"},
      {"mid(4)", [](auto& d) { d.SpawnMid(4); }, -1, "RocketModeWarning(1)", "IceBlock"},
      {"mid(5)", [](auto& d) { d.SpawnMid(5); }, -1, "", nullptr},
      {"low", [](auto& d) { d.SpawnLow(); }, -1, "RocketModeWarning(2)", "Barrel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Load();
    if (c.draw >= 0) world.random().ScriptInts({c.draw});
    c.pick(*director);
    std::vector<std::string> expected;
    // The warning has to be recorded before the spawn. A row with an empty warning expects no
    // entry whatsoever, which is how an unknown code such as mid(5) is checked.
    if (!c.warning.empty()) expected = {c.warning, std::string("Spawn(") + c.templateName + ")"};
    EXPECT_EQ(director->calls, expected);
    if (c.templateName != nullptr) {
      ASSERT_EQ(Copies(c.templateName).size(), 1u);
      // The lane is read from the label, so a new row must start with "high" or be exactly "low"
      // to be measured against those heights; any other label is taken as mid.
      const float laneY = std::string(c.label).starts_with("high") ? 1.58f : std::string(c.label) == "low" ? -3.62f : -0.62f;
      EXPECT_NEAR(Copies(c.templateName)[0]->transform().position().y, laneY, 1e-5);
      EXPECT_EQ(Copies(c.templateName)[0]->GetComponent<Barrel>()->speed, 0);  // its own draw follows
    }
    // Drops a draw that the picker did not take, so it cannot leak into the next row.
    world.random().ClearScript();
  }
}

TEST_F(DirectorTest, RepeatedPicksAreRedrawnAmongTheThreeLanes) {
  Load();
  struct Case {
    int last;
    std::vector<int> draws;
    int pick;
  };
  // Each row lists the remembered code, the scripted draws and the expected pick. With 4
  // remembered, a drawn 4 is a repeat and the next draw, 2, is the answer; with 1 remembered,
  // three draws of 1 are refused and 0 stands.
  const Case cases[] = {
      {9, {6}, 6},        // the first pick of a fight stands
      {4, {4, 2}, 2},     // a repeat from 3 up goes to 0..2 at once
      {1, {1, 1, 1, 0}, 0},  // a lane repeat is redrawn until it differs
      {2, {5}, 5},
  };
  for (const Case& c : cases) {
    director->lastRandomInt = c.last;
    world.random().ClearScript();
    for (int d : c.draws) world.random().ScriptInts({d});
    EXPECT_EQ(director->RandomNumberRet2(), c.pick) << "after " << c.last;
    // An empty script proves the number of draws: a picker that stopped early would leave some
    // behind.
    EXPECT_EQ(world.random().scriptedIntsLeft(), 0u);
  }
  // A seeded stream never repeats its previous code.
  world.random().ClearScript();
  director->lastRandomInt = 9;
  for (int i = 0; i < 2000; ++i) {
    const int before = director->lastRandomInt;
    // The picker compares its draw with lastRandomInt, so the result is stored back to make the
    // next turn of the loop compare with it.
    director->lastRandomInt = director->RandomNumberRet2();
    ASSERT_NE(director->lastRandomInt, before);
    ASSERT_TRUE(director->lastRandomInt >= 0 && director->lastRandomInt <= 6);
  }
}

TEST_F(DirectorTest, ExamPickerMapsSixteenDrawsOntoSevenCodes) {
  Load();
  // Indexed by the draw: 0 to 2 give code 0, 3 to 5 give 1, 6 to 8 give 2, 9 to 11 give 3, 12
  // gives 4, 13 and 14 give 5, and 15 gives 6. Codes 4 and 6 therefore have one draw out of
  // sixteen, against three for codes 0 to 3.
  const int buckets[16] = {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 5, 5, 6};
  for (int a = 0; a < 16; ++a) {
    // Reset before each draw, as a code equal to the remembered one would be redrawn and the
    // script holds a single number.
    director->lastRandomInt = 9;
    world.random().ScriptInts({a});
    EXPECT_EQ(director->RandomNumberRet3(), buckets[a]) << "a " << a;
  }
  director->lastRandomInt = 6;
  // 15 maps to code 6, which repeats the remembered 6. The second draw is then the code itself and
  // does not go through the buckets: there a 1 would have given 0.
  world.random().ScriptInts({15, 1});
  EXPECT_EQ(director->RandomNumberRet3(), 1);
}

// n objects one every 1.1 s after the 1 s lead-in, then the finisher and its hand-back.
TEST_F(DirectorTest, RunTimelineFromFirstObjectToHandBack) {
  struct Case {
    int n;
    int finisher;
    double handBack;  // s after SpawnXAmount
  };
  // The finisher starts 1 + 1.1 n seconds after the request: 2.1 s for one object, 16.4 s for 14
  // and 20.8 s for 18. Finishers 0, 1, 2 and 3 then take 4.4, 5.2, 5.0 and 3.4 s to hand back, so
  // 14 objects with finisher 3 end at 19.8 s.
  const Case cases[] = {{1, 0, 2.1 + 4.4}, {14, 3, 19.8}, {14, 0, 16.4 + 4.4}, {18, 1, 26.0}, {18, 2, 20.8 + 5.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "n " << c.n << " finisher " << c.finisher);
    Load();
    RestTheBag();
    // Codes 0 and 3 alternate: the ground barrel and the parachute, neither drawing again.
    for (int k = 0; k < c.n; ++k) world.random().ScriptInts({k % 2 == 0 ? 0 : 3});
    // Queued behind the object codes because the finisher is drawn after the last object.
    world.random().ScriptInts({c.finisher});
    director->SpawnXAmount(c.n);
    // Records two seconds past the expected end, so that a second hand-back would be caught too.
    const std::vector<Moment> moments = Record(static_cast<long>(std::lround((c.handBack + 2) * 60)));
    std::vector<long> objects;
    long handBack = -1;
    for (const Moment& m : moments) {
      if (m.what == "DoneSpawningBarrels") {
        EXPECT_EQ(handBack, -1) << "a second hand-back";
        handBack = m.frame;
      }
      if (m.what == "Spawn(Barrel)" || m.what == "Spawn(ParachuteEdamame)") objects.push_back(m.frame);
    }
    // At least n and not exactly n, since some finishers spawn barrels of their own. These come
    // later, so the first n entries are still the run's objects.
    ASSERT_GE(objects.size(), static_cast<std::size_t>(c.n));
    // 60 frames are the lead-in and 66 frames are 1.1 s, so object 13 is due on frame 60 + 858 =
    // 918.
    for (int k = 0; k < c.n; ++k) EXPECT_EQ(objects[static_cast<std::size_t>(k)], 60 + 66 * k) << "object " << k;
    EXPECT_EQ(handBack, std::lround(c.handBack * 60));
    EXPECT_EQ(world.random().scriptedIntsLeft(), 0u);
  }
}

TEST_F(DirectorTest, FinishingPatternsPlayTheirRows) {
  struct Case {
    int finisher;
    std::vector<Moment> rows;  // frames after the pattern starts
  };
  const std::vector<Case> cases = {
      {0, {{60, "RocketModeWarning(2)"}, {72, "RocketModeWarning(1)"}, {102, "Spawn(Barrel)"},
           {126, "Spawn(MasterChair)"}, {264, "DoneSpawningBarrels"}}},
      {1, {{60, "RocketModeWarning(2)"}, {66, "RocketModeWarning(2)"}, {114, "Spawn(Barrel)"},
           {132, "Spawn(Barrel)"}, {312, "DoneSpawningBarrels"}}},
      {2, {{60, "RocketModeWarning(1,0)"}, {66, "RocketModeWarning(1,0)"}, {102, "Spawn(Dodgeball)"},
           {120, "Spawn(Dodgeball2)"}, {300, "DoneSpawningBarrels"}}},
      {3, {{66, "Spawn(FallingTree)"}, {204, "DoneSpawningBarrels"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.finisher);
    Load();
    world.random().ScriptInts({3, c.finisher});  // one parachute, then the finisher
    director->SpawnXAmount(1);
    // 126 frames bring the run to the pattern's start, and 330 more cover the longest pattern,
    // which hands back at 312.
    std::vector<Moment> moments = Record(126 + 330);
    ASSERT_FALSE(moments.empty());
    EXPECT_EQ(moments.front(), (Moment{60, "Spawn(ParachuteEdamame)"}));
    // The lone parachute belongs to the run and not to the pattern, so it goes before the
    // comparison with the rows.
    moments.erase(moments.begin());
    for (Moment& m : moments) m.frame -= 126;  // the pattern starts at 2.1 s
    EXPECT_EQ(moments, c.rows);
  }
  // The overloads' speeds reach the copies.
  Load();
  world.random().ScriptInts({3, 1});
  director->SpawnXAmount(1);
  // Stops one frame after the second barrel, which is due 132 frames into the pattern, while both
  // copies are still in the scene.
  Record(126 + 133);
  ASSERT_EQ(Copies("Barrel").size(), 2u);
  EXPECT_NEAR(Copies("Barrel")[0]->GetComponent<Barrel>()->speed, 8, 1e-5);
}

TEST_F(DirectorTest, ShortPatternsOfTheExamCourses) {
  struct Case {
    std::function<engine::Routine(RocketPhaseManager&)> pattern;
    std::vector<Moment> rows;
    float laneSpeed;
  };
  const std::vector<Case> cases = {
      {[](auto& d) { return d.SpawnPattern5(); },
       {{0, "RocketModeWarning(1)"}, {6, "Spawn(VaseDrop)"}, {6, "Spawn(MasterChair)"}}, 9.2f},
      {[](auto& d) { return d.SpawnPattern6(); },
       {{0, "RocketModeWarning(1)"}, {6, "Spawn(IceDrop)"}, {6, "Spawn(IceBlock)"}}, 9.2f},
      {[](auto& d) { return d.SpawnFallingTreeExam(); }, {{66, "Spawn(FallingTree)"}}, 0},
  };
  for (const Case& c : cases) {
    Load();
    // Starting the routine directly skips the run around it: no lead-in, no object draws and no
    // finisher.
    director->StartRoutine(c.pattern(*director));
    std::vector<Moment> moments;
    // The part of a routine before its first wait runs inside StartRoutine, so its entries exist
    // before Record sets its cursors. They are added by hand as frame 0.
    for (const std::string& call : director->calls) moments.push_back({0, call});
    for (const Moment& m : Record(200)) moments.push_back(m);
    EXPECT_EQ(moments, c.rows);
    EXPECT_EQ(HandBacks(*enemy), 0);
  }
  // The scene of the last row is still loaded, so this looks at the tree of SpawnFallingTreeExam.
  EXPECT_TRUE(Copies("FallingTree").size() == 1u);
  EXPECT_EQ(Copies("FallingTree")[0]->transform().position(), (engine::Vec3{2.3f, 0, 0}));
}

TEST_F(DirectorTest, CountsOfZeroOrLessSpawnNothingAndNeverHandBack) {
  for (int n : {0, -1}) {
    Load();
    director->SpawnXAmount(n);
    // Thirty seconds is longer than the longest run timed above, 26 s, so a late spawn or
    // hand-back would still be seen.
    EXPECT_TRUE(Record(60 * 30).empty()) << "n " << n;
  }
}

TEST_F(DirectorTest, PausesAndHitStopsStretchTheRun) {
  Load();
  world.random().ScriptInts({0, 3, 3});
  director->SpawnXAmount(2);  // objects at 1.0 and 2.1 s, the tree finisher from 3.2 s
  run.StepSeconds(0.5);
  world.time().SetTimeScale(0);
  // At time scale 0 the frames go on but game time stands still, so these five seconds must not
  // bring the first object any nearer.
  run.StepSeconds(5);
  world.time().SetTimeScale(1);
  const std::vector<Moment> moments = Record(60 * 8);
  ASSERT_FALSE(moments.empty());
  // Half of the 60 frame lead-in passed before the pause, which leaves 30.
  EXPECT_EQ(moments.front(), (Moment{30, "RocketModeWarning(2)"}));
  // After the remaining 30 frames come two gaps of 66 and the tree finisher's 204, so the
  // hand-back is due on frame 366.
  EXPECT_EQ(moments.back(), (Moment{30 + 66 + 66 + 204, "DoneSpawningBarrels"}));
}

TEST_F(DirectorTest, OverlappingRunsEachHandBack) {
  Load();
  // The draws are left to chance here. Even with the slowest finisher, 5.2 s, the second run ends
  // 26 s after its start, within the 30 s stepped below.
  director->SpawnXAmount(14);
  run.StepSeconds(0.5);
  director->SpawnXAmount(18);
  run.StepSeconds(30);
  EXPECT_EQ(HandBacks(*enemy), 2);
}

TEST_F(DirectorTest, ExamCourseNumbersItselfAfterTheLeadIn) {
  struct Case {
    int course;
    int examNumber;
  };
  // Courses 0, 1 and 2 set the numbers 1, 2 and 3. An unknown course, 3 or -1, leaves the number
  // that was there.
  const Case cases[] = {{0, 1}, {1, 2}, {2, 3}, {3, 7}, {-1, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.course);
    Load();
    // A value that no course sets, so the test can tell an untouched number from one that was
    // written.
    director->examNumber = 7;
    director->SpawnExam(c.course);
    // Together with the 0.2 s step below this brackets the 1 s lead-in: nothing at 0.9 s, set by
    // 1.1 s.
    run.StepSeconds(0.9);
    EXPECT_EQ(director->examNumber, 7);
    run.StepSeconds(0.2);
    EXPECT_EQ(director->examNumber, c.examNumber);
    run.StepSeconds(3);
    EXPECT_EQ(HandBacks(*enemy), 0);
  }
}

TEST_F(DirectorTest, CrateComesASecondLaterAtItsTemplatePose) {
  Load();
  director->StartRoutine(director->SpawnCrate());
  // One second is 60 frames; looking at 59 and at 61 leaves a frame of slack on both sides.
  run.StepFrames(59);
  EXPECT_TRUE(Copies("Crate").empty());
  run.StepFrames(2);
  ASSERT_EQ(Copies("Crate").size(), 1u);
  EXPECT_EQ(Copies("Crate")[0]->transform().position(), (engine::Vec3{-0.4f, -4.42f, 0}));
  EXPECT_EQ(Copies("Crate")[0]->transform().eulerAngles(), (engine::Vec3{}));
}

// A director missing its partners, markers or templates logs each once and keeps going.
TEST_F(DirectorTest, MissingPiecesAreLoggedOnceAndSkipped) {
  Load({.bag = false, .hub = false});
  EXPECT_TRUE(engine::Log::Contains("RocketPhaseManager: the StatePatternEnemy tagged 'Bag' is missing"));
  EXPECT_TRUE(engine::Log::Contains("RocketPhaseManager: the UIManager of 'UIManager_' is missing"));
  director->barrelObj = {};
  // Without a start marker SpawnLow stops before it looks for a template, so the missing barrel
  // template is not logged yet.
  director->startMarker = nullptr;
  director->highStartMarker = nullptr;
  director->SpawnLow();
  director->SpawnLow();
  director->SpawnDroppingObj(0, 1);
  director->SpawnTree();
  // With a marker back in place the two barrel calls get as far as the template check, which is
  // the next thing to be logged once.
  director->startMarker = &scene->CreateObject("marker");
  director->SpawnBarrel(1);
  director->SpawnBarrel(1);
  // Code 0 for the one object and 0 for the finisher. Both need the missing barrel template, and
  // the run must still reach its end, where there is no opponent.
  world.random().ScriptInts({0, 0});
  director->SpawnXAmount(1);
  run.StepSeconds(10);
  EXPECT_TRUE(Copies("Barrel").empty());
  EXPECT_EQ(engine::Log::Count("RocketPhaseManager: no start marker; lane objects are not spawned"), 1);
  EXPECT_EQ(engine::Log::Count("RocketPhaseManager: no template for the barrel; nothing spawned"), 1);
  EXPECT_EQ(engine::Log::Count("RocketPhaseManager: no high start marker; falling objects are not spawned"), 1);
  EXPECT_TRUE(engine::Log::Contains("RocketPhaseManager: no opponent to hand the fight back to"));
}
