#pragma once
// Keyboard keys the game and its developer shortcuts read.
#include <cstddef>

namespace engine {

enum class Key {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
  Space, Escape, Return,
  UpArrow, DownArrow, LeftArrow, RightArrow,
  PageUp, PageDown, Home,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Count,  // not a key: the number of keys
};

inline constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Count);

inline constexpr bool IsValidKey(Key key) {
  return static_cast<int>(key) >= 0 && static_cast<std::size_t>(key) < kKeyCount;
}

}  // namespace engine
