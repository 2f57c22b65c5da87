// The tutorial director in the fight scene's HUD with the real fighter, bag and state machine:
// its timeline from the flap to the endless fight, its waiters, the opponent's tutorial state and
// the hint icons.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/codes.h"
#include "common/current_exam.h"
#include "common/hud_names.h"
#include "common/scene_index.h"
#include "common/save_keys.h"
#include "common/scene_names.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/input/input.h"
#include "engine/input/key.h"
#include "fight/tap_n_hold.h"
#include "fight/tutorial_glove.h"
#include "fight/tutorial_manager.h"
#include "fight/tutorial_state.h"
#include "opponent/attack_state.h"
#include "opponent/attack_state2.h"
#include "opponent/end_state.h"
#include "opponent/hurt_state.h"
#include "opponent/idle_state.h"
#include "opponent/intro_state.h"
#include "opponent/obstacle_state.h"
#include "opponent/rage_state.h"
#include "opponent/rock_state.h"
#include "opponent/stun_state.h"
#include "presentation/audio_manager.h"
#include "scenes/scene_list.h"
#include "tests/fight/hud_fixture.h"

namespace {

// Waited time is counted in these, one per StepFrame, so the seconds are true only while the
// runner advances a sixtieth of a second per frame.
constexpr float kFrame = 1.0f / 60;

struct TutorialDirectorTest : HudFixture {
  TutorialManager* director = nullptr;

  void SetUp() override {
    HudFixture::SetUp();
    // Assigned ahead of LoadFight so that the scene gets an audio manager. audio() dereferences
    // the object by name, and the step-by-step test counts the completed-task sounds recorded on
    // it.
    before = [](engine::Scene& scene) {
      scene.CreateObject(std::string(SceneName::kAudioManager)).AddComponent<AudioManager>();
    };
    // The exam has to be in the save before the scene loads, because it is what makes this fight a
    // tutorial with a director.
    Seed(SaveKeys::kCurrentExam, CurrentExam::kTutorial);
    LoadFight();
    run.StepFrame();
    director = world.FindObjectOfType<TutorialManager>();
    // A fatal failure in SetUp keeps the test body from running, so the tests can use the director
    // without checking it again.
    ASSERT_NE(director, nullptr);
  }

  // The machine's own tutorial state, which the bag's ready signals reach.
  TutorialState& state() { return *enemy().tutorialState; }

