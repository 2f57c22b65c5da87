#pragma once
// One target holding a breakable board, made by the exam manager per board type. The fighter's
// normal and special blows break it; it comes back once per repeat of its type in the set.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"
#include "fight/target_state.h"

namespace engine {
class Animator;
}
class ExamManager;
class FXManager;

class Target : public engine::Component {
 public:
  void Start() override;
  void OnTriggerEnter2D(engine::BoxCollider2D& other) override;

  void Reload();
  void Celebration();
  void UpdatePlankHealth();
  // The target shows up a second after it is made.
  engine::Routine ShowUp();

  int targetType = 0;
  int plankHealth = 1;
  int reloadTimes = 0;
  TargetState state = TargetState::kBegin;
  engine::Ref<engine::Object> plank;
  engine::Ref<engine::Animator> targetAnim;
  engine::Ref<FXManager> fxManager;
  engine::Ref<ExamManager> examManager;

 private:
  void FindParts();
  void Break();
  bool found_ = false;
};
