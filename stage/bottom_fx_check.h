#pragma once
// The floor under the fight: a body landing on it throws ground smoke, shakes the camera a moment
// later and sounds the floor.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"

class AudioManager;

class BottomFXCheck : public engine::Component {
 public:
  static constexpr float kSmokeScale = 1.4f;
  static constexpr float kShakeDelay = 0.08f;  // s of game time: the shake lands after the dust
  static constexpr float kShakeMagnitude = 0.2f;
  static constexpr float kShakeDuration = 0.4f;  // s

  void Awake() override;
  void Start() override;
  void OnTriggerEnter2D(engine::BoxCollider2D& other) override;

  // Animation event: smoke at the floor point the bag last landed on.
  void GroundSmoke();

  engine::Prefab smokePrefab;
  engine::Ref<engine::Object> bagFloorPositionGO;
  engine::Vec3 floorPoint;  // (0, 0, 0) until the bag first lands
  engine::Ref<AudioManager> audioManager;

  std::vector<std::string> calls;

 private:
  void Smoke(engine::Vec3 at);
  void ShakeLater();
  bool FloorPointKnown(const char* what);
  bool shakeMissingLogged_ = false;
  bool floorMissingLogged_ = false;
  bool soundMissingLogged_ = false;
};
