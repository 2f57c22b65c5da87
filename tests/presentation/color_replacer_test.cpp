// The run-time palette swap on a fixture sprite: the tolerance window and chained colours, the
// set-ups that are refused, the sheet stepping through its frames, and the colour palette asset.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/headless/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_2d.h"
#include "presentation/color_palette.h"
#include "presentation/color_replacer.h"

namespace {
using engine::Color32;

// The two greys differ by 1 in red, the smallest step a tolerance can tell apart. The alpha of 200
// differs from the other colours' 255, so a lost alpha shows up.
constexpr Color32 kGrey{100, 100, 100, 200};
constexpr Color32 kNearGrey{101, 100, 100, 255};
constexpr Color32 kRed{200, 0, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};

// A two-pixel picture, grey and nearly grey.
std::shared_ptr<const engine::Sprite> TwoPixels() {
  auto texture = std::make_shared<engine::Texture2D>(2, 1);
  texture->SetPixels32({kGrey, kNearGrey});
  texture->Apply();
  return engine::Sprite::Create(texture, {0, 0, 2, 1}, {0.5f, 0});
}

// Builds a world with one swapped object. The log is cleared first, so that a search finds only
// lines from this run, and setUp fills in the component inside the scene builder, before the swap
// takes place. The swap is finished when the constructor returns, so tests can look at the result
// without stepping a frame.
struct Recolour {
  engine::World world{engine::WorldOptions{}};
  engine::HeadlessRunner run{world};
  engine::SpriteRenderer* renderer = nullptr;
  colorReplacer* swap = nullptr;
  // A distinct sprite set on the renderer beforehand. Finding the same pointer afterwards proves
  // that a refused set-up changed nothing.
  std::shared_ptr<const engine::Sprite> shownBefore = std::make_shared<engine::Sprite>();

