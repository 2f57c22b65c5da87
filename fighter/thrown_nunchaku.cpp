/*
 * Ends the flight of a thrown nunchaku when its trigger meets the fighter's right hurt box or a
 * floor check. Start looks up the fighter once; the trigger handler then reports a catch or a drop
 * to it before destroying the object.
 */
#include "fighter/thrown_nunchaku.h"

#include "common/tags.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider_2d.h"
#include "fighter/player.h"

namespace {
// Index 1 is the second child, so Start takes a shadow only from an object with at least two
// children.
constexpr int kShadowChild = 1;
constexpr std::string_view kFloorCheckTag = "FloorCheck";
}  // namespace

void ThrownNunchaku::Start() {
  if (engine::Object* fighter = FindWithTag(ObjectTag::kPlayer)) player = fighter->GetComponent<Player>();
  if (transform().childCount() > kShadowChild) shadow = &transform().GetChild(kShadowChild)->gameObject();
}

void ThrownNunchaku::OnTriggerEnter2D(engine::BoxCollider2D& other) {
  const std::string_view tag = other.gameObject().tag;
  const bool caught = tag == PlayerBoxTag::kPlayerHurtBoxR;
  const bool dropped = tag == kFloorCheckTag;
  if (!caught && !dropped) return;
  if (!player) {
    engine::Log::Info("ThrownNunchaku: no fighter to come back to");
    Destroy(gameObject());
    return;
  }
  if (caught) {
    if (!player->idling) return;  // busy: it flies on
    player->CatchNunchaku();
  } else {
    player->DroppedNunchaku();
  }
  Destroy(gameObject());
}
