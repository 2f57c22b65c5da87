#pragma once
// The body's sprite sheets by bag type. It remembers which sheet folder the body should wear;
// the frames themselves are swapped by the animator's sprite lookup.
#include <string>

#include "engine/core/component.h"

class BagSpriteChange : public engine::Component {
 public:
  // Types outside 0..3 keep the current folder.
  void ChangeSprites(int type);

  int bagType = 0;
  std::string folder = "bag";
};
