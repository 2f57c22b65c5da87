#include "engine/backend/sdl/sdl_input_bridge.h"

#include "engine/core/world.h"
#include "engine/input/input.h"

namespace engine {

// Filled in against the input layer's queue once it is in the build.
void SdlInputBridge::FingerDown(int, Vec2) {}
void SdlInputBridge::FingerMove(int, Vec2) {}
void SdlInputBridge::FingerUp(int, Vec2) {}
void SdlInputBridge::FingerCancel(int) {}
void SdlInputBridge::KeyDown(std::int32_t) {}
void SdlInputBridge::KeyUp(std::int32_t) {}

}  // namespace engine
