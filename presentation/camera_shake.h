#pragma once
// The camera shake service. `Instance` is the scene's single instance (see `ObjectPooler` on what
// that means with two worlds).
//
// There is one shake state for the camera: a shake that starts while another runs keeps the
// running one's rest position, and only the last shake to end puts the camera back there, so
// overlapping shakes never leave the view off centre.
#include <string>
#include <vector>

#include "engine/core/component.h"

class CameraShake : public engine::Component {
 public:
  static CameraShake* Instance;
  // Null once the instance is gone, also when its world went without unloading its scenes.
  static CameraShake* GetInstance() { return live_.get(); }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  void Shake(float amplitude, float duration);
  // Full size for the first three quarters of the duration, then fading to nothing.
  engine::Routine Shake2(float magnitude, float duration);
  void StopShaking() { isShaking = false; }

  // The shaken camera; when not wired, the object named "Main Camera" is taken at scene start.
  engine::Ref<engine::Object> mainCamera;

  float _amplitude = 0.1f;  // units; the continuous shake of this component's own object
  engine::Vec3 initialPosition;
  bool isShaking = false;

  int runningShakes() const { return runningShakes_; }
  engine::Vec3 restPosition() const { return restPosition_; }

  std::vector<std::string> calls;

 private:
  void EndShake();

  static engine::Ref<CameraShake> live_;
  int runningShakes_ = 0;
  engine::Vec3 restPosition_;
};
