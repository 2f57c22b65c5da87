#pragma once
// An older progress component that no scene or code refers to any more; it reads the level and
// experience keys at scene start and keeps them in an `ExpStat`.
#include "engine/core/component.h"
#include "fight/exp_stat.h"

namespace engine {
class Image;
}

class PlayerStatsLogic : public engine::Component {
 public:
  void Start() override;

  void SetExpMaxValue();
  void HandleBar();
  void AddExp() {}
  static float Map(float value, float inMin, float inMax, float outMin, float outMax);

  static constexpr float kExperiencePerLevel = 100;

  ExpStat expStat;
  int currentLevel = 1;
  int experiencePoints = 0;
  int currentExam = 1;
  engine::Ref<engine::Image> fillImage;
  engine::Ref<engine::Image> fillImage2;
  float fillAmount = 0;
  float lerpSpeed = 1;
};
