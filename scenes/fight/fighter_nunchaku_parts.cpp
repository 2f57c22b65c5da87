// The nunchaku's pieces on the fighter: its four hitboxes, each a copy of the normal's box it
// matches so the two always reach the same hurt box of the bag, with their clash checks; and
// the thrown nunchaku's template.
#include <string>
#include <string_view>

#include "common/scene_names.h"
#include "common/tags.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/resources.h"
#include "engine/render/sprite_renderer.h"
#include "fighter/check_clash.h"
#include "fighter/player.h"
#include "fighter/thrown_nunchaku.h"
#include "scenes/fight/fighter_parts.h"
#include "scenes/fight/nunchaku_flight.h"

namespace {
constexpr const char* kFolder = "fx";
constexpr int kSortingOrder = 12;  // over the bodies
constexpr float kThrownBox = 0.4f;
constexpr engine::Vec3 kShadowLocal{0, -0.6f, 0};

constexpr int kClashLow = CheckClash::kLow, kClashHigh = 2;

struct NunchakuBox {
  std::string_view name;
  std::string_view tag;
  std::string_view like;  // the normal's box it copies
  int clash;              // the CheckClash type, as for the normals
};
const NunchakuBox kNunchakuBoxes[] = {
    {"HitNLP", PlayerAttackTag::kLP, "HitLP", kClashHigh},
    {"HitNLK", PlayerAttackTag::kLK, "HitLK", kClashLow},
    {"HitNSU", PlayerAttackTag::kHeavyUP, "HitHP", kClashHigh},
    {"HitNSD", PlayerAttackTag::kSweep, "SweepBox", kClashLow},
};

void AddNunchakuBoxes(engine::Scene& scene, engine::Transform& body) {
  for (const NunchakuBox& spec : kNunchakuBoxes) {
    engine::Transform* like = body.Find(spec.like);
    const auto* source = like ? like->gameObject().GetComponent<engine::BoxCollider2D>() : nullptr;
    if (source == nullptr) {
      engine::Log::Info("fighter: no \"" + std::string(spec.like) + "\" box to copy for " + std::string(spec.name));
      continue;
    }
    engine::Object& object = scene.CreateObject(std::string(spec.name), &body);
    object.tag = std::string(spec.tag);
    auto& box = object.AddComponent<engine::BoxCollider2D>();
    box.offset = source->offset;
    box.size = source->size;
    box.SetEnabled(false);
    // A clash cuts the bag's blow; its clash pose reports that blow's end, so a single blow ends
    // and a combo goes on with its next blow: nothing waits on the cut blow's own end.
    object.AddComponent<CheckClash>().type = spec.clash;
  }
}

engine::Prefab ThrownNunchakuTemplate() {
  return {"ThrownNunchaku", [](engine::Object& root) {
            auto& picture = root.AddComponent<engine::SpriteRenderer>();
            picture.sprite = engine::Resources::Find(kFolder, "thrownNunchaku");
            picture.sortingOrder = kSortingOrder;
            root.AddComponent<ThrownNunchaku>();
            auto& box = root.AddComponent<engine::BoxCollider2D>();
            box.size = {kThrownBox, kThrownBox};
            root.tag = std::string(PlayerAttackTag::kHP);
            root.AddComponent<NunchakuFlight>();
            root.scene().CreateObject("Spin", &root.transform());
            auto& shadow = root.scene().CreateObject("Shadow", &root.transform());
            shadow.transform().SetLocalPosition(kShadowLocal);
            auto& shade = shadow.AddComponent<engine::SpriteRenderer>();
            shade.sprite = engine::Resources::Find(kFolder, "shadow");
            shade.sortingOrder = kSortingOrder - 1;
          }};
}
}  // namespace

void BuildFighterNunchakuParts(engine::Scene& scene, engine::Object& fighter) {
  if (engine::Object* body = scene.Find(SceneName::kPlayerSprite)) {
    AddNunchakuBoxes(scene, body->transform());
  } else {
    engine::Log::Info("fighter: no body \"Player_\" for the nunchaku's hitboxes");
  }
  if (auto* player = fighter.GetComponent<Player>()) player->thrownNunchaku = ThrownNunchakuTemplate();
}
