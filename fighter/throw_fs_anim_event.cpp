/*
 * Passes the clip event "SpawnFightStick" on to the fighter, which is looked up by tag once, in
 * Start.
 */
#include "fighter/throw_fs_anim_event.h"

#include "common/tags.h"
#include "engine/core/log.h"
#include "fighter/player.h"

void ThrowFSAnimEvent::Awake() {
  OnAnimationEvent("SpawnFightStick", [this] { SpawnFightStick(); });
}

void ThrowFSAnimEvent::Start() {
  // A tagged object that has no Player component ends in the same log line as no object.
  if (engine::Object* fighter = FindWithTag(ObjectTag::kPlayer)) player = fighter->GetComponent<Player>();
  if (!player) engine::Log::Info("ThrowFSAnimEvent: no Player tagged \"Player\"");
}

void ThrowFSAnimEvent::SpawnFightStick() {
  if (player) player->ThrowFightStick();
  else engine::Log::Info("ThrowFSAnimEvent: no Player to throw the fight stick");
}
