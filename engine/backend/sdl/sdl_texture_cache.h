#pragma once
// Image files as renderer textures, loaded once per path. A file that cannot be read is logged once
// and gives null from then on, so its sprite shows as a labelled box.
// Run-time textures are uploaded from their pixels, again whenever their version moved (Apply);
// the upload of a texture that is gone is dropped when the next new texture arrives.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/texture_2d.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlTextureCache {
 public:
  explicit SdlTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SdlTextureCache();
  SdlTextureCache(const SdlTextureCache&) = delete;
  SdlTextureCache& operator=(const SdlTextureCache&) = delete;

  SDL_Texture* Get(const std::string& path);
  SDL_Texture* Get(const std::shared_ptr<Texture2D>& texture);

  // Reads an image file as pixels, for Texture2D::OfSprite; works without a window.
  static std::optional<DecodedImage> Decode(const std::string& path);

 private:
  struct Uploaded {
    std::weak_ptr<Texture2D> source;
    SDL_Texture* texture = nullptr;
    std::uint64_t version = 0;
  };
  void DropGone();

  SDL_Renderer* renderer_;
  std::map<std::string, SDL_Texture*> textures_;
  std::map<std::uint64_t, Uploaded> uploads_;
};

}  // namespace engine
