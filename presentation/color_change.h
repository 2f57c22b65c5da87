#pragma once
// A developer's tint tester on a sprite: keypad 3..9 and 0 tint it, in developer builds only.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class SpriteRenderer;
}

class ColorChange : public engine::Component {
 public:
  void Start() override;
  void Update() override;

  void ChangeToWhite() {}
  void ChangeToGrey() {}
  void ChangeToYellow();
  void ChangeToOrange();
  void ChangeToGreen();
  void ChangeToBlue();
  void ChangeToPurple();
  void ChangeToBrown();
  void ChangeToRed();
  void ChangeToBlack();
  void ChangeToCurrentLevel() {}

  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Color orange, green, brown, purple;

 private:
  void Tint(engine::Color colour);
};
