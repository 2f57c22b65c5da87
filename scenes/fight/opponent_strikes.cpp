// The strike templates the bag's arrival box copies, one per attacking tag, and the arrival box
// itself with its anchor.
#include <string>
#include <string_view>

#include "common/bag_names.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider_2d.h"
#include "opponent/attack_glove.h"
#include "opponent/attack_glove_l.h"
#include "opponent/attack_glove_lh.h"
#include "opponent/attack_glove_low.h"
#include "opponent/bag_attacking_check.h"
#include "opponent/bag_light_attack_low.h"
#include "opponent/bag_light_attack_r.h"
#include "opponent/strike_lifetime.h"
#include "scenes/fight/opponent_parts.h"

namespace {
// The box reaches 0.3 to each side of the point where the strike is placed.
constexpr engine::Vec2 kStrikeSize{0.6f, 0.6f};  // centred on the spawn point
// About the bag's origin: the anchor sits where the fighter's middle meets the bag's reach.
constexpr engine::Vec3 kAnchorFromBag{-3.07f, 3.42f, 0};
// The area spans 1.0 x 5.2 about (-2.9, 4.6). The body template's attack boxes, x -3.2 to -2.6 and
// y 3.6 to 5.2, fall wholly inside it, and its grab box overlaps it by 0.1 in x. Moving either set
// can stop them from meeting.
constexpr float kArrivalLeft = -3.4f, kArrivalRight = -2.4f, kArrivalBottom = 2.0f, kArrivalTop = 7.2f;

// `Strike` is the component that sets one template apart from another; the box, the tag and the
// lifetime component are the same for all.
template <class Strike>
engine::Prefab StrikeTemplate(std::string_view name) {
  return {std::string(name), [](engine::Object& root) {
            // The shared tag marks the object as a bag strike but does not say which one; that
            // lies in the component and the prefab's name.
            root.tag = std::string(BagStrikeTag::kBagStrike);
            auto& box = root.AddComponent<engine::BoxCollider2D>();
            box.isTrigger = true;
            box.size = kStrikeSize;
            root.AddComponent<Strike>();
            root.AddComponent<StrikeLifetime>();
          }};
}
}  // namespace

void BuildBagStrikeArrival(engine::Object& bag) {
  engine::Scene& scene = bag.scene();
  // The anchor is made first because the check below is given it as its parry position.
  engine::Object& anchor = scene.CreateObject(std::string(BagStrikeSceneName::kStrikeAnchorL), &bag.transform());
  anchor.transform().SetLocalPosition(kAnchorFromBag);

  engine::Object& arrival =
      scene.CreateObject(std::string(BagStrikeSceneName::kBagStrikeArrival), &bag.transform());
  arrival.tag = std::string(BagStrikeTag::kBagStrikeArrival);
  auto& box = arrival.AddComponent<engine::BoxCollider2D>();
  box.isTrigger = true;
  box.offset = {(kArrivalLeft + kArrivalRight) / 2, (kArrivalBottom + kArrivalTop) / 2};
  box.size = {kArrivalRight - kArrivalLeft, kArrivalTop - kArrivalBottom};
  auto& check = arrival.AddComponent<BagAttackingCheck>();
  check.parryPositionLGO = anchor;
  // R and H are built from the same component, so these two templates differ in name alone.
  check.bagHitPrefabR = StrikeTemplate<AttackGlove>("bagHitPrefabR");
  check.bagHitPrefabH = StrikeTemplate<AttackGlove>("bagHitPrefabH");
  check.bagHitPrefabL = StrikeTemplate<AttackGloveL>("bagHitPrefabL");
  check.bagHitPrefabLHeavy = StrikeTemplate<AttackGloveLH>("bagHitPrefabLHeavy");
  check.bagHitPrefabLow = StrikeTemplate<AttackGloveLow>("bagHitPrefabLow");
  check.bagHitPrefabLLight = StrikeTemplate<BagLightAttackR>("bagHitPrefabLLight");
  check.bagHitPrefabLowLight = StrikeTemplate<BagLightAttackLow>("bagHitPrefabLowLight");
}
