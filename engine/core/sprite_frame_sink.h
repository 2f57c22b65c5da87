#pragma once
// What an animator writes its current sprite frame into (the sprite renderer on its object).
// Kept in core so that animation and rendering do not depend on each other.
#include <string>

namespace engine {

class SpriteFrameSink {
 public:
  virtual ~SpriteFrameSink() = default;
  virtual void ShowFrame(const std::string& spriteName) = 0;
};

}  // namespace engine
