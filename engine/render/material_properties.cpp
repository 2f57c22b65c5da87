#include "engine/render/material_properties.h"

#include <cmath>

#include "engine/core/log.h"

namespace engine {
namespace {

bool Finite(Color c) { return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) && std::isfinite(c.a); }

}  // namespace

void MaterialProperties::SetFloat(std::string_view name, float value) {
  if (!std::isfinite(value)) {
    Log::Warn("Material: refused non-finite value for '" + std::string(name) + "'");
    return;
  }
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

bool MaterialProperties::HasProperty(std::string_view name) const {
  return floats_.find(name) != floats_.end() || colors_.find(name) != colors_.end();
}

}  // namespace engine
