/*
 * Translates SDL key codes into the engine's keys and passes them, along with finger events, to
 * the world's input. Runs of consecutive codes are mapped by arithmetic and the rest through a
 * small table. Key presses and releases go through the same lookup, so both ends of a stroke name
 * the same key.
 */
#include "engine/backend/sdl/sdl_input_bridge.h"

#include <SDL.h>

#include <optional>

#include "engine/core/world.h"
#include "engine/input/input.h"

namespace engine {
namespace {

// Keeps the distance from the start of the range, so SDLK_c, two past SDLK_a, becomes Key::A plus
// 2. This relies on the Key values of a range being consecutive and in SDL's order.
std::optional<Key> Offset(SDL_Keycode code, SDL_Keycode first, SDL_Keycode last, Key base) {
  if (code < first || code > last) return std::nullopt;
  return static_cast<Key>(static_cast<int>(base) + (code - first));
}

struct Named {
  SDL_Keycode code;
  Key key;
};
// Several codes may lead to one key, as both Enter keys do.
constexpr Named kNamed[] = {
    {SDLK_SPACE, Key::Space},       {SDLK_ESCAPE, Key::Escape},    {SDLK_RETURN, Key::Return},
    {SDLK_KP_ENTER, Key::Return},   {SDLK_UP, Key::UpArrow},       {SDLK_DOWN, Key::DownArrow},
    {SDLK_LEFT, Key::LeftArrow},    {SDLK_RIGHT, Key::RightArrow}, {SDLK_PAGEUP, Key::PageUp},
    {SDLK_PAGEDOWN, Key::PageDown}, {SDLK_HOME, Key::Home}, {SDLK_KP_0, Key::Keypad0},
};

std::optional<Key> ToKey(SDL_Keycode code) {
  if (auto k = Offset(code, SDLK_a, SDLK_z, Key::A)) return k;
  if (auto k = Offset(code, SDLK_0, SDLK_9, Key::Alpha0)) return k;
  // SDL numbers the keypad 1..9 and then 0.
  if (auto k = Offset(code, SDLK_KP_1, SDLK_KP_9, Key::Keypad1)) return k;
  if (auto k = Offset(code, SDLK_F1, SDLK_F12, Key::F1)) return k;
  for (const auto& n : kNamed) {
    if (n.code == code) return n.key;
  }
  // An empty result makes KeyDown and KeyUp queue nothing.
  return std::nullopt;
}

}  // namespace

void SdlInputBridge::FingerDown(int finger, Vec2 screen) { world_.input().QueueFingerDown(finger, screen); }
void SdlInputBridge::FingerMove(int finger, Vec2 screen) { world_.input().QueueFingerMove(finger, screen); }
void SdlInputBridge::FingerUp(int finger, Vec2 screen) { world_.input().QueueFingerUp(finger, screen); }
void SdlInputBridge::FingerCancel(int finger) { world_.input().QueueFingerCancel(finger); }

void SdlInputBridge::KeyDown(std::int32_t sdlKey) {
  if (auto key = ToKey(sdlKey)) world_.input().QueueKeyDown(*key);
}

void SdlInputBridge::KeyUp(std::int32_t sdlKey) {
  if (auto key = ToKey(sdlKey)) world_.input().QueueKeyUp(*key);
}

}  // namespace engine
