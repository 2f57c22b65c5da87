/*
 * Builds SDL events by hand and queues them, so a later poll finds them like real input. Each
 * method starts from a zeroed event and fills only the fields that matter, then Push stamps and
 * queues it.
 */
#include "engine/backend/sdl/sdl_event_injector.h"

#include <SDL.h>

#include <cmath>

namespace engine {
namespace {
// Any id but SDL_TOUCH_MOUSEID: these stand for a real touch screen.
constexpr SDL_TouchID kInjectedTouchDevice = 1;

// Mouse events carry whole pixels, so 10.5 becomes 11; touch positions stay fractional.
Sint32 Coord(float v) { return static_cast<Sint32>(std::lround(v)); }

// SDL copies the event into its queue, so the caller's local may go out of scope.
void Push(SDL_Event& e) {
  e.common.timestamp = SDL_GetTicks();
  SDL_PushEvent(&e);
}
}  // namespace

void SdlEventInjector::MouseButton(float x, float y, bool down) {
  // The zeroed device id differs from SDL_TOUCH_MOUSEID, so this counts as a real mouse.
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = Coord(x);
  e.button.y = Coord(y);
  Push(e);
}

void SdlEventInjector::MouseMotion(float x, float y, bool held) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.state = held ? SDL_BUTTON_LMASK : 0;
  e.motion.x = Coord(x);
  e.motion.y = Coord(y);
  Push(e);
}

void SdlEventInjector::Touch(long long finger, float x, float y, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_FINGERDOWN : SDL_FINGERUP;
  e.tfinger.touchId = kInjectedTouchDevice;
  e.tfinger.fingerId = static_cast<SDL_FingerID>(finger);
  e.tfinger.x = x;
  e.tfinger.y = y;
  Push(e);
}

void SdlEventInjector::TouchMotion(long long finger, float x, float y) {
  SDL_Event e{};
  e.type = SDL_FINGERMOTION;
  e.tfinger.touchId = kInjectedTouchDevice;
  e.tfinger.fingerId = static_cast<SDL_FingerID>(finger);
  e.tfinger.x = x;
  e.tfinger.y = y;
  Push(e);
}

void SdlEventInjector::Key(const std::string& name, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  // An unknown name gives SDLK_UNKNOWN, and the event is still queued.
  e.key.keysym.sym = SDL_GetKeyFromName(name.c_str());
  e.key.keysym.scancode = SDL_GetScancodeFromKey(e.key.keysym.sym);
  Push(e);
}

void SdlEventInjector::TextInput(const std::string& text) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  // Text longer than the event's fixed buffer is cut, keeping the terminator.
  SDL_strlcpy(e.text.text, text.c_str(), sizeof e.text.text);
  Push(e);
}

void SdlEventInjector::Focus(bool gained) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
  Push(e);
}

void SdlEventInjector::CloseWindow() {
  SDL_Event e{};
  // Sends the application-wide quit, not a window close event.
  e.type = SDL_QUIT;
  Push(e);
}

}  // namespace engine
