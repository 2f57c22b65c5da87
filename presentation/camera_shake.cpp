/*
 * Moves two things independently: Update jitters this component's own object while isShaking is
 * set, and Shake starts a timed routine that moves the main camera. Timed shakes share a counter
 * and one rest position; the first records the position and the last restores it. Each routine
 * that raises the counter must therefore reach EndShake, or be settled by OnDisable.
 */
#include "presentation/camera_shake.h"

#include <cmath>

#include "common/call_record.h"
#include "common/scene_names.h"
#include "engine/platform/random.h"
#include "engine/time/time.h"

namespace {
constexpr const char* kOwner = "CameraShake";
// The fade starts at this share of the duration: d = clamp01(4 t / duration - 3).
constexpr float kFadeSlope = 4.0f;
// With a duration of 2 s, d is 0 up to 1.5 s, 0.5 at 1.75 s and 1 at 2 s.
constexpr float kFadeStart = 3.0f;
}  // namespace

CameraShake* CameraShake::Instance = nullptr;
engine::Ref<CameraShake> CameraShake::live_;

// The first live instance keeps the role; a later one leaves it in place.
void CameraShake::Awake() {
  if (!live_) live_ = this;
  Instance = live_.get();
  initialPosition = transform().localPosition();
}

void CameraShake::Start() {
  if (!mainCamera) mainCamera = Find(SceneName::kMainCamera);
}

// Clears the shared pointers only if they name this object, so destroying a spare instance does
// not disturb the live one.
void CameraShake::OnDestroy() {
  if (live_ == this) live_.Reset();
  if (Instance == this) Instance = nullptr;
}

void CameraShake::Update() {
  if (!isShaking) return;
  transform().SetLocalPosition(initialPosition + random().insideUnitSphere() * _amplitude);
}

void CameraShake::Shake(float amplitude, float duration) {
  RecordCall(calls, kOwner, "Shake", amplitude, duration);
  StartRoutine(Shake2(amplitude, duration));
}

engine::Routine CameraShake::Shake2(float magnitude, float duration) {
  if (!mainCamera) {
    engine::Log::Info("CameraShake: no main camera to shake");
    co_return;
  }
  // Only the first shake reads the position; a later one would record a point already displaced.
  if (runningShakes_++ == 0) restPosition_ = mainCamera->transform().localPosition();
  float elapsed = 0;
  // A duration of zero or less skips the loop, so the division below never sees zero. Losing the
  // camera also ends it, and EndShake still balances the counter.
  while (elapsed < duration && mainCamera) {
    elapsed += time().deltaTime;
    const float damping = engine::Clamp01(kFadeSlope * elapsed / duration - kFadeStart);
    const float size = magnitude * (1 - damping);
    // Maps 0 to 1 onto -size to size: a draw of 0.75 gives half of size.
    const float x = (2 * random().value() - 1) * size;
    const float y = (2 * random().value() - 1) * size;
    mainCamera->transform().SetLocalPosition({x, y, restPosition_.z});
    co_await engine::NextFrame();
  }
  EndShake();
}

void CameraShake::EndShake() {
  // With two shakes running, the first to end lowers the count to 1 and returns; the second
  // reaches 0 and restores the camera.
  if (runningShakes_ > 0 && --runningShakes_ > 0) return;
  if (mainCamera) mainCamera->transform().SetLocalPosition(restPosition_);
  isShaking = false;
}

void CameraShake::OnDisable() {
  // Deactivation stops the shake routines before they can end; settle the camera for them.
  if (runningShakes_ == 0) return;
  // However many shakes were running, a count of 1 makes the single EndShake call act as the last.
  runningShakes_ = 1;
  EndShake();
}
