// What the fighter's clips call through the relay and later moves fill in: projectiles, the
// thrown nunchaku and the demon hits. For now each records its call.
#include "fighter/player.h"

void Player::SpawnFireball() { Record("SpawnFireball"); }
void Player::ThrowBallObject() { Record("ThrowBallObject"); }
void Player::ThrowObject() { Record("ThrowObject"); }
void Player::DemonHits(int i) { Record("DemonHits", i); }
