#pragma once
// The one place the window backend hands fingers and keys to the world's input.
// Screen positions are pixels of the 9:16 area, origin lower left, y up.
#include <cstdint>

#include "engine/core/math.h"

namespace engine {

class World;

class SdlInputBridge {
 public:
  explicit SdlInputBridge(World& world) : world_(world) {}

  void FingerDown(int finger, Vec2 screen);
  void FingerMove(int finger, Vec2 screen);
  void FingerUp(int finger, Vec2 screen);
  void FingerCancel(int finger);
  // SDL key codes; keys the game has no name for are ignored.
  void KeyDown(std::int32_t sdlKey);
  void KeyUp(std::int32_t sdlKey);

 private:
  World& world_;
};

}  // namespace engine
