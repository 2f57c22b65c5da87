#pragma once
// On "Assist": the assist's throw clip calls `SpawnFightStick`, which has the fighter place the
// thrown fight stick.
#include "engine/core/component.h"

class Player;

class ThrowFSAnimEvent : public engine::Component {
 public:
  void Awake() override;
  void Start() override;
  void SpawnFightStick();

  engine::Ref<Player> player;
};
