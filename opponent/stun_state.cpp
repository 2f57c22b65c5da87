/*
 * Shows white and watches for the knock-out each frame, until SetBagType() re-skins the bag and
 * returns to the attack state.
 */
#include "opponent/stun_state.h"

#include <string>

#include "engine/core/log.h"
#include "fighter/player.h"
#include "opponent/bag.h"
#include "opponent/state_colours.h"
#include "opponent/state_pattern_enemy.h"

namespace {
constexpr int kLastSkin = 3;
}

void StunState::UpdateState() {
  enemy.ShowColour(StateColour::kWhite);
  Player* fighter = enemy.player.get();
  if (fighter != nullptr && fighter->KnockOutBool) ToEndState();
}

void StunState::SetBagType(int i) {
  // A number outside 0..3, such as 4, skips the sprites but still leaves the state.
  if (i >= 0 && i <= kLastSkin) {
    engine::Log::Info("nextBagType = " + std::to_string(i));
    if (Bag* owner = enemy.BagOrNull()) owner->ChangeSpritesAgn(i);
  }
  ToAttackState2();
}
