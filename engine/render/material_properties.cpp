/*
 * Stores a renderer's named floats, colours and textures in separate maps, so one name may exist
 * in several of them. Setters refuse non-finite numbers before touching a map, and getters return
 * a default for an unknown name without adding it. Texture, scale and offset share one slot per
 * name: setters go through Slot, which creates it, and getters through FindSlot, which does not.
 */
#include "engine/render/material_properties.h"

#include <cmath>

#include "engine/core/log.h"

namespace engine {
namespace {

bool Finite(Color c) { return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) && std::isfinite(c.a); }

// A texture scale or offset that is not finite would put NaN into the drawn part.
bool Refused(Vec2 v, std::string_view name, const char* what) {
  if (std::isfinite(v.x) && std::isfinite(v.y)) return false;
  Log::Warn("Material: refused non-finite texture " + std::string(what) + " for '" + std::string(name) + "'");
  return true;
}

}  // namespace

void MaterialProperties::SetFloat(std::string_view name, float value) {
  if (!std::isfinite(value)) {
    Log::Warn("Material: refused non-finite value for '" + std::string(name) + "'");
    return;
  }
  // The map's transparent comparison finds the name without building a string; one is made only
  // when the name is first stored.
  auto it = floats_.find(name);
  if (it == floats_.end()) {
    floats_.emplace(std::string(name), value);
  } else {
    it->second = value;
  }
}

float MaterialProperties::GetFloat(std::string_view name) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? 0.0f : it->second;
}

void MaterialProperties::SetColor(std::string_view name, Color value) {
  if (!Finite(value)) {
    Log::Warn("Material: refused non-finite colour for '" + std::string(name) + "'");
    return;
  }
  auto it = colors_.find(name);
  if (it == colors_.end()) {
    colors_.emplace(std::string(name), value);
  } else {
    it->second = value;
  }
}

Color MaterialProperties::GetColor(std::string_view name) const {
  auto it = colors_.find(name);
  return it == colors_.end() ? Color::white() : it->second;
}

// A new slot starts with no texture, scale (1, 1) and offset (0, 0), so the three setters can be
// called in any order. The reference stays valid while other names are added, since map nodes
// don't move.
MaterialProperties::TextureSlot& MaterialProperties::Slot(std::string_view name) {
  auto it = textures_.find(name);
  if (it == textures_.end()) it = textures_.emplace(std::string(name), TextureSlot{}).first;
  return it->second;
}

const MaterialProperties::TextureSlot* MaterialProperties::FindSlot(std::string_view name) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? nullptr : &it->second;
}

// A null texture clears the picture but keeps the slot with its scale and offset.
void MaterialProperties::SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture) {
  Slot(name).texture = std::move(texture);
}

const std::shared_ptr<Texture2D>& MaterialProperties::GetTexture(std::string_view name) const {
  // The getter returns a reference, so the "none" answer needs an object that outlives the call.
  static const std::shared_ptr<Texture2D> kNone;
  const TextureSlot* slot = FindSlot(name);
  return slot == nullptr ? kNone : slot->texture;
}

void MaterialProperties::SetTextureScale(std::string_view name, Vec2 scale) {
  // Checking before calling Slot means a refused value doesn't create an empty slot either.
  if (!Refused(scale, name, "scale")) Slot(name).scale = scale;
}

Vec2 MaterialProperties::GetTextureScale(std::string_view name) const {
  const TextureSlot* slot = FindSlot(name);
  return slot == nullptr ? Vec2{1, 1} : slot->scale;
}

void MaterialProperties::SetTextureOffset(std::string_view name, Vec2 offset) {
  if (!Refused(offset, name, "offset")) Slot(name).offset = offset;
}

Vec2 MaterialProperties::GetTextureOffset(std::string_view name) const {
  const TextureSlot* slot = FindSlot(name);
  return slot == nullptr ? Vec2{0, 0} : slot->offset;
}

// Texture slots don't count: a name set only through SetTexture gives false here.
bool MaterialProperties::HasProperty(std::string_view name) const {
  return floats_.find(name) != floats_.end() || colors_.find(name) != colors_.end();
}

}  // namespace engine
