/*
 * Starts the built game executables through a shell and judges them from outside, by exit code and
 * printed text. Run puts the command together, collects the output and hands back an Outcome for
 * the test to check. The fixture makes a fresh folder before a test and removes it afterwards.
 * Tests that need the drawing executable are compiled in with DOJO_WITH_SDL.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

struct Outcome {
  // Stays -1 when the pipe could not be opened.
  int code = -1;
  std::string output;  // stdout and stderr together
};

// Runs a game executable with `args` (already shell-quoted), its data in a folder of its own.
class CommandLineTest : public ::testing::Test {
 protected:
  fs::path dir;

  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id and test name keep test processes that run side by side out of each other's
    // folders.
    dir = fs::temp_directory_path() / ("dojo-cli-" + std::to_string(::getpid()) + "-" + info->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  Outcome Run(const std::string& exe, const std::string& args, const std::string& env = "") {
    // The caller's arguments come last, so a flag that ends them really has no value: the
    // redirection behind it is handled by the shell and does not reach the game.
    const std::string command = env + " '" + exe + "' --data-dir '" + (dir / "data").string() + "' " + args + " 2>&1";
    Outcome out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return out;
    char buffer[4096];
    // Appending by byte count keeps control bytes intact for the checks on raw output.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.output.append(buffer, n);
    const int status = ::pclose(pipe);
    // An exit status has meaning only after a normal exit; another kind of end gives -1.
    out.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
  }
};

TEST_F(CommandLineTest, ABadOrMissingValueStopsTheRunWithAMessageAndCodeTwo) {
  struct Case {
    const char* args;
    const char* says;
  };
  const Case cases[] = {
      {"--headless --frames 99999999999999999999", "--frames '99999999999999999999' is out of range"},
      {"--headless --frames -3", "out of range"},
      {"--headless --frames 12abc", "is not a whole number"},
      {"--headless --frames", "--frames needs a value"},
      {"--frames --headless", "--frames needs a value"},
      {"--headless --screenshot", "--screenshot needs a value"},
      {"--headless --screenshot --frames 3", "--screenshot needs a value"},
      {"--screenshot x.png --frames 0", "at least one frame"},
      {"--headless --dev --ads=sometimes", "unknown ad mode"},
      {"--headless --dev --games=maybe", "unknown games mode"},
      {"--headless --dev --ad-seconds=inf", "--ad-seconds= needs seconds"},
      {"--headless --data-dir=", "--data-dir= needs a folder"},
      {"--headless --frames \"$(printf '\\033[2J')\"", "\\x1b[2J"},  // shown escaped, never raw
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const Outcome out = Run(DOJO_GAME_HEADLESS, c.args);
    EXPECT_EQ(out.code, 2);
    EXPECT_NE(out.output.find(c.says), std::string::npos) << out.output;
    EXPECT_NE(out.output.find("usage:"), std::string::npos);
    // In the last case printf hands the game a real escape byte, while the output may hold just
    // its four-character spelling.
    EXPECT_EQ(out.output.find('\x1b'), std::string::npos);
  }
  // A trailing --data-dir is the run's own folder flag: it too needs its value.
  const Outcome dataDir = Run(DOJO_GAME_HEADLESS, "--headless --data-dir");
  EXPECT_EQ(dataDir.code, 2);
}

TEST_F(CommandLineTest, GoodFlagsRunAndEnd) {
  const Outcome out = Run(DOJO_GAME_HEADLESS, "--headless --frames 3");
  EXPECT_EQ(out.code, 0) << out.output;
}

TEST_F(CommandLineTest, AScreenshotWithoutAWindowIsDrawnOffscreenOrRefused) {
  const fs::path shot = dir / "shot.png";
  const Outcome lean = Run(DOJO_GAME_HEADLESS, "--headless --screenshot '" + shot.string() + "'");
  EXPECT_EQ(lean.code, 2);
  EXPECT_NE(lean.output.find("cannot draw"), std::string::npos) << lean.output;
  // A refused screenshot must not leave a file behind either.
  EXPECT_FALSE(fs::exists(shot));
#ifdef DOJO_WITH_SDL
  // No --frames: the picture comes after the default count and the run ends by itself.
  const Outcome drawn =
      Run(DOJO_GAME, "--headless --screenshot '" + shot.string() + "'", "env -u DISPLAY -u WAYLAND_DISPLAY");
  EXPECT_EQ(drawn.code, 0) << drawn.output;
  ASSERT_TRUE(fs::exists(shot));
  std::ifstream png(shot, std::ios::binary);
  char magic[4] = {};
  png.read(magic, 4);
  // A PNG file starts with one non-text byte and then these three letters, hence the offset of 1.
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
#endif
}

#ifdef DOJO_WITH_SDL
TEST_F(CommandLineTest, AWindowWithNoDisplaySaysSoAndPointsToHeadless) {
  const Outcome out =
      Run(DOJO_GAME, "--frames 5", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy");
  EXPECT_NE(out.code, 0);
  EXPECT_NE(out.output.find("--headless"), std::string::npos) << out.output;
}
#endif

}  // namespace
