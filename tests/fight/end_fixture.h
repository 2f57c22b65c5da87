#pragma once
// The fight HUD with its end screen, the fight's sound player and the local ad service in manual
// mode: a lost match can be played to its award, whatever the offer's video does.
#include <string>
#include <string_view>

#include "common/hud_names.h"
#include "common/save_keys.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/recording_audio_device.h"
#include "engine/platform/local_ad_service.h"
#include "engine/platform/random.h"
#include "engine/platform/services.h"
#include "engine/time/time.h"
#include "presentation/advertisement_in_game.h"
#include "presentation/leaderboard.h"
#include "progression/player_stats.h"
#include "scenes/fight/services_parts.h"
#include "tests/fight/hud_fixture.h"

class EndFixture : public HudFixture {
 public:
  // The outcome table's rows act on the fixture from outside.
  using HudFixture::hub;
  using HudFixture::label;
  using HudFixture::run;
  using HudFixture::scoreWindow;

 protected:
  void SetUp() override {
    HudFixture::SetUp();
    UseAds(engine::AdMode::Manual);
    before = [](engine::Scene& s) { BuildServicesSound(s); };
  }
  void UseAds(engine::AdMode mode) {
    engine::ServicesConfig config;
    config.ads = mode;
    config.adSeconds = 0;
    world.services().Configure(config);
  }
 public:
  // A fight loaded and run for a frame; `hits` on the score, `gold` picked up this match.
  void Fight(int hits = 20, int gold = 7) {
    LoadFight();
    run.StepFrame();
    score().score = hits;
    hub().currentScore = hits;
    stats().moneyEarnedThisMatch = gold;
  }
  // The fighter is beaten for good, with the offer drawn as `offer` when it is drawn at all.
  void Lose(int offer = 0) {
    world.random().ClearScript();
    world.random().ScriptInts({offer});
    hub().QueEndScreen();
  }
  PlayerStats& stats() { return *named(SceneName::kPlayerStats).GetComponent<PlayerStats>(); }
  AdvertisementInGame& panel() { return *named(HudName::kWatchAdPanel).GetComponent<AdvertisementInGame>(); }
  engine::Object& panelHolder() { return panel().transform().GetChild(0)->gameObject(); }
  Leaderboard& table() { return *named(HudName::kHighScoreTable).GetComponent<Leaderboard>(); }
  engine::LocalAdService& ads() { return *world.services().localAds(); }
  int Stored(std::string_view key) { return world.prefs().GetInt(key, -1); }
  int Logged(std::string_view line) const {
    int n = 0;
    for (const auto& l : engine::Log::Lines()) n += l.text == line ? 1 : 0;
    return n;
  }
  int Revives() { return Count(player().calls, "Revive"); }
  static int Count(const std::vector<std::string>& calls, std::string_view what) {
    int n = 0;
    for (const auto& c : calls) n += c == what ? 1 : 0;
    return n;
  }
};
