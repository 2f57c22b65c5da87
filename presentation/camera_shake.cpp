#include "presentation/camera_shake.h"

#include "common/call_record.h"

namespace {
constexpr const char* kOwner = "CameraShake";
}

CameraShake* CameraShake::Instance = nullptr;

void CameraShake::Awake() { Instance = this; }

void CameraShake::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void CameraShake::Shake(float amplitude, float duration) { RecordCall(calls, kOwner, "Shake", amplitude, duration); }

engine::Routine CameraShake::Shake2(float magnitude, float duration) {
  RecordCall(calls, kOwner, "Shake2", magnitude, duration);
  co_return;
}
