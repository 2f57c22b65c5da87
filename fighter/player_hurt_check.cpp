/*
 * Turns a tagged obstacle entering this box into one of two hard reactions of the fighter. Start
 * keeps the tagged object, and each accepted entry fetches its Player component anew. KOmethod1 is
 * called directly, while KOmethod returns a routine that has to be started on the fighter.
 */
#include "fighter/player_hurt_check.h"

#include "common/tags.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider_2d.h"
#include "fighter/player.h"

namespace {
constexpr int kHardHitSide = 1;
constexpr int kHardHurtSide = 2;
}  // namespace

void PlayerHurtCheck::Start() { player = FindWithTag(ObjectTag::kPlayer); }

void PlayerHurtCheck::OnTriggerEnter2D(engine::BoxCollider2D& other) {
  const std::string& tag = other.gameObject().tag;
  const bool hardHit = side == kHardHitSide && tag == DamageTag::kRocketItem;
  const bool hardHurt = side == kHardHurtSide && tag == DamageTag::kRocketItem2;
  if (!hardHit && !hardHurt) return;
  Player* fighter = player ? player->GetComponent<Player>() : nullptr;
  if (fighter == nullptr) {
    engine::Log::Info("PlayerHurtCheck: no fighter tagged \"Player\"");
    return;
  }
  engine::Log::Info(" asdasd)");
  if (hardHit) fighter->KOmethod1();
  else fighter->StartRoutine(fighter->KOmethod());
}
