/*
 * Turns boxes entering this trigger into copied strikes, choosing the template and the height from
 * the box's tag. Awake and Update both refresh the two spawn points through Anchor, so a strike
 * follows an anchor that moves. One tag makes no strike and instead ends the bag's rage through
 * PunishedFalse.
 */
#include "opponent/bag_attacking_check.h"

#include "common/bag_names.h"
#include "common/tags.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider_2d.h"
#include "opponent/bag.h"

namespace {
constexpr float kLowDrop = 1.69f;  // the low strikes appear this far below the anchor
}

void BagAttackingCheck::Awake() {
  if (engine::Object* owner = FindWithTag(ObjectTag::kBag)) bag = owner->GetComponent<Bag>();
  Anchor();
}

void BagAttackingCheck::Update() { Anchor(); }

void BagAttackingCheck::Anchor() {
  if (!parryPositionLGO) {
    if (!anchorLogged_) engine::Log::Info("BagAttackingCheck: no strike anchor; strikes appear at its own place");
    anchorLogged_ = true;
    parryPositionL = transform().position();
  } else {
    parryPositionL = parryPositionLGO->transform().position();
  }
  // Derived from the fresh anchor each time, so the drop never adds up: an anchor at y 2.0 puts
  // low strikes at 0.31.
  lowPosition = parryPositionL;
  lowPosition.y -= kLowDrop;
}

// The tag must match exactly; a box with another tag falls through the chain and does nothing.
void BagAttackingCheck::OnTriggerEnter2D(engine::BoxCollider2D& other) {
  using namespace BagStrikeTag;
  const std::string& tag = other.gameObject().tag;
  if (tag == kAttackingR) Spawn(bagHitPrefabR, parryPositionL);
  else if (tag == kAttackingL) Spawn(bagHitPrefabL, parryPositionL);
  else if (tag == kAttackingLHeavy) Spawn(bagHitPrefabLHeavy, parryPositionL);
  else if (tag == kAttackingH) Spawn(bagHitPrefabH, parryPositionL);
  else if (tag == kAttackingLow) Spawn(bagHitPrefabLow, lowPosition);
  else if (tag == kAttackingLLight) Spawn(bagHitPrefabLLight, parryPositionL);
  else if (tag == kAttackingLowLight) Spawn(bagHitPrefabLowLight, lowPosition);
  else if (tag == BagBoxTag::kPunishedHurtBox && bag) bag->PunishedFalse();
}

void BagAttackingCheck::Spawn(const engine::Prefab& strike, engine::Vec3 at) {
  if (!strike.valid()) {
    engine::Log::Info("BagAttackingCheck: no strike template for this attack");
    return;
  }
  Instantiate(strike, at);
}
