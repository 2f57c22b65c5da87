/*
 * Drains SDL's event queue and turns it into finger, key, text and focus input for the world.
 * Mouse and touch positions become output pixels first, then screen positions through the
 * letterbox. A press is offered to the overlay before it may start a finger, and only started
 * fingers get moves and releases. The mouse flag and the touch map hold what is down, so
 * cancelling clears both.
 */
#include "engine/backend/sdl/sdl_event_pump.h"

#include <SDL.h>

#include "engine/backend/sdl/sdl_context.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/services.h"

namespace engine {

bool SdlEventPump::Pump() {
  // Fingers held when an overlay opens are cancelled before new events are read, so the game does
  // not see them as still pressed.
  if (world_.services().overlayOpen()) CancelAllFingers();
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) Handle(e);
  return !quit_;
}

void SdlEventPump::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_WINDOWEVENT:
      HandleWindow(e);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      HandleMouseButton(e);
      break;
    case SDL_MOUSEMOTION:
      HandleMouseMotion(e);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      HandleTouch(e);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      HandleKey(e);
      break;
    case SDL_TEXTINPUT:
      entry_.Handle(e);
      break;
    default:
      break;
  }
}

void SdlEventPump::HandleWindow(const SDL_Event& e) {
  switch (e.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      SetFocus(false);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      SetFocus(true);
      break;
    case SDL_WINDOWEVENT_CLOSE:
      quit_ = true;
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      UpdateScreenSize();
      break;
    default:
      break;
  }
}

void SdlEventPump::SetFocus(bool focused) {
  // Repeated focus events stop here, so the world hears of a pause or resume only when the state
  // changes.
  if (focused == focused_) return;
  focused_ = focused;
  // A finger held when the window loses focus will never see its release.
  if (!focused) CancelAllFingers();
  world_.NotifyApplicationPause(!focused);
}

void SdlEventPump::UpdateScreenSize() {
  const PixelRect area = context_.letterbox().area();
  // An empty area, as from a window of no size, leaves the last good screen size in place.
  if (area.w <= 0 || area.h <= 0) return;
  world_.screen().width = area.w;
  world_.screen().height = area.h;
}

Vec2 SdlEventPump::ToOutput(float windowX, float windowY) const {
  // With a ratio of 2, window point (100, 50) is output pixel (200, 100).
  const float ratio = context_.pixelRatio();
  return {windowX * ratio, windowY * ratio};
}

Vec2 SdlEventPump::TouchToOutput(float nx, float ny) const {
  // SDL reports touches as 0..1 of the window, so they scale by output size and need no pixel
  // ratio.
  return {nx * static_cast<float>(context_.outputWidth()), ny * static_cast<float>(context_.outputHeight())};
}

bool SdlEventPump::PressOverlay(Vec2 output) {
  const Letterbox box = context_.letterbox();
  // ToScreen clamps, so a press on a black bar reaches the overlay as the nearest point on the
  // picture's edge.
  const Vec2 reference = box.ScreenToReference(box.ToScreen(output));
  return world_.services().PressOverlayAt(reference);
}

void SdlEventPump::HandleMouseButton(const SDL_Event& e) {
  if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
  const Vec2 p = ToOutput(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
  if (e.type == SDL_MOUSEBUTTONUP) {
    // A release counts wherever it happens, even on a black bar, so a drag leaving the picture
    // still ends.
    if (mouseDown_) FingerUp(kMouseFinger, p);
    mouseDown_ = false;
    return;
  }
  if (PressOverlay(p) || !context_.letterbox().Contains(p) || mouseDown_) return;
  mouseDown_ = true;
  FingerDown(kMouseFinger, p);
}

void SdlEventPump::HandleMouseMotion(const SDL_Event& e) {
  if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return;
  FingerMove(kMouseFinger, ToOutput(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
}

// Finds the lowest number not in use: with touches on 0 and 2 and no mouse held, the next gets 1.
// The search ends because only finitely many are taken.
int SdlEventPump::FreeFinger() const {
  for (int finger = 0;; ++finger) {
    bool used = mouseDown_ && finger == kMouseFinger;
    for (const auto& [id, f] : touches_) used = used || f == finger;
    if (!used) return finger;
  }
}

void SdlEventPump::HandleTouch(const SDL_Event& e) {
  const Vec2 p = TouchToOutput(e.tfinger.x, e.tfinger.y);
  const auto it = touches_.find(e.tfinger.fingerId);
  if (e.type == SDL_FINGERDOWN) {
    if (it != touches_.end() || PressOverlay(p) || !context_.letterbox().Contains(p)) return;
    const int finger = FreeFinger();
    touches_[e.tfinger.fingerId] = finger;
    FingerDown(finger, p);
    return;
  }
  // Touches that began on a black bar, were taken by the overlay or were cancelled have no entry,
  // so the rest of their events is dropped.
  if (it == touches_.end()) return;
  if (e.type == SDL_FINGERMOTION) {
    FingerMove(it->second, p);
    return;
  }
  FingerUp(it->second, p);
  touches_.erase(it);
}

void SdlEventPump::HandleKey(const SDL_Event& e) {
  // Order matters: an open overlay blocks keys altogether, then text entry may claim them, repeats
  // included. Game input gets only what is left, without repeats.
  if (world_.services().overlayOpen() || entry_.Handle(e) || e.key.repeat != 0) return;
  if (e.type == SDL_KEYDOWN) {
    input_.KeyDown(e.key.keysym.sym);
  } else {
    input_.KeyUp(e.key.keysym.sym);
  }
}

void SdlEventPump::FingerDown(int finger, Vec2 output) {
  const Vec2 screen = context_.letterbox().ToScreen(output);
  // Text entry learns of the press before game input does.
  entry_.OnPress(screen);
  input_.FingerDown(finger, screen);
}

void SdlEventPump::FingerMove(int finger, Vec2 output) {
  input_.FingerMove(finger, context_.letterbox().ToScreen(output));
}

void SdlEventPump::FingerUp(int finger, Vec2 output) {
  input_.FingerUp(finger, context_.letterbox().ToScreen(output));
}

void SdlEventPump::CancelAllFingers() {
  if (mouseDown_) input_.FingerCancel(kMouseFinger);
  mouseDown_ = false;
  for (const auto& [id, finger] : touches_) input_.FingerCancel(finger);
  // With the map empty, a late release of a cancelled touch finds no entry and is ignored.
  touches_.clear();
}

}  // namespace engine
