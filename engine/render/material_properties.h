#pragma once
// Shader parameters of one renderer ("_FlashAmount", "_Color", ...), kept per renderer so that
// flashing one fighter never flashes another. The backend reads them when it draws.
//
// Reads of a property never set give 0 for a float and white for a colour. Non-finite values are
// refused with a log line and the old value kept.
#include <map>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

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

 private:
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Color, std::less<>> colors_;
};

}  // namespace engine
