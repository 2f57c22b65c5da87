#pragma once
// The real menu scene with the vending screen and the shop, on a fixed clock, with 1/60 s frames.
// The world can be rebuilt on the same settings file, as a phone does after the app was ended.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/menu_scene_names.h"
#include "common/save_keys.h"
#include "common/scene_index.h"
#include "engine/anim/animator.h"
#include "engine/backend/headless/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/platform/clock.h"
#include "engine/platform/random.h"
#include "engine/platform/scene_manager.h"
#include "engine/store/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/count_down_manager.h"
#include "progression/menu_sound_manager.h"
#include "progression/menu_stats.h"
#include "progression/shop_manager.h"
#include "progression/vending_machine.h"
#include "scenes/scene_list.h"

struct VendingTest : ::testing::Test {
  static constexpr std::int64_t kHour = 3600;
  std::unique_ptr<engine::World> world;
  std::unique_ptr<engine::HeadlessRunner> run;
  engine::DateTime start = *engine::DateTime::FromParts(2026, 3, 1, 12, 0, 0);

  void SetUp() override {
    engine::Log::Clear();
    MakeWorld();
  }

  void MakeWorld(bool developer = false, const std::string& prefsPath = {}) {
    run.reset();
    world.reset();
    engine::WorldOptions options;
    options.recordCalls = true;
    options.developerBuild = developer;
    options.prefsPath = prefsPath;
    world = std::make_unique<engine::World>(options);
    run = std::make_unique<engine::HeadlessRunner>(*world);
    RegisterGameScenes(world->sceneManager());
    world->clock().SetFixedNow(start);
  }

  engine::Prefs& prefs() { return world->prefs(); }
  engine::Random& random() { return world->random(); }
  int Int(std::string_view key, int fallback = -99) { return prefs().GetInt(key, fallback); }
  std::string Now() { return engine::Clock::Format(world->clock().UtcNow()); }
  std::string HoursAgo(double hours) {
    return engine::Clock::Format(world->clock().UtcNow().AddSeconds(-static_cast<std::int64_t>(hours * kHour)));
  }

  void OpenMenu() {
    world->sceneManager().LoadNow(SceneIndex::kMenu);
    Frames(1);
  }
  void Frames(int n) { run->StepFrames(n); }
  void Seconds(double s) { Frames(static_cast<int>(s / engine::HeadlessRunner::kFrame + 0.5)); }

  engine::Object* Object(std::string_view name) const { return world->Find(name); }
  template <class T>
  T* Get(std::string_view name) const {
    engine::Object* o = Object(name);
    return o ? o->GetComponent<T>() : nullptr;
  }
  VendingMachine& machine() { return *Get<VendingMachine>(MenuSceneName::kVendingManager); }
  CountDownManager& countDown() { return *Get<CountDownManager>(MenuSceneName::kCountDownPanel); }
  MenuStats& wallet() { return *Get<MenuStats>(MenuSceneName::kStatsManager); }
  MenuSoundManager& sounds() { return *Get<MenuSoundManager>(MenuSceneName::kSoundManager); }
  engine::Animator& machineAnim() { return *Get<engine::Animator>(MenuSceneName::kVendingManager); }
  engine::Animator& chestAnim() { return *Get<engine::Animator>(MenuSceneName::kChest); }
  void Click(std::string_view button) {
    engine::Button* b = Get<engine::Button>(button);
    ASSERT_NE(b, nullptr) << button;
    b->Click();
  }
  // The VENDING and SHOP doors are on the home screen: START on the title page opens it once
  // the doors have closed and opened again.
  void EnterHome() {
    engine::Object* home = Object(MenuSceneName::kStartPage2);
    ASSERT_NE(home, nullptr);
    if (home->activeSelf()) return;
    Click("StartButton");
    Seconds(kDoorsTime);
    ASSERT_TRUE(home->activeInHierarchy());
  }
  static constexpr double kDoorsTime = 1;
  void ShowVending() {
    EnterHome();
    Click("VendingButton");
  }
  void ShowShop() {
    EnterHome();
    Click("ShopButton");
  }
  bool VendingShown() { return Object(MenuSceneName::kVendingPanel)->activeSelf(); }
  std::string CoinLabel() { return Get<engine::Text>(MenuSceneName::kBlueCoinsCount)->text; }
  engine::Color CoinColor() { return Get<engine::Text>(MenuSceneName::kBlueCoinsCount)->color; }

  // Light colours as letters: G green, W white, R red.
  std::string Lights() {
    std::string out;
    for (const auto& light : machine().allLights) {
      const engine::Color c = light->color;
      out += c.r == 1 && c.g == 1 ? 'W' : (c.g == 1 ? 'G' : (c.r == 1 ? 'R' : '?'));
    }
    return out;
  }
  int Count(const std::vector<std::string>& calls, std::string_view call) {
    int n = 0;
    for (const std::string& c : calls) n += c == call ? 1 : 0;
    return n;
  }
  // Steps until the reward screen can be closed; false after `limit` seconds.
  bool RunUntilRewardOpened(double limit = 10) {
    for (int i = 0; i < static_cast<int>(limit * 60) && !machine().rewardOpened; ++i) Frames(1);
    return machine().rewardOpened;
  }
};

// A settings file of its own for one test, removed afterwards.
// Named after the process too: two test runs at once (CI shards, two checkouts) must not share
// a store, and its write-ahead log goes with it.
struct TempStoreFile {
  std::string path;
  explicit TempStoreFile(std::string_view name)
      : path((std::filesystem::path(::testing::TempDir()) /
              (std::string(name) + "-" + std::to_string(::getpid()) + ".sqlite"))
                 .string()) {
    Remove();
  }
  ~TempStoreFile() { Remove(); }
  void Remove() const {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::filesystem::remove(path + suffix);
  }
};
