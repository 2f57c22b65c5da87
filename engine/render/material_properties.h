#pragma once
// Shader parameters of one renderer ("_FlashAmount", "_Color", ...), kept per renderer so that
// flashing one fighter never flashes another. The backend reads them when it draws.
//
// Reads of a property never set give 0 for a float and white for a colour. Non-finite values are
// refused with a log line and the old value kept.
//
// Textures by name ("_MainTex") with a scale and an offset in texture units (0..1 from the bottom
// left): the drawn part of the sprite's picture is uv * scale + offset, so a sheet of frames can be
// stepped through by moving the offset. Unset, the scale is (1, 1) and the offset (0, 0); a
// renderer with a "_MainTex" texture draws that texture in place of its sprite's picture.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

class Texture2D;

class MaterialProperties {
 public:
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetColor(std::string_view name, Color value);
  Color GetColor(std::string_view name) const;
  // True when either a float or a colour of that name was set.
  bool HasProperty(std::string_view name) const;

  const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
  const std::map<std::string, Color, std::less<>>& colors() const { return colors_; }

  void SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture);
  // Null when none was set.
  const std::shared_ptr<Texture2D>& GetTexture(std::string_view name) const;
  void SetTextureScale(std::string_view name, Vec2 scale);
  Vec2 GetTextureScale(std::string_view name) const;
  void SetTextureOffset(std::string_view name, Vec2 offset);
  Vec2 GetTextureOffset(std::string_view name) const;

 private:
  struct TextureSlot {
    std::shared_ptr<Texture2D> texture;
    Vec2 scale{1, 1};
    Vec2 offset{0, 0};
  };
  TextureSlot& Slot(std::string_view name);
  const TextureSlot* FindSlot(std::string_view name) const;

  std::map<std::string, TextureSlot, std::less<>> textures_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Color, std::less<>> colors_;
};

}  // namespace engine
