/*
 * Drives the health bar, the stone armour bar and the rage meter. Callers set target shares
 * through Value and RockHealthValue, and Update then moves the front fills towards them frame by
 * frame. A second fill trails each front fill: the health one is stepped from Update after a
 * pause, the stone one by a routine of its own. The rage meter is a position that drains from
 * right to left, and reaching the left end switches the bag's rage off. Start has to run first,
 * since it finds the bag, the stone images and the meter.
 */
#include "opponent/bar_script.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/tags.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "opponent/bag.h"

namespace {
constexpr float kLandWithin = 0.001f;  // an approach this close is done
constexpr float kSecondFillPause = 1.2f;  // s after the front fill's last move
constexpr float kSecondFillRate = 25;
constexpr float kSlowSecondFillRate = 5;
constexpr float kUnderlayPause = 2.8f;  // s before the stone underlay drains
constexpr float kUnderlayRate = 45;
constexpr float kRockFillRate = 1.4f;   // shares per second
constexpr float kRageStart = 700;       // anchored x, just off the right edge
constexpr float kRageEnd = -750;        // past the left edge
constexpr float kRageRow = 43;          // anchored y
constexpr float kRageStep = 40;         // units one rage gain adds
constexpr float kXMarkHideAfter = 0.1f;
constexpr float kFlashLasts = 0.5f;
constexpr int kRockBarChild = 1;
constexpr int kRockUnderlayChild = 3;
constexpr int kRockFillChild = 4;
constexpr int kRageBarChild = 2;
constexpr int kRageMeterChild = 0;
constexpr engine::Color kHurtFlash{1, 0, 0, 1};
constexpr engine::Color kHealFlash{0, 1, 0, 1};

// A null parent gives null, so lookups can be nested without a test at each level.
engine::Transform* Child(engine::Transform* parent, int index) {
  if (parent == nullptr || index >= parent->childCount()) return nullptr;
  return parent->GetChild(index);
}
}  // namespace

// Infinity becomes 1, while minus infinity and NaN become 0; std::clamp alone would let NaN
// through to the fill.
float bar_fill::ClampShare(float share) {
  if (!std::isfinite(share)) return share > 0 ? 1.0f : 0.0f;
  return std::clamp(share, 0.0f, 1.0f);
}

// Covers the given part of the remaining distance: from 1 towards 0.5 with factor 0.2 gives 0.9.
// The factor is capped at 1 so that a long frame lands on the target and does not overshoot.
// Snapping within 0.001 makes the result exactly equal to the target, which the equality tests of
// the callers rely on to stop.
float bar_fill::Approach(float current, float target, float factor) {
  const float t = std::isfinite(factor) ? std::clamp(factor, 0.0f, 1.0f) : 0.0f;
  const float next = current + (target - current) * t;
  return std::fabs(next - target) < kLandWithin ? target : next;
}

// A linear mapping: 5 in 0 to 10 mapped onto 0 to 1 gives 0.5. Values outside the input range are
// not clamped.
float BarScript::Map(float value, float inMin, float inMax, float outMin, float outMax) {
  if (inMax == inMin) {
    engine::Log::Warn("BarScript: Map over an empty range; " + std::to_string(outMin));
    return outMin;
  }
  return (value - inMin) * (outMax - outMin) / (inMax - inMin) + outMin;
}

float BarScript::Share(float value, float maximum, const char* what) {
  // Written as a negation so that a NaN maximum is caught along with zero and negative ones.
  if (!(maximum > 0)) {
    engine::Log::Warn(std::string("BarScript: ") + what + " maximum is not above 0; fill 0");
    return 0;
  }
  return value / maximum;
}

void BarScript::Value(float value) { fillAmount = bar_fill::ClampShare(Share(value, maxValue, "health")); }

void BarScript::RockHealthValue(float value) {
  rockFillAmount = bar_fill::ClampShare(Share(value, maxRockHealthValue, "rock health"));
}

void BarScript::Start() {
  if (engine::Object* owner = FindWithTag(ObjectTag::kBag)) bag = owner->GetComponent<Bag>();
  if (!bag) engine::Log::Warn("BarScript: no Bag tagged \"Bag\"; rage cannot end");
  Invoke(
      "DisableX", [this] { DisableX(); }, kXMarkHideAfter);
  invokingBool = false;
  // RevertColor puts this colour back, so it has to be read before a flash changes it.
  if (staminaContent) originalColor = staminaContent->color;
  FindParts();
}

