/*
 * Feeds a rhythm meter of nine segments and checks the segments drawn, the calls its bag records
 * and the slow drain of the fill. UpdateBar scales the fill to a ladder of 18 steps, two per
 * segment, and reports a zone to the bag. With invulOnGainBar set the ladder alone draws and the
 * bag hears nothing. Otherwise, reaching the maximum breaks the bar and raises the maximum by 10.
 * Restart sets up the next case, but a drain begun earlier can still be running after it.
 */
#include "fight/rhythm_bar.h"

#include <string>
#include <vector>

#include "common/scene_names.h"
#include "common/tags.h"
#include "engine/ui/image.h"
#include "opponent/bag.h"
#include "services_fixture.h"

namespace {

struct RhythmBarTest : ServicesTest {
  RhythmBar* meter = nullptr;
  Bag* bag = nullptr;
  std::vector<engine::Image*> segments;

  void SetUp() override {
    ServicesTest::SetUp();
    Load([&](engine::Scene& s) {
      auto& bagObject = s.CreateObject("Bag_");
      bagObject.tag = std::string(ObjectTag::kBag);
      bag = &bagObject.AddComponent<Bag>();
      auto& prime = s.CreateObject(std::string(SceneName::kRhythmBarPrime));
      // Created as children in order, so segments[0] is bar1 and a segment numbered n sits at
      // index n - 1.
      for (int i = 0; i < RhythmBar::kSegments; ++i) {
        segments.push_back(
            &s.CreateObject("bar" + std::to_string(i + 1), &prime.transform()).AddComponent<engine::Image>());
      }
      meter = &prime.AddComponent<RhythmBar>();
    });
  }
  int Shown() const {
    int n = 0;
    for (auto* s : segments) n += s->enabled() ? 1 : 0;
    return n;
  }
  std::string LastStatus() const { return bag->calls.empty() ? "" : bag->calls.back(); }
  // Starts a case with an empty bar and a chosen maximum. The recorded calls are cleared last, so
  // a report made by the reset cannot pass for one from the feed under test.
  void Restart(int max) {
    meter->ResetBar();
    meter->maxRhythmMeter = max;
    bag->calls.clear();
  }
};

// An odd fill lights a new segment in its fade colour, and the next even fill turns that segment
// to the full colour.
struct LadderRow {
  int fill;  // with the maximum at 18, the ladder value equals the fill
  int shown;
  int painted;  // the segment whose colour the row sets
  bool fade;
};

TEST_F(RhythmBarTest, LadderShowsTwoStepsPerSegment) {
  const std::vector<LadderRow> rows = {
      {1, 1, 1, true},   {2, 1, 1, false},  {3, 2, 2, true},  {4, 2, 2, false},  {5, 3, 3, true},
      {6, 3, 3, false},  {7, 4, 4, true},   {8, 4, 4, false}, {9, 5, 5, true},   {10, 5, 5, false},
      {11, 6, 6, true},  {12, 6, 6, false}, {13, 7, 7, true}, {14, 7, 7, false}, {15, 8, 8, true},
      {16, 8, 8, false}, {17, 9, 9, true},
  };
  meter->invulOnGainBar = true;  // gains shielded: the ladder alone draws
  for (const LadderRow& r : rows) {
    SCOPED_TRACE("fill " + std::to_string(r.fill));
    Restart(18);
    meter->UpdateBar(r.fill);
    EXPECT_EQ(Shown(), r.shown);
    // Segments 1 to 4 are green, 5 to 7 yellow, 8 and 9 red. Fill 9 paints segment 5, so it
    // expects the yellow fade.
    const bool green = r.painted <= 4, yellow = !green && r.painted <= 7;
    const engine::Color full = green ? meter->greenColor : yellow ? meter->yellowColor : meter->redColor;
    const engine::Color fade = green    ? meter->greenFadeColor
                               : yellow ? meter->yellowFadeColor
                                        : meter->redFadeColor;
    EXPECT_EQ(segments[r.painted - 1]->color, r.fade ? fade : full);
    // Each row starts from an empty bar, so the ladder has to paint the finished segment too: fill
    // 5 fades in segment 3 and must leave segment 2 in full green.
    if (r.fade && r.painted >= 2 && r.painted <= 4) {
      EXPECT_EQ(segments[r.painted - 2]->color, meter->greenColor);
    }
  }
  EXPECT_TRUE(bag->calls.empty());
}

TEST_F(RhythmBarTest, LadderEdgesAndShieldedOverflow) {
  meter->invulOnGainBar = true;
  // At this maximum the ladder value is the fill divided by 10, which reaches the fractions: 9
  // gives 0.9, 10 gives 1 and 179 gives 17.9.
  Restart(180);
  meter->UpdateBar(9);  // v 0.9: nothing changes
  EXPECT_EQ(Shown(), 0);
  meter->UpdateBar(1);  // v 1
  EXPECT_EQ(Shown(), 1);
  EXPECT_EQ(segments[0]->color, meter->greenFadeColor);
  meter->UpdateBar(169);  // v 17.9
  EXPECT_EQ(Shown(), 9);
  EXPECT_EQ(segments[8]->color, meter->redFadeColor);
  Restart(180);
  meter->UpdateBar(180);  // v 18: only segment 9, the rest as they were
  EXPECT_EQ(Shown(), 1);
  EXPECT_TRUE(segments[8]->enabled());
  EXPECT_EQ(segments[8]->color, meter->redColor);
  // While shielded the fill may pass the maximum: 180 + 20 = 200, with no break and no raised
  // maximum.
  meter->UpdateBar(20);  // v 20, past the maximum
  EXPECT_EQ(meter->rhythmMeter, 200);
  EXPECT_EQ(meter->maxRhythmMeter, 180);
  EXPECT_TRUE(bag->calls.empty());
}

struct ZoneCase {
  int fill;
  std::string status;
  int maxAfter;
};

TEST_F(RhythmBarTest, ZonesReportToTheBag) {
  // With the maximum at 100, the clear zone includes 75, the next one starts at 76, and 100 is a
  // break that moves the maximum to 110.
  const std::vector<ZoneCase> cases = {{75, "SetBagRhythmStatus(0)", 100},
                                       {76, "SetBagRhythmStatus(1)", 100},
                                       {100, "SetBagRhythmStatus(2)", 110}};
  for (const ZoneCase& c : cases) {
    SCOPED_TRACE("fill " + std::to_string(c.fill));
    Restart(100);
    meter->UpdateBar(c.fill);
    EXPECT_EQ(LastStatus(), c.status);
    EXPECT_EQ(meter->maxRhythmMeter, c.maxAfter);
    // In these cases a changed maximum and a break go together, so one column gives both
    // expectations.
    EXPECT_EQ(meter->broken, c.maxAfter != 100);
  }
  // The last case was the break, which paints all segments red whatever their band.
  for (auto* s : segments) EXPECT_EQ(s->color, meter->redColor);
  Restart(110);
  meter->UpdateBar(75);  // clear zone: every segment back in its full band colour
  EXPECT_EQ(segments[0]->color, meter->greenColor);
  EXPECT_EQ(segments[5]->color, meter->yellowColor);
  EXPECT_EQ(segments[8]->color, meter->redColor);
}

TEST_F(RhythmBarTest, FirstFeedsFromEmpty) {
  Restart(100);
  // 5 of 100 is a ladder value of 0.9, below the first step: nothing lights, but the bag still
  // gets its report.
  meter->UpdateBar(5);
  EXPECT_EQ(Shown(), 0);
  EXPECT_EQ(LastStatus(), "SetBagRhythmStatus(0)");
  // The fill is now 10, a ladder value of 1.8. The ladder alone would use the fade colour; the
  // clear zone repaints the segment in full green.
  meter->UpdateBar(5);
  EXPECT_EQ(Shown(), 1);
  EXPECT_EQ(segments[0]->color, meter->greenColor);
}

TEST_F(RhythmBarTest, FeedOfZeroRunsEveryStep) {
  Restart(100);
  meter->UpdateBar(0);
  EXPECT_EQ(LastStatus(), "SetBagRhythmStatus(0)");
  run.StepSeconds(3.1);
  EXPECT_FALSE(meter->drainingBarBl);  // the drain found the meter empty and ended
  meter->UpdateBar(50);
  run.StepSeconds(3.1);
  ASSERT_TRUE(meter->drainingBarBl);
  bag->calls.clear();
  meter->UpdateBar(0);  // while draining: holds the drain for 2 s
  EXPECT_TRUE(meter->duringPause);
  EXPECT_EQ(LastStatus(), "SetBagRhythmStatus(0)");
}

TEST_F(RhythmBarTest, DrainWaitsSixSecondsAndRunsOncePerEarlyFeed) {
  // The drain is marked as running about 3 s after a feed and takes its first point about 3 s
  // later, so 10 still stands at 5.9 s and becomes 9 by 6.1 s.
  Restart(100);
  meter->UpdateBar(10);
  run.StepSeconds(5.9);
  EXPECT_EQ(meter->rhythmMeter, 10);
  run.StepSeconds(0.2);
  EXPECT_EQ(meter->rhythmMeter, 9);

  Restart(100);
  run.StepSeconds(3.2);  // the old drain sees the empty meter and ends
  EXPECT_FALSE(meter->drainingBarBl);
  // Feeds at 0, 0.9 and 1.8 s all come before the first drain is marked, so each starts a sequence
  // of its own. At 2.7 + 5.5 = 8.2 s each has taken one point, 30 - 3 = 27, and three seconds
  // later each has taken another, 24.
  for (int i = 0; i < 3; ++i) {
    meter->UpdateBar(10);
    run.StepSeconds(0.9);
  }
  run.StepSeconds(5.5);  // every sequence has taken one point; drains never report
  bag->calls.clear();
  EXPECT_EQ(meter->rhythmMeter, 27);
  run.StepSeconds(3.0);
  EXPECT_EQ(meter->rhythmMeter, 24);
  EXPECT_TRUE(bag->calls.empty());
}

TEST_F(RhythmBarTest, ResetEndsTheDrains) {
  Restart(100);
  meter->UpdateBar(30);
  run.StepSeconds(4);
  ASSERT_TRUE(meter->drainingBarBl);
  meter->ResetBar();
  EXPECT_EQ(Shown(), 0);
  // The waiting drain gets time to wake, find the meter empty and end; it must not take the fill
  // below 0.
  run.StepSeconds(3.1);
  EXPECT_FALSE(meter->drainingBarBl);
  EXPECT_EQ(meter->rhythmMeter, 0);
}

TEST_F(RhythmBarTest, BrokenStateShowsEverySegment) {
  Restart(100);
  meter->UpdateBar(100);
  ASSERT_TRUE(meter->broken);
  // State 1 moves the break from the meter to the bag: the meter's own flag clears while the bag's
  // is set.
  meter->SetState(1);
  EXPECT_FALSE(meter->broken);
  EXPECT_TRUE(bag->brokenRhythm);
  EXPECT_EQ(Shown(), 9);
  meter->SetState(2);
  EXPECT_EQ(Shown(), 9);
}

TEST_F(RhythmBarTest, AllRedSweepLightsSegmentNineAfterNineTenths) {
  Restart(100);
  meter->SetBagAllRed();
  EXPECT_TRUE(engine::Log::Contains("set to all red"));
  EXPECT_EQ(Shown(), 1);
  // Segments 2..9 light at these times; each wait may end up to one frame late.
  const std::vector<double> lights = {0.2, 0.4, 0.6, 0.7, 0.78, 0.84, 0.88, 0.9};
  std::vector<double> seen;
  const double start = clock().time;
  // The limit of 90 frames makes a stalled sweep fail at the size check below instead of looping
  // forever.
  for (int frame = 0; frame < 90 && Shown() < 9; ++frame) {
    const int before = Shown();
    run.StepFrame();
    // A single frame may light more than one segment, so its time is noted once for each.
    for (int k = before; k < Shown(); ++k) seen.push_back(clock().time - start);
  }
  ASSERT_EQ(seen.size(), lights.size());
  // The gaps shrink from 0.2 s to 0.02 s and add up to 0.9 s. Lateness adds up as well: segment i
  // + 2 comes after i + 1 waits, so it is allowed i + 1 frames.
  for (std::size_t i = 0; i < lights.size(); ++i) {
    EXPECT_GE(seen[i], lights[i] - 1e-6) << "segment " << i + 2;
    EXPECT_LE(seen[i], lights[i] + (i + 1) * engine::HeadlessRunner::kFrame + 1e-6) << "segment " << i + 2;
  }
  for (auto* s : segments) EXPECT_EQ(s->color, meter->redColor);
  EXPECT_EQ(meter->rhythmMeter, 0);
}

TEST_F(RhythmBarTest, NonPositiveMaximumIsLoggedNotDivided) {
  Restart(0);
  // The ladder value divides by the maximum, so 0 has to be caught before that; the zone check
  // still runs.
  meter->UpdateBar(5);
  EXPECT_TRUE(engine::Log::Contains("RhythmBar: maximum 0 is not positive"));
  EXPECT_EQ(LastStatus(), "SetBagRhythmStatus(2)");  // 5 >= 0: a break, and the maximum grows
  EXPECT_EQ(meter->maxRhythmMeter, 10);
}

}  // namespace
