/*
 * Compares the tag of a touched box with this box's `type` and reports a match to the bag as a
 * clash kind, followed by the spark. Start looks up both receivers, and each is optional.
 */
#include "fighter/check_clash.h"

#include <string>

#include "common/bag_names.h"
#include "common/scene_names.h"
#include "common/tags.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider_2d.h"
#include "opponent/bag.h"
#include "presentation/fx_manager.h"

namespace {
constexpr int kClashLow = 1, kClashHigh = 2, kClashOverhead = 3;
}  // namespace

void CheckClash::Start() {
  if (engine::Object* found = FindWithTag(ObjectTag::kBag)) bag = found->GetComponent<Bag>();
  if (engine::Object* found = Find(SceneName::kFXManager)) fxManager = found->GetComponent<FXManager>();
}

void CheckClash::OnTriggerEnter2D(engine::BoxCollider2D& other) {
  const std::string_view tag = other.gameObject().tag;
  // A low box returns here even without a match, so it never reacts to the high tags.
  if (type == kLow) {
    if (tag == BagStrikeTag::kClashBox) Clash(kClashLow, "clash low ");
    return;
  }
  if (tag == BagStrikeTag::kClashBoxHigh) {
    Clash(kClashHigh, "clash high 1");
  } else if (tag == BagStrikeTag::kClashBoxHigh2) {
    Clash(kClashOverhead, "clash high 2 (overh)");
  }
}

void CheckClash::Clash(int kind, std::string_view line) {
  engine::Log::Info(line);
  if (bag) {
    bag->ClashAttack(kind);
  } else {
    engine::Log::Info("CheckClash: no bag to clash with");
  }
  // The spark does not depend on the bag, so it also plays when none was found.
  if (fxManager) fxManager->ClashSpark();
}