// Parts are found by their position among the children, so reordering those in the scene breaks
// the lookup or binds another image.
void BarScript::FindParts() {
  engine::Transform* rockBar = Child(&transform(), kRockBarChild);
  engine::Transform* underlay = Child(rockBar, kRockUnderlayChild);
  engine::Transform* rockFill = Child(rockBar, kRockFillChild);
  rockHealthContentUnderlay = underlay != nullptr ? underlay->gameObject().GetComponent<engine::Image>() : nullptr;
  rockHealthContent = rockFill != nullptr ? rockFill->gameObject().GetComponent<engine::Image>() : nullptr;
  if (!rockHealthContentUnderlay || !rockHealthContent) {
    engine::Log::Warn("BarScript: no stone fill images at children 3 and 4 of child 1; no stone bar");
  }
  engine::Transform* meter = Child(Child(&transform(), kRageBarChild), kRageMeterChild);
  rageTr = meter != nullptr ? meter->gameObject().GetComponent<engine::RectTransform>() : nullptr;
  rageContent = meter != nullptr ? meter->gameObject().GetComponent<engine::Image>() : nullptr;
  if (!rageTr) engine::Log::Warn("BarScript: no rage meter at child 0 of child 2; the meter does not move");
}

void BarScript::Update() {
  // Shares from outside (the knock-out climb passes 1) are targets a fill can show.
  fillAmount = bar_fill::ClampShare(fillAmount);
  rockFillAmount = bar_fill::ClampShare(rockFillAmount);
  // The front fills move every frame until they land: a short frame never leaves a gap.
  const bool healthMoving = staminaContent && staminaContent->fillAmount() != fillAmount;
  // HandleBar records the target on its first call, so the second test is what keeps it running
  // until the fill lands.
  if (fillAmount != previousFillAmount || healthMoving) HandleBar();
  if (rockFillAmount != previousRockFillAmount) {
    HandleRockBar();
  } else if (!fillingRock_ && rockHealthContent && rockHealthContent->fillAmount() != rockFillAmount) {
    // Held off while FillRockHealth runs, as it would pull the rising fill back towards the old
    // target.
    StepFront(*rockHealthContent, rockFillAmount);
  }
  if (input().GetDevKeyUp(engine::Key::R)) RageOn();
  if (input().GetDevKeyUp(engine::Key::Home)) xPos += kRageStep;
  if (invokingBool) TakeOffStamina();
}

// Setting the timer to 0 on each move makes the second fill's pause count from the last move, not
// the first. Both front fills come through here, so a moving stone bar restarts that pause for the
// health bar too.
void BarScript::StepFront(engine::Image& fill, float target) {
  timer = 0;
  fill.SetFillAmount(bar_fill::Approach(fill.fillAmount(), target, time().deltaTime * lerpSpeed));
  invokingBool = true;
}

void BarScript::HandleBar() {
  // Has to come before StepFront, which turns the catch-up on again if the front fill still has to
  // move.
  if (staminaContent2 && fillAmount == staminaContent2->fillAmount()) invokingBool = false;
  if (staminaContent && fillAmount != staminaContent->fillAmount()) StepFront(*staminaContent, fillAmount);
  previousFillAmount = fillAmount;
}

// Returns whether another step is needed, so the caller can store the result as its running flag.
// During the pause it returns true without touching the image. After it, a frame of 0.02 s gives
// factor 0.5 and halves the gap: from 1 towards 0.6 the fill goes to 0.8, then 0.7.
bool bar_fill::SecondFillStep(engine::Image* second, float target, float& timer, float dt) {
  timer += dt;
  if (timer <= kSecondFillPause) return true;
  if (second == nullptr) return false;
  if (target != second->fillAmount()) {
    second->SetFillAmount(Approach(second->fillAmount(), target, dt * kSecondFillRate));
  }
  // Landed: the catch-up is over until the next change.
  return target != second->fillAmount();
}

// One step without a pause, at a fifth of the usual rate: a 0.02 s frame covers a tenth of the
// gap.
void bar_fill::SlowSecondFill(engine::Image* second, float target, float dt) {
  if (second != nullptr) second->SetFillAmount(Approach(second->fillAmount(), target, dt * kSlowSecondFillRate));
}

void BarScript::TakeOffStamina() {
  invokingBool = bar_fill::SecondFillStep(staminaContent2.get(), fillAmount, timer, time().deltaTime);
}

