#include "opponent/hurt_check.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "common/scene_names.h"
#include "common/tags.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider_2d.h"
#include "fighter/player.h"
#include "opponent/bag.h"
#include "presentation/fx_manager.h"

namespace {
constexpr std::array<std::pair<std::string_view, int>, 7> kKindByTag = {{
    {BagBoxTag::kTopHurtBox, HurtBoxKind::kTop},
    {BagBoxTag::kBottomHurtBox, HurtBoxKind::kBottom},
    {BagBoxTag::kMidHurtBox, HurtBoxKind::kMid},
    {BagBoxTag::kBlockBox, HurtBoxKind::kBlock},
    {BagBoxTag::kBottomBlockBox, HurtBoxKind::kBlock},
    {BagBoxTag::kPunishedHurtBox, HurtBoxKind::kPunished},
    {BagBoxTag::kClashHurtBox, HurtBoxKind::kClash},
}};
}  // namespace

void HurtCheck::Start() {
  KindFromTag();
  FindPartners();
}

void HurtCheck::KindFromTag() {
  for (const auto& [tag, kind] : kKindByTag) {
    if (gameObject().CompareTag(tag)) {
      type = kind;
      return;
    }
  }
}

void HurtCheck::FindPartners() {
  engine::Object* fx = Find(SceneName::kFXManager);
  fxManager = fx != nullptr ? fx->GetComponent<FXManager>() : nullptr;
  engine::Object* bagObject = FindWithTag(ObjectTag::kBag);
  bag = bagObject != nullptr ? bagObject->GetComponent<Bag>() : nullptr;
  engine::Object* fighter = FindWithTag(ObjectTag::kPlayer);
  player = fighter != nullptr ? fighter->GetComponent<Player>() : nullptr;
  const std::string box = "HurtCheck on \"" + gameObject().name + "\": no ";
  if (!fxManager) engine::Log::Warn(box + "FXManager on \"FXManager\"");
  if (!bag) engine::Log::Warn(box + "Bag tagged \"Bag\"");
  if (!player) engine::Log::Warn(box + "Player tagged \"Player\"");
}

void HurtCheck::OnTriggerEnter2D(engine::BoxCollider2D& /*other*/) {}
