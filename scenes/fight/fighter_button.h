#pragma once
// Binds a HUD button to one of the fighter's operations. The fighter is built after the HUD, so
// the handler looks it up when pressed.
#include "common/tags.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "fighter/player.h"

template <void (Player::*Move)()>
void BindToFighter(engine::Button& button) {
  engine::World& world = button.world();
  button.onClick.AddListener(button, [&world] {
    if (engine::Object* fighter = world.FindWithTag(ObjectTag::kPlayer)) {
      if (auto* player = fighter->GetComponent<Player>()) (player->*Move)();
    }
  });
}
