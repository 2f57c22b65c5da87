/*
 * Drives an Animator inside a headless world, frame by frame, and checks what comes out: the
 * current state, events heard, sprites shown, switched objects and log lines. Most tests call
 * Build or BuildFixture to make a fighter, write parameters, step the runner and then read the
 * recorders. Expected counts rest on steps of 1/60 s, and the frame that enters a state already
 * plays one step of its clip. Controllers come from a fixture file or from inline JSON, and the
 * last tests feed the loader damaged or absurd input.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/backend/headless/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/sprite_frame_sink.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/time/time.h"

using namespace engine;

namespace {

using Seq = std::vector<std::string>;

// An absolute path, so loading does not depend on the folder the tests are started from.
const std::string kFixture = std::string(DOJO_SOURCE_DIR) + "/tests/engine/fixtures/fighter_controller.json";

// Records the animation events it was told to listen for, as "Name" or "Name:<int>".
struct Listener : Component {
  Seq names;
  Seq* heard = nullptr;
  std::function<void(const AnimationEvent&)> react;
  explicit Listener(Seq n, Seq* out) : names(std::move(n)), heard(out) {}
  void Awake() override {
    for (const std::string& n : names) {
      // The handler keeps this component's address and writes through heard, so the list must
      // outlive the world that runs it.
      OnAnimationEvent(n, [this](const AnimationEvent& e) {
        heard->push_back(e.arg == AnimationEvent::Arg::Int ? e.function + ":" + std::to_string(e.intParameter)
                                                           : e.function);
        // Runs after the event is recorded, so an event whose reaction disables the animator still
        // appears in the list.
        if (react) react(e);
      });
    }
  }
};

// Keeps the sprite names in the order they were written, repeats included, so a needless second
// write would show up in a comparison.
struct FrameSink : Component, SpriteFrameSink {
  Seq shown;
  void ShowFrame(const std::string& sprite) override { shown.push_back(sprite); }
};

// Runs a callback in Update or LateUpdate of one chosen frame.
struct Driver : Component {
  std::function<void()> onUpdate, onLateUpdate;
  void Update() override {
    // The slot is emptied before the call, so a callback runs once, and it may set a new one for a
    // later frame.
    if (auto f = std::exchange(onUpdate, nullptr)) f();
  }
  void LateUpdate() override {
    if (auto f = std::exchange(onLateUpdate, nullptr)) f();
  }
};

std::shared_ptr<const AnimatorController> Inline(const std::string& json) {
  // A failed parse is reported here with its JSON, but the null pointer is still returned and the
  // test goes on.
  auto c = AnimatorController::FromJson(json, "test");
  EXPECT_NE(c, nullptr) << json;
  return c;
}

// A fighter: the animator on the root, a fist with a hit box (off in the scene) and a trail
// child (inactive in the scene).
struct AnimTest : ::testing::Test {
  World world;
  // Members are built in declaration order, and this one is built from world, so it must stay
  // below it.
  HeadlessRunner run{world};
  Seq heard;
  Object* fighter = nullptr;
  Animator* animator = nullptr;
  BoxCollider2D* fist = nullptr;
  Object* trail = nullptr;
  FrameSink* sink = nullptr;
  Driver* driver = nullptr;

  // Failed loads are remembered for the process; each case starts from none.
  void SetUp() override {
    AnimatorController::ClearCache();
    Log::Clear();
  }

  // Loads a new scene and points the fixture's fields at its objects. A test may call it again;
  // the fields then refer to the newer fighter, while heard keeps its old entries until the test
  // clears it.
  void Build(std::shared_ptr<const AnimatorController> controller, Seq events = {"Strike"}) {
    world.LoadSceneNow(0, "s", [&](Scene& s) {
      fighter = &s.CreateObject("fighter");
      animator = &fighter->AddComponent<Animator>();
      animator->SetController(controller);
      fighter->AddComponent<Listener>(events, &heard);
      sink = &fighter->AddComponent<FrameSink>();
      driver = &fighter->AddComponent<Driver>();
      fist = &s.CreateObject("Fist", &fighter->transform()).AddComponent<BoxCollider2D>();
      // Off here and inactive below are the scene values that the animator must give back when a
      // state that keyed them is left.
      fist->SetEnabled(false);
      trail = &s.CreateObject("Trail", &fighter->transform());
      trail->SetActive(false);
    });
  }
  void BuildFixture() { Build(AnimatorController::Load(kFixture)); }
  // Steps until the animator is in `state`; gives the number of frames it took.
  int StepUntil(const std::string& state, int limit = 600) {
    // Steps before it looks, so the state held at the call does not count by itself and the
    // smallest answer is 1. Running out of frames gives -1, which some tests use on purpose just
    // to let time pass.
    for (int i = 1; i <= limit; ++i) {
      run.StepFrame();
      if (animator->IsInState(state)) return i;
    }
    return -1;
  }
};

TEST_F(AnimTest, FixtureLoadsOnceAndPathsResolveUnderAssets) {
  auto a = AnimatorController::Load(kFixture);
  ASSERT_NE(a, nullptr);
  // The same pointer comes back, so the second call was answered from the cache and the file was
  // not built again.
  EXPECT_EQ(a, AnimatorController::Load(kFixture));
  EXPECT_EQ(a->states().size(), 2u);
  EXPECT_EQ(a->states()[*a->defaultState()].name, "Idle");
  EXPECT_EQ(AnimatorController::ResolvePath("anim/player.json"), std::string(DOJO_SOURCE_DIR) + "/assets/anim/player.json");
  EXPECT_EQ(AnimatorController::ResolvePath(kFixture), kFixture);
  EXPECT_FALSE(Log::Contains("skipped"));
}

TEST_F(AnimTest, AParameterWriteTakesEffectAtTheNextAnimationPhase) {
  BuildFixture();
  run.StepFrame();
  EXPECT_TRUE(animator->IsInState("Idle"));
  // Written in Update: this frame's animation phase sees it.
  driver->onUpdate = [&] { animator->SetTrigger("Punch"); };
  run.StepFrame();
  EXPECT_TRUE(animator->IsInState("Jab"));

  // The jab lasts 0.2 s, or 12 steps. The entry frame played the first, 11 more fill the clip, and
  // the 12th finds it finished and leaves.
  EXPECT_EQ(StepUntil("Idle"), 12);
  // Written after the phase (LateUpdate): it waits for the next frame.
  driver->onLateUpdate = [&] {
    animator->SetTrigger("Punch");
    EXPECT_TRUE(animator->GetBool("Punch"));
    EXPECT_TRUE(animator->IsInState("Idle"));
  };
  // The callback runs after this frame's animation phase, so the trigger is set but the state
  // cannot change before the next step.
  run.StepFrame();
  EXPECT_TRUE(animator->IsInState("Idle"));
  run.StepFrame();
  EXPECT_TRUE(animator->IsInState("Jab"));
}

TEST_F(AnimTest, ATriggerStaysSetUntilATransitionConsumesIt) {
  BuildFixture();
  animator->SetTrigger("Punch");
  // One step is enough from a cold start: it begins the default state and also takes the
  // transition out of it.
  run.StepFrame();
  ASSERT_TRUE(animator->IsInState("Jab"));
  EXPECT_FALSE(animator->GetBool("Punch"));
  animator->SetTrigger("Punch");  // nothing from Jab tests it: it waits
  EXPECT_EQ(StepUntil("Idle"), 12);
  EXPECT_TRUE(animator->GetBool("Punch"));
  // The waiting trigger was not used in the frame that returned to Idle. That frame took one
  // transition, and the next takes the other.
  run.StepFrame();
  EXPECT_TRUE(animator->IsInState("Jab"));
  EXPECT_FALSE(animator->GetBool("Punch"));
  // Reset before the phase: no punch.
  StepUntil("Idle");
  animator->SetTrigger("Punch");
  animator->ResetTrigger("Punch");
  run.StepFrames(3);
  EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(AnimTest, TheEventAtFiftyMillisecondsFiresOnTheThirdUpdateWithItsArgument) {
  BuildFixture();
  animator->SetTrigger("Punch");
  // Two updates reach 0.033 s and the third reaches 3/60 = 0.05 s, where the event lies.
  run.StepFrames(2);
  EXPECT_TRUE(heard.empty());
  run.StepFrame();
  EXPECT_EQ(heard, Seq{"Strike:2"});
  // These frames run past the end of the jab and back into Idle, which shows that the event does
  // not repeat.
  run.StepFrames(30);
  EXPECT_EQ(heard, Seq{"Strike:2"});
}

TEST_F(AnimTest, TheSpeedParameterAndAnimatorSpeedScaleTheClip) {
  struct Case {
    float tempo, speed;
    int updatesToStrike;
  };
  // The event lies 3 steps into the clip at normal rate. Both factors multiply: 2 x 1 needs 1.5
  // steps, so it fires on the 2nd; 2 x 0.5 is normal rate again and needs 3; 0.5 x 1 needs 6.
  for (const Case& c : {Case{1, 1, 3}, Case{2, 1, 2}, Case{2, 0.5f, 3}, Case{0.5f, 1, 6}}) {
    SCOPED_TRACE(std::to_string(c.tempo) + " x " + std::to_string(c.speed));
    // A world of its own per case starts the clip and the trigger afresh, so the update counts do
    // not depend on the case before.
    World w;
    HeadlessRunner r(w);
    Seq got;
    Animator* a = nullptr;
    w.LoadSceneNow(0, "s", [&](Scene& s) {
      Object& o = s.CreateObject("f");
      a = &o.AddComponent<Animator>();
      a->SetController(AnimatorController::Load(kFixture));
      o.AddComponent<Listener>(Seq{"Strike"}, &got);
    });
    a->SetFloat("Tempo", c.tempo);
    a->speed = c.speed;
    a->SetTrigger("Punch");
    int updates = 0;
    // The limit turns an event that does not come into a failed count rather than an endless loop.
    while (got.empty() && updates < 20) {
      r.StepFrame();
      ++updates;
    }
    EXPECT_EQ(updates, c.updatesToStrike);
  }
}

TEST_F(AnimTest, EventsFireInTimeOrderAlsoAcrossLoopWraps) {
  Build(Inline(R"({
    "layers": [{"states": [{"name": "Spin", "clip": "spin", "loop": true}]}],
    "clips": {"spin": {"length": 0.1, "events": [
      {"time": 0.09, "function": "C"}, {"time": 0, "function": "A"}, {"time": 0.05, "function": "B"}]}}
  })"),
        {"A", "B", "C"});
  // One frame covers 2.2 loops of the 0.1 s clip. The first passes 0 to 0.22 s: two full rounds
  // and the A at 0.2. The second goes on to 0.44 s, from the B at 0.25 to the A at 0.4. The JSON
  // lists C first, so the order heard must come from the times.
  run.SetFrameSeconds(0.22);
  run.StepFrame();
  EXPECT_EQ(heard, (Seq{"A", "B", "C", "A", "B", "C", "A"}));
  heard.clear();
  run.StepFrame();
  EXPECT_EQ(heard, (Seq{"B", "C", "A", "B", "C", "A"}));
  EXPECT_NEAR(animator->GetNormalisedTime(), 4.4f, 1e-4f);
}

TEST_F(AnimTest, AClipThatDoesNotLoopHoldsItsLastFrameAndFiresNothingMore) {
  Build(Inline(R"({
    "layers": [{"states": [{"name": "Fall", "clip": "fall"}]}],
    "clips": {"fall": {"length": 0.1,
      "frames": [{"time": 0, "sprite": "fall_0"}, {"time": 0.05, "sprite": "fall_1"}],
      "events": [{"time": 0, "function": "A"}, {"time": 0.1, "function": "B"}]}}
  })"),
        {"A", "B"});
  // A full second is ten clip lengths. The normalised time counts on to 10 although the picture
  // rests on its last frame, and the event placed exactly at the clip's end still fires once.
  run.StepFrames(60);
  EXPECT_EQ(heard, (Seq{"A", "B"}));
  EXPECT_EQ(sink->shown, (Seq{"fall_0", "fall_1"}));
  EXPECT_NEAR(animator->GetNormalisedTime(), 10.0f, 1e-3f);
}

TEST_F(AnimTest, KeyedTogglesSwitchTheColliderAndChildAndComeBackOnLeaving) {
  BuildFixture();
  run.StepFrame();
  animator->SetTrigger("Punch");
  run.StepFrame();  // enters Jab: the trail is keyed on at 0
  EXPECT_TRUE(trail->activeSelf());
  EXPECT_FALSE(fist->enabled());
  run.StepFrames(2);  // third update in Jab reaches 0.05
  EXPECT_TRUE(fist->enabled());
  // Two of the 12 steps after entry are already spent, which leaves 10. Leaving restores the
  // scene's values, off for both targets, without a key that says so.
  EXPECT_EQ(StepUntil("Idle"), 10);
  EXPECT_FALSE(fist->enabled());
  EXPECT_FALSE(trail->activeSelf());
}

TEST_F(AnimTest, ATargetKeyedByBothStatesIsNotSwitchedOffInBetween) {
  // The hit box stays on from Jab into Cross, so the opponent is not entered twice.
  Build(Inline(R"({
    "parameters": [{"name": "Next", "type": "trigger"}],
    "layers": [{"states": [{"name": "Jab", "clip": "jab"}, {"name": "Cross", "clip": "cross"}],
      "transitions": [{"from": "Jab", "to": "Cross", "conditions": [{"parameter": "Next"}]}]}],
    "clips": {
      "jab": {"length": 1, "toggles": [{"time": 0, "path": "Fist", "target": "collider", "value": true}]},
      "cross": {"length": 1, "toggles": [{"time": 0, "path": "Fist", "target": "collider", "value": true},
                                       {"time": 0.5, "path": "Fist", "target": "collider", "value": false}]}}
  })"));
  int enters = 0;
  struct Counter : Component {
    int* n = nullptr;
    void OnTriggerEnter2D(BoxCollider2D&) override { ++*n; }
  };
  // Neither box is given a position, and the test depends on the two overlapping from the start.
  Object& opponent = world.activeScene()->CreateObject("opponent");
  opponent.AddComponent<BoxCollider2D>();
  opponent.AddComponent<Counter>().n = &enters;
  run.StepFrames(3);
  // Sets the baseline: the jab's key at time 0 has switched the box on and caused one entry.
  EXPECT_EQ(enters, 1);
  animator->SetTrigger("Next");
  run.StepFrames(3);
  EXPECT_TRUE(animator->IsInState("Cross"));
  // A second entry here would mean that the box went off between the two states.
  EXPECT_EQ(enters, 1);
  // No state has this name, so the call just runs 40 frames. That takes Cross from about 0.05 s to
  // 0.72 s, past the key at 0.5 s that switches the box off.
  EXPECT_EQ(StepUntil("never", 40), -1);
  EXPECT_FALSE(fist->enabled());
}

TEST_F(AnimTest, AKeyWhoseTargetIsMissingIsReportedOnceAndTheOthersStillApply) {
  Build(Inline(R"({"layers": [{"states": [{"name": "Loop", "clip": "c", "loop": true}]}],
    "clips": {"c": {"length": 0.1, "toggles": [
      {"time": 0, "path": "Nope/Deeper", "target": "active", "value": true},
      {"time": 0, "path": "Trail", "target": "collider", "value": true},
      {"time": 0, "path": "Fist", "target": "collider", "value": true}]}}})"));
  // Twenty frames pass the start of the loop several times, so the missing targets are met again
  // and again while the log must hold one line for each. The first path has no object; the second
  // has an object without a collider.
  run.StepFrames(20);
  EXPECT_TRUE(fist->enabled());
  EXPECT_EQ(Log::Count("'Nope/Deeper', which does not exist"), 1u);
  EXPECT_EQ(Log::Count("collider of 'Trail', which does not exist"), 1u);
}

TEST_F(AnimTest, PlayEntersAtANormalisedTimeAndRestartsTheSameState) {
  BuildFixture();
  run.StepFrame();
  animator->Play("Jab", -1, 0.5f);
  EXPECT_TRUE(animator->IsInState("Idle"));  // until the next update
  run.StepFrame();
  EXPECT_TRUE(animator->IsInState("Jab"));
  // Entry at half of the 0.2 s clip, plus the step that the entry frame itself plays: 0.5 + 0.083
  // = 0.583.
  EXPECT_NEAR(animator->GetNormalisedTime(), 0.5f + (1 / 60.0f) / 0.2f, 1e-4f);
  EXPECT_TRUE(fist->enabled());  // keyed at 0.05, before the entry point
  EXPECT_TRUE(heard.empty());    // the event before the entry point does not fire
  EXPECT_EQ(sink->shown.back(), "jab_1");

  // Playing the current state starts it over. Without a time given it begins at 0, so the event at
  // 0.05 s is reached again on the third frame.
  animator->Play("Jab");
  run.StepFrames(3);
  EXPECT_EQ(heard, Seq{"Strike:2"});

  // Both requests are refused, one for its state and one for its layer, and the jab plays on: it
  // is 4 of its 12 steps in when checked.
  animator->Play("Nope");
  animator->Play("Idle", 2);
  run.StepFrame();
  EXPECT_TRUE(animator->IsInState("Jab"));
  EXPECT_TRUE(Log::Contains("no state 'Nope'"));
  EXPECT_TRUE(Log::Contains("only layer 0"));
}

TEST_F(AnimTest, TransitionsHappenAtTimeScaleZeroWhileTheClipStandsStill) {
  BuildFixture();
  run.StepFrame();
  // With the scale at 0 a step has no length, yet conditions are still tested, so a trigger can
  // change the state.
  world.time().SetTimeScale(0);
  animator->SetTrigger("Punch");
  run.StepFrame();
  EXPECT_TRUE(animator->IsInState("Jab"));
  EXPECT_EQ(sink->shown.back(), "jab_0");  // the hurt pose shows during the hit-stop
  run.StepFrames(30);
  // An exact comparison is right here, since 30 steps of zero length must leave the time
  // untouched.
  EXPECT_EQ(animator->GetNormalisedTime(), 0.0f);
  EXPECT_TRUE(heard.empty());
  world.time().SetTimeScale(1);
  // The entry frame played nothing at scale 0, so the full three steps to 0.05 s are still ahead.
  run.StepFrames(2);
  EXPECT_TRUE(heard.empty());
  run.StepFrame();
  EXPECT_EQ(heard, Seq{"Strike:2"});
}

TEST_F(AnimTest, DisablingFreezesAndReEnablingRestartsWithDefaults) {
  BuildFixture();
  animator->SetFloat("Tempo", 0.5f);
  animator->SetTrigger("Punch");
  // The trigger and the tempo are set before the first step, so all 7 updates belong to the jab:
  // 7/60 * 0.5 = 0.058 s.
  run.StepFrames(7);  // 7 updates at half tempo: past 0.05 s of the jab
  ASSERT_TRUE(fist->enabled());
  const float frozenAt = animator->GetNormalisedTime();
  animator->SetEnabled(false);
  run.StepFrames(60);
  EXPECT_TRUE(animator->IsInState("Jab"));
  EXPECT_EQ(animator->GetNormalisedTime(), frozenAt);
  EXPECT_TRUE(fist->enabled());  // frozen as it was

  animator->SetEnabled(true);
  // Read before another frame runs: enabling restores the default parameters at once. A parameter
  // meant for the new run must therefore be written after SetEnabled(true).
  EXPECT_FLOAT_EQ(animator->GetFloat("Tempo"), 1.0f);
  animator->SetTrigger("Punch");  // written after the restart: kept
  run.StepFrame();
  EXPECT_TRUE(animator->IsInState("Jab"));
  // One step at normal tempo from the clip's start, so neither the frozen time nor the halved
  // tempo was carried over.
  EXPECT_NEAR(animator->GetNormalisedTime(), (1 / 60.0f) / 0.2f, 1e-4f);
  EXPECT_FALSE(fist->enabled());  // handed back when the old Jab was left
}

TEST_F(AnimTest, RebindAndANewControllerRestartInTheDefaultState) {
  BuildFixture();
  animator->SetTrigger("Punch");
  run.StepFrame();
  animator->SetFloat("Tempo", 3);
  animator->Rebind();
  // Even at tempo 3 the jab would be about 0.07 s into its 0.2 s by now, so Idle can only come
  // from the rebind.
  run.StepFrame();
  EXPECT_TRUE(animator->IsInState("Idle"));
  EXPECT_FLOAT_EQ(animator->GetFloat("Tempo"), 1.0f);
  animator->SetController(Inline(R"({"layers": [{"states": [{"name": "Other"}]}]})"));
  // The old parameters are gone as soon as the controller is set, before a frame has run.
  EXPECT_FALSE(animator->HasParameter("Tempo"));
  run.StepFrame();
  EXPECT_TRUE(animator->IsInState("Other"));
  EXPECT_EQ(animator->currentStateName(), "Other");
}

TEST_F(AnimTest, ParameterKindsMixAsTheGameExpectsAndUnknownNamesAreLoggedOnce) {
  Build(Inline(R"({"parameters": [{"name": "Trig", "type": "trigger"}, {"name": "Flag", "type": "bool"},
                                  {"name": "Count", "type": "int", "default": 4}],
                   "layers": [{"states": [{"name": "Idle"}]}]})"));
  // A trigger can be set and cleared as a bool, and below a bool can be set as a trigger.
  animator->SetBool("Trig", true);
  EXPECT_TRUE(animator->GetBool("Trig"));
  animator->SetBool("Trig", false);
  EXPECT_FALSE(animator->GetBool("Trig"));
  animator->SetTrigger("Flag");
  EXPECT_TRUE(animator->GetBool("Flag"));
  EXPECT_EQ(animator->GetInteger("Count"), 4);
  animator->SetFloat("Count", 2.5f);  // a float write to an int is refused
  EXPECT_EQ(animator->GetInteger("Count"), 4);
  for (int i = 0; i < 3; ++i) animator->SetBool("Missing", true);
  EXPECT_FALSE(animator->GetBool("Missing"));
  // Three writes and one read used the unknown name, and they share a single log line.
  EXPECT_EQ(Log::Count("no parameter 'Missing'"), 1u);
  EXPECT_TRUE(Log::Contains("'Count' is a int"));
}

TEST_F(AnimTest, ConditionsOnIntsAndFloatsPickTheFirstTransitionThatHolds) {
  const std::string json = R"({
    "parameters": [{"name": "Combo", "type": "int"}, {"name": "Speed", "type": "float"}],
    "layers": [{"states": [{"name": "Idle"}, {"name": "Two"}, {"name": "Many"}, {"name": "Fast"}, {"name": "Slow"}],
      "transitions": [
        {"from": "Idle", "to": "Two", "conditions": [{"parameter": "Combo", "equals": 2}]},
        {"from": "Idle", "to": "Many", "conditions": [{"parameter": "Combo", "greater": 2}]},
        {"from": "Idle", "to": "Fast", "conditions": [{"parameter": "Speed", "greater": 1.5}]},
        {"from": "Idle", "to": "Slow", "conditions": [{"parameter": "Speed", "less": -1}, {"parameter": "Combo", "less": 0}]}
      ]}]})";
  struct Case {
    int combo;
    float speed;
    const char* state;
  };
  // With 2 and 2 both the "Two" and "Fast" transitions hold, and the earlier in the list wins. The
  // last transition needs both of its conditions: -1 with -2 passes, while 0 with -2 fails on the
  // combo and stays in Idle.
  for (const Case& c : {Case{0, 0, "Idle"}, Case{2, 2, "Two"}, Case{5, 0, "Many"}, Case{1, 2, "Fast"},
                        Case{-1, -2, "Slow"}, Case{0, -2, "Idle"}}) {
    SCOPED_TRACE(c.state);
    World w;
    HeadlessRunner r(w);
    Animator* a = nullptr;
    w.LoadSceneNow(0, "s", [&](Scene& s) { a = &s.CreateObject("f").AddComponent<Animator>(); });
    // The controller goes in before the values, because it is what defines the parameters they are
    // written to.
    a->SetController(Inline(json));
    a->SetInteger("Combo", c.combo);
    a->SetFloat("Speed", c.speed);
    r.StepFrame();
    EXPECT_EQ(a->currentStateName(), c.state);
  }
}

TEST_F(AnimTest, AnAnyStateTransitionRestartsItsTargetOnlyWhenAllowed) {
  for (bool toSelf : {true, false}) {
    SCOPED_TRACE(toSelf);
    // The list belongs to the fixture and still holds the first round's events when the second
    // begins.
    heard.clear();
    Build(Inline(std::string(R"({"parameters": [{"name": "Hit", "type": "trigger"}],
      "layers": [{"states": [{"name": "Idle"}, {"name": "Hurt", "clip": "hurt"}],
        "transitions": [{"from": "Any", "to": "Hurt", "conditions": [{"parameter": "Hit"}],
                         "canTransitionToSelf": )") + (toSelf ? "true" : "false") + R"(}]}],
      "clips": {"hurt": {"length": 1, "events": [{"time": 0, "function": "Flinch"}]}}})"),
          {"Flinch"});
    animator->SetTrigger("Hit");
    run.StepFrame();
    animator->SetTrigger("Hit");
    run.StepFrame();
    // Allowed, the second hit restarts the clip, fires the event at time 0 again and uses up the
    // trigger. Not allowed, the event count stays at 1 and the trigger remains set.
    EXPECT_EQ(heard.size(), toSelf ? 2u : 1u);
    EXPECT_EQ(animator->GetBool("Hit"), !toSelf);
  }
}

TEST_F(AnimTest, EventsGoToEveryHandlerByExactNameAndUnhandledOnesAreLoggedOnce) {
  Build(Inline(R"({"layers": [{"states": [{"name": "Loop", "clip": "c", "loop": true}]}],
    "clips": {"c": {"length": 0.1, "events": [{"time": 0, "function": "Strike", "string": "x"},
                                            {"time": 0.05, "function": "Nobody"}]}}})"),
        {"Strike", "strike"});
  // A second listener on the same object, so one event must reach two handlers.
  fighter->AddComponent<Listener>(Seq{"Strike"}, &heard);
  run.StepFrames(20);
  EXPECT_EQ(heard.size(), 2u * 4u);  // loop starts on updates 1, 6, 12 and 18, two handlers each
  // The lower-case name was registered too, and not hearing it shows that names are matched by
  // case.
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "strike"), 0);
  EXPECT_EQ(Log::Count("no handler for animation event 'Nobody'"), 1u);
}

TEST_F(AnimTest, AHandlerThatDisablesTheAnimatorStopsTheRestOfTheFrame) {
  Build(Inline(R"({"layers": [{"states": [{"name": "S", "clip": "c"}]}],
    "clips": {"c": {"length": 1, "events": [{"time": 0, "function": "A"}, {"time": 0, "function": "B"}]}}})"),
        {"A", "B"});
  // Both events lie at time 0 and fall due in the same frame. Disabling inside the first must hold
  // back the second, and the further frames show that it was not merely delayed.
  fighter->GetComponent<Listener>()->react = [&](const AnimationEvent& e) {
    if (e.function == "A") animator->SetEnabled(false);
  };
  run.StepFrames(3);
  EXPECT_EQ(heard, Seq{"A"});
}

TEST_F(AnimTest, ARunawaySpeedIsBoundedAndANonFiniteOneHoldsTheClip) {
  Build(Inline(R"({"layers": [{"states": [{"name": "Buzz", "clip": "c", "loop": true}]}],
    "clips": {"c": {"length": 0.001, "events": [{"time": 0, "function": "Tick"}]}}})"),
        {"Tick"});
  // One frame would cover about 1.7e7 s of a 0.001 s clip, over ten billion wraps, so firing an
  // event for each would hang the frame.
  animator->speed = 1e9f;
  run.StepFrame();
  EXPECT_LE(heard.size(), 10u);  // the entry plus a bounded number of wraps, not millions
  // The time still moves far ahead; what is bounded is the number of events.
  EXPECT_GT(animator->GetNormalisedTime(), 1e5f);
  // Adding a NaN step would turn the clip's time into NaN for good, so the animator must hold the
  // time it has.
  animator->speed = std::numeric_limits<float>::quiet_NaN();
  const float held = animator->GetNormalisedTime();
  run.StepFrames(3);
  EXPECT_EQ(animator->GetNormalisedTime(), held);
  EXPECT_EQ(Log::Count("negative or non-finite speed"), 1u);
}

TEST_F(AnimTest, SpriteFramesAreWrittenOnlyWhenTheyChange) {
  BuildFixture();
  run.StepFrames(31);  // idle: frame 0, then frame 1 at 0.25 s, then wraps to frame 0 at 0.5 s
  EXPECT_EQ(sink->shown, (Seq{"idle_0", "idle_1", "idle_0"}));
}

TEST_F(AnimTest, ABrokenFileGivesNullAndSaysWhere) {
  const std::string path = ::testing::TempDir() + "broken_controller.json";
  // The doubled comma stands on the file's third line, the place the log has to name.
  std::ofstream(path) << "{\n  \"parameters\": [\n    {\"name\": \"A\",, }\n  ]\n}\n";
  EXPECT_EQ(AnimatorController::Load(path), nullptr);
  EXPECT_TRUE(Log::Contains(path));
  EXPECT_TRUE(Log::Contains("line 3"));
  EXPECT_EQ(AnimatorController::Load(std::string(DOJO_SOURCE_DIR) + "/no/such/file.json"), nullptr);
  EXPECT_TRUE(Log::Contains("cannot open"));
  // Valid JSON is not enough: a list at the top level is refused as well.
  EXPECT_EQ(AnimatorController::FromJson("[1, 2]", "list"), nullptr);
}

// A damaged file's bytes never reach the log raw: a position and a short escaped excerpt do.
TEST_F(AnimTest, AParseErrorShowsItsPlaceAndAnEscapedExcerptNotRawBytes) {
  const std::string path = ::testing::TempDir() + "binary_controller.json";
  // The 16 characters up to the bracket are valid JSON, so parsing fails at the escape byte in
  // column 17.
  std::string bytes = "{\"parameters\": [\x1b[2J\x01\xff\xfe";
  // Makes the file far longer than the 400 characters allowed for the log line.
  bytes += std::string(5000, 'Z');
  std::ofstream(path, std::ios::binary) << bytes;
  EXPECT_EQ(AnimatorController::Load(path), nullptr);
  // Stops the test here, because back() on an empty list is undefined.
  ASSERT_FALSE(Log::Lines().empty());
  const std::string line = Log::Lines().back().text;
  EXPECT_NE(line.find("line 1, column 17"), std::string::npos) << line;
  EXPECT_NE(line.find("\\x1b[2J\\x01\\xff\\xfe"), std::string::npos) << line;
  for (char c : line) EXPECT_TRUE(c >= 0x20 && c < 0x7f) << "raw byte " << static_cast<int>(c) << " in " << line;
  EXPECT_LT(line.size(), 400u) << "an excerpt, not the file";
}

// Absurd numbers would hold a fighter in one move for ever; each is refused with its place.
TEST_F(AnimTest, ClipLengthsAndStateSpeedsOutsideTheirBoundsAreRefusedWithTheirPlace) {
  auto c = AnimatorController::FromJson(R"({
    "layers": [{"states": [{"name": "Ok", "clip": "fine", "speed": 0}, {"name": "Crawl", "clip": "fine", "speed": 1e-300},
                           {"name": "Rush", "clip": "fine", "speed": 1e300}, {"name": "Back", "clip": "fine", "speed": -1},
                           {"name": "Fast", "clip": "fine", "speed": 1000}, {"name": "Long", "clip": "forever"}]}],
    "clips": {"fine": {"length": 60}, "forever": {"length": 1e300}, "minute": {"length": 60.5}}
  })", "absurd.json");
  ASSERT_NE(c, nullptr);
  // State 5 has no bad number of its own; it goes because its clip was refused. Values on the
  // limits are accepted: a length of 60, a speed of 1000 and the special speed 0.
  for (const char* place : {"layers[0].states[1]", "layers[0].states[2]", "layers[0].states[3]",
                            "layers[0].states[5]", "clips.forever", "clips.minute"}) {
    EXPECT_TRUE(Log::Contains(std::string("'absurd.json': ") + place + ": ")) << place;
  }
  EXPECT_TRUE(Log::Contains("\"length\" between 0.001 and 60 s"));
  EXPECT_TRUE(Log::Contains("\"speed\" must be 0 or a number between 0.001 and 1000"));
  EXPECT_TRUE(c->FindState("Ok").has_value());
  EXPECT_TRUE(c->FindState("Fast").has_value());
  EXPECT_FALSE(c->FindState("Crawl").has_value());
  EXPECT_FALSE(c->FindState("Long").has_value());
}

TEST_F(AnimTest, ABadItemIsLoggedWithItsPlaceAndTheRestLoads) {
  auto c = AnimatorController::FromJson(R"({
    "parameters": [{"name": "P", "type": "trigger"}, {"name": "P", "type": "bool"}, {"name": "Q", "type": "colour"}],
    "layers": [{"defaultState": "Ghost",
      "states": [{"name": "A", "clip": "a"}, {"name": "B", "clip": "missing"}, {"name": "C"}],
      "transitions": [
        {"from": "A", "to": "Jab"},
        {"from": "A", "to": "C", "conditions": [{"parameter": "P", "greater": 1}]},
        {"from": "Any", "to": "C"},
        {"from": "A", "to": "C", "conditions": [{"parameter": "P"}]}
      ]}],
    "clips": {"a": {"length": 0.5, "events": [{"time": 0.7, "function": "Late"}, {"time": 0.1, "function": "Ok"},
                                           {"time": 0.2, "function": "Two", "int": 1, "bool": true}]},
              "empty": {"length": 0}}
  })", "bad.json");
  ASSERT_NE(c, nullptr);
  // In order: a repeated name, an unknown type, a missing clip, an unknown target state, a
  // comparison on a trigger, an any-state transition without conditions, an event past the clip's
  // 0.5 s, an event with two arguments, a clip of zero length and a default state that does not
  // exist.
  for (const char* place : {"parameters[1]", "parameters[2]", "layers[0].states[1]", "layers[0].transitions[0]",
                            "layers[0].transitions[1]", "layers[0].transitions[2]", "clips.a.events[0]",
                            "clips.a.events[2]", "clips.empty", "layers[0].defaultState"}) {
    EXPECT_TRUE(Log::Contains(std::string("'bad.json': ") + place)) << place;
  }
  EXPECT_EQ(c->parameters().size(), 1u);
  EXPECT_EQ(c->states().size(), 2u);
  // Stops on a wrong count, since the next line reads the first element.
  ASSERT_EQ(c->transitions().size(), 1u);
  // The target is an index into the states that were kept: C was third in the file and is now
  // second.
  EXPECT_EQ(c->states()[c->transitions()[0].to].name, "C");
  EXPECT_EQ(c->clipOf(c->states()[0]).events().size(), 1u);
  // With the named default refused, the first state that was kept takes its place.
  EXPECT_EQ(c->states()[*c->defaultState()].name, "A");
}

}  // namespace

// Scene values are kept per target and swept of dead targets now and then: many short-lived
// keyed objects must neither lose a living target's scene value nor lend theirs to a newcomer.
TEST_F(AnimTest, SceneValuesSurviveManyShortLivedKeyedTargets) {
  BuildFixture();
  // A small controller that switches on the box of the object it sits on and lets go of it on the
  // trigger.
  const auto keysItsOwnBox = Inline(R"({"parameters": [{"name": "Leave", "type": "trigger"}],
    "layers": [{"states": [{"name": "On", "clip": "on", "loop": true}, {"name": "Rest", "clip": "rest"}],
      "transitions": [{"from": "On", "to": "Rest", "conditions": [{"parameter": "Leave"}]}]}],
    "clips": {"on": {"length": 1, "toggles": [{"time": 0, "path": "", "target": "collider", "value": true}]},
              "rest": {"length": 1}}})");
  Scene& scene = *world.activeScene();
  constexpr int kWaves = 3;
  constexpr int kPerWave = 50;  // more than the map holds before its first sweep
  for (int wave = 0; wave < kWaves; ++wave) {
    std::vector<Object*> made;
    for (int i = 0; i < kPerWave; ++i) {
      Object& o = scene.CreateObject("keyed");
      // Boxes start on in waves 0 and 2 and off in wave 1, so a scene value inherited from the
      // wave before would be the wrong one.
      o.AddComponent<BoxCollider2D>().SetEnabled(wave % 2 == 0);
      o.AddComponent<Animator>().SetController(keysItsOwnBox);
      made.push_back(&o);
    }
    run.StepFrames(2);
    for (Object* o : made) {
      // On in every wave, whatever the box started with, because the state keys it at time 0.
      EXPECT_TRUE(o->GetComponent<BoxCollider2D>()->enabled());
      o->GetComponent<Animator>()->SetTrigger("Leave");
    }
    run.StepFrame();
    // Leaving the keying state hands each box back its own scene value.
    for (Object* o : made) {
      EXPECT_EQ(o->GetComponent<BoxCollider2D>()->enabled(), wave % 2 == 0);
      world.Destroy(*o);
    }
    // Runs a frame after the destroy calls, before the next wave creates its objects.
    run.StepFrame();
  }
  // After 150 short-lived targets the fighter, alive throughout, must still switch its fist on at
  // the third step and get its scene value, off, back when the jab ends 10 steps later.
  animator->SetTrigger("Punch");
  run.StepFrames(3);
  EXPECT_TRUE(fist->enabled());
  EXPECT_EQ(StepUntil("Idle"), 10);
  EXPECT_FALSE(fist->enabled());
}
