/*
 * Pins down how a camera picture is letterboxed, overlaid with scan lines and labelled with its
 * frame rate. The fit arithmetic is tested on its own through a static call, while the other tests
 * build a one-camera scene at a chosen screen size. Those must call LoadCamera first, since it
 * fills the shared camera pointer to which they attach further components. Results are read back
 * from the camera's rect, its post-effect hook and the label text.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "presentation/aspect_ratio.h"
#include "presentation/aspect_ratio_lock.h"
#include "presentation/scanlines_effect.h"
#include "presentation/set_fps.h"
#include "services_fixture.h"

namespace {

// The expected viewport is in fractions of the screen, not in pixels.
struct FitCase {
  std::string name;
  int width, height;
  engine::Rect viewport;
};

void ExpectRectNear(const engine::Rect& got, const engine::Rect& want) {
  EXPECT_NEAR(got.x, want.x, 1e-4);
  EXPECT_NEAR(got.y, want.y, 1e-4);
  EXPECT_NEAR(got.width, want.width, 1e-4);
  EXPECT_NEAR(got.height, want.height, 1e-4);
}

// The spare room is split evenly between two bars. At 1080 x 2340 the picture is 1080 * 16 / 9 =
// 1920 high, so its share is 1920 / 2340 = 0.8205 and each bar takes 0.0897. At 2520 x 1080 it is
// 607.5 wide, a share of 0.2411.
TEST(AspectFitTest, BarsKeepNineBySixteen) {
  const std::vector<FitCase> cases = {
      {"9:16", 1080, 1920, {0, 0, 1, 1}},
      {"phone taller than 9:16", 1080, 2340, {0, 0.0897436f, 1, 0.820513f}},
      {"3:4 tablet", 1536, 2048, {0.125f, 0, 0.75f, 1}},
      {"4:3 window", 1024, 768, {0.2890625f, 0, 0.421875f, 1}},
      {"21:9 window", 2520, 1080, {0.3794643f, 0, 0.2410714f, 1}},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Rect viewport;
    ASSERT_TRUE(AspectRatio::FitViewport(c.width, c.height, viewport));
    ExpectRectNear(viewport, c.viewport);
  }
}

TEST(AspectFitTest, ScreenWithoutAreaKeepsTheViewport) {
  // The log is shared by the whole process, so lines from earlier tests must go before Contains
  // can prove anything.
  engine::Log::Clear();
  // Four distinct values, none of them a default, reveal a write to any one field.
  engine::Rect viewport{0.1f, 0.2f, 0.3f, 0.4f};
  EXPECT_FALSE(AspectRatio::FitViewport(1080, 0, viewport));
  EXPECT_EQ(viewport, (engine::Rect{0.1f, 0.2f, 0.3f, 0.4f}));
  EXPECT_TRUE(engine::Log::Contains("AspectRatio: screen 1080 x 0 has no area"));
}

struct ScreenTest : ServicesTest {
  engine::Camera* camera = nullptr;
  void LoadCamera(int width, int height) {
    // The size has to be in place before the scene is built, because the fit is expected without a
    // frame being stepped.
    world.screen() = {width, height, 200};
    Load([&](engine::Scene& s) {
      auto& o = s.CreateObject("Main Camera");
      camera = &o.AddComponent<engine::Camera>();
      o.AddComponent<AspectRatio>();
    });
  }
};

TEST_F(ScreenTest, CameraIsFittedAtCreation) {
  LoadCamera(2520, 1080);
  ExpectRectNear(camera->rect, {0.3794643f, 0, 0.2410714f, 1});
  auto* fit = camera->GetComponent<AspectRatio>();
  EXPECT_EQ(fit->ScreenSizeX, 2520);
  EXPECT_EQ(fit->ScreenSizeY, 1080);
  // A full rect set by hand acts as a marker: a refit would narrow it again.
  camera->rect = {0, 0, 1, 1};
  fit->RescaleCamera();  // the same screen: no refit
  EXPECT_EQ(camera->rect, (engine::Rect{0, 0, 1, 1}));
  // With the lock attached, one frame restores the fitted rect although the screen size has not
  // changed.
  auto& lock = camera->gameObject().AddComponent<AspectRatioLock>();
  run.StepFrame();
  (void)lock;
  ExpectRectNear(camera->rect, {0.3794643f, 0, 0.2410714f, 1});
}

TEST_F(ScreenTest, ScanLinesOnOffAndWithoutShader) {
  LoadCamera(1080, 1920);
  auto& lines = camera->gameObject().AddComponent<ScanlinesEffect>();
  std::vector<bool> drewThroughMaterial;
  // Replaces the real drawing and records only whether a material was handed over, which tells the
  // two passes apart.
  lines.draw = [&](const engine::RenderImage&, const engine::RenderImage&,
                   const engine::MaterialProperties* m) { drewThroughMaterial.push_back(m != nullptr); };
  ASSERT_TRUE(camera->postEffect);
  camera->postEffect({}, {});  // no shader: the image passes through unchanged
  EXPECT_EQ(lines.lastPass(), ScanlinesEffect::Pass::PassThrough);
  lines.shader = "ScanLines";
  camera->postEffect({}, {});
  EXPECT_EQ(lines.lastPass(), ScanlinesEffect::Pass::ScanLines);
  EXPECT_FLOAT_EQ(lines.material()->GetFloat("_LineWidth"), 2.0f);
  EXPECT_FLOAT_EQ(lines.material()->GetFloat("_Hardness"), 0.9f);
  EXPECT_FLOAT_EQ(lines.material()->GetFloat("_Speed"), 0.1f);
  EXPECT_EQ(drewThroughMaterial, (std::vector<bool>{false, true}));
  // Disabling has to release the material and also unhook the effect from the camera.
  lines.SetEnabled(false);
  EXPECT_FALSE(camera->postEffect);
  EXPECT_FALSE(lines.hasMaterial());
}

TEST_F(ScreenTest, ScanLinesPaintDarkBandsOverTheWholeImage) {
  LoadCamera(1080, 1920);
  auto& lines = camera->gameObject().AddComponent<ScanlinesEffect>();
  std::vector<engine::Rect> bands;
  // A 100 x 40 target whose callback collects each painted rectangle in paint order.
  engine::RenderImage out{nullptr, 100, 40, [&](const engine::Rect& r, engine::Color c) {
                            EXPECT_GT(c.a, 0.0f);
                            bands.push_back(r);
                          }};
  camera->postEffect({}, out);
  EXPECT_TRUE(bands.empty());  // no shader: nothing is painted over the picture
  lines.shader = "ScanLines";
  camera->postEffect({}, out);
  // Two-pixel lines every four pixels cover the 40 rows (one band may start above the top).
  ASSERT_GE(bands.size(), 10u);
  EXPECT_LE(bands.front().y, 0.0f);
  // One more band height is allowed for the gap below the last line: a band at y = 36, 2 high,
  // gives 36 + 4 = 40.
  EXPECT_GE(bands.back().y + 2 * bands.back().height, 40.0f);
  for (const auto& b : bands) EXPECT_FLOAT_EQ(b.width, 100.0f);
}

TEST_F(ScreenTest, FrameRateLabelUsesRealFrameTime) {
  LoadCamera(1080, 1920);
  auto& labelObject = scene->CreateObject("fps");
  auto& label = labelObject.AddComponent<engine::Text>();
  auto& fps = labelObject.AddComponent<SetFPS>();
  fps.fpsText = &label;
  clock().SetTimeScale(0);  // a hit-stop: the rate shown is still the real one
  run.StepFrame();
  EXPECT_EQ(label.text, "60FPS");
  EXPECT_EQ(label.color, (engine::Color{0, 1, 0, 1}));
  // Doubling the frame time halves the rate and also turns the label from green to red.
  run.SetFrameSeconds(1.0 / 30.0);
  run.StepFrame();
  EXPECT_EQ(label.text, "30FPS");
  EXPECT_EQ(label.color, (engine::Color{1, 0, 0, 1}));
  world.Step(0);  // a frame of no time leaves the label alone
  EXPECT_EQ(label.text, "30FPS");
}

}  // namespace
