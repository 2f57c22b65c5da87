/*
 * Turns a contact with an attack box into at most one hit on the crate. The other collider's tag
 * is looked up in a fixed table, whose row gives the wood-break point for the effects and the
 * damage for the crate; a tag without a row does nothing. Start finds the two partners, and when
 * one is absent the other still does its half.
 */
#include "stage/crate_collider.h"

#include <array>
#include <string_view>

#include "common/scene_names.h"
#include "common/tags.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider_2d.h"
#include "presentation/fx_manager.h"
#include "stage/crate.h"

namespace {
// Wood-break points: 1 high, 2 low, 3 mid.
struct Blow {
  std::string_view tag;
  int point;
  // Crate::UpdateHealth takes one point for 1 and two for other values, so 4 points last four 1s
  // or two 2s.
  int damage;
};
constexpr std::array<Blow, 12> kBlows = {{
    {PlayerAttackTag::kLP, 1, 1},
    {PlayerAttackTag::kHP, 1, 2},
    {PlayerAttackTag::kLK, 2, 1},
    {PlayerAttackTag::kHK, 3, 2},
    {PlayerAttackTag::kSweep, 2, 2},
    {PlayerAttackTag::kTwistHitBox, 1, 2},
    {PlayerAttackTag::kTwistHitBox2, 1, 2},
    {PlayerAttackTag::kAirPunch, 1, 2},
    {PlayerAttackTag::kHeavy, 3, 2},
    {PlayerAttackTag::kHeavy2, 3, 2},
    {PlayerAttackTag::kHeavyLow, 3, 2},
    {PlayerAttackTag::kHeavyUP, 1, 2},
}};
}  // namespace

void CrateCollider::Start() {
  crate = GetComponentInParent<Crate>();
  if (engine::Object* fx = Find(SceneName::kFXManager)) fxManager = fx->GetComponent<FXManager>();
  if (!crate) engine::Log::Warn("CrateCollider: no Crate above " + gameObject().name);
  if (!fxManager) engine::Log::Warn("CrateCollider: no FXManager on 'FXManager'; no wood breaks");
}

void CrateCollider::OnTriggerEnter2D(engine::BoxCollider2D& other) {
  const std::string_view tag = other.gameObject().tag;
  for (const Blow& blow : kBlows) {
    if (blow.tag != tag) continue;
    if (fxManager) fxManager->WoodBreak(blow.point);
    if (crate) crate->UpdateHealth(blow.damage);
    return;
  }
}
