#pragma once
// The crate that closes an exam's obstacle course: breaking it passes the exam.
#include "engine/core/component.h"

namespace engine {
class Animator;
}
class AudioManager;
class Player;
class UIManager;

class Crate : public engine::Component {
 public:
  void Start() override;

  void UpdateHealth(int i);

  int crateHealth = 4;
  int examOrEndless = 0;  // the stored mode at creation; 0 when none is stored
  bool breaking = false;

  engine::Ref<AudioManager> audioManager;
  engine::Ref<UIManager> uiManager;
  engine::Ref<Player> player;
  engine::Ref<engine::Animator> animator;

 private:
  engine::Routine DestroyCrate();
};
