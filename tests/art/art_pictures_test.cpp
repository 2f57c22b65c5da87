#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/art/canvas.h"
#include "tools/art/figure.h"
#include "tools/art/pose_table.h"

namespace {

nlohmann::json ReadAsset(const std::string& relative) {
  std::ifstream in(std::string(DOJO_SOURCE_DIR) + "/assets/" + relative);
  return nlohmann::json::parse(in, nullptr, false);
}

// The fighter picture's size in its units, and the hurt boxes' span in it: the boxes run from
// 0.4 left of the feet to 0.7 right of them, up to 3.2 (fighter-relative / the fighter's scale 2).
constexpr float kWidth = 1.6f, kHeight = 3.4f, kPixelsPerUnit = 100;
constexpr float kHurtLeft = 0.8f - 0.4f, kHurtRight = 0.8f + 0.7f, kHurtTop = 3.2f;

struct Extent {
  int left = -1, right = -1, top = -1;  // pixel columns and row, -1 when nothing is drawn
};

Extent ExtentOf(const art::Canvas& c) {
  Extent e;
  for (int y = 0; y < c.height(); ++y) {
    for (int x = 0; x < c.width(); ++x) {
      if (c.AlphaAt(x, y) < 128) continue;
      if (e.top < 0) e.top = y;
      if (e.left < 0 || x < e.left) e.left = x;
      if (x > e.right) e.right = x;
    }
  }
  return e;
}

struct PoseData : ::testing::Test {
  std::vector<std::string> errors;
  art::PoseTable table;
  nlohmann::json body = ReadAsset("anim/fighter_body.json");
  void SetUp() override {
    const nlohmann::json doc = ReadAsset("art/fighter_poses.json");
    ASSERT_FALSE(doc.is_discarded());
    table = art::PoseTable::Read(doc, errors);
    ASSERT_FALSE(body.is_discarded());
  }
  art::Canvas Paint(const std::string& clip, float t, art::FigureLayer layer = art::FigureLayer::Body) {
    art::Canvas c(kWidth, kHeight, kPixelsPerUnit);
    art::DrawFigure(c, table.At(clip, t), layer);
    return c;
  }
};

TEST_F(PoseData, TheTableReadsCleanAndKeysEveryClipOfTheFightersController) {
  for (const std::string& e : errors) ADD_FAILURE() << e;
  for (auto it = body["clips"].begin(); it != body["clips"].end(); ++it) {
    EXPECT_TRUE(table.Has(it.key())) << "no poses for the fighter's clip '" << it.key() << "'";
  }
}

// Every frame the controller shows: the whole figure inside its picture (nothing cut at the back,
// the top or the front), and standing its feet on the picture's bottom edge.
TEST_F(PoseData, EveryFrameOfEveryClipStaysInsideItsPicture) {
  for (auto it = body["clips"].begin(); it != body["clips"].end(); ++it) {
    const float length = (*it)["length"].get<float>();
    for (const auto& frame : (*it)["frames"]) {
      const float t = length > 0 ? frame["time"].get<float>() / length : 0;
      SCOPED_TRACE(it.key() + " at " + std::to_string(t));
      for (art::FigureLayer layer : {art::FigureLayer::Body, art::FigureLayer::Head}) {
        const art::Canvas c = Paint(it.key(), t, layer);
        const Extent e = ExtentOf(c);
        ASSERT_GE(e.top, 0) << "an empty picture";
        EXPECT_GT(e.left, 0) << "cut at the back " << static_cast<int>(layer);
        EXPECT_GT(e.top, 0) << "cut at the top";
        EXPECT_LT(e.right, c.width() - 1) << "cut at the front " << static_cast<int>(layer);
      }
    }
  }
}

// At rest the figure is inside its hurt boxes; a light punch and a light kick reach out past
// their front towards the bag, and their pictures differ from the stance.
TEST_F(PoseData, TheStanceFitsTheHurtBoxesAndTheStrikesReachPastThem) {
  const Extent idle = ExtentOf(Paint("idle", 0));
  EXPECT_GE(idle.left, static_cast<int>(kHurtLeft * kPixelsPerUnit));
  EXPECT_LE(idle.right, static_cast<int>(kHurtRight * kPixelsPerUnit));
  EXPECT_GE(idle.top, static_cast<int>((kHeight - kHurtTop) * kPixelsPerUnit));
  for (const char* strike : {"normal_LP", "normal_LK", "normal_HP", "normal_HK"}) {
    SCOPED_TRACE(strike);
    // The hitboxes are on through the first half of each strike.
    const Extent out = ExtentOf(Paint(strike, 0.4f));
    EXPECT_GT(out.right, idle.right + 10);
  }
}

TEST(PoseTableTest, UnknownModelsAndBadKeysAreReportedAndAClipWithoutKeysFallsBackByName) {
  const auto doc = nlohmann::json::parse(R"({
    "poses": {"idle": {"lean": 1}, "b": {"like": "a", "lean": 5}, "a": {"like": "idle", "hipX": 0.2},
              "c": {"like": "nowhere"}},
    "clips": {"x": [[0, "a"], [1, "missing"]]},
    "fallbacks": [["Hurt", "b"], ["y", "nothing"]]
  })");
  std::vector<std::string> errors;
  const art::PoseTable table = art::PoseTable::Read(doc, errors);
  EXPECT_EQ(errors.size(), 3u);  // "c", the key "missing", the fallback to "nothing"
  EXPECT_FLOAT_EQ(table.At("x", 0.5f).hipX, 0.2f) << "a pose like one read after it still takes its values";
  EXPECT_FLOAT_EQ(table.At("x", 0.5f).lean, 1);
  EXPECT_FLOAT_EQ(table.At("bigHurtLow", 0).lean, 5) << "a clip without keys takes its fallback word's pose";
  EXPECT_FLOAT_EQ(table.At("unknown", 0).lean, 1) << "else the stance";
}

}  // namespace
