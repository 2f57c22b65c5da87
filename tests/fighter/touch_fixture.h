#pragma once
// The fighter's part of the fight scene (body, HUD pieces, touch zones) with a recording HUD hub,
// and screen points inside each zone of the layout (1080 x 1920 pixels, y up).
#include <string>
#include <vector>

#include "engine/backend/headless/headless_runner.h"
#include "engine/core/math.h"
#include "engine/core/world.h"

class Player;
class TouchExamples2;
class UIManager;
class touchExamples;

namespace screen_point {
inline constexpr engine::Vec2 kPunch{837, 1152};
inline constexpr engine::Vec2 kKick{837, 528};  // also the low heavy zone
inline constexpr engine::Vec2 kHighHeavy = kPunch;
inline constexpr engine::Vec2 kLowHeavy = kKick;
inline constexpr engine::Vec2 kParryLeft{270, 1200};  // also the movement and nunchaku-exit zones
inline constexpr engine::Vec2 kParryRight{270, 720};
inline constexpr engine::Vec2 kParryLow{270, 384};  // also the block zone
inline constexpr engine::Vec2 kNoZone{540, 1850};   // only the full-screen intro skip
inline constexpr engine::Vec2 kCentre{540, 960};    // the middle of the screen
}  // namespace screen_point

class TouchFixture {
 public:
  // `withDriver`: the developer build's intro driver is part of the scene.
  explicit TouchFixture(bool withDriver = false);

  // Controls on and the movement zone on, as at the end of the intro.
  void StartFight();
  // The fighter's recorded calls from `from` on.
  std::vector<std::string> CallsSince(std::size_t from) const;

  engine::World world{engine::WorldOptions{}.WithCallRecords()};
  engine::HeadlessRunner runner{world};
  Player* player = nullptr;
  touchExamples* zones = nullptr;
  TouchExamples2* taps = nullptr;
  UIManager* hub = nullptr;
};
