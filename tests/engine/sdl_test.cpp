/*
 * Runs the engine on its SDL backend and checks what comes out: component callbacks, service
 * state, and pixels read back from saved screenshots. The letterbox and radial fill tests are pure
 * geometry and open no window. The others open a runner on a World, load a scene, queue synthetic
 * input through SdlEventInjector and then call Frame, so an event has to be queued before the
 * Frame that is meant to handle it. Positions are given in a 1080x1920 reference space with y
 * upwards and go through the runner's letterbox before they are clicked or sampled.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/hud_names.h"
#include "common/save_keys.h"
#include "common/scene_index.h"
#include "engine/audio/audio_system.h"
#include "engine/backend/sdl/letterbox.h"
#include "engine/backend/sdl/radial_fill.h"
#include "engine/backend/sdl/sdl_event_injector.h"
#include "engine/backend/sdl/sdl_frame_painter.h"
#include "engine/backend/sdl/sdl_runner.h"
#include "engine/backend/sdl/sdl_screenshot.h"
#include "engine/backend/sdl/sdl_text_painter.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/local_consent_dialog.h"
#include "engine/platform/modal_overlay.h"
#include "engine/platform/scene_manager.h"
#include "engine/platform/services.h"
#include "engine/render/camera.h"
#include "engine/store/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/demo_scene.h"
#include "scenes/scene_list.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The tests bring their own window system: a window with no display (no GPU driver to load, so
// the leak checker sees only our memory), the software renderer and a
// sound driver that needs no sound card. A developer may still point them at a real display.
void UseHeadlessSdl() {
  // The final 0 tells setenv to keep a value that is already there, which is how a developer's own
  // setting wins over these defaults.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
}

// Owns a directory under the system's temporary folder for as long as the object lives. The
// process id in the name keeps two test processes running side by side apart. Two folders alive in
// one process need different prefixes, because the constructor deletes whatever it finds at its
// path.
struct TempFolder {
  std::filesystem::path path;
  explicit TempFolder(const std::string& name)
      : path(std::filesystem::temp_directory_path() / (name + std::to_string(::getpid()))) {
    // A killed run leaves its folder behind and process ids come round again, so old contents go
    // first.
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~TempFolder() { std::filesystem::remove_all(path); }
};

// Turns a reference rectangle into the point an injected mouse event needs. The letterbox answers
// in pixels, while events use window coordinates, hence the division by the pixel ratio: pixels
// 100 to 140 at ratio 2 give a centre of 120, so 60. A rectangle of zero size yields its own
// corner, which is how single points are converted.
Vec2 WindowCentre(const SdlRunner& runner, const Rect& reference) {
  const PixelRect r = runner.letterbox().ReferenceToWindow(reference);
  const float ratio = const_cast<SdlRunner&>(runner).context().pixelRatio();
  return {(static_cast<float>(r.x) + static_cast<float>(r.w) / 2) / ratio,
          (static_cast<float>(r.y) + static_cast<float>(r.h) / 2) / ratio};
}

// Queues press and release back to back and runs no frame itself, so the caller must step the
// runner before checking anything.
void Click(Vec2 window) {
  SdlEventInjector::MouseButton(window.x, window.y, true);
  SdlEventInjector::MouseButton(window.x, window.y, false);
}

// Passes application notices on to the test. The list belongs to the test and must outlive the
// component; onQuit may stay empty, since it is checked before the call.
struct PauseProbe : Component {
  std::vector<bool>* pauses = nullptr;
  std::function<void()> onQuit;
  void OnApplicationPause(bool paused) override { pauses->push_back(paused); }
  void OnApplicationQuit() override {
    if (onQuit) onQuit();
  }
};

struct SdlTest : ::testing::Test {
  // SDL picks its drivers when it is initialised, so the variables have to be set before the first
  // runner opens. Fixtures derived from this one inherit the step.
  static void SetUpTestSuite() { UseHeadlessSdl(); }
  // Several tests count log lines, and lines left by an earlier test in the same process would
  // spoil the count.
  void SetUp() override { Log::Clear(); }
};

// --- letterbox ------------------------------------------------------------------------------------

TEST(LetterboxTest, FitsTheLargest916AreaAndMapsWindowPixelsOntoIt) {
  // A window size in pixels and the area expected inside it. For 1920x1080 the height is the
  // limit: 1080 * 9 / 16 = 607.5, rounded to 608, and the 1312 pixels left over are split into 656
  // on each side. For 540x1200 the width is the limit: 540 * 16 / 9 = 960, which leaves 120 above
  // and below.
  struct Case {
    int w, h;
    PixelRect area;
  };
  const Case cases[] = {
      {1080, 1920, {0, 0, 1080, 1920}},   // the reference phone: no bars
      {1920, 1080, {656, 0, 608, 1080}},  // wide: bars left and right
      {540, 1200, {0, 120, 540, 960}},    // tall: bars above and below
      {0, 600, {0, 0, 0, 0}},             // a minimised window
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    const PixelRect a = Letterbox::Fit(c.w, c.h).area();
    EXPECT_EQ(a.x, c.area.x);
    EXPECT_EQ(a.y, c.area.y);
    EXPECT_EQ(a.w, c.area.w);
    EXPECT_EQ(a.h, c.area.h);
  }
  const Letterbox tall = Letterbox::Fit(540, 1200);
  // Window y runs downwards from the window's top, screen y upwards from the bottom of the area.
  // Window y 120 is the area's upper edge and becomes 960; window y 1080 is its lower edge and
  // becomes 0.
  EXPECT_EQ(tall.ToScreen({0, 120}), Vec2(0, 960)) << "the area's top left is the screen's top";
  EXPECT_EQ(tall.ToScreen({540, 1080}), Vec2(540, 0));
  EXPECT_EQ(tall.ToScreen({100, 5}), Vec2(100, 960)) << "a drag into the bar stays on the edge";
  // ToScreen clamps a point in the bar while Contains rejects it, so a caller can keep a drag
  // going and still refuse a press that starts there.
  EXPECT_FALSE(tall.Contains({100, 5}));
  // The area is 540 pixels wide for 1080 reference units, so each pixel counts for two units.
  EXPECT_EQ(tall.ScreenToReference({270, 480}), Vec2(540, 960));
  const PixelRect panel = tall.ReferenceToWindow(ModalOverlay::kPanel);
  EXPECT_EQ(panel.x, 45);
  // The 120 is the upper bar, and the panel starts 280 pixels below the area's top.
  EXPECT_EQ(panel.y, 120 + 280);
  EXPECT_EQ(panel.w, 450);
}

// Adds up the cross products of the triangles that share the first point and halves the total. The
// absolute value is taken once, at the end, so either winding gives a positive area while a
// triangle that folds back is subtracted and shows up as an error. Writing the bound as i + 1 <
// size avoids an unsigned underflow, and fewer than three points give 0.
float FanArea(const std::vector<Vec2>& fan) {
  float twice = 0;
  for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
    const Vec2 a = fan[i] - fan[0], b = fan[i + 1] - fan[0];
    twice += a.x * b.y - a.y * b.x;
  }
  return std::abs(twice) / 2;
}

// The plain average of the corner points, not the true centre of area; that is enough to tell
// which side a fan leans to. The list must not be empty, as its size is the divisor.
Vec2 Centroid(const std::vector<Vec2>& points) {
  Vec2 sum;
  for (const Vec2& p : points) sum = sum + p;
  return sum * (1.0f / static_cast<float>(points.size()));
}

TEST(RadialFillTest, SweepsTheShareOfTheRectangleFromItsOriginInItsDirection) {
  // Spans 100 to 300 on both axes: the area is 40000, one eighth of it is 5000, and x = 200 is the
  // middle line that the direction checks below compare with.
  const Rect square{100, 100, 200, 200};
  for (int origin = 0; origin < 4; ++origin) {
    for (bool clockwise : {true, false}) {
      for (int eighths = 1; eighths <= 8; ++eighths) {
        SCOPED_TRACE(std::to_string(origin) + (clockwise ? " cw " : " ccw ") + std::to_string(eighths));
        const auto fan = RadialFill::Outline(square, static_cast<float>(eighths) / 8, origin, clockwise);
        // On a square every eighth of a turn ends on a corner or an edge middle: the area is exact.
        EXPECT_NEAR(FanArea(fan), 40000.0f * static_cast<float>(eighths) / 8, 1.0f);
      }
    }
  }
  const auto quarterCw = RadialFill::Outline(square, 0.25f, 0, true);
  EXPECT_LT(Centroid(quarterCw).x, 200) << "clockwise from the bottom goes left first";
  const auto quarterCcw = RadialFill::Outline(square, 0.25f, 0, false);
  EXPECT_GT(Centroid(quarterCcw).x, 200);
  EXPECT_TRUE(RadialFill::Outline(square, 0, 0, true).empty());
  // Comparisons with NaN are false, so a NaN amount can slip past a simple range test; it has to
  // end as an empty outline, like zero.
  EXPECT_TRUE(RadialFill::Outline(square, std::nanf(""), 0, true).empty());
  // On a rectangle that isn't square, equal angles no longer cut equal areas, but a full turn must
  // still cover the whole 400 * 100.
  EXPECT_NEAR(FanArea(RadialFill::Outline({0, 0, 400, 100}, 1, 2, true)), 40000.0f, 1.0f);
}

// --- window life ----------------------------------------------------------------------------------

TEST_F(SdlTest, FocusLossAndGainBecomePauseAndResumeOnce) {
  World world;
  auto runner = SdlRunner::Open(world);
  ASSERT_NE(runner, nullptr);
  std::vector<bool> pauses;
  world.LoadSceneNow(0, "s",
                     [&](Scene& s) { s.CreateObject("p").AddComponent<PauseProbe>().pauses = &pauses; });
  // On a real display the new window's own focus events come first.
  for (int i = 0; i < 3; ++i) runner->Frame(kFrame);
  // Drops whatever those first frames recorded, so that the comparisons below see only the
  // injected events.
  pauses.clear();
  SdlEventInjector::Focus(false);
  // A second loss without a gain in between must not produce a second pause notice.
  SdlEventInjector::Focus(false);
  runner->Frame(kFrame);
  EXPECT_EQ(pauses, (std::vector<bool>{true}));
  SdlEventInjector::Focus(true);
  runner->Frame(kFrame);
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

TEST_F(SdlTest, ClosingTheWindowSendsTheQuitNoticeOnceAndFlushesTheSettingsStore) {
  // Declared before the World, so the folder outlives the settings store whose file lies in it.
  TempFolder folder("dojo_sdl_quit_");
  const std::string path = (folder.path / "settings.sqlite").string();
  {
    WorldOptions options;
    options.prefsPath = path;
    World world(options);
    auto runner = SdlRunner::Open(world);
    ASSERT_NE(runner, nullptr);
    int quits = 0;
    std::vector<bool> pauses;
    world.LoadSceneNow(0, "s", [&](Scene& s) {
      auto& p = s.CreateObject("p").AddComponent<PauseProbe>();
      p.pauses = &pauses;
      // Saved in the quit notice itself: only the flush after the notices can keep it.
      p.onQuit = [&] {
        ++quits;
        world.prefs().SetInt("savedOnQuit", 7);
      };
    });
    runner->Frame(kFrame);
    SdlEventInjector::CloseWindow();
    EXPECT_FALSE(runner->Frame(kFrame));
    EXPECT_TRUE(runner->ended());
    // A further frame after the end must report the end again without repeating the notice. The
    // quit count is read only after the runner is gone, so a notice sent during its teardown would
    // be caught as well.
    EXPECT_FALSE(runner->Frame(kFrame));
    runner.reset();
    EXPECT_EQ(quits, 1);
    // Opens the file a second time while the World is still alive. The value can therefore only
    // come from the flush at closing time, not from the World's destructor.
    auto reread = Prefs::Open(path);
    EXPECT_EQ(reread->GetInt("savedOnQuit", 0), 7);
  }
}

// --- service panels -------------------------------------------------------------------------------

TEST_F(SdlTest, TheConsentPanelIsDrawnOnTopAndTakesTheClickThatAcceptsIt) {
  TempFolder folder("dojo_sdl_panel_");
  World world;
  auto runner = SdlRunner::Open(world);
  ASSERT_NE(runner, nullptr);
  int closed = 0;
  world.LoadSceneNow(0, "menu", [&](Scene& s) {
    auto& owner = s.CreateObject("PolicyMenu").AddComponent<PauseProbe>();
    world.services().consent().Show(owner, "https://t.example", "https://p.example", [&] { ++closed; });
  });
  const std::string shot = (folder.path / "panel.png").string();
  // Given a path, Frame also saves the picture it drew, and the checks below read that file.
  ASSERT_TRUE(runner->Frame(kFrame, shot));
  const ScreenImage image = SdlScreenshot::Load(shot);
  ASSERT_FALSE(image.empty());
  // Between the text and the buttons the panel shows its own colour.
  const Vec2 inside = WindowCentre(*runner, {ModalOverlay::kPanel.x + 20, 1000, 10, 10});
  // Compared exactly, without a tolerance, so the panel has to cover the scene here with its full
  // colour.
  EXPECT_EQ(image.At(static_cast<int>(inside.x), static_cast<int>(inside.y)), (Rgba{34, 36, 44, 255}));

  const ModalOverlay& panel = *world.services().overlays().at(0);
  // The button is looked up by its label and its own rectangle is clicked, so the test doesn't
  // depend on the panel's layout.
  Click(WindowCentre(*runner, panel.FindButton(LocalConsentDialog::kAcceptButton)->rect));
  runner->Frame(kFrame);
  EXPECT_FALSE(world.services().consent().isShowing());
  // The click closes the panel in the frame before; the callback follows on a later frame, so one
  // more is needed before counting.
  runner->Frame(kFrame);
  EXPECT_EQ(closed, 1);
}

// --- the demo scene -----------------------------------------------------------------------------

Rgba Bytes(Color c) {
  auto b = [](float v) { return static_cast<std::uint8_t>(std::lround(v * 255)); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// Within one step of rounding per channel: blending and scaling may land either side.
void ExpectColour(const ScreenImage& image, Vec2 at, Rgba want) {
  // The point is cut down to a whole pixel. Alpha isn't compared, and a wanted 128 accepts 126 to
  // 130.
  const Rgba got = image.At(static_cast<int>(at.x), static_cast<int>(at.y));
  EXPECT_NEAR(got.r, want.r, 2) << "at " << at.x << "," << at.y;
  EXPECT_NEAR(got.g, want.g, 2) << "at " << at.x << "," << at.y;
  EXPECT_NEAR(got.b, want.b, 2) << "at " << at.x << "," << at.y;
}

// Shared setup for tests of the demo scene. Open must come first in each test, because the helpers
// that look up points and objects need the runner and the loaded scene.
struct DemoTest : SdlTest {
  World world;
  // Declared after the World so that it is destroyed before it; the runner works on that World.
  std::unique_ptr<SdlRunner> runner;
  TempFolder folder{"dojo_sdl_demo_"};

  void Open(int width = SdlWindowOptions::kDefaultWidth, int height = SdlWindowOptions::kDefaultHeight) {
    SdlWindowOptions window;
    window.width = width;
    window.height = height;
    runner = SdlRunner::Open(world, window);
    ASSERT_NE(runner, nullptr);
    world.LoadSceneNow(0, "Demo", BuildDemoScene);
    runner->Frame(kFrame);
  }
  Vec2 WindowPoint(Vec2 reference) const { return WindowCentre(*runner, {reference.x, reference.y, 0, 0}); }
  Vec2 CentreOf(const char* name) const {
    return WindowCentre(*runner, world.Find(name)->GetComponent<RectTransform>()->WorldRect());
  }
  std::string Status() const { return world.Find(demo::kStatusLabel)->GetComponent<Text>()->visibleText(); }
  ScreenImage Shot() {
    const std::string path = (folder.path / "shot.png").string();
    // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function
    // returning void. The shot costs one more frame, so the game moves on by a step.
    EXPECT_TRUE(runner->Frame(kFrame, path));
    return SdlScreenshot::Load(path);
  }
};

TEST_F(DemoTest, AWideWindowShowsBlackBarsThePlaceholderBoxAndTheFilledPartOfTheBar) {
  // The height decides here: 960 * 9 / 16 = 540, so the area starts at x = 330 and the bars are
  // 330 pixels wide. The sample columns 5, 328 and 1195 all lie in them.
  Open(1200, 960);
  const ScreenImage image = Shot();
  ASSERT_EQ(image.width, 1200);
  const PixelRect area = runner->letterbox().area();
  ASSERT_EQ(area.w, 540);
  for (Vec2 bar : {Vec2{5, 480}, Vec2{static_cast<float>(area.x - 2), 100}, Vec2{1195, 900}}) {
    ExpectColour(image, bar, {0, 0, 0, 255});
  }
  // A sprite without an image is an outline in its colour, hollow inside, so it hides nothing.
  const Vec2 inside = WindowPoint(demo::kCrateCentre + Vec2{-120, 90});
  EXPECT_NE(image.At(static_cast<int>(inside.x), static_cast<int>(inside.y)), Bytes(demo::kCrateColour));
  int edge = 0;
  // Walks left from the hollow inside until a pixel has exactly the crate's colour, and gives up
  // at the edge of the area. Since area.x is 330 here, a found edge can't be 0, which leaves 0
  // free to mean that none was found.
  for (int x = static_cast<int>(inside.x); x > area.x && edge == 0; --x) {
    if (image.At(x, static_cast<int>(inside.y)) == Bytes(demo::kCrateColour)) edge = x;
  }
  EXPECT_GT(edge, 0) << "the crate's left edge is drawn in its colour";
  const Rect bar = demo::kFillBarRect;
  // The fill ends at this x. The samples sit ten reference units to either side, five pixels at
  // this size, which keeps them off the blended boundary itself.
  const float filledTo = bar.x + bar.width * demo::kFillAmount;
  const float midY = bar.y + bar.height / 2;
  ExpectColour(image, WindowPoint({bar.x + 10, midY}), Bytes(demo::kFillColour));
  ExpectColour(image, WindowPoint({filledTo - 10, midY}), Bytes(demo::kFillColour));
  ExpectColour(image, WindowPoint({filledTo + 10, midY}), Bytes(demo::kFillBackColour));
  ExpectColour(image, WindowPoint({bar.xMax() - 10, midY}), Bytes(demo::kFillBackColour));
}

TEST_F(DemoTest, TheCameraDrawsOnlyInItsViewportAndAnIdlePostEffectChangesNothing) {
  Open();
  auto* camera = world.Find("Main Camera")->GetComponent<Camera>();
  // The lower half of the screen, as y runs upwards: the border is at reference height 960, with
  // the sample at 1500 above it and the one at 600 inside.
  camera->rect = {0, 0, 1, 0.5f};
  int effects = 0;
  RenderImage seen;
  // Set after Open, so only the frame taken by Shot can run it, and the count must be 1. The
  // callback draws nothing, yet the background must still appear in the shot. Source and
  // destination must be different images, so that an effect can read one while writing the other.
  camera->postEffect = [&](const RenderImage& source, const RenderImage& destination) {
    ++effects;
    seen = destination;
    EXPECT_NE(source.native, destination.native);
  };
  const ScreenImage image = Shot();
  EXPECT_EQ(effects, 1);
  EXPECT_EQ(seen.width, runner->letterbox().area().w);
  EXPECT_EQ(seen.height, runner->letterbox().area().h / 2);
  ExpectColour(image, WindowPoint({40, 1500}), {0, 0, 0, 255});  // above the viewport
  ExpectColour(image, WindowPoint({40, 600}), Bytes(camera->backgroundColor));
}

TEST_F(DemoTest, AMouseClickOnTheButtonReachesItsHandler) {
  Open();
  Click(CentreOf(demo::kTapButton));
  runner->Frame(kFrame);
  runner->Frame(kFrame);
  const Text* label =
      world.Find(demo::kTapButton)->transform().Find("Label")->gameObject().GetComponent<Text>();
  // The number in the label shows that the click ran the handler exactly once, even though two
  // frames were stepped.
  EXPECT_EQ(label->text, "TAPPED 1");
  Click(WindowPoint({540, 1700}));  // the title: no button there
  runner->Frame(kFrame);
  EXPECT_EQ(label->text, "TAPPED 1");
}

TEST_F(DemoTest, AMouseDragBecomesASwipeWithYUpwards) {
  Open();
  const Vec2 from = WindowPoint({300, 1000});
  SdlEventInjector::MouseButton(from.x, from.y, true);
  runner->Frame(kFrame);
  for (int step = 1; step <= 3; ++step) {
    // Window y falls as the pointer rises, so subtracting from y moves it up. A frame after each
    // step spreads the drag over time instead of collapsing it into one jump.
    SdlEventInjector::MouseMotion(from.x + 50.0f * step, from.y - 50.0f * step, true);
    runner->Frame(kFrame);
  }
  SdlEventInjector::MouseButton(from.x + 150, from.y - 150, false);
  runner->Frame(kFrame);
  const float ratio = runner->context().pixelRatio();
  // The distance is reported in pixels while the events use window coordinates, hence the factor:
  // at ratio 1 the text is "swipe 150, 150", at ratio 2 both numbers are 300.
  const int d = static_cast<int>(150 * ratio);
  EXPECT_EQ(Status(), "swipe " + std::to_string(d) + ", " + std::to_string(d));
}

TEST_F(DemoTest, AnOpenTestAdTakesEveryClickUntilItIsSkipped) {
  Open();
  Click(CentreOf(demo::kAdButton));
  runner->Frame(kFrame);
  // The steps below are about an open panel, and taking its first overlay needs one to exist.
  ASSERT_TRUE(world.services().overlayOpen());
  Click(CentreOf(demo::kTapButton));  // under the panel's shade
  runner->Frame(kFrame);
  runner->Frame(kFrame);
  const Text* label =
      world.Find(demo::kTapButton)->transform().Find("Label")->gameObject().GetComponent<Text>();
  EXPECT_EQ(label->text, "TAP ME");
  Click(WindowCentre(*runner, world.services().overlays().at(0)->FindButton("SKIP")->rect));
  runner->Frame(kFrame);
  runner->Frame(kFrame);
  EXPECT_FALSE(world.services().overlayOpen());
  EXPECT_EQ(Status(), "rewardedVideo: Skipped");
}

TEST_F(SdlTest, TypingGoesToTheClickedInputFieldAndReturnEndsTheEdit) {
  World world;
  auto runner = SdlRunner::Open(world);
  ASSERT_NE(runner, nullptr);
  std::vector<std::string> ended;
  InputField* field = nullptr;
  world.LoadSceneNow(0, "name", [&](Scene& s) {
    Object& canvas = s.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    Object& box = s.CreateObject("NameField", &canvas.transform());
    box.AddComponent<Text>();
    RectTransform::Of(box).sizeDelta = {600, 150};
    field = &box.AddComponent<InputField>();
    field->SetCharacterLimit(4);
    field->onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });
  });
  SdlEventInjector::TextInput("x");  // nothing is being edited yet
  // The middle of the canvas, where the field lies with its size of 600 by 150. This click starts
  // the edit; the "x" was queued ahead of it and must be lost.
  Click(WindowCentre(*runner, {540, 960, 0, 0}));
  runner->Frame(kFrame);
  // The text grows to AB, then gains the accented letter. Backspace must remove that whole
  // character, not just its last byte, which leaves AB. Of CDE only C and D fit under the limit of
  // four.
  SdlEventInjector::TextInput("AB");
  SdlEventInjector::TextInput("\xC3\xA9");  // one character, two bytes
  SdlEventInjector::Key("Backspace", true);
  SdlEventInjector::TextInput("CDE");
  runner->Frame(kFrame);
  EXPECT_EQ(field->text(), "ABCD") << "the character limit holds for typing";
  EXPECT_FALSE(world.input().GetKeyDown(Key::C)) << "keys typed into a field do not reach the game";
  SdlEventInjector::Key("Return", true);
  runner->Frame(kFrame);
  EXPECT_EQ(ended, (std::vector<std::string>{"ABCD"}));
}

// --- audio ----------------------------------------------------------------------------------------

TEST_F(SdlTest, AMissingClipIsSilentAndLoggedOnce) {
  World world;
  auto runner = SdlRunner::Open(world);
  ASSERT_NE(runner, nullptr);
  // A recording device stands for the silent fallback, so a null here proves that a real mixer is
  // running and that the missing clip goes through its loading path.
  ASSERT_EQ(world.audio().recording(), nullptr) << "the mixer should open on the dummy sound driver";
  AudioPlay play;
  play.source = 1;
  play.clip = "NoSuchClip";
  world.audio().device().Play(play);
  world.audio().device().Play(play);
  // Nothing is asserted about the result; the call only has to return normally with a volume that
  // isn't a number.
  world.audio().device().SetVolume(1, std::nanf(""));
  EXPECT_EQ(Log::Count("clip 'NoSuchClip'"), 1u);
}

TEST_F(SdlTest, WithoutASoundDeviceTheGameRunsSilent) {
  // Overwrites the variable this time, since the suite's setup has already given it a value.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  World world;
  auto runner = SdlRunner::Open(world);
  // Put back before the first assertion. The environment belongs to the whole process, and an
  // ASSERT that returned early would leave the later tests without a sound driver.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_NE(runner, nullptr);
  EXPECT_NE(world.audio().recording(), nullptr);
  EXPECT_EQ(Log::Count("the game runs silent"), 1u);
  EXPECT_TRUE(runner->Frame(kFrame));
}


// --- long texts -----------------------------------------------------------------------------------

TEST_F(SdlTest, ALongLabelIsMeasuredOnceAndOnlyItsVisiblePartIsDrawn) {
  World world;
  auto runner = SdlRunner::Open(world);
  ASSERT_NE(runner, nullptr);
  Text* label = nullptr;
  world.LoadSceneNow(0, "long", [&](Scene& s) {
    Object& canvas = s.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    Object& o = s.CreateObject("Label", &canvas.transform());
    o.AddComponent<RectTransform>().sizeDelta = {600, 200};
    label = &o.AddComponent<Text>();
    label->richText = false;
    label->text.reserve(1 << 20);
    while (label->text.size() < (1u << 20)) label->text += "word ";  // a megabyte, 200 K words
  });
  ASSERT_TRUE(runner->Frame(kFrame));
  // Held as a copy, so these counters keep their values while the painter goes on counting.
  const auto first = runner->painter().text().stats();
  EXPECT_GE(first.layoutsBuilt, 1u);
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(runner->Frame(kFrame));
  const auto later = runner->painter().text().stats();
  EXPECT_EQ(later.layoutsBuilt, first.layoutsBuilt) << "an unchanged label is not measured again";
  EXPECT_EQ(later.rendersRefused, first.rendersRefused) << "a refused word is not retried";
  label->text = "short now";
  ASSERT_TRUE(runner->Frame(kFrame));
  // Exactly one more layout: the new text is measured once, and the old one isn't measured again.
  EXPECT_EQ(runner->painter().text().stats().layoutsBuilt, later.layoutsBuilt + 1);
}

TEST_F(SdlTest, AFightWithAMegabyteStoredNameShowsItCutAndKeepsItStored) {
  World world;
  std::string stored;
  while (stored.size() < (1u << 20)) stored += "\xE5\xA4\xAA" "name";
  // Stored before the fight scene loads, so that the scene finds the long name when it starts.
  world.prefs().SetString(SaveKeys::kCurrentName, stored);
  auto runner = SdlRunner::Open(world);
  ASSERT_NE(runner, nullptr);
  RegisterGameScenes(world.sceneManager());
  world.sceneManager().LoadNow(SceneIndex::kFight);
  for (int i = 0; i < 30; ++i) ASSERT_TRUE(runner->Frame(kFrame));
  Object* shown = world.Find(HudName::kCurName);
  ASSERT_NE(shown, nullptr);
  // Four characters in capitals. The first takes three bytes but counts as one, so six bytes
  // remain, and the cut doesn't fall inside a character.
  EXPECT_EQ(shown->GetComponent<Text>()->text, "\xE5\xA4\xAA" "NAM");
  EXPECT_EQ(world.prefs().GetString(SaveKeys::kCurrentName), stored);
}

}  // namespace
