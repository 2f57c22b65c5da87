#pragma once
// A small fight scene for the fighter's tests: "Player_prime" with its body controller on
// "Player_", a recording HUD hub and bag, an in-memory store and a seeded world stepped at 1/60 s.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/backend/headless/headless_runner.h"
#include "engine/core/world.h"

namespace engine {
class Animator;
}
class Bag;
class Player;
class PlayerSkills;
class UIManager;

struct FighterSceneOptions {
  int sceneIndex = 2;
  bool withHub = true;
  bool withBag = true;
  // Settings written before the scene loads.
  std::vector<std::pair<std::string, int>> prefs;
  // Extra objects, built after the fighter.
  std::function<void(engine::Scene&)> extra;
};

inline FighterSceneOptions WithPrefs(std::vector<std::pair<std::string, int>> prefs) {
  FighterSceneOptions options;
  options.prefs = std::move(prefs);
  return options;
}

class FighterFixture {
 public:
  explicit FighterFixture(FighterSceneOptions options = {});

  Player& player() const { return *player_; }
  PlayerSkills& skills() const { return *skills_; }
  engine::Animator& body() const { return *body_; }
  UIManager* hub() const { return hub_; }
  Bag* bag() const { return bag_; }
  engine::World& world() { return world_; }
  engine::HeadlessRunner& runner() { return runner_; }

  // Puts the body straight into a state of its controller, as the clips would, and lets the
  // routines waiting on it see it.
  void BodyTo(std::string_view state);
  // The fighter's recorded calls from `from` on.
  std::vector<std::string> CallsSince(std::size_t from) const;
  // A fighter in the fight: intro over, controls on, the body idle.
  void ReadyToFight();

 private:
  engine::World world_{engine::WorldOptions{}.WithCallRecords()};
  engine::HeadlessRunner runner_;
  Player* player_ = nullptr;
  PlayerSkills* skills_ = nullptr;
  engine::Animator* body_ = nullptr;
  UIManager* hub_ = nullptr;
  Bag* bag_ = nullptr;
};
