/*
 * Supplies renderer textures for image files, keyed by path, and for run-time textures, keyed by
 * id, and decodes files to plain pixels without a renderer. The cache owns every texture it
 * returns, so callers must not destroy them, and the cache must be destroyed before its renderer.
 * All users of a path share one texture, so a colour or alpha modulation set by one stays for the
 * next.
 */
#include "engine/backend/sdl/sdl_texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/core/log.h"

namespace engine {

SdlTextureCache::~SdlTextureCache() {
  for (auto& [path, texture] : textures_) {
    if (texture != nullptr) SDL_DestroyTexture(texture);
  }
  for (auto& [id, upload] : uploads_) {
    if (upload.texture != nullptr) SDL_DestroyTexture(upload.texture);
  }
}

// Entries hold only a weak reference, so the cache never keeps a source alive. Erasing returns the
// next iterator, which is why the loop advances only in the other branch.
void SdlTextureCache::DropGone() {
  for (auto it = uploads_.begin(); it != uploads_.end();) {
    if (it->second.source.expired()) {
      if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
      it = uploads_.erase(it);
    } else {
      ++it;
    }
  }
}

SDL_Texture* SdlTextureCache::Get(const std::shared_ptr<Texture2D>& source) {
  if (!source) return nullptr;
  auto it = uploads_.find(source->id());
  if (it == uploads_.end()) {
    DropGone();
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             source->width(), source->height());
    if (texture == nullptr) {
      Log::Warn(std::string("sprites: cannot make a run-time texture (") + SDL_GetError() + ")");
      return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // A version no texture has, so the first use uploads.
    it = uploads_.emplace(source->id(), Uploaded{source, texture, ~std::uint64_t{0}}).first;
  }
  Uploaded& upload = it->second;
  // Pixels are copied only when the version differs from the one last uploaded; otherwise the
  // texture is returned as it is.
  if (upload.version != source->version()) {
    // Our rows run from the bottom; SDL's from the top.
    const int w = source->width();
    const int h = source->height();
    const auto& pixels = source->GetPixels32();
    std::vector<Color32> topDown(pixels.size());
    const auto row = static_cast<std::size_t>(w);
    // With h = 4, output row 0 takes source row 3 and output row 3 takes source row 0.
    for (int y = 0; y < h; ++y) {
      std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(h - 1 - y) * row), row,
                  topDown.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * row));
    }
    // SDL wants the pitch in bytes, and these rows are packed without padding.
    SDL_UpdateTexture(upload.texture, nullptr, topDown.data(), w * static_cast<int>(sizeof(Color32)));
    upload.version = source->version();
  }
  return upload.texture;
}

std::optional<DecodedImage> SdlTextureCache::Decode(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (loaded == nullptr) return std::nullopt;
  // RGBA32 fixes the byte order in memory to R, G, B, A on any machine, whatever format the file
  // had.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (rgba == nullptr) return std::nullopt;
  DecodedImage image;
  image.width = rgba->w;
  image.height = rgba->h;
  image.topDownPixels.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h));
  SDL_LockSurface(rgba);
  // Surface rows may be padded, so the source steps by pitch while the destination steps by width.
  for (int y = 0; y < rgba->h; ++y) {
    const auto* from = static_cast<const Uint8*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
    std::memcpy(image.topDownPixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w), from,
                static_cast<std::size_t>(rgba->w) * sizeof(Color32));
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

SDL_Texture* SdlTextureCache::Get(const std::string& path) {
  if (path.empty()) return nullptr;
  if (auto it = textures_.find(path); it != textures_.end()) return it->second;
  SDL_Texture* texture = IMG_LoadTexture(renderer_, path.c_str());
  if (texture == nullptr) {
    Log::Warn("sprites: cannot load " + path + " (" + IMG_GetError() + "); drawing a labelled box");
  } else {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  }
  // Null is stored too. The lookup above tests for the key and not the pointer, so a failed path
  // is neither reloaded nor logged again.
  textures_[path] = texture;
  return texture;
}

}  // namespace engine
