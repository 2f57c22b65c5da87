#include "engine/backend/sdl/sdl_context.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <string>

#include "engine/backend/sdl/sdl_texture_cache.h"
#include "engine/core/log.h"
#include "engine/render/texture_2d.h"

namespace engine {
namespace {
// The input layer scales its swipe distance to 200 dpi; a display that reports nothing is
// treated as that, so gestures feel the same as on the reference phone.
constexpr float kDefaultDpi = 200;

void Fail(const std::string& what) { Log::Warn("sdl: " + what + ": " + SDL_GetError()); }
}  // namespace

std::unique_ptr<SdlContext> SdlContext::Open(const SdlWindowOptions& options) {
  // A touch must arrive once, as a finger, not a second time as a synthetic mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Warn(std::string("sdl: no display to open a window on (") + SDL_GetError() +
              "); run with --headless, or set DISPLAY");
    return nullptr;
  }
  // SDL may settle on a driver that shows nothing when it finds no display; a window nobody can
  // see would run for ever. Such a driver is used only when asked for by name (tests, offscreen
  // pictures).
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string chosen = driver ? driver : "";
  if ((chosen == "offscreen" || chosen == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
    Log::Warn("sdl: no display to open a window on (only the '" + chosen +
              "' video driver started); run with --headless, or set DISPLAY");
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  std::unique_ptr<SdlContext> c(new SdlContext());
  c->ttf_ = TTF_Init() == 0;
  if (!c->ttf_) Log::Warn(std::string("sdl: font library failed: ") + TTF_GetError());
  c->img_ = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
  if (!c->img_) Log::Warn(std::string("sdl: image library failed: ") + IMG_GetError());
  // Run-time textures made from a sprite's image file read its pixels through the image library.
  if (c->img_) Texture2D::SetDecoder(&SdlTextureCache::Decode);
  c->window_ =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                       options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (c->window_ == nullptr) {
    Fail("no window");
    return nullptr;
  }
  if (!c->CreateRenderer(options.vsync)) return nullptr;
  SDL_SetRenderDrawBlendMode(c->renderer_, SDL_BLENDMODE_BLEND);
  return c;
}

bool SdlContext::CreateRenderer(bool vsync) {
  const Uint32 vsyncFlag = vsync ? static_cast<Uint32>(SDL_RENDERER_PRESENTVSYNC) : 0u;
  const Uint32 accelerated = SDL_RENDERER_ACCELERATED | vsyncFlag;
  renderer_ = SDL_CreateRenderer(window_, -1, accelerated);
  vsync_ = renderer_ != nullptr && vsync;
  if (renderer_ == nullptr) {
    Log::Info(std::string("sdl: no hardware renderer (") + SDL_GetError() + "), using software");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (renderer_ == nullptr) Fail("no renderer");
  return renderer_ != nullptr;
}

SdlContext::~SdlContext() {
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  if (img_) {
    Texture2D::SetDecoder(nullptr);
    IMG_Quit();
  }
  if (ttf_) TTF_Quit();
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int SdlContext::outputWidth() const {
  int w = 0, h = 0;
  if (renderer_ != nullptr) SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int SdlContext::outputHeight() const {
  int w = 0, h = 0;
  if (renderer_ != nullptr) SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

float SdlContext::pixelRatio() const {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  return ww > 0 ? static_cast<float>(outputWidth()) / static_cast<float>(ww) : 1.0f;
}

float SdlContext::displayDpi() const {
  float ddpi = 0;
  const int display = window_ != nullptr ? SDL_GetWindowDisplayIndex(window_) : 0;
  if (SDL_GetDisplayDPI(display < 0 ? 0 : display, &ddpi, nullptr, nullptr) != 0 || !(ddpi > 0))
    return kDefaultDpi;
  return ddpi;
}

}  // namespace engine
