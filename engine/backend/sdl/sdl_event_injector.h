#pragma once
// Puts window-system events into SDL's queue as if a user made them, for tests of the backend.
// Positions are window coordinates (top-left origin). This header keeps SDL out of its includers.
#include <string>

namespace engine {

class SdlEventInjector {
 public:
  static void MouseButton(float x, float y, bool down);
  // `held`: the left button is down while the mouse moves.
  static void MouseMotion(float x, float y, bool held);
  // Touch positions are normalised to the window (0..1).
  static void Touch(long long finger, float x, float y, bool down);
  static void TouchMotion(long long finger, float x, float y);
  // A key by its SDL name ("Space", "Escape", "A").
  static void Key(const std::string& name, bool down);
  // Typed text, as the keyboard's text input delivers it (UTF-8).
  static void TextInput(const std::string& text);
  static void Focus(bool gained);
  static void CloseWindow();
};

}  // namespace engine
