#pragma once
// An older hit detection for the fighter's fist, foot and heavy boxes, still attachable to a box:
// a touch of the bag's boxes shows a spark, counts the hit straight into the score, and answers a
// guard with a freeze, the block sound and a block spark.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"

namespace engine {
class Animator;
class AudioSource;
class Object;
}  // namespace engine
class FXManager;
class Score;

class HitCheck : public engine::Component {
 public:
  void OnEnable() override;
  void OnTriggerEnter2D(engine::BoxCollider2D& other) override;

  // Copies the three anchors' positions into the spark positions (for a clip event).
  void UpdateHitsparkPositions();
  engine::AudioSource& AddAudio(const std::string& clip, bool loop, bool playAwake, float volume);

  int typeOfhit = 3;
  float timeToFreeze1 = 0.1f;
  float timeToFreeze2 = 0.04f;
  engine::Prefab hitSpark, blockSpark;
  engine::Ref<engine::Object> hitPositionHighGO, hitPositionLowGO, hitPositionMidGO;
  engine::Vec3 hitSparkPositionHigh, hitSparkPositionLow, hitSparkPositionMid;
  std::string blockClip;

 private:
  void Blocked(engine::Vec3 at);

  engine::Ref<engine::Object> bag;
  engine::Ref<engine::Animator> animator;
  engine::Ref<FXManager> fxManager;
  engine::Ref<Score> score;
  engine::Ref<engine::AudioSource> blockClipSource;
};
