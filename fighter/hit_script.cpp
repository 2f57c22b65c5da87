/*
 * Compares the touched object's tag first, so only a BagHurtHigh contact logs and destroys the
 * object carrying this component.
 */
#include "fighter/hit_script.h"

#include "engine/core/log.h"
#include "engine/physics/box_collider_2d.h"

namespace {
constexpr std::string_view kBagHurtHighTag = "BagHurtHigh";
}  // namespace

void HitScript::OnTriggerEnter2D(engine::BoxCollider2D& other) {
  if (other.gameObject().tag != kBagHurtHighTag) return;
  engine::Log::Info("HitSCript is used? but wherE?");
  Destroy(gameObject());
}
