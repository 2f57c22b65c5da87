#pragma once
// The bag's HUD bar on "BagHealth": the health fill with a delayed second fill behind it, the rage
// meter that slides across the HUD while rage lasts, the stone armour's fill with its delayed
// underlay, two colour flashes and an X mark.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine
class Bag;

// The fill steps the health bars share.
namespace bar_fill {
// Shares outside 0..1 (and non-finite ones) become the nearest share a fill can show.
float ClampShare(float share);
// One step of `current` toward `target` by `factor` (clamped to 0..1); within 0.001 of the
// target it lands exactly, so every approach ends.
float Approach(float current, float target, float factor);
// The delayed second fill's frame: counts `timer` on and, once the pause is over, moves `second`
// toward `target`. Returns whether it still has to catch up.
bool SecondFillStep(engine::Image* second, float target, float& timer, float dt);
// The step that moves the second fill slowly at once and ends the catch-up.
void SlowSecondFill(engine::Image* second, float target, float dt);
}  // namespace bar_fill

class BarScript : public engine::Component {
 public:
  void Start() override;
  void Update() override;

  void MaxValue(float value) { maxValue = value; }
  float MaxValue() const { return maxValue; }
  void MaxRockHealthValue(float value) { maxRockHealthValue = value; }
  float MaxRockHealthValue() const { return maxRockHealthValue; }
  // The share of the maximum the fill should show.
  void Value(float value);
  void RockHealthValue(float value);

  // Rage: the meter starts at the right edge and drains; its end turns rage off.
  void RageOn();
  // Lengthens the running rage by a fixed step, whatever the amount.
  void AddRage(int amount);
  // Stone armour goes up: the stone fill grows to full.
  void RockOn();

  void HandleBar();
  void TakeOffStamina();
  void TakeOffStamina2();
  void ChangeColor();
  void ChangeColor2();
  void RevertColor();
  void DisableX();

  // value from inMin..inMax onto outMin..outMax; an empty input range (logged) gives outMin.
  static float Map(float value, float inMin, float inMax, float outMin, float outMax);
  // value ÷ maximum, or 0 (logged) when the maximum cannot divide.
  static float Share(float value, float maximum, const char* what);

  float maxValue = 100;
  float maxRockHealthValue = 10;
  float fillAmount = 1;
  float previousFillAmount = 1;
  float rockFillAmount = 0;
  float previousRockFillAmount = 0;
  engine::Ref<engine::Image> staminaContent;
  engine::Ref<engine::Image> staminaContent2;
  engine::Ref<engine::Image> rockHealthContent;
  engine::Ref<engine::Image> rockHealthContentUnderlay;
  engine::Ref<engine::RectTransform> rageTr;
  engine::Ref<engine::Image> rageContent;
  engine::Ref<engine::Image> Xmark;
  engine::Color originalColor;
  float lerpSpeed = 50;
  float xPos = 700;
  float drainSpeed = 75;
  float timer = 0;
  bool invokingBool = false;
  bool drainingRock = false;
  bool drainAgain = false;
  engine::Ref<Bag> bag;

 private:
  void HandleRockBar();
  // Moves a front fill one step toward its target; the delayed fill waits from this move on.
  void StepFront(engine::Image& fill, float target);
  engine::Routine DrainRageOverTime();
  engine::Routine FillRockHealth();
  engine::Routine TakeOffDelayedHealthRock();
  void FindParts();
  bool fillingRock_ = false;
};
