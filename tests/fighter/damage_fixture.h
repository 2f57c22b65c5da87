#pragma once
// The whole endless fight scene with the fighter's real HUD, boxes and controllers, stepped past
// the intro to the controls coming on; skills and power-ups come through the store.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/backend/headless/headless_runner.h"
#include "engine/core/world.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine
class AudioManager;
class Bag;
class PlayerHealth;
class Player;
class Score;
class StatePatternEnemy;
class UIManager;

struct DamageOptions {
  std::vector<std::pair<std::string, int>> prefs;
  bool developerBuild = true;
  // Parks the opponent's machine in its do-nothing tutorial state as the controls come on, so the
  // fighter's tests meet a bag that neither attacks nor guards; false lets the duel run.
  bool parkedBag = true;
};

class DamageFixture {
 public:
  explicit DamageFixture(DamageOptions options = {});

  engine::World world{engine::WorldOptions{}.WithCallRecords()};
  engine::HeadlessRunner run{world};
  Player* p = nullptr;
  UIManager* hub = nullptr;
  Bag* bag = nullptr;
  StatePatternEnemy* enemy = nullptr;
  AudioManager* audio = nullptr;
  Score* score = nullptr;
  engine::Animator* body = nullptr;
  PlayerHealth* hearts = nullptr;

  // How often `op` was recorded in `calls` from `from` on.
  static int Count(const std::vector<std::string>& calls, std::string_view op, std::size_t from = 0);
  bool HurtBoxesUp() const;
  engine::Image& Ball(std::string_view name) const;
  // Steps to the frame nearest to `seconds` after `since` (scaled time).
  void RunTo(double since, double seconds);
  double now();
};
