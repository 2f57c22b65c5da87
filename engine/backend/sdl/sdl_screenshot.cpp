#include "engine/backend/sdl/sdl_screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/log.h"

namespace engine {

bool SdlScreenshot::Save(SDL_Renderer* renderer, const std::string& path) {
  int w = 0, h = 0;
  if (renderer == nullptr || SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
    Log::Warn("screenshot: nothing to read");
    return false;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) {
    Log::Warn(std::string("screenshot: no surface: ") + SDL_GetError());
    return false;
  }
  bool ok =
      SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) == 0;
  if (!ok) Log::Warn(std::string("screenshot: reading pixels failed: ") + SDL_GetError());
  if (ok && IMG_SavePNG(surface, path.c_str()) != 0) {
    Log::Warn("screenshot: could not write " + path + ": " + IMG_GetError());
    ok = false;
  }
  SDL_FreeSurface(surface);
  if (ok) Log::Info("screenshot: " + path);
  return ok;
}

}  // namespace engine
