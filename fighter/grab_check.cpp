/*
 * Turns the touch of a grab hit box into a grab on both sides. Start looks up the two tagged
 * objects once; a touch then fetches their components afresh, telling the fighter first and the
 * bag second.
 */
#include "fighter/grab_check.h"

#include "common/tags.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider_2d.h"
#include "fighter/player.h"
#include "opponent/bag.h"

void GrabCheck::Start() {
  player = FindWithTag(ObjectTag::kPlayer);
  bag = FindWithTag(ObjectTag::kBag);
}

void GrabCheck::OnTriggerEnter2D(engine::BoxCollider2D& other) {
  if (other.gameObject().tag != DamageTag::kGrabHitBox) return;
  Player* fighter = player ? player->GetComponent<Player>() : nullptr;
  if (fighter == nullptr) {
    engine::Log::Info("GrabCheck: no fighter tagged \"Player\"");
    return;
  }
  // A knocked-out fighter cannot be grabbed, and the bag must not play a grab on it.
  if (fighter->KnockOutRunning()) return;
  fighter->Grabbed();
  // The bag is optional: without it the fighter stays grabbed and only the log tells.
  if (Bag* b = bag ? bag->GetComponent<Bag>() : nullptr) b->GrabSucces();
  else engine::Log::Info("GrabCheck: no bag tagged \"Bag\" to tell of the grab");
}
