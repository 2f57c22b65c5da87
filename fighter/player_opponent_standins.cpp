// What the fighter does for the opponent's hand-overs until its scripted movement lands: the roll
// back in after an obstacle run only reports that it is over, one frame later.
#include "fighter/player.h"
#include "opponent/bag.h"

void Player::RollBackIn() {
  Record("RollBackIn");
  Invoke(
      "RollBackIn",
      [this] {
        if (bag) bag->ToAttackStateFromObstacleState();
      },
      0);
}
