// The kill test's game: the fight scene running headless with a store writer beside it that
// changes a batch of entries in every frame, all to that frame's number. After each frame the
// frame number is printed once the frame's change set has gone to the file, so a `kill -9` at any
// moment leaves a known last committed frame.
//
//   store_kill_probe --data-dir DIR                   plays until killed
//   store_kill_probe --data-dir DIR --check FRAME     checks the store after a kill: it opens,
//                                                     every batch entry holds one frame number,
//                                                     no older than FRAME (the last one printed)
//                                                     and at most one newer
// Exit codes of --check: 0 good, 3 torn write, 4 frames lost, 5 the store did not reopen.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/save_keys.h"
#include "common/scene_index.h"
#include "engine/backend/headless/headless_runner.h"
#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/platform/scene_manager.h"
#include "engine/store/prefs.h"
#include "scenes/scene_list.h"

namespace fs = std::filesystem;

namespace {

constexpr int kBatch = 24;
constexpr const char* kFrameKey = "KillProbeFrame";

std::string BatchKey(int i) { return "KillProbe" + std::to_string(i); }

// A frame's worth of progress: numbers and a text, as the end of a match writes them.
struct StoreWriter : engine::Component {
  int frame = 0;
  // A restart goes on from what the store kept, so frame numbers only grow across kills.
  void Awake() override { frame = prefs().GetInt(kFrameKey, 0); }
  void Update() override {
    ++frame;
    prefs().SetInt(kFrameKey, frame);
    for (int i = 0; i < kBatch; ++i) prefs().SetInt(BatchKey(i), frame);
    prefs().SetString("KillProbeText", std::string(200, static_cast<char>('a' + frame % 26)) + std::to_string(frame));
  }
};

// Printed after the world's frame end, which is where the change set is committed.
struct CommitReporter : engine::Component {
  void Update() override {
    // Runs in frame N+1 before the writer: frame N's change set went out at that frame's end.
    if (prefs().HasKey(kFrameKey)) std::printf("%d\n", prefs().GetInt(kFrameKey, 0));
    std::fflush(stdout);
  }
};

int Check(const fs::path& file, long lastPrinted) {
  if (!fs::exists(file)) return lastPrinted <= 0 ? 0 : 5;
  for (const auto& entry : fs::directory_iterator(file.parent_path())) {
    if (entry.path().filename().string().find(".corrupt-") != std::string::npos) {
      std::printf("the store was set aside: %s\n", entry.path().c_str());
      return 5;
    }
  }
  auto prefs = engine::Prefs::Open(file.string());
  if (!prefs->persistent()) return 5;
  const int frame = prefs->GetInt(kFrameKey, 0);
  for (int i = 0; i < kBatch; ++i) {
    if (prefs->GetInt(BatchKey(i), -1) != frame) {
      std::printf("torn: %s holds %d, the frame key %d\n", BatchKey(i).c_str(), prefs->GetInt(BatchKey(i), -1), frame);
      return 3;
    }
  }
  const std::string text = prefs->GetString("KillProbeText", "");
  if (frame > 0 && text != std::string(200, static_cast<char>('a' + frame % 26)) + std::to_string(frame)) {
    std::printf("torn: the text does not belong to frame %d\n", frame);
    return 3;
  }
  if (frame < lastPrinted || frame > lastPrinted + 1) {
    std::printf("lost: the store holds frame %d, the last committed one printed was %ld\n", frame, lastPrinted);
    return 4;
  }
  std::printf("ok: frame %d (last printed %ld)\n", frame, lastPrinted);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path dir;
  long check = -1;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i];
    if (a == "--data-dir") dir = argv[i + 1];
    if (a == "--check") check = std::strtol(argv[i + 1], nullptr, 10);
  }
  if (dir.empty()) {
    std::fprintf(stderr, "usage: store_kill_probe --data-dir DIR [--check LAST_FRAME]\n");
    return 2;
  }
  engine::Log::SetEcho(false);
  const fs::path file = dir / "settings.sqlite";
  if (check >= 0) return Check(file, check);
  engine::WorldOptions options;
  options.prefsPath = file.string();
  engine::World world(options);
  engine::HeadlessRunner run(world);
  world.prefs().SetInt(SaveKeys::kCurrentExam, 0);
  RegisterGameScenes(world.sceneManager());
  world.sceneManager().LoadNow(SceneIndex::kFight);
  engine::Object& probe = world.activeScene()->CreateObject("KillProbe");
  probe.AddComponent<CommitReporter>();
  probe.AddComponent<StoreWriter>();
  for (;;) run.StepFrame();
}
