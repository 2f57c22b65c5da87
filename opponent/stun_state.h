#pragma once
// An earlier stunned state that re-skins the bag; nothing switches to it.
#include "opponent/enemy_state_base.h"

class StunState : public EnemyStateBase {
 public:
  using EnemyStateBase::EnemyStateBase;

  void UpdateState() override;
  void SetBagType(int i);
  void SpriteChange() {}
};
