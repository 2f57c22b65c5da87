#pragma once
// The SDL video side of a run: library start-up, the window and its renderer.
//
// Open tries a hardware renderer with vsync first and falls back to the software renderer, so the
// game also runs under Xvfb and with SDL_VIDEODRIVER=offscreen or dummy. Failure is logged and
// gives null; nothing throws.
#include <memory>
#include <string>

#include "engine/backend/sdl/letterbox.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

struct SdlWindowOptions {
  static constexpr int kDefaultWidth = 540;
  static constexpr int kDefaultHeight = 960;
  int width = kDefaultWidth;
  int height = kDefaultHeight;
  std::string title = "Dojo";
  bool vsync = true;
};

class SdlContext {
 public:
  static std::unique_ptr<SdlContext> Open(const SdlWindowOptions& options);
  ~SdlContext();
  SdlContext(const SdlContext&) = delete;
  SdlContext& operator=(const SdlContext&) = delete;

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  bool vsync() const { return vsync_; }
  // Output pixels: may differ from window coordinates on a high-density display.
  int outputWidth() const;
  int outputHeight() const;
  Letterbox letterbox() const { return Letterbox::Fit(outputWidth(), outputHeight()); }
  // Output pixels per window coordinate (mouse and window events use window coordinates).
  float pixelRatio() const;
  // The display's dots per inch, or a phone-like default when the display does not say.
  float displayDpi() const;

 private:
  SdlContext() = default;
  bool CreateRenderer(bool vsync);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool vsync_ = false;
  bool ttf_ = false;
  bool img_ = false;
};

}  // namespace engine
