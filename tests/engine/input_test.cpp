/*
 * Feeds raw finger and key events to the input system of a headless World and checks what comes
 * out, frame by frame. Touches are queued directly or through ScriptedTouches, a HeadlessRunner
 * steps the frames, and a Recorder component turns the delivered events into text lines that tests
 * compare in order. Keys are polled instead, by probe components that sample them in Update. Tests
 * queue first, step next and check last, since delivery happens during a frame. Screen dpi and the
 * developer build flag come in through WorldOptions, so varying them takes a new world.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/backend/headless/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/scripted_touches.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

using namespace engine;

namespace {

// Subscribes to every finger event and writes "<frame> <event> <finger>" lines.
struct Recorder : Component {
  std::vector<std::string> lines;
  std::vector<Finger> taps, swipes, ups, sets;
  std::vector<InputSubscription> tokens;
  int doneCalls = 0;
  std::vector<int> doneFingerCounts;

  // Subscribing in Awake has the recorder listening from frame 1. Passing *this as the owner ties
  // the subscriptions to this component, which lets the input system skip them while the object is
  // inactive and drop them once it is destroyed.
  void Awake() override { SubscribeAll(); }
  void SubscribeAll() {
    Input& in = input();
    tokens = {in.SubscribeFingerDown(*this, [this](const Finger& f) { Note("down", f); }),
              in.SubscribeFingerSet(*this, [this](const Finger& f) { Note("set", f), sets.push_back(f); }),
              in.SubscribeFingerUp(*this, [this](const Finger& f) { Note("up", f), ups.push_back(f); }),
              in.SubscribeFingerTap(*this, [this](const Finger& f) { Note("tap", f), taps.push_back(f); }),
              in.SubscribeFingerSwipe(*this, [this](const Finger& f) { Note("swipe", f), swipes.push_back(f); }),
              in.SubscribeFingersDone(*this, [this](const std::vector<Finger>& fs) {
                ++doneCalls;
                doneFingerCounts.push_back(static_cast<int>(fs.size()));
              })};
  }
  void Note(const char* what, const Finger& f) {
    lines.push_back(std::to_string(time().frameCount) + " " + what + " " + std::to_string(f.index));
  }
  // Searches for the word with a space on both sides. Note writes the frame number before it and
  // the finger index after it, so both spaces are there.
  int Count(const std::string& what) const {
    int n = 0;
    for (const auto& l : lines) n += l.find(" " + what + " ") != std::string::npos ? 1 : 0;
    return n;
  }
};

struct InputTest : ::testing::Test {
  std::unique_ptr<World> world = std::make_unique<World>();
  std::unique_ptr<HeadlessRunner> run = std::make_unique<HeadlessRunner>(*world);
  Scene* scene = nullptr;
  Recorder* rec = nullptr;

  void SetUp() override { Load(); }
  // Clears the log so that counts start from zero, and points scene and rec at the new world's
  // objects. Pointers taken before a Rebuild belong to the old world and must be fetched again.
  void Load() {
    Log::Clear();
    scene = &world->LoadSceneNow(0, "input", [](Scene&) {});
    rec = &scene->CreateObject("recorder").AddComponent<Recorder>();
  }
  // A fresh world with other screen settings.
  void Rebuild(WorldOptions options) {
    // The runner was built on the old world, so it has to go first.
    run.reset();
    world = std::make_unique<World>(options);
    run = std::make_unique<HeadlessRunner>(*world);
    Load();
  }
  Input& in() { return world->input(); }
};

// --- tap or swipe -----------------------------------------------------------------------------------

TEST_F(InputTest, TapSwipeOrPlainUpByTimeAndTravel) {
  struct Case {
    int heldFrames;
    float travel;
    float dpi;
    const char* expect;  // "tap", "swipe" or "up"
  };
  // At 60 frames a second the time limit is 0.5 s: 30 held frames still tap, while 31 give a plain
  // up even with 300 px of travel. The travel limit is 50 px at 200 dpi and scales with dpi: 80 px
  // at 400 dpi counts as 40 and taps, 25 px at 100 dpi counts as 50 and swipes. Exactly 50 is
  // already a swipe.
  const Case cases[] = {
      {1, 0, 200, "tap"},     {5, 49.5f, 200, "tap"},  {5, 50, 200, "swipe"},  {5, 300, 200, "swipe"},
      {29, 0, 200, "tap"},    {30, 0, 200, "tap"},     {31, 0, 200, "up"},     {31, 300, 200, "up"},
      // A 400 dpi screen needs twice the travel; 100 dpi half.
      {5, 80, 400, "tap"},    {5, 100, 400, "swipe"},  {5, 25, 100, "swipe"},  {5, 24, 100, "tap"},
      // A screen that reports no dpi is measured as 200 dpi rather than dividing by it.
      {5, 50, 0, "swipe"},    {5, 49.5f, 0, "tap"},
  };
  for (const Case& c : cases) {
    WorldOptions options;
    options.screen.dpi = c.dpi;
    Rebuild(options);
    ScriptedTouches(*world).Swipe({300, 300}, {300 + c.travel, 300}, c.heldFrames).Run(*run);
    const std::string label = std::to_string(c.heldFrames) + " frames, " + std::to_string(c.travel) + " px, " +
                              std::to_string(c.dpi) + " dpi";
    EXPECT_EQ(rec->Count("up"), 1) << label;
    EXPECT_EQ(rec->Count("tap"), std::string(c.expect) == "tap" ? 1 : 0) << label;
    EXPECT_EQ(rec->Count("swipe"), std::string(c.expect) == "swipe" ? 1 : 0) << label;
  }
}

TEST_F(InputTest, GestureTimeIsRealTimeNotScaledTime) {
  world->time().SetTimeScale(0);
  ScriptedTouches(*world).Hold({100, 100}, 20).Run(*run);
  EXPECT_EQ(rec->Count("tap"), 1);
  world->time().SetTimeScale(4);
  ScriptedTouches(*world).Hold({100, 100}, 40).Run(*run);
  EXPECT_EQ(rec->Count("tap"), 1);
}

TEST_F(InputTest, SwipeDeltaIsReleaseMinusTouchDownWithYUp) {
  const std::pair<Vec2, Vec2> strokes[] = {{{500, 500}, {500, 900}}, {{500, 500}, {140, 520}}};
  // The second stroke gives 140 - 500 = -360 and 520 - 500 = 20, with positive y pointing up. Six
  // held frames make its age 0.1 s.
  for (auto [from, to] : strokes) ScriptedTouches(*world).Swipe(from, to, 6).Run(*run);
  ASSERT_EQ(rec->swipes.size(), 2u);
  EXPECT_EQ(rec->swipes[0].swipeDelta, Vec2(0, 400));
  EXPECT_EQ(rec->swipes[1].swipeDelta, Vec2(-360, 20));
  EXPECT_EQ(rec->swipes[1].screenPosition, Vec2(140, 520));
  EXPECT_EQ(rec->swipes[1].startScreenPosition, Vec2(500, 500));
  EXPECT_NEAR(rec->swipes[1].age, 6.0 / 60.0, 1e-9);
}

// --- the frame sequence of one finger -----------------------------------------------------------------

TEST_F(InputTest, SetComesEveryFrameWhileTouchingFromTheDownFrame) {
  // Wait(2) uses up frames 1 and 2, so the finger goes down in frame 3, is held through frame 6
  // and is released in frame 7. The release frame brings no set, and up comes before tap.
  ScriptedTouches(*world).Wait(2).Hold({10, 10}, 4).Run(*run);
  EXPECT_EQ(rec->lines, (std::vector<std::string>{"3 down 0", "3 set 0", "4 set 0", "5 set 0", "6 set 0",
                                                  "7 up 0", "7 tap 0"}));
  EXPECT_EQ(in().touchCount(), 0);
}

TEST_F(InputTest, PressAndReleaseWithinOneFrameStillGetsOneSet) {
  in().QueueFingerDown(0, {10, 10});
  in().QueueFingerUp(0, {12, 10});
  run->StepFrame();
  EXPECT_EQ(rec->lines, (std::vector<std::string>{"1 down 0", "1 set 0", "1 up 0", "1 tap 0"}));
}

TEST_F(InputTest, AFingerPressedAgainInTheFrameOfItsReleaseWaitsForTheNextFrame) {
  ScriptedTouches(*world).Hold({10, 10}, 2).Run(*run);
  rec->lines.clear();
  // Frame 4 takes this press and its release. The second down of the same finger is held back, not
  // dropped, and opens frame 5, so the two touches stay separate although they share an index.
  in().QueueFingerDown(0, {10, 10});
  in().QueueFingerUp(0, {10, 10});
  in().QueueFingerDown(0, {50, 50});
  run->StepFrame();
  run->StepFrame();
  EXPECT_EQ(rec->lines, (std::vector<std::string>{"4 down 0", "4 set 0", "4 up 0", "4 tap 0", "5 down 0",
                                                  "5 set 0"}));
  EXPECT_EQ(in().GetFinger(0)->startScreenPosition, Vec2(50, 50));
}

TEST_F(InputTest, CancelledFingerIsDeliveredAsUpAtItsLastPositionAndIsNoGesture) {
  in().QueueFingerDown(3, {100, 100});
  run->StepFrame();
  in().QueueFingerMove(3, {104, 100});
  run->StepFrame();
  // The cancel carries no position, so the up reports the last one known, (104, 100) from the
  // move. The cancelled flag tells it from a real release.
  in().QueueFingerCancel(3);
  run->StepFrame();
  ASSERT_EQ(rec->ups.size(), 1u);
  EXPECT_TRUE(rec->ups[0].cancelled);
  EXPECT_EQ(rec->ups[0].screenPosition, Vec2(104, 100));
  EXPECT_EQ(rec->ups[0].index, 3);
  EXPECT_EQ(rec->Count("tap"), 0);
  EXPECT_EQ(rec->Count("swipe"), 0);
}

TEST_F(InputTest, BadRawEventsAreRefusedOrIgnoredWithALogLine) {
  // Fingers 7 and 8 were not pressed before, so the up and the move give one "not touching" line
  // apiece, the 2 counted below.
  in().QueueFingerDown(0, {NAN, 5});
  in().QueueFingerUp(7, {5, 5});
  in().QueueFingerMove(8, {5, 5});
  in().QueueKeyDown(static_cast<Key>(999));
  run->StepFrame();
  EXPECT_TRUE(rec->lines.empty());
  EXPECT_TRUE(Log::Contains("refused finger down with a non-finite position"));
  EXPECT_EQ(Log::Count("which is not touching"), 2u);
  EXPECT_TRUE(Log::Contains("refused unknown key 999"));
  // A second down for a touching finger moves it.
  in().QueueFingerDown(1, {5, 5});
  run->StepFrame();
  in().QueueFingerDown(1, {9, 5});
  run->StepFrame();
  EXPECT_EQ(rec->Count("down"), 1);
  EXPECT_EQ(in().GetFinger(1)->screenPosition, Vec2(9, 5));
}

// --- several fingers and fingers done -------------------------------------------------------------------

TEST_F(InputTest, FingersAreHandledInTouchDownOrderAndDoneComesOncePerFrame) {
  ScriptedTouches touches(*world);
  // Finger 5 is held for four frames from frame 1, and At(1) places the tap of finger 2 one frame
  // later. Finger 5 comes before finger 2 in the sets because it touched first, whatever its
  // index.
  touches.Hold({100, 100}, 4, 5).At(1).Tap({900, 100}, 2);
  touches.Run(*run);
  run->StepFrames(2);
  EXPECT_EQ(rec->lines, (std::vector<std::string>{"1 down 5", "1 set 5", "2 down 2", "2 set 5", "2 set 2",
                                                  "3 set 5", "3 up 2", "3 tap 2", "4 set 5", "5 up 5",
                                                  "5 tap 5"}));
  EXPECT_EQ(rec->doneCalls, 7);
  // The script takes five frames and two idle ones follow, hence seven calls. A released finger is
  // still listed in its release frame, so frame 3 counts 2 and frame 5 counts 1; after that the
  // list is empty.
  EXPECT_EQ(rec->doneFingerCounts, (std::vector<int>{1, 2, 2, 1, 1, 0, 0}));
}

TEST_F(InputTest, FingersDoneSeesTheWholeFrameAndTheTouchCount) {
  std::vector<int> touching;
  std::vector<int> tapsSeen;
  rec->gameObject().AddComponent<Recorder>();  // a second subscriber does not double the first's calls
  auto& in = world->input();
  // In the release frame touchCount is already 0 while the list still holds both fingers with tap
  // set. Done therefore comes after the gestures are decided, and a handler can read the frame's
  // full result from it.
  in.SubscribeFingersDone(*rec, [&](const std::vector<Finger>& fs) {
    touching.push_back(in.touchCount());
    int taps = 0;
    for (const Finger& f : fs) taps += f.tap ? 1 : 0;
    tapsSeen.push_back(taps);
  });
  ScriptedTouches(*world).Hold({1, 1}, 2, 0).At(0).Hold({2, 2}, 2, 1).Run(*run);
  EXPECT_EQ(touching, (std::vector<int>{2, 2, 0}));
  EXPECT_EQ(tapsSeen, (std::vector<int>{0, 0, 2}));
  EXPECT_EQ(rec->doneCalls, 3);
}

// --- subscribers ----------------------------------------------------------------------------------------

TEST_F(InputTest, DestroyedSubscribersAreForgottenAndInactiveOnesSkipped) {
  Recorder& other = scene->CreateObject("other").AddComponent<Recorder>();
  other.gameObject().SetActive(false);
  TapAt(*run, {10, 10});
  EXPECT_EQ(other.Count("tap"), 0);
  other.gameObject().SetActive(true);
  TapAt(*run, {10, 10});
  EXPECT_EQ(other.Count("tap"), 1);
  // rec dangles once its object is destroyed, so the remaining checks use other alone.
  world->Destroy(rec->gameObject());
  run->StepFrame();
  TapAt(*run, {10, 10});  // would touch freed memory if the recorder were still listed
  EXPECT_EQ(other.Count("tap"), 2);
}

TEST_F(InputTest, SubscribingAndUnsubscribingDuringDeliveryIsSafe) {
  std::vector<std::string> calls;
  InputSubscription second;
  // During the first tap the handler removed here is skipped at once, while the one added here
  // waits for the next tap. During the second tap the token in second is already gone, which
  // Unsubscribe must tolerate, and the further "late" handler added then does not run yet, so
  // calls holds a single "late".
  in().SubscribeFingerTap(*rec, [&](const Finger&) {
    calls.push_back("first");
    in().Unsubscribe(second);
    in().SubscribeFingerTap(*rec, [&](const Finger&) { calls.push_back("late"); });
  });
  second = in().SubscribeFingerTap(*rec, [&](const Finger&) { calls.push_back("second"); });
  TapAt(*run, {10, 10});
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  calls.clear();
  TapAt(*run, {10, 10});
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}

TEST_F(InputTest, UnsubscribedHandlersStopAtOnce) {
  for (InputSubscription t : rec->tokens) in().Unsubscribe(t);
  in().Unsubscribe({});
  TapAt(*run, {10, 10});
  EXPECT_TRUE(rec->lines.empty());
  EXPECT_EQ(rec->doneCalls, 0);
}

// --- positions -------------------------------------------------------------------------------------------

TEST_F(InputTest, WorldPositionIsAtDepthOneInFrontOfTheMainCamera) {
  TapAt(*run, {270, 480});
  ASSERT_EQ(rec->taps.size(), 1u);
  EXPECT_EQ(rec->taps[0].worldPosition, Vec3(270, 480, 0));

  Object& camObject = scene->CreateObject("Main Camera");
  camObject.tag = "MainCamera";
  camObject.transform().SetPosition({0, 2, -10});
  camObject.AddComponent<Camera>().orthographicSize = 8.8f;
  TapAt(*run, {270, 480});
  const Vec3 w = rec->taps[1].worldPosition;
  // orthographicSize is half the view height, so 17.6 units span the screen. The expected values
  // fit a 1080 x 1920 screen: y 480 is a quarter of the way up, 4.4 below the camera's y of 2, and
  // x 270 lies 270 px left of the middle, 270 * 17.6 / 1920 = 2.475. Depth one gives z = -10 + 1.
  EXPECT_NEAR(w.x, -2.475f, 1e-4);
  EXPECT_NEAR(w.y, 2 - 4.4f, 1e-4);
  EXPECT_FLOAT_EQ(w.z, -9);
  EXPECT_NEAR(ScreenPointOf(*world, {-2.475f, -2.4f, 0}).x, 270, 1e-3);
}

// --- UI buttons --------------------------------------------------------------------------------------------

struct ButtonTapTest : InputTest {
  Button* button = nullptr;
  int clicks = 0;
  void SetUp() override {
    InputTest::SetUp();
    Object& canvas = scene->CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    Object& o = scene->CreateObject("Play", &canvas.transform());
    Image& face = o.AddComponent<Image>();
    RectTransform& r = face.rectTransform();
    // With anchors and pivot at the lower left, anchoredPosition is the button's own lower left
    // corner, so it spans x 100 to 500 and y 100 to 300. The touch positions in the button tests
    // are chosen against these edges.
    r.anchorMin = r.anchorMax = r.pivot = {0, 0};
    r.anchoredPosition = {100, 100};
    r.sizeDelta = {400, 200};
    button = &o.AddComponent<Button>();
    button->onClick.AddListener([this] { ++clicks; });
  }
};

TEST_F(ButtonTapTest, ATapOnTheButtonClicksItAndStillReachesGestureSubscribers) {
  TapAt(*run, {200, 150});
  EXPECT_EQ(clicks, 1);
  ASSERT_EQ(rec->taps.size(), 1u);
  EXPECT_TRUE(rec->taps[0].startedOverUi);
  TapAt(*run, {800, 800});
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(rec->taps[1].startedOverUi);
}

TEST_F(ButtonTapTest, ALongPressReleasedOnTheButtonStillClicksIt) {
  ScriptedTouches script(*world);
  // 40 frames exceed the 0.5 s tap limit, so no tap is reported. The click goes by where the press
  // starts and ends, not by how long it lasts.
  script.Hold({200, 150}, 40);
  script.Run(*run);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(rec->taps.empty());
}

TEST_F(ButtonTapTest, OnlyAPressThatStartsAndEndsOnAUsableButtonClicks) {
  struct Case {
    const char* name;
    std::function<void(ScriptedTouches&)> touch;
    bool interactable;
  };
  // The button's upper edge is at y 300. The first stroke starts inside and ends at 600, the
  // second starts at 320 and ends inside at 290, so both miss one half of the rule. The last two
  // stay on the button but are cancelled or meet a button switched to not interactable.
  const Case cases[] = {
      {"swiped off", [](ScriptedTouches& t) { t.Swipe({200, 150}, {200, 600}, 3); }, true},
      {"slid on from outside", [](ScriptedTouches& t) { t.Swipe({200, 320}, {200, 290}, 3); }, true},
      {"cancelled", [](ScriptedTouches& t) { t.HoldThenCancel({200, 150}, 2); }, true},
      {"not interactable", [](ScriptedTouches& t) { t.Tap({200, 150}); }, false},
  };
  for (const Case& c : cases) {
    button->interactable = c.interactable;
    ScriptedTouches script(*world);
    c.touch(script);
    script.Run(*run);
    EXPECT_EQ(clicks, 0) << c.name;
  }
}

// --- keys ----------------------------------------------------------------------------------------------------

// Samples the keyboard in Update, as game code does.
struct KeyProbe : Component {
  std::vector<std::string> seen;
  void Update() override {
    const Input& in = input();
    std::string s;
    s += in.GetKeyDown(Key::Space) ? "D" : "-";
    s += in.GetKey(Key::Space) ? "H" : "-";
    s += in.GetKeyUp(Key::Space) ? "U" : "-";
    s += in.GetDevKeyDown(Key::F1) ? "F" : "-";
    seen.push_back(s);
  }
};

TEST_F(InputTest, KeysAreDownAndUpForOneFrameAndHeldBetween) {
  KeyProbe& probe = scene->CreateObject("probe").AddComponent<KeyProbe>();
  run->StepFrame();
  in().QueueKeyDown(Key::Space);
  in().QueueKeyDown(Key::F1);
  run->StepFrame();
  in().QueueKeyDown(Key::Space);  // a repeat from the keyboard is no new press
  run->StepFrame();
  in().QueueKeyUp(Key::Space);
  run->StepFrame();
  run->StepFrame();
  // F1 goes down in the second frame too, but the F column stays a dash because this world is no
  // developer build. The release frame shows U without H.
  EXPECT_EQ(probe.seen, (std::vector<std::string>{"----", "DH--", "-H--", "--U-", "----"}));
}

TEST_F(InputTest, DeveloperShortcutsOnlyInDeveloperBuilds) {
  WorldOptions dev;
  dev.developerBuild = true;
  Rebuild(dev);
  KeyProbe& probe = scene->CreateObject("probe").AddComponent<KeyProbe>();
  in().QueueKeyDown(Key::F1);
  run->StepFrame();
  EXPECT_EQ(probe.seen.back(), "---F");
}

// A developer key acting on release is seen in the frame the key goes up, in developer builds only.
struct DevKeyUpProbe : Component {
  std::vector<bool> ups;
  void Update() override { ups.push_back(input().GetDevKeyUp(Key::T)); }
};

TEST_F(InputTest, DeveloperKeyUpOnlyInDeveloperBuildsAndOnlyOnRelease) {
  for (const bool developer : {false, true}) {
    WorldOptions options;
    options.developerBuild = developer;
    Rebuild(options);
    DevKeyUpProbe& probe = scene->CreateObject("probe").AddComponent<DevKeyUpProbe>();
    in().QueueKeyDown(Key::T);
    run->StepFrame();
    in().QueueKeyUp(Key::T);
    run->StepFrame();
    run->StepFrame();
    // The entries stand for the press, release and idle frames. The middle one equals the build
    // flag, so one expectation serves both rounds.
    EXPECT_EQ(probe.ups, (std::vector<bool>{false, developer, false})) << "developer build: " << developer;
  }
}

}  // namespace
