#pragma once
// The fighter's belt: one sheet of pictures ("CostumeTest/Belt/" + sheetName) tinted in the held
// belt's colour, read once per scene.
#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/resources.h"

namespace engine {
class SpriteRenderer;
}

class CostumeBeltScript : public engine::Component {
 public:
  static constexpr std::string_view kRoot = "CostumeTest/Belt/";
  static constexpr int kBelts = 11;

  void Awake() override;
  void LateUpdate() override;
  void SetBeltColor();

  std::string sheetName = "belt";
  engine::Resources::SpriteList spriteArray1;
  engine::Ref<engine::SpriteRenderer> renderer;
  engine::Color whiteColor, greyColor, yellowColor, orangeColor, greenColor, blueColor, purpleColor, brownColor,
      redColor, blackColor;
  std::array<engine::Color, kBelts> allBeltColors{};
  int currentBelt = 1;

 private:
  std::string path_;
};
