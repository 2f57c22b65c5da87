#pragma once
// A lighter health bar: the front fill follows its share every frame and a second fill catches up
// after a pause, with the same steps as the bag's bar. No scene carries it yet.
#include "engine/core/component.h"

namespace engine {
class Image;
}

class Barscript2 : public engine::Component {
 public:
  void Start() override;
  void Update() override;

  void MaxValue(float value) { maxValue = value; }
  float MaxValue() const { return maxValue; }
  void Value(float value);
  void TakeOffStamina2();
  void DisableX();

  float maxValue = 100;
  float fillAmount = 1;
  float lerpSpeed = 50;
  float timer = 0;
  bool invokingBool = false;
  engine::Ref<engine::Image> staminaContent;
  engine::Ref<engine::Image> staminaContent2;
  engine::Ref<engine::Image> Xmark;
};
