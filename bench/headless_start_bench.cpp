// Time from starting the game executable headless to the end of its first frame (it exits right
// after): what a scripted run or a CI smoke test waits for. Runs the headless build and the
// window build with --headless; set DOJO_COMPARE_GAME to another build's game to time it too.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

extern char** environ;

namespace {

bool RunOnce(const std::string& exe, const std::string& dataDir) {
  std::vector<std::string> args = {exe, "--headless", "--frames", "1", "--data-dir", dataDir};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, exe.c_str(), &quiet, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (spawned != 0) return false;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void StartToFirstFrame(benchmark::State& state, const std::string& exe) {
  const auto dataDir = std::filesystem::temp_directory_path() / ("dojo-start-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(dataDir);
  for (auto _ : state) {
    if (!RunOnce(exe, dataDir.string())) {
      state.SkipWithError(("could not run " + exe).c_str());
      break;
    }
  }
  std::filesystem::remove_all(dataDir);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("BM_HeadlessStart/game_headless", StartToFirstFrame, std::string(DOJO_GAME_HEADLESS))
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_HeadlessStart/game", StartToFirstFrame, std::string(DOJO_GAME))
      ->Unit(benchmark::kMillisecond);
  if (const char* other = std::getenv("DOJO_COMPARE_GAME")) {
    benchmark::RegisterBenchmark("BM_HeadlessStart/compared", StartToFirstFrame, std::string(other))
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
