/*
 * Start subscribes to the spawn clip's event and finds the parent fireball; the event then
 * switches on that fireball's hitbox, or logs a note if there is none.
 */
#include "fighter/fb_tell_collider.h"

#include <string>

#include "common/projectile_names.h"
#include "engine/core/log.h"
#include "fighter/fireball.h"

void FBTellCollider::Start() {
  fireBall = GetComponentInParent<Fireball>();
  OnAnimationEvent(std::string(ProjectileAnim::kFireballSpawned), [this] { FireballSpawned(); });
}

void FBTellCollider::FireballSpawned() {
  if (!fireBall) {
    engine::Log::Info("FBTellCollider: no fireball above " + gameObject().name);
    return;
  }
  fireBall->TurnColliderOn();
}
