#pragma once
// Image files as renderer textures, loaded once per path. A file that cannot be read is logged once
// and gives null from then on, so its sprite shows as a labelled box.
#include <map>
#include <string>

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

 private:
  SDL_Renderer* renderer_;
  std::map<std::string, SDL_Texture*> textures_;
};

}  // namespace engine