void BarScript::TakeOffStamina2() {
  bar_fill::SlowSecondFill(staminaContent2.get(), fillAmount, time().deltaTime);
  timer = 0;
  invokingBool = false;
}

void BarScript::HandleRockBar() {
  if (drainingRock) drainAgain = true;
  if (rockHealthContentUnderlay && rockFillAmount == rockHealthContentUnderlay->fillAmount()) invokingBool = false;
  if (rockHealthContent && rockFillAmount != rockHealthContent->fillAmount()) StepFront(*rockHealthContent, rockFillAmount);
  previousRockFillAmount = rockFillAmount;
  StartRoutine(TakeOffDelayedHealthRock());
}

// Waits 2.8 s, then moves the underlay towards the target until it equals the shown front fill. At
// rate 45 a 0.02 s frame covers nine tenths of the gap, so 0.5 shrinks to 0.05 in one step. The
// images are tested again on each pass because frames go by in between.
engine::Routine BarScript::TakeOffDelayedHealthRock() {
  co_await engine::Wait(kUnderlayPause);
  while (rockHealthContentUnderlay && rockHealthContent) {
    if (rockHealthContentUnderlay->fillAmount() == rockHealthContent->fillAmount()) {
      drainAgain = false;
      drainingRock = false;
      co_return;
    }
    rockHealthContentUnderlay->SetFillAmount(bar_fill::Approach(rockHealthContentUnderlay->fillAmount(), rockFillAmount,
                                                                time().deltaTime * kUnderlayRate));
    drainingRock = true;
    // A newer drain was asked for: this one leaves the marks for it.
    if (drainAgain) co_return;
    co_await engine::NextFrame();
  }
}

void BarScript::RockOn() { StartRoutine(FillRockHealth()); }

engine::Routine BarScript::FillRockHealth() {
  if (!rockHealthContent) co_return;
  const float targetAtStart = rockFillAmount;
  fillingRock_ = true;
  // Rises at a constant speed, unlike the approaches elsewhere: empty to full takes about 0.7 s.
  while (rockHealthContent && rockHealthContent->fillAmount() < 1) {
    rockHealthContent->SetFillAmount(rockHealthContent->fillAmount() + time().deltaTime * kRockFillRate);
    co_await engine::NextFrame();
  }
  fillingRock_ = false;
  if (rockHealthContent) rockHealthContent->SetFillAmount(1);
  if (rockHealthContentUnderlay) rockHealthContentUnderlay->SetFillAmount(1);
  // The armour is whole: the bar's target is full too, so no approach pulls the fill back. A hit
  // during the fill keeps its own target.
  if (rockFillAmount == targetAtStart) rockFillAmount = previousRockFillAmount = 1;
}

void BarScript::RageOn() {
  if (rageTr) rageTr->anchoredPosition = {kRageStart, kRageRow};
  StartRoutine(DrainRageOverTime());
}

void BarScript::AddRage(int /*amount*/) { xPos += kRageStep; }

// Counts xPos down from 700 until it is below -750, and AddRage prolongs the rage by pushing it
// back up. With a drainSpeed of 100 the 1450 units take 14.5 s, and one gain of 40 adds 0.4 s. The
// count does not depend on the meter image, so rage ends on time without one.
engine::Routine BarScript::DrainRageOverTime() {
  xPos = kRageStart;
  while (true) {
    if (xPos < kRageEnd) {
      if (bag) bag->SwitchRageOff();
      co_return;
    }
    xPos -= drainSpeed * time().deltaTime;
    if (rageTr) rageTr->anchoredPosition = {xPos, kRageRow};
    co_await engine::NextFrame();
  }
}

void BarScript::ChangeColor() {
  if (staminaContent) staminaContent->color = kHurtFlash;
  if (Xmark) Xmark->SetEnabled(true);
  Invoke(
      "RevertColor", [this] { RevertColor(); }, kFlashLasts);
}

void BarScript::ChangeColor2() {
  if (staminaContent) staminaContent->color = kHealFlash;
  Invoke(
      "RevertColor", [this] { RevertColor(); }, kFlashLasts);
}

// Serves both flashes; after the heal flash, which never shows the mark, hiding it changes nothing
// unless a hurt flash overlaps.
void BarScript::RevertColor() {
  if (staminaContent) staminaContent->color = originalColor;
  if (Xmark) Xmark->SetEnabled(false);
}

void BarScript::DisableX() {
  if (Xmark) Xmark->SetEnabled(false);
}