  AudioManager& audio() { return *named(SceneName::kAudioManager).GetComponent<AudioManager>(); }
  // Looks the hint up by its clone's name on each call. The result is null while no hint is shown,
  // as in the pauses between steps, so it should not be kept across frames.
  engine::Object* glove() { return world.Find("TutorialGlove(Clone)"); }
  engine::Object* area() { return world.Find("TutorialArea(Clone)"); }
  long Count(const std::vector<std::string>& calls, const std::string& call) {
    return std::count(calls.begin(), calls.end(), call);
  }
  // Steps until the director awaits `code` (or `limit` seconds pass); the seconds it took.
  float RunUntilAwaiting(int code, float limit = 6) {
    float waited = 0;
    // Returns 0 when the code is already awaited. On a timeout it returns a value of at least the
    // limit and raises no failure, so callers that need the code must check the result or
    // actionToDo themselves.
    while (director->actionToDo != code && waited < limit) {
      run.StepFrame();
      waited += kFrame;
    }
    return waited;
  }
  // Goes through the hub and not straight to the director, so the hub's own effects on the
  // fighter's meter and the bag's health take place as well.
  void Report(int code) { hub().TutorialActionDone(code); }
  // The bag starts step 1 at 4 s; each step's code is reported until `step` is awaited.
  void PlayUpTo(int step) {
    // A failed ASSERT in this helper leaves the helper but not the calling test, which is why
    // callers check actionToDo again. PlayUpTo(8) reports codes 1 to 7 and returns with 8 awaited
    // and not yet reported.
    ASSERT_LT(RunUntilAwaiting(1), 6.0f);
    for (int done = 1; done < step; ++done) {
      Report(done);
      ASSERT_LT(RunUntilAwaiting(done + 1), 6.0f) << "step " << done;
    }
  }
};

// Compares x and y and ignores z, for positions and scales alike.
void ExpectNear(engine::Vec3 got, engine::Vec3 want) {
  EXPECT_NEAR(got.x, want.x, 1e-3);
  EXPECT_NEAR(got.y, want.y, 1e-3);
}

TEST_F(TutorialDirectorTest, TheReadySequenceSlidesTheFlapOutAndReadiesTheBagAtTwoAndFourSeconds) {
  EXPECT_TRUE(std::find(player().calls.begin(), player().calls.end(), "TurnOn(1)") != player().calls.end());
  EXPECT_EQ(label(HudName::kTutorialText).text, "TUTORIAL");
  EXPECT_EQ(label(HudName::kTutorialText2).text, " ");
  run.StepFrame();  // the flap's animator takes the trigger
  EXPECT_TRUE(named(TutorialName::kFlap).activeSelf());
  // Together with the frame in SetUp and the one above, this comes to about 1.98 s, just short of
  // the signal at 2 s. The next 0.1 s crosses it, and the following 1.9 s and 0.1 s do the same
  // around 4 s.
  run.StepSeconds(1.95f);
  EXPECT_EQ(Count(bag().calls, "TellSpeReadyTutorial"), 0);
  run.StepSeconds(0.1f);
  EXPECT_EQ(Count(bag().calls, "TellSpeReadyTutorial"), 1);
  run.StepSeconds(1.9f);
  EXPECT_EQ(Count(bag().calls, "TellSpeTutorialStart"), 0);
  run.StepSeconds(0.1f);
  EXPECT_EQ(Count(bag().calls, "TellSpeTutorialStart"), 1);
}

// One scripted run through every step: what each shows, then its code and the pause before the next.
TEST_F(TutorialDirectorTest, EveryStepShowsItsHintsAndTheRightCodeLeadsToTheNextInItsTime) {
  struct Row {
    const char* title;
    engine::Color flap;
    int glove;
    engine::Vec3 gloveAt;
    bool hasArea;
    engine::Vec3 areaAt;
    engine::Vec3 areaScale;
    float pause;  // s from the report to the next step
  };
  const engine::Color brown{0.5f, 0.3f, 0.2f, 1}, red{0.82f, 0.05f, 0.15f, 1}, purple{0.56f, 0.18f, 0.54f, 1},
      pink{1, 0.48f, 0.95f, 1}, blue{0.36f, 0.77f, 1, 1}, gold{0.93f, 0.7f, 0.1f, 1}, green{0.46f, 0.56f, 0.18f, 1},
      grey{0.32f, 0.32f, 0.32f, 1};
  // Row i describes step i + 1, whose number is also the code that completes it. Where hasArea is
  // false the two empty vectors are placeholders and are not compared.
  const std::array<Row, 15> rows = {{
      {"MOVEMENT", brown, 3, {-1.7f, -1.6f, 0}, false, {}, {}, 0},
      {"MOVEMENT", brown, 5, {-1.7f, -3.6f, 0}, false, {}, {}, 0},
      {"MOVEMENT", brown, 4, {-0.7f, 0.8f, 0}, false, {}, {}, 0},
      {"ATTACKS", red, 1, {0.7f, -0.1f, 0}, true, {0.7f, 0.6f, 0}, {0.8f, 0.8f, 1}, 1.4f},
      {"ATTACKS", red, 1, {1.7f, -4.1f, 0}, true, {1.4f, -3.4f, 0}, {0.8f, 0.7f, 1}, 1.4f},
      {"ATTACKS", red, 2, {1.7f, -0.6f, 0}, false, {}, {}, 0},
      {"ATTACKS", red, 2, {1.7f, -4.1f, 0}, false, {}, {}, 0},
      {"SPECIALS", purple, 6, {-1.7f, 0.4f, 0}, true, {-1.1f, 6.7f, 0}, {0.5f, 0.34f, 1}, 0},
      {"DEFENDING", pink, 1, {-0.3f, -3.6f, 0}, true, {-0.3f, -2.9f, 0}, {0.7f, 0.8f, 1}, 0},
      {"SHUI", blue, 1, {2.7f, -7.6f, 0}, true, {2.4f, -7.3f, 0}, {0.4f, 0.4f, 1}, 1.4f},
      {"SHUI", blue, 3, {-1.7f, -1.6f, 0}, false, {}, {}, 0},
      {"BAG OF TRICKS", gold, 1, {1.1f, -8.7f, 0}, true, {0.9f, -7.6f, 0}, {0.34f, 0.4f, 1}, 0},
      {"NUNCHUCKS", gold, 1, {-3.9f, -5.1f, 0}, true, {-4.2f, -3.3f, 0}, {0.5f, 0.6f, 1}, 2.4f},
      {"RHYTHM", green, 1, {1.7f, -2.6f, 0}, true, {-1.9f, 5.2f, 0}, {1, 0.2f, 1}, 3.4f},
      {"SUPER", grey, 1, {2.7f, -8.0f, 0}, true, {2.4f, -7.3f, 0}, {0.4f, 0.4f, 1}, 1.4f},
  }};
  run.StepSeconds(4.1f);  // the bag's start signal at 4 s starts step 1
  for (int step = 1; step <= 15; ++step) {
    SCOPED_TRACE(step);
    const Row& r = rows[static_cast<std::size_t>(step - 1)];
    ASSERT_EQ(director->actionToDo, step);
    EXPECT_EQ(label(HudName::kTutorialText).text, "TUTORIAL");
    EXPECT_EQ(label(HudName::kTutorialText2).text, r.title);
    EXPECT_EQ(image(TutorialName::kFlap).color, r.flap);
    ASSERT_NE(glove(), nullptr);
    ExpectNear(glove()->transform().position(), r.gloveAt);
    EXPECT_EQ(glove()->GetComponent<TutorialGlove>()->type, r.glove);
    ASSERT_EQ(area() != nullptr, r.hasArea);
    if (r.hasArea) {
      ExpectNear(area()->transform().position(), r.areaAt);
      ExpectNear(area()->transform().localScale(), r.areaScale);
    }
    run.StepSeconds(3);  // past every step's settling time
    // The sound marks the moment a report is accepted. The loop below allows nine frames, 0.15 s,
    // enough for the parry step's seven-frame rhythm, and stops at the first new sound so that the
    // pause is timed from there.
    const long sounds = Count(audio().calls, "PlayCompletedTaskSound");
    Report(step);
    // Polled each frame; the parry step asks for its next punch every 0.1 s and a frame.
    for (int frame = 0; frame < 9 && Count(audio().calls, "PlayCompletedTaskSound") == sounds; ++frame) {
      run.StepFrame();
    }
    EXPECT_EQ(Count(audio().calls, "PlayCompletedTaskSound"), sounds + 1);
    if (step == 15) break;
    // Hints are gone during a pause. With no pause the next step's hints may already be up in the
    // same frame, so their absence can be checked only here.
    if (r.pause > 0) {
      EXPECT_EQ(glove(), nullptr);
      EXPECT_EQ(area(), nullptr);
    }
    // The tolerance of one and a half frames allows for polling once per frame: a pause of 1.4 s
    // passes between about 1.375 s and 1.425 s, and a pause of 0 may take one frame.
    EXPECT_NEAR(RunUntilAwaiting(step + 1), r.pause, 1.5f * kFrame);
  }
  // The ending: "COMPLETE" for 2.4 s, then the flap slides in and the fight turns endless.
  RunUntilAwaiting(33);
  EXPECT_EQ(label(HudName::kTutorialText2).text, "COMPLETE");
  EXPECT_EQ(image(TutorialName::kFlap).color, (engine::Color{0.35f, 0.85f, 0, 1}));
  player().calls.clear();
  // Stops just short of the 2.4 s; the 0.1 s after it passes that point. The fighter's record was
  // cleared before this, so the counts below cover the ending alone.
  run.StepSeconds(2.35f);
  EXPECT_EQ(Count(bag().calls, "TutorialToEndless"), 0);
  run.StepSeconds(0.1f);
  EXPECT_EQ(Count(bag().calls, "TutorialToEndless"), 1);
  EXPECT_EQ(Count(player().calls, "TutorialToEndless"), 1);
  EXPECT_EQ(Count(player().calls, "TurnOn(0)"), 1);
  run.StepFrame();
  EXPECT_FALSE(named(TutorialName::kFlap).activeSelf()) << "the flap slid in";
}

TEST_F(TutorialDirectorTest, WaitersHoldOnWrongCodesAndTakeEarlyOnes) {
  run.StepSeconds(4.1f);
  ASSERT_EQ(director->actionToDo, 1) << "the bag's start signal at 4 s starts step 1";
  // A punch during the movement step: the bag's health comes back and the meter empties, but the
  // step keeps waiting for its jump.
  player().calls.clear();
  Report(TutorialAction::kPunchPress);
  run.StepSeconds(1);
  EXPECT_EQ(director->actionToDo, 1);
  EXPECT_EQ(Count(player().calls, "SetStats(0,0,1,false)"), 1);
  EXPECT_EQ(bag().health.CurrentVal(), 100);
  // The awaited code within the first 0.4 s still completes the step at its first poll.
  Report(TutorialAction::kShortJump);
  run.StepFrame();
  ASSERT_EQ(director->actionToDo, 2);
  Report(TutorialAction::kKipUp);
  // The code was reported as step 2 began, before its first poll at 0.4 s, and is kept until then:
  // the step is unchanged at 0.3 s and done at 0.45 s. Step 1 had been running for over a second,
  // so one frame was enough for it.
  run.StepSeconds(0.3f);
  EXPECT_EQ(director->actionToDo, 2);
  run.StepSeconds(0.15f);
  EXPECT_EQ(director->actionToDo, 3);
}

TEST_F(TutorialDirectorTest, TheParryStepThrowsLowPunchesUntilOneIsParried) {
  PlayUpTo(8);
  run.StepSeconds(1.5f);
  Report(TutorialAction::kTwistKickFollowUp);
  run.StepFrame();
  ASSERT_EQ(director->actionToDo, 9);
  EXPECT_EQ(player().calls.back(), "SetStats(0,0,0,false)") << "controls off while the bag winds up";
  // The wind-up lasts longer than these 2.5 s, so no punch may be asked for yet. In the next 1.2 s
  // at least five requests must come; seven frames apart, five of them span about 0.47 s, which
  // leaves room for the wind-up to end.
  run.StepSeconds(2.5f);
  EXPECT_EQ(Count(bag().calls, "LowPunchTutorial"), 0);
  run.StepSeconds(1.2f);
  const long asked = Count(bag().calls, "LowPunchTutorial");
  EXPECT_GE(asked, 5) << "asked again every 0.1 s and a frame until parried";
  // Cleared so that the single SetScoreBack counted below can come only from the parry.
  hub().calls.clear();
  Report(TutorialAction::kParry);
  run.StepSeconds(0.2f);
  EXPECT_EQ(director->actionToDo, 10);
  EXPECT_EQ(Count(hub().calls, "SetScoreBack"), 1);
  EXPECT_EQ(score().score, 0);
}

// A punch during the shui step empties the meter through the relay; the step refills it until the
// yin-yang has been used, so the step can always be completed.
TEST_F(TutorialDirectorTest, TheShuiStepsKeepTheMeterFullUntilTheStanceIsOn) {
  PlayUpTo(8);
  run.StepSeconds(1.5f);
  Report(TutorialAction::kTwistKickFollowUp);
  run.StepSeconds(3);
  Report(TutorialAction::kParry);
  run.StepSeconds(0.5f);
  ASSERT_EQ(director->actionToDo, 10);
  // Repeated to show that the refill is not a one-time gift: the report empties the meter at once,
  // and one frame later the step has put it back to 100, for each of the three presses.
  for (int press = 0; press < 3; ++press) {
    Report(TutorialAction::kPunchPress);
    EXPECT_EQ(player().exMeter, 0);
    run.StepFrame();
    EXPECT_EQ(player().exMeter, 100) << "press " << press;
  }
  Report(TutorialAction::kYinYang);
  run.StepSeconds(1.5f);
  ASSERT_EQ(director->actionToDo, 11);
  // The be-water jump: no refill within 8 s of the yin-yang, then the meter is held at 100.
  player().SetStats(40, 0, 1, false);
  // The yin-yang was reported 1.5 s earlier, so this ends 6.5 s after it, inside the 8 s without a
  // refill, and the meter stays at 40. Two more seconds make 8.5 s, and it is back at 100.
  run.StepSeconds(5);
  EXPECT_EQ(player().exMeter, 40);
  run.StepSeconds(2);
  EXPECT_EQ(player().exMeter, 100);
  Report(TutorialAction::kJump);
  run.StepFrame();
  EXPECT_EQ(director->actionToDo, 12);
}

// The whole fight scene in the tutorial, in a developer or a player build.
struct TutorialScene {
  // Declared before the runner, which is built on a reference to it. The constructor's own
  // initializer takes the place of this default, so the options used are those of Options().
  engine::World world{engine::WorldOptions{}.WithCallRecords()};
  engine::HeadlessRunner run{world};
  TutorialManager* director = nullptr;
  static engine::WorldOptions Options(bool developer) {
    engine::WorldOptions options;
    options.recordCalls = true;
    options.developerBuild = developer;
    return options;
  }
  explicit TutorialScene(bool developer) : world(Options(developer)) {
    world.prefs().SetInt(SaveKeys::kCurrentExam, CurrentExam::kTutorial);
    world.LoadSceneNow(SceneIndex::kFight, "Fight", [](engine::Scene& scene) { BuildFightScene(scene); });
    // Passes the bag's start signal at 4 s, so step 1 is under way when the constructor returns. A
    // constructor cannot use ASSERT, so the null check on the director is left to the tests.
    run.StepSeconds(4.1);
    director = world.FindObjectOfType<TutorialManager>();
  }
  // The press and the release get a frame apiece, so a later press of the same key starts from a
  // released key.
  void Press(engine::Key key) {
    world.input().QueueKeyDown(key);
    run.StepFrame();
    world.input().QueueKeyUp(key);
    run.StepFrame();
  }
  Player& player() { return *world.FindWithTag(ObjectTag::kPlayer)->GetComponent<Player>(); }
  Bag& bag() { return *world.FindWithTag(ObjectTag::kBag)->GetComponent<Bag>(); }
  // From the bag's start of step 1, each step's code is reported until `step` is awaited.
  void PlayUpTo(int step) {
    UIManager& hub = *world.FindWithTag(ObjectTag::kUIManager)->GetComponent<UIManager>();
    // actionToDo keeps the finished step's code through the pause and changes when the next step
    // starts. Waiting for that change is capped at 360 frames, 6 s, well over the longest pause of
    // 3.4 s, and the assert at the top of the next round catches a stall or a skipped step.
    for (int done = 1; done < step; ++done) {
      ASSERT_EQ(director->actionToDo, done);
      hub.TutorialActionDone(done);
      for (int frame = 0; frame < 360 && director->actionToDo == done; ++frame) run.StepFrame();
    }
    ASSERT_EQ(director->actionToDo, step);
  }
  long Count(const std::vector<std::string>& calls, const std::string& call) {
    return std::count(calls.begin(), calls.end(), call);
  }
};

TEST(TutorialSceneTest, DeveloperKeysStartStepsOnlyInDeveloperBuilds) {
  // Each build gets a scene of its own, since a key that works moves the director on. In the
  // player build both keys must leave it at step 1.
  for (bool developer : {false, true}) {
    SCOPED_TRACE(developer);
    TutorialScene t(developer);
    ASSERT_NE(t.director, nullptr);
    t.Press(engine::Key::Alpha0);
    EXPECT_EQ(t.director->actionToDo, developer ? 13 : 1) << "the bag's start signal started step 1";
    t.Press(engine::Key::Alpha8);
    EXPECT_EQ(t.director->actionToDo, developer ? 33 : 1);
  }
}

TEST(TutorialSceneTest, TheRhythmStepStunsOnceAndTheSuperStepHoldsAFullMeterUntilTheWallBreak) {
  TutorialScene t(true);
  ASSERT_NE(t.director, nullptr);
  UIManager& hub = *t.world.FindWithTag(ObjectTag::kUIManager)->GetComponent<UIManager>();
  t.PlayUpTo(14);
  t.run.StepSeconds(0.5);
  t.Press(engine::Key::Alpha7);  // started again: the stun is not repeated
  t.run.StepSeconds(0.5);
  EXPECT_EQ(t.Count(t.bag().calls, "SetBagRhythmStatus(4)"), 1);
  EXPECT_GE(t.Count(t.player().calls, "NormalStance(1)"), 2);
  hub.TutorialActionDone(TutorialAction::kRhythmBreakFireball);
  // Ends 0.1 s before the 3.4 s pause is over, and the 0.2 s after it crosses the end. Until then
  // the director still holds code 14.
  t.run.StepSeconds(3.3);
  EXPECT_EQ(t.director->actionToDo, 14);
  t.run.StepSeconds(0.2);
  ASSERT_EQ(t.director->actionToDo, 15);
  t.run.StepSeconds(1);
  EXPECT_EQ(t.player().exMeter, 300);
  hub.TutorialActionDone(TutorialAction::kPunchPress);  // the relay empties it, the step fills it again
  t.run.StepFrame();
  EXPECT_EQ(t.player().exMeter, 300);
  EXPECT_FALSE(t.bag().nextHitTransition);
  // Both flags are read without stepping a frame, so the hub has to set them within this very
  // call.
  hub.TutorialActionDone(TutorialAction::kSuperMove);
  EXPECT_TRUE(t.bag().nextHitTransition);
  EXPECT_TRUE(t.bag().breakOutTutorial);
}

TEST_F(TutorialDirectorTest, TheTutorialStateReadiesTheBagAndMovesToTheStateItNames) {
  StatePatternEnemy& m = enemy();
  EXPECT_EQ(m.currentState, &state()) << "a tutorial fight starts in the tutorial state";
  engine::Log::Clear();
  bag().calls.clear();
  state().PlayFirstThing();
  EXPECT_EQ(Count(player().calls, "SkipReset"), 1);
  EXPECT_TRUE(engine::Log::Contains("PL 1st TH"));
  const auto& calls = bag().calls;
  // The two collider calls must be neighbours, off and then on, with nothing recorded between
  // them. The end checks come first because both iterators are dereferenced.
  const auto off = std::find(calls.begin(), calls.end(), "turnCollidersOff");
  ASSERT_NE(off, calls.end());
  ASSERT_NE(off + 1, calls.end());
  EXPECT_EQ(*(off + 1), "TurnCollidersOn");
  // Barely a frame has passed since loading, so the bag's signal at 4 s has not come and the step
  // started below is due to GoToAction alone.
  ASSERT_EQ(director->actionToDo, 0);
  state().GoToAction(7);  // any index starts step 1
  EXPECT_EQ(director->actionToDo, 1);

  using Move = void (TutorialState::*)();
  const std::vector<std::pair<IEnemyState*, Move>> rows = {
      {m.idleState.get(), &TutorialState::ToIdleState},
      {m.attackState.get(), &TutorialState::ToAttackState},
      {m.attackState2.get(), &TutorialState::ToAttackState2},
      {m.stunState.get(), &TutorialState::ToStunState},
      {m.hurtState.get(), &TutorialState::ToHurtState},
      {m.introState.get(), &TutorialState::ToIntroState},
      {m.endState.get(), &TutorialState::ToEndState},
      {m.obstacleState.get(), &TutorialState::ToObstacleState},
      {m.rockState.get(), &TutorialState::ToRockState},
      {m.rageState.get(), &TutorialState::ToRageState},
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(rows[i].first, nullptr) << "the machine builds every state at creation";
    // Put back before each move, so that the new current state can come only from the call in this
    // row and not from the one before.
    m.currentState = &state();
    (state().*rows[i].second)();
    EXPECT_EQ(m.currentState, rows[i].first);
  }
  EXPECT_TRUE(m.idleDuration == 0 || m.idleDuration == 1);
  m.currentState = &state();
  state().ToTutorialState();
  EXPECT_EQ(m.currentState, &state());
  EXPECT_TRUE(engine::Log::Contains("Cant transition to same state"));
}

TEST_F(TutorialDirectorTest, HintIconsShowTheGestureOfTheirType) {
  const char* bools[] = {"tap", "hold", "dragUp", "dragDown", "dragLeft", "dragRight"};
  auto controller = engine::AnimatorController::Load("anim/tutorial_glove.json");
  ASSERT_NE(controller, nullptr);
  // Joins the names of all the bools that are on, so comparing with one name also proves the rest
  // are off: tap and hold together would read "taphold".
  auto shown = [&](engine::Animator& anim) {
    std::string on;
    for (const char* b : bools) on += anim.GetBool(b) ? b : "";
    return on;
  };
  // Types 0 and 7 lie outside the six gestures and must turn nothing on; type 3 picks bools[2],
  // dragUp. The range check in the expectation also keeps the array index valid.
  for (int type = 0; type <= 7; ++type) {
    SCOPED_TRACE(type);
    engine::Object& o = world.activeScene()->CreateObject("glove" + std::to_string(type));
    auto& anim = o.AddComponent<engine::Animator>();
    anim.SetController(controller);
    o.AddComponent<TutorialGlove>().type = type;
    run.StepFrame();
    EXPECT_EQ(shown(anim), type >= 1 && type <= 6 ? bools[type - 1] : "");
  }
  // Here 1 alone means tap; both 0 and 2 give hold, so an unlisted value falls back to hold and
  // does not leave the icon blank.
  for (int spawn : {0, 1, 2}) {
    SCOPED_TRACE(spawn);
    engine::Object& o = world.activeScene()->CreateObject("icon" + std::to_string(spawn));
    auto& anim = o.AddComponent<engine::Animator>();
    anim.SetController(controller);
    o.AddComponent<TapNHold>().spawn1ForTap = spawn;
    run.StepFrame();
    EXPECT_EQ(shown(anim), spawn == 1 ? "tap" : "hold");
  }
}

}  // namespace

namespace {

// A director with no hub, flap, bag, fighter or templates: it says so and its steps still wait
// for their codes.
TEST(TutorialBareTest, WithoutItsSceneTheStepsStillWaitForTheirCodes) {
  engine::World world;
  engine::HeadlessRunner run{world};
  engine::Log::Clear();
  world.LoadSceneNow(SceneIndex::kFight, "Bare",
                     [](engine::Scene& s) { s.CreateObject("Director").AddComponent<TutorialManager>(); });
  run.StepFrame();
  auto* director = world.FindObjectOfType<TutorialManager>();
  ASSERT_NE(director, nullptr);
  EXPECT_TRUE(engine::Log::Contains("TutorialManager: no \"TutorialPrime\""));
  run.StepSeconds(5);
  // Without a bag no start signal comes, however long the runner steps, so step 1 is started by
  // hand. The code then goes straight to the director, as there is no hub, and 0.5 s takes it past
  // the first poll.
  director->IndicateSwipeUp();
  EXPECT_EQ(director->actionToDo, 1);
  director->PlayerActionDone(1);
  run.StepSeconds(0.5);
  EXPECT_EQ(director->actionToDo, 2);
}

}  // namespace
