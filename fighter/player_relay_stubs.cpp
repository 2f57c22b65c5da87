// What the fighter's clips call through the relay and later moves fill in: projectiles, the
// thrown nunchaku and the demon hits. For now each records its call.
#include "fighter/player.h"

