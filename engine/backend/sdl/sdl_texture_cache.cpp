#include "engine/backend/sdl/sdl_texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/log.h"

namespace engine {

SdlTextureCache::~SdlTextureCache() {
  for (auto& [path, texture] : textures_) {
    if (texture != nullptr) SDL_DestroyTexture(texture);
  }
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
  textures_[path] = texture;
  return texture;
}

}  // namespace engine
