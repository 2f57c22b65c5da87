#pragma once
// Turns the window system's events into the world's input and application notices.
//
// - The mouse is finger 0 (down, moves while held, up); touches are fingers too, numbered from the
//   lowest free index. Positions become screen positions of the 9:16 area (y up); a press in a
//   black bar touches nothing, a held finger dragged into a bar stays on the area's edge.
// - While a service panel is open it takes every press and key, and fingers already down are
//   cancelled so no gesture runs on under the panel.
// - A press on an input field starts typing into it (SdlTextEntry).
// - Focus loss and gain become application pause and resume; closing the window asks to quit.
#include <cstdint>
#include <map>

#include "engine/backend/sdl/sdl_input_bridge.h"
#include "engine/backend/sdl/sdl_text_entry.h"
#include "engine/core/math.h"

union SDL_Event;

namespace engine {

class InputField;
class SdlContext;
class World;

class SdlEventPump {
 public:
  SdlEventPump(World& world, SdlContext& context)
      : world_(world), context_(context), input_(world), entry_(world) {}

  // Handles every waiting event. False once the window was closed.
  bool Pump();
  bool quitRequested() const { return quit_; }
  // The input field the keyboard is typing into, if any.
  const InputField* editing() const { return entry_.editing(); }

 private:
  void Handle(const SDL_Event& e);
  void HandleWindow(const SDL_Event& e);
  void HandleMouseButton(const SDL_Event& e);
  void HandleMouseMotion(const SDL_Event& e);
  void HandleTouch(const SDL_Event& e);
  void HandleKey(const SDL_Event& e);
  void SetFocus(bool focused);
  void UpdateScreenSize();
  // Output-pixel position of a window coordinate.
  Vec2 ToOutput(float windowX, float windowY) const;
  Vec2 TouchToOutput(float nx, float ny) const;
  bool PressOverlay(Vec2 output);
  int FreeFinger() const;
  void FingerDown(int finger, Vec2 output);
  void FingerMove(int finger, Vec2 output);
  void FingerUp(int finger, Vec2 output);
  void CancelAllFingers();

  static constexpr int kMouseFinger = 0;
  World& world_;
  SdlContext& context_;
  SdlInputBridge input_;
  SdlTextEntry entry_;
  bool quit_ = false;
  bool focused_ = true;
  bool mouseDown_ = false;
  std::map<std::int64_t, int> touches_;  // SDL finger id -> our finger index
};

}  // namespace engine
