/*
 * Drives a two-layer health bar. Value stores the share to show, and Update steps the front fill
 * toward it while the rear fill waits. The timer restarts on each frame the front moves, so the
 * pause counts from its last step.
 */
#include "opponent/barscript2.h"

#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "opponent/bar_script.h"

namespace {
constexpr float kXMarkHideAfter = 0.1f;
}

void Barscript2::Start() {
  Invoke(
      "DisableX", [this] { DisableX(); }, kXMarkHideAfter);
}

void Barscript2::Value(float value) {
  fillAmount = bar_fill::ClampShare(BarScript::Share(value, maxValue, "health"));
}

void Barscript2::Update() {
  fillAmount = bar_fill::ClampShare(fillAmount);
  const float dt = time().deltaTime;
  if (staminaContent && staminaContent->fillAmount() != fillAmount) {
    timer = 0;
    // At 60 frames a second the factor is 50/60, about 0.83, so most of the gap closes in one
    // frame.
    staminaContent->SetFillAmount(bar_fill::Approach(staminaContent->fillAmount(), fillAmount, dt * lerpSpeed));
    invokingBool = true;
  }
  if (invokingBool) invokingBool = bar_fill::SecondFillStep(staminaContent2.get(), fillAmount, timer, dt);
}

void Barscript2::TakeOffStamina2() {
  bar_fill::SlowSecondFill(staminaContent2.get(), fillAmount, time().deltaTime);
  timer = 0;
  invokingBool = false;
}

void Barscript2::DisableX() {
  if (Xmark) Xmark->SetEnabled(false);
}