  explicit Recolour(const std::function<void(colorReplacer&)>& setUp) {
    engine::Log::Clear();
    world.LoadSceneNow(0, "recolour", [&](engine::Scene& s) {
      engine::Object& o = s.CreateObject("Swapped");
      renderer = &o.AddComponent<engine::SpriteRenderer>();
      renderer->sprite = shownBefore;
      swap = &o.AddComponent<colorReplacer>();
      swap->originalSprite = TwoPixels();
      setUp(*swap);
    });
  }
  std::vector<Color32> Shown() const { return engine::Texture2D::OfSprite(*renderer->sprite)->GetPixels32(); }
};

// A channel matches when its difference is below the tolerance, not equal to it: 1 takes exact
// matches and 2 takes a difference of 1. Alpha plays no part in the match, as the near grey with
// alpha 255 is taken for a grey with 200. Pairs apply in list order to the already changed pixel,
// so grey turns red and then blue.
TEST(ColorReplacerTest, TheToleranceIsAStrictWindowAndTheColoursChain) {
  struct Row {
    const char* what;
    int tolerance;
    std::vector<Color32> from, to;
    std::vector<Color32> shown;
  };
  // The zero alpha must not reach the picture: recoloured pixels keep their own 200 or 255.
  const Color32 dark{50, 50, 50, 0};
  // The last row uses the largest int because adding it to a channel of 100 would overflow if the
  // window's edges were computed as int.
  const std::vector<Row> rows = {
      {"0 recolours nothing", 0, {kGrey}, {dark}, {kGrey, kNearGrey}},
      {"1 recolours exact matches only, keeping alpha", 1, {kGrey}, {dark}, {{50, 50, 50, 200}, kNearGrey}},
      {"2 takes the neighbour too", 2, {kGrey}, {dark}, {{50, 50, 50, 200}, {50, 50, 50, 255}}},
      {"grey to red, then red to blue", 1, {kGrey, kRed}, {kRed, kBlue}, {{0, 0, 255, 200}, kNearGrey}},
      {"a huge tolerance takes every pixel", std::numeric_limits<int>::max(), {kGrey}, {dark},
       {{50, 50, 50, 200}, {50, 50, 50, 255}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Recolour r([&](colorReplacer& c) {
      c.tolerance = row.tolerance;
      c.aryOldColors = row.from;
      c.aryNewColors = row.to;
    });
    EXPECT_EQ(r.Shown(), row.shown);
    // Sprite and material must hold the same texture, or the two would show different pictures.
    EXPECT_EQ(r.renderer->sprite->texture, r.swap->recoloredTexture2D);
    EXPECT_EQ(r.renderer->material().GetTexture(engine::SpriteRenderer::kMainTexture), r.swap->recoloredTexture2D);
    // The source sprite has its pivot at (0.5, 0), so a centred pivot shows that a new sprite was
    // made rather than the old one reused.
    EXPECT_EQ(r.renderer->sprite->pivot, engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(r.swap->originalTexture2D->GetPixels32(), (std::vector<Color32>{kGrey, kNearGrey})) << "the original stays";
  }
}

// The first two set-ups are refused, with a log line and the old sprite left in place. The third
// is accepted but has recolouring switched off.
TEST(ColorReplacerTest, ARefusedSetUpLeavesTheRendererAsItWas) {
  {
    SCOPED_TRACE("lists of different lengths");
    Recolour r([](colorReplacer& c) {
      c.tolerance = 1;
      c.aryOldColors = {kGrey, kRed};
      c.aryNewColors = {kBlue};
    });
    EXPECT_TRUE(engine::Log::Contains("aryOldColors and aryNewColors should be of equal length"));
    EXPECT_TRUE(engine::Log::Contains("argument: aryOldColors and aryNewColors"));
    EXPECT_EQ(r.renderer->sprite, r.shownBefore);
    EXPECT_FALSE(r.renderer->material().GetTexture(engine::SpriteRenderer::kMainTexture));
  }
  {
    SCOPED_TRACE("no original sprite");
    Recolour r([](colorReplacer& c) { c.originalSprite = nullptr; });
    EXPECT_TRUE(engine::Log::Contains("no originalSprite"));
    EXPECT_EQ(r.renderer->sprite, r.shownBefore);
    EXPECT_FALSE(r.swap->recoloredTexture2D);
  }
  {
    SCOPED_TRACE("not recoloured: a sprite over the unchanged picture");
    // The colours and tolerance would match the grey pixel, so only the recolored flag can be what
    // keeps the picture unchanged.
    Recolour r([](colorReplacer& c) {
      c.recolored = false;
      c.tolerance = 1;
      c.aryOldColors = {kGrey};
      c.aryNewColors = {kBlue};
    });
    EXPECT_EQ(r.renderer->sprite->texture, r.swap->originalTexture2D);
    EXPECT_EQ(r.Shown(), (std::vector<Color32>{kGrey, kNearGrey}));
  }
}

// The offset for index i is (i mod 3, i / 3 rounded down), each divided by 3: index 5 gives (2/3,
// 1/3). Play begins at 1, runs to 7 and wraps to 0, so the ninth cell at (2/3, 2/3) is never
// shown.
TEST(ColorReplacerTest, TheSheetStepsFromIndexOneThroughEveryFrameAndWraps) {
  Recolour r([](colorReplacer&) {});
  const float third = 1.0f / 3;
  const std::vector<engine::Vec2> expected = {{third, 0},         {2 * third, 0},     {0, third},
                                              {third, third},     {2 * third, third}, {0, 2 * third},
                                              {third, 2 * third}, {0, 0},             {third, 0}};
  std::vector<engine::Vec2> seen;
  auto& material = r.renderer->material();
  for (int frame = 0; frame < 90 && seen.size() < expected.size(); ++frame) {
    r.run.StepFrame();
    const engine::Vec2 offset = material.GetTextureOffset(engine::SpriteRenderer::kMainTexture);
    // A sheet frame stays up for several world frames, so an offset is recorded only when it
    // changes. The 90 frame limit stops the loop if the sheet stands still.
    if (seen.empty() || !(seen.back() == offset)) seen.push_back(offset);
  }
  ASSERT_EQ(seen.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(seen[i].x, expected[i].x, 1e-6) << i;
    EXPECT_NEAR(seen[i].y, expected[i].y, 1e-6) << i;
  }
  EXPECT_NEAR(material.GetTextureScale(engine::SpriteRenderer::kMainTexture).x, third, 1e-6);
  EXPECT_TRUE(engine::Log::Contains("Index: 1"));
  EXPECT_TRUE(engine::Log::Contains("Index: 0"));
}

// Each row breaks one value and leaves the others at their defaults. A zero column count or rate
// would otherwise end up as a divisor. No sheet plays, so the index stays 0 and the texture scale
// stays (1, 1) instead of shrinking to one cell.
TEST(ColorReplacerTest, AGridOrRateThatCannotPlayRunsNoSheet) {
  const std::vector<std::function<void(colorReplacer&)>> rows = {
      [](colorReplacer& c) { c.columns = 0; }, [](colorReplacer& c) { c.rows = -1; },
      [](colorReplacer& c) { c.frameNumbers = 0; }, [](colorReplacer& c) { c.framesPerSecond = 0; },
      [](colorReplacer& c) { c.framesPerSecond = -8; }};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    Recolour r(rows[i]);
    r.run.StepFrames(30);
    EXPECT_TRUE(engine::Log::Contains("no sheet animation"));
    EXPECT_EQ(r.swap->index, 0);
    EXPECT_EQ(r.renderer->material().GetTextureScale(engine::SpriteRenderer::kMainTexture), engine::Vec2(1, 1));
    EXPECT_FALSE(engine::Log::Contains("Index: "));
  }
}

// Of the four pixels, the blue with alpha 254 is dropped as not fully opaque and the second red as
// a duplicate, which leaves red and blue in order of first appearance. Old and new colours pair up
// by position, so changing entry 1 remaps blue alone.
TEST(ColorPaletteTest, ThePaletteHoldsTheOpaqueColoursAndMapsThemToTheirReplacements) {
  auto texture = std::make_shared<engine::Texture2D>(2, 2);
  texture->SetPixels32({kRed, {0, 0, 255, 254}, kRed, kBlue});
  ColorPalette palette;
  palette.source = texture;
  palette.ResetPalette();
  ASSERT_EQ(palette.palette, (std::vector<engine::Color>{kRed.ToColor(), kBlue.ToColor()}));
  EXPECT_EQ(palette.newPalette, palette.palette);
  palette.newPalette[1] = engine::Color::white();
  EXPECT_EQ(palette.GetColor(kBlue.ToColor()), engine::Color::white());
  EXPECT_EQ(palette.GetColor(kRed.ToColor()), kRed.ToColor());
  EXPECT_EQ(palette.GetColor(engine::Color::black()), engine::Color::black()) << "not in the palette";
}

}  // namespace
