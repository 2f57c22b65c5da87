#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/backend/sdl/letterbox.h"
#include "engine/backend/sdl/radial_fill.h"
#include "engine/backend/sdl/sdl_event_injector.h"
#include "engine/backend/sdl/sdl_runner.h"
#include "engine/backend/sdl/sdl_screenshot.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/local_consent_dialog.h"
#include "engine/platform/modal_overlay.h"
#include "engine/platform/services.h"
#include "engine/store/prefs.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The tests bring their own window system: a window with no display (no GPU driver to load, so
// the leak checker sees only our memory), the software renderer and a
// sound driver that needs no sound card. A developer may still point them at a real display.
void UseHeadlessSdl() {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
}

struct TempFolder {
  std::filesystem::path path;
  explicit TempFolder(const std::string& name)
      : path(std::filesystem::temp_directory_path() / (name + std::to_string(::getpid()))) {
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~TempFolder() { std::filesystem::remove_all(path); }
};

Vec2 WindowCentre(const SdlRunner& runner, const Rect& reference) {
  const PixelRect r = runner.letterbox().ReferenceToWindow(reference);
  const float ratio = const_cast<SdlRunner&>(runner).context().pixelRatio();
  return {(static_cast<float>(r.x) + static_cast<float>(r.w) / 2) / ratio,
          (static_cast<float>(r.y) + static_cast<float>(r.h) / 2) / ratio};
}

void Click(Vec2 window) {
  SdlEventInjector::MouseButton(window.x, window.y, true);
  SdlEventInjector::MouseButton(window.x, window.y, false);
}

struct PauseProbe : Component {
  std::vector<bool>* pauses = nullptr;
  std::function<void()> onQuit;
  void OnApplicationPause(bool paused) override { pauses->push_back(paused); }
  void OnApplicationQuit() override {
    if (onQuit) onQuit();
  }
};

struct SdlTest : ::testing::Test {
  static void SetUpTestSuite() { UseHeadlessSdl(); }
  void SetUp() override { Log::Clear(); }
};

// --- letterbox ------------------------------------------------------------------------------------

TEST(LetterboxTest, FitsTheLargest916AreaAndMapsWindowPixelsOntoIt) {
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
  EXPECT_EQ(tall.ToScreen({0, 120}), Vec2(0, 960)) << "the area's top left is the screen's top";
  EXPECT_EQ(tall.ToScreen({540, 1080}), Vec2(540, 0));
  EXPECT_EQ(tall.ToScreen({100, 5}), Vec2(100, 960)) << "a drag into the bar stays on the edge";
  EXPECT_FALSE(tall.Contains({100, 5}));
  EXPECT_EQ(tall.ScreenToReference({270, 480}), Vec2(540, 960));
  const PixelRect panel = tall.ReferenceToWindow(ModalOverlay::kPanel);
  EXPECT_EQ(panel.x, 45);
  EXPECT_EQ(panel.y, 120 + 280);
  EXPECT_EQ(panel.w, 450);
}

float FanArea(const std::vector<Vec2>& fan) {
  float twice = 0;
  for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
    const Vec2 a = fan[i] - fan[0], b = fan[i + 1] - fan[0];
    twice += a.x * b.y - a.y * b.x;
  }
  return std::abs(twice) / 2;
}

Vec2 Centroid(const std::vector<Vec2>& points) {
  Vec2 sum;
  for (const Vec2& p : points) sum = sum + p;
  return sum * (1.0f / static_cast<float>(points.size()));
}

TEST(RadialFillTest, SweepsTheShareOfTheRectangleFromItsOriginInItsDirection) {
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
  EXPECT_TRUE(RadialFill::Outline(square, std::nanf(""), 0, true).empty());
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
  pauses.clear();
  SdlEventInjector::Focus(false);
  SdlEventInjector::Focus(false);
  runner->Frame(kFrame);
  EXPECT_EQ(pauses, (std::vector<bool>{true}));
  SdlEventInjector::Focus(true);
  runner->Frame(kFrame);
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

TEST_F(SdlTest, ClosingTheWindowSendsTheQuitNoticeOnceAndFlushesTheSettingsStore) {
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
    EXPECT_FALSE(runner->Frame(kFrame));
    runner.reset();
    EXPECT_EQ(quits, 1);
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
  ASSERT_TRUE(runner->Frame(kFrame, shot));
  const ScreenImage image = SdlScreenshot::Load(shot);
  ASSERT_FALSE(image.empty());
  // Between the text and the buttons the panel shows its own colour.
  const Vec2 inside = WindowCentre(*runner, {ModalOverlay::kPanel.x + 20, 1000, 10, 10});
  EXPECT_EQ(image.At(static_cast<int>(inside.x), static_cast<int>(inside.y)), (Rgba{34, 36, 44, 255}));

  const ModalOverlay& panel = *world.services().overlays().at(0);
  Click(WindowCentre(*runner, panel.FindButton(LocalConsentDialog::kAcceptButton)->rect));
  runner->Frame(kFrame);
  EXPECT_FALSE(world.services().consent().isShowing());
  runner->Frame(kFrame);
  EXPECT_EQ(closed, 1);
}

// --- audio ----------------------------------------------------------------------------------------

TEST_F(SdlTest, AMissingClipIsSilentAndLoggedOnce) {
  World world;
  auto runner = SdlRunner::Open(world);
  ASSERT_NE(runner, nullptr);
  ASSERT_EQ(world.audio().recording(), nullptr) << "the mixer should open on the dummy sound driver";
  AudioPlay play;
  play.source = 1;
  play.clip = "NoSuchClip";
  world.audio().device().Play(play);
  world.audio().device().Play(play);
  world.audio().device().SetVolume(1, std::nanf(""));
  EXPECT_EQ(Log::Count("clip 'NoSuchClip'"), 1u);
}

TEST_F(SdlTest, WithoutASoundDeviceTheGameRunsSilent) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  World world;
  auto runner = SdlRunner::Open(world);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_NE(runner, nullptr);
  EXPECT_NE(world.audio().recording(), nullptr);
  EXPECT_EQ(Log::Count("the game runs silent"), 1u);
  EXPECT_TRUE(runner->Frame(kFrame));
}

}  // namespace
