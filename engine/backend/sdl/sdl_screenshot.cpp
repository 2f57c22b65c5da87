/*
 * Copies the renderer's pixels into a PNG file and reads such a file back into a plain byte
 * buffer. Both directions go through an SDL surface in one fixed pixel format, so the channels
 * keep the same order. Failures are logged and reported as false or as an empty image.
 */
#include "engine/backend/sdl/sdl_screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstddef>

#include "engine/core/log.h"

namespace engine {

bool SdlScreenshot::Save(SDL_Renderer* renderer, const std::string& path) {
  int w = 0, h = 0;
  if (renderer == nullptr || SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
    Log::Warn("screenshot: nothing to read");
    return false;
  }
  // SDL_PIXELFORMAT_RGBA32 means the bytes R, G, B, A in memory order on either endianness.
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
  // Reached whether or not reading and writing worked, so the surface is released on each path.
  SDL_FreeSurface(surface);
  if (ok) Log::Info("screenshot: " + path);
  return ok;
}

ScreenImage SdlScreenshot::Load(const std::string& path) {
  ScreenImage image;
  SDL_Surface* loaded = IMG_Load(path.c_str());
  SDL_Surface* surface = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  // The conversion makes a separate surface, so the loaded one can go even when converting failed.
  if (loaded != nullptr) SDL_FreeSurface(loaded);
  if (surface == nullptr) {
    Log::Warn("screenshot: cannot read " + path + ": " + IMG_GetError());
    return image;
  }
  image.width = surface->w;
  image.height = surface->h;
  image.rgba.resize(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4);
  const auto* bytes = static_cast<const std::uint8_t*>(surface->pixels);
  const std::size_t row = static_cast<std::size_t>(surface->w) * 4;
  // Surface rows may be padded to a pitch wider than the pixels, so they are copied one by one
  // into a tight buffer. At width 3 a row takes 12 bytes, and pixel x 1, y 2 starts at byte 28.
  for (int y = 0; y < surface->h; ++y) {
    std::copy_n(bytes + static_cast<std::size_t>(y) * static_cast<std::size_t>(surface->pitch), row,
                image.rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)));
  }
  SDL_FreeSurface(surface);
  return image;
}

}  // namespace engine
