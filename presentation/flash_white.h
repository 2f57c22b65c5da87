#pragma once
// Hit flash and red tint of one sprite's material ("_FlashAmount", "_Color"). The fighter has one
// among its children, the bag one on its body.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class SpriteRenderer;
}

class FlashWhite : public engine::Component {
 public:
  void Start() override;

  void Flash();
  void Red();
  void StayRed();
  void ReturnRed();
  void ReturnFlash();

  // "RRGGBB" or "RRGGBBAA", with an optional "#" or "0x"; false when the text is not one.
  static bool ParseHexColor(std::string_view text, engine::Color& out);

  engine::Ref<engine::SpriteRenderer> sprRnd;
  engine::Color colorVal = engine::Color::white();

  std::vector<std::string> calls;

 private:
  void SetTint(engine::Color tint);
};
