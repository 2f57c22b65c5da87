/*
 * Pins down the platform layer: random numbers, calendar time and clock, and the choice and
 * creation of the data folder. Random is checked against fixed sequences, at the ends of its
 * ranges, and with scripted values that are served ahead of the generator. Dates go through text,
 * arithmetic and clamping, and a World's clock is fixed, advanced and handed back to system time.
 * The data folder is resolved from made-up arguments and a made-up environment, while the creation
 * test works on real folders under the temp directory.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/clock.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/pcg32.h"
#include "engine/platform/random.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct PlatformTest : ::testing::Test {
  void SetUp() override { Log::Clear(); }
};

DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  // value() throws on an impossible date, so a mistyped date in a test fails loudly instead of
  // comparing something else.
  return DateTime::FromParts(y, mo, d, h, mi, s).value();
}

// --- Random ---------------------------------------------------------------------------------------

TEST_F(PlatformTest, GeneratorMatchesThePublishedPcg32Sequence) {
  // Checks the raw 32-bit outputs, so a failure here points at the generator and not at the way
  // Random maps draws to ranges.
  Pcg32 g(42u, 54u);
  const std::vector<std::uint32_t> reference = {0xa15c02b7, 0x7b47f409, 0xba1d3330, 0x83d2f293, 0xbfa4784b, 0xcbed606e};
  for (std::uint32_t expected : reference) EXPECT_EQ(g.Next(), expected);
}

// Committed draws: any change to the generator or to our mapping shows here.
TEST_F(PlatformTest, SeedOneGivesTheCommittedDraws) {
  // The draws share one generator, so their order is part of the expectation: a call added or
  // removed in between shifts the results after it. The floats are compared exactly.
  Random r(1);
  std::vector<int> ints;
  for (int i = 0; i < 8; ++i) ints.push_back(r.Range(0, 100));
  EXPECT_EQ(ints, (std::vector<int>{93, 69, 96, 64, 30, 76, 12, 51}));
  EXPECT_EQ(r.value(), 0.177394941f);
  EXPECT_EQ(r.value(), 0.0192022342f);
  EXPECT_EQ(r.value(), 0.360316426f);
  EXPECT_EQ(r.value(), 0.538659811f);
  EXPECT_EQ(r.Range(-5.0f, 5.0f), -2.99054503f);
  EXPECT_EQ(r.Range(-5.0f, 5.0f), 0.91865015f);
  EXPECT_EQ(r.Range(-5.0f, 5.0f), 4.55288506f);
  EXPECT_EQ(r.Range(-5.0f, 5.0f), 4.60268497f);
  EXPECT_EQ(r.insideUnitSphere(), Vec3(0.53087461f, -0.167707026f, 0.178585291f));
}

TEST_F(PlatformTest, TheSameSeedGivesTheSameDrawsInEveryWorld) {
  const auto seeded = [](std::uint64_t seed) {
    WorldOptions o;
    o.seed = seed;
    return o;
  };
  World a(seeded(7)), b(seeded(7)), c(seeded(8));
  std::vector<int> da, db, dc;
  for (int i = 0; i < 50; ++i) {
    da.push_back(a.random().Range(0, 1000));
    db.push_back(b.random().Range(0, 1000));
    dc.push_back(c.random().Range(0, 1000));
  }
  EXPECT_EQ(da, db);
  EXPECT_NE(da, dc);
  // Seeding again restarts the sequence, so the next draw repeats the first one.
  a.random().InitState(7);
  EXPECT_EQ(a.random().Range(0, 1000), da.front());
}

TEST_F(PlatformTest, IntRangeNeverReachesItsExclusiveMaxAndReachesItsMin) {
  struct Case {
    int min, max;
  };
  const Case cases[] = {{0, 2}, {-3, 3}, {10, 11}, {INT_MIN, INT_MIN + 3}, {INT_MAX - 3, INT_MAX}};
  Random r(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max));
    std::map<int, int> seen;
    for (int i = 0; i < 2000; ++i) {
      const int v = r.Range(c.min, c.max);
      ASSERT_GE(v, c.min);
      ASSERT_LT(v, c.max);
      ++seen[v];
    }
    // The map is sorted, so its first and last keys are the smallest and largest draws. With six
    // possible values at the most and 2000 draws from a fixed seed, both ends turn up.
    EXPECT_EQ(seen.begin()->first, c.min);
    EXPECT_EQ(seen.rbegin()->first, c.max - 1);
  }
  // The span is 2^32 - 1, which fits an unsigned 32-bit number but not an int.
  const int wide = r.Range(INT_MIN, INT_MAX);  // the widest span must not overflow
  EXPECT_LT(wide, INT_MAX);
}

TEST_F(PlatformTest, AnEmptyIntRangeReturnsMinAndDrawsNothing) {
  Random r(5), fresh(5);
  r.ScriptInts({40});
  EXPECT_EQ(r.Range(4, 4), 4);
  EXPECT_EQ(r.Range(9, 2), 9);
  // Neither source was touched: the scripted 40 is still waiting, and once it is used the next
  // draw equals the first one of a fresh generator with the same seed.
  EXPECT_EQ(r.scriptedIntsLeft(), 1u);
  EXPECT_EQ(r.Range(0, 100), 40);
  EXPECT_EQ(r.Range(0, 100), fresh.Range(0, 100));
}

TEST_F(PlatformTest, FloatRangeIncludesBothEnds) {
  // Seeds whose first draw has the top 24 bits all clear and all set: the ends of the mapping.
  constexpr std::uint64_t kSeedDrawingZero = 15621964, kSeedDrawingOne = 7263974;
  EXPECT_EQ(Random(kSeedDrawingZero).value(), 0.0f);
  // With all 24 bits set the result is exactly 1, so a float range can return its upper bound,
  // unlike the int range. The ranges below must hit 0.1f and 0.3f exactly, without a rounding
  // error.
  EXPECT_EQ(Random(kSeedDrawingOne).value(), 1.0f);
  EXPECT_EQ(Random(kSeedDrawingZero).Range(0.1f, 0.3f), 0.1f);
  EXPECT_EQ(Random(kSeedDrawingOne).Range(0.1f, 0.3f), 0.3f);
  // max - min is too large for a float here and would become infinity, so the mapping must not
  // depend on that difference in float.
  EXPECT_EQ(Random(kSeedDrawingOne).Range(-FLT_MAX, FLT_MAX), FLT_MAX);
  EXPECT_EQ(Random(kSeedDrawingOne).Range(2.0f, -1.0f), -1.0f);  // bounds in either order

  Random r(11);
  for (int i = 0; i < 5000; ++i) {
    const float v = r.Range(-0.5f, 0.75f);
    ASSERT_GE(v, -0.5f);
    ASSERT_LE(v, 0.75f);
    const float u = r.value();
    ASSERT_GE(u, 0.0f);
    ASSERT_LE(u, 1.0f);
  }
}

TEST_F(PlatformTest, FloatRangeWithANonFiniteBoundIsLoggedAndGivesMin) {
  Random r(1);
  EXPECT_EQ(r.Range(2.0f, NAN), 2.0f);
  // A non-finite min cannot be returned, so the result falls back to 0.
  EXPECT_EQ(r.Range(INFINITY, 1.0f), 0.0f);
  EXPECT_EQ(Log::Count("non-finite bound"), 2u);
}

TEST_F(PlatformTest, ScriptedDrawsComeFirstAndLeaveTheGeneratorWhereItWas) {
  Random r(9), fresh(9);
  r.ScriptInts({3, 1});
  r.ScriptFloats({2.0f, 4.0f, 0.25f});
  EXPECT_EQ(r.Range(0, 5), 3);
  EXPECT_EQ(r.Range(0, 5), 1);
  EXPECT_EQ(r.Range(2.0f, 4.0f), 2.0f);  // scripted edges come back exactly
  EXPECT_EQ(r.Range(2.0f, 4.0f), 4.0f);
  EXPECT_EQ(r.value(), 0.25f);
  // Five scripted draws did not advance the generator, so r now matches fresh from its first draw.
  // Ints and floats are queued separately, and value() and the float Range share the float queue.
  EXPECT_EQ(r.Range(0, 1000), fresh.Range(0, 1000));
  EXPECT_EQ(r.value(), fresh.value());
  EXPECT_FALSE(Log::Contains("Random:"));
}

TEST_F(PlatformTest, AScriptedValueOutsideTheAskedRangeIsClampedIntoIt) {
  Random r(1);
  r.ScriptInts({7, -4});
  r.ScriptFloats({1.5f, NAN});
  // The int maximum is exclusive, so 7 becomes 4 and not 5, while -4 becomes 0. For floats 1.5
  // becomes 1, and NaN, which has no nearer end, becomes the min. The four corrections give four
  // log lines.
  EXPECT_EQ(r.Range(0, 5), 4);
  EXPECT_EQ(r.Range(0, 5), 0);
  EXPECT_EQ(r.value(), 1.0f);
  EXPECT_EQ(r.Range(-1.0f, 1.0f), -1.0f);
  EXPECT_EQ(Log::Count("Random: scripted"), 4u);
}

TEST_F(PlatformTest, InsideUnitSphereStaysInsideAndCanBeScripted) {
  Random r(21);
  Vec3 sum;
  for (int i = 0; i < 3000; ++i) {
    const Vec3 p = r.insideUnitSphere();
    ASSERT_LE(p.x * p.x + p.y * p.y + p.z * p.z, 1.0f);
    sum += p;
  }
  EXPECT_LT((sum * (1.0f / 3000)).magnitude(), 0.1f);  // no drift toward a side

  r.ScriptFloats({0.5f, -0.25f, 0.0f, 1.0f, 1.0f, 0.0f});
  EXPECT_EQ(r.insideUnitSphere(), Vec3(0.5f, -0.25f, 0.0f));
  // A scripted point takes three floats as x, y and z. (1, 1, 0) has length 1.41 and lies outside,
  // so it is scaled back to the surface along its own direction, giving equal x and y near 0.707.
  const Vec3 pulled = r.insideUnitSphere();
  EXPECT_NEAR(pulled.magnitude(), 1.0f, 1e-6f);
  EXPECT_NEAR(pulled.x, pulled.y, 1e-7f);
}

// --- DateTime and Clock ---------------------------------------------------------------------------

TEST_F(PlatformTest, DateTimeTextIsZeroPaddedTwentyFourHourAndParsesBack) {
  struct Case {
    DateTime t;
    const char* text;
  };
  const Case cases[] = {
      {At(2024, 2, 29, 23, 59, 59), "02/29/2024 23:59:59"},
      {At(2025, 1, 5, 3, 4, 5), "01/05/2025 03:04:05"},
      {At(1969, 6, 15, 12, 30, 45), "06/15/1969 12:30:45"},
      {At(1, 1, 1), "01/01/0001 00:00:00"},
      {At(9999, 12, 31, 23, 59, 59), "12/31/9999 23:59:59"},
      {DateTime::FromUnixSeconds(0), "01/01/1970 00:00:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Clock::Format(c.t), c.text);
    EXPECT_EQ(Clock::Parse(c.text), c.t);
  }
  const DateTime t = At(2024, 7, 8, 9, 10, 11);
  EXPECT_EQ((std::vector<int>{t.year(), t.month(), t.day(), t.hour(), t.minute(), t.second()}),
            (std::vector<int>{2024, 7, 8, 9, 10, 11}));
}

TEST_F(PlatformTest, MalformedOrOutOfRangeTextDoesNotParse) {
  const char* bad[] = {
      "",
      "13/01/2024 00:00:00",   // month 13
      "00/10/2024 00:00:00",   // month 0
      "02/30/2024 00:00:00",   // 30 February
      "02/29/2023 10:00:00",   // no leap day in 2023
      "04/31/2024 10:00:00",   // April has 30 days
      "01/00/2024 00:00:00",   // day 0
      "01/01/0000 00:00:00",   // year 0
      "01/01/2024 24:00:00",   // hour 24
      "01/01/2024 23:60:00",   // minute 60
      "01/01/2024 23:59:60",   // second 60
      "01/01/2024 00:00:00x",  // trailing text
      " 01/01/2024 00:00:00",  // leading space
      "1/1/2024 0:00:00",      // not zero-padded
      "01-01-2024 00:00:00",   // other separators
      "01/01/2024T00:00:00",
      "+1/01/2024 00:00:00",
      "01/01/2024 3:04:05 PM",
      "01/01/2024",
  };
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    EXPECT_EQ(Clock::Parse(text), std::nullopt);
  }
  // The explicit length 20 keeps the zero byte after the 19 valid characters. A parser that
  // stopped at the first zero byte would accept this text.
  EXPECT_EQ(Clock::Parse(std::string("01/01/2024 00:00:00\0", 20)), std::nullopt);
}

TEST_F(PlatformTest, AddingSecondsCrossesMonthYearAndLeapDayEnds) {
  struct Case {
    DateTime from;
    std::int64_t seconds;
    const char* expected;
  };
  const Case cases[] = {
      {At(2024, 2, 28, 23), 2 * 3600, "02/29/2024 01:00:00"},
      {At(2023, 2, 28, 23), 2 * 3600, "03/01/2023 01:00:00"},
      {At(2024, 1, 31, 12), 86400, "02/01/2024 12:00:00"},
      {At(2023, 12, 31, 23, 59, 59), 1, "01/01/2024 00:00:00"},
      {At(2024, 3, 1, 0, 0, 0), -1, "02/29/2024 23:59:59"},
      {At(1970, 1, 1), -1, "12/31/1969 23:59:59"},
      {At(2100, 2, 28), 86400, "03/01/2100 00:00:00"},  // a century is no leap year
      {At(2000, 2, 28), 86400, "02/29/2000 00:00:00"},  // unless it divides by 400
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(c.from.AddSeconds(c.seconds).ToString(), c.expected);
  }
}

TEST_F(PlatformTest, SpansCountAcrossMonthEndsAndLeapDays) {
  EXPECT_EQ((At(2024, 3, 1) - At(2024, 2, 28)).Days(), 2);
  EXPECT_EQ((At(2023, 3, 1) - At(2023, 2, 28)).Days(), 1);
  EXPECT_EQ((At(2025, 1, 1) - At(2024, 1, 1)).Days(), 366);

  const TimeSpan span = At(2024, 3, 2, 6, 20, 5) - At(2024, 2, 29, 0, 0, 0);  // 2 d 6 h 20 min 5 s
  // Days, Hours, Minutes and Seconds split the span into parts, so Hours is the 6 left over after
  // two days. The Total functions express the whole span in one unit: 2 * 24 + 6 = 54 hours and a
  // fraction.
  EXPECT_EQ(span.Days(), 2);
  EXPECT_EQ(span.Hours(), 6);
  EXPECT_EQ(span.Minutes(), 20);
  EXPECT_EQ(span.Seconds(), 5);
  EXPECT_EQ(static_cast<int>(span.TotalHours()), 54);  // whole hours of the total span
  EXPECT_DOUBLE_EQ(span.TotalMinutes(), 54 * 60 + 20 + 5 / 60.0);
  EXPECT_DOUBLE_EQ(span.TotalSeconds(), 54 * 3600 + 20 * 60 + 5);

  const TimeSpan back = At(2024, 1, 1) - At(2024, 1, 1, 0, 1, 30);
  // -90 s splits into -1 minute and -30 seconds: the parts round toward zero and both carry the
  // sign.
  EXPECT_EQ(back.totalSeconds(), -90);
  EXPECT_EQ(back.Minutes(), -1);
  EXPECT_EQ(back.Seconds(), -30);
  EXPECT_LT(At(2024, 1, 1), At(2024, 1, 1, 0, 0, 1));
}

TEST_F(PlatformTest, DateTimeArithmeticStopsAtTheEndsOfItsRange) {
  // Adding INT64_MAX to the stored time would overflow, so the limit has to apply before the sum.
  // Hitting it is logged, once for each of the three calls; FromParts instead returns nothing for
  // an impossible date.
  EXPECT_EQ(At(9999, 12, 31, 23, 59, 0).AddSeconds(INT64_MAX).ToString(), "12/31/9999 23:59:59");
  EXPECT_EQ(At(1, 1, 1, 0, 0, 5).AddSeconds(INT64_MIN).ToString(), "01/01/0001 00:00:00");
  EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MAX).ToString(), "12/31/9999 23:59:59");
  EXPECT_EQ(Log::Count("clamped"), 3u);
  EXPECT_EQ(DateTime::FromParts(2024, 2, 30), std::nullopt);
}

TEST_F(PlatformTest, TheClockCanBeFixedMovedAndReturnedToSystemTime) {
  World world;
  Clock& clock = world.clock();
  EXPECT_FALSE(clock.fixed());
  clock.SetFixedNow(At(2024, 2, 28, 20));
  EXPECT_EQ(clock.UtcNow(), At(2024, 2, 28, 20));
  clock.Advance(8 * 3600);
  EXPECT_EQ(clock.UtcNow().ToString(), "02/29/2024 04:00:00");
  clock.Advance(-5 * 3600);
  EXPECT_EQ(clock.UtcNow().ToString(), "02/28/2024 23:00:00");

  clock.UseSystemTime();
  EXPECT_FALSE(clock.fixed());
  const int thisYear = clock.UtcNow().year();
  EXPECT_GE(thisYear, 2024);
  // 366 days a year is at least 200 full years, whatever the leap days. The LL suffix keeps the
  // product, about 6.3 billion seconds, out of int.
  clock.Advance(200LL * 366 * 86400);  // developer skip-ahead on the system clock
  EXPECT_GE(clock.UtcNow().year(), thisYear + 200);
  clock.Advance(INT64_MAX);
  EXPECT_EQ(clock.UtcNow().year(), 9999);
  clock.UseSystemTime();
  // Going back to system time also drops the skipped-ahead offset. The margin of two years lets
  // the test run across New Year.
  EXPECT_LT(clock.UtcNow().year(), thisYear + 2);
}

// --- DataFolder -----------------------------------------------------------------------------------

TEST_F(PlatformTest, TheDataFolderComesFromTheOptionThenTheEnvironment) {
  using Env = std::map<std::string, std::string>;
  struct Case {
    const char* name;
    std::vector<std::string> args;
    Env env;
    std::string expected;
  };
  // The order is the option, DOJO_DATA_DIR, XDG_DATA_HOME, HOME and finally a relative folder. The
  // first two are used as given, while a dojo folder is appended to the XDG path and
  // .local/share/dojo to HOME. An option with no value after it falls through to the next source.
  const Env all = {{"DOJO_DATA_DIR", "/env/dojo"}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}};
  const Case cases[] = {
      {"option", {"--data-dir", "/opt/d"}, all, "/opt/d"},
      {"option with =", {"--headless", "--data-dir=/opt/e"}, all, "/opt/e"},
      {"option without a value", {"--data-dir"}, all, "/env/dojo"},
      {"environment variable", {}, all, "/env/dojo"},
      {"XDG data home", {}, {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}}, "/xdg/dojo"},
      {"empty values are unset", {}, {{"DOJO_DATA_DIR", ""}, {"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}},
       "/home/p/.local/share/dojo"},
      {"relative XDG data home is ignored", {}, {{"XDG_DATA_HOME", "rel"}, {"HOME", "/home/p"}},
       "/home/p/.local/share/dojo"},
      {"nothing at all", {}, {}, "dojo-data"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> storage = {"dojo"};
    storage.insert(storage.end(), c.args.begin(), c.args.end());
    std::vector<char*> argv;
    // The pointers go into storage's strings, so they are taken after the last insert; growing the
    // vector could move the strings.
    for (auto& s : storage) argv.push_back(s.data());
    // Resolve gets its environment through this lookup, so the result does not depend on the
    // variables of the machine running the test.
    const auto env = [&](std::string_view n) -> std::optional<std::string> {
      const auto it = c.env.find(std::string(n));
      return it == c.env.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
    EXPECT_EQ(DataFolder::Resolve(static_cast<int>(argv.size()), argv.data(), env), fs::path(c.expected));
  }
  EXPECT_EQ(DataFolder::PrefsPath("/d"), fs::path("/d/settings.sqlite"));
}

TEST_F(PlatformTest, CreatingTheDataFolderMakesParentsAndReportsFailure) {
  // The process id keeps test runs going on at the same time out of each other's folder; the
  // removal clears what an earlier run with the same id left behind.
  const fs::path base = fs::temp_directory_path() / ("dojo-data-" + std::to_string(::getpid()));
  fs::remove_all(base);
  EXPECT_TRUE(DataFolder::Create(base / "a" / "b"));
  EXPECT_TRUE(fs::is_directory(base / "a" / "b"));
  // The temporary stream closes at the end of the statement, leaving a regular file. No folder can
  // be made beneath a file, which forces the failure.
  std::ofstream(base / "file") << "x";
  EXPECT_FALSE(DataFolder::Create(base / "file" / "sub"));
  EXPECT_TRUE(Log::Contains("cannot create"));
  fs::remove_all(base);
}

}  // namespace
