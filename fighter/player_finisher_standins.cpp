// Stand-ins for the sequences the finisher's outcomes start and that the specials' and the
// meter's work owns: each records its call. The throw also takes its first step (what it spawns
// and the release of the hold pose), which the rhythm break's spawn event reads.
#include "fighter/player.h"
#include "fighter/player_jump_names.h"

engine::Routine Player::ThrowFBCor(int _ojbToSpawn) {
  Record("ThrowFBCor", _ojbToSpawn);
  objToSpawnForRB = _ojbToSpawn;
  SetAnimBool(JumpAnim::kBullehPaRB2, false);
  co_return;
}

engine::Routine Player::DoInstantDP() {
  Record("DoInstantDP");
  co_return;
}

engine::Routine Player::DemonCor() {
  Record("DemonCor");
  co_return;
}

engine::Routine Player::CheckDemonInputs() {
  Record("CheckDemonInputs");
  co_return;
}
