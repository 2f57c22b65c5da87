#include "stage/drop.h"

#include "common/call_record.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "stage/loot_table.h"

namespace {
constexpr float kLifetime = 20;  // seconds an untouched item stays on the floor
}

void Drop::Start() {
  if (itemType >= 0 && itemType < ItemKind::kCount) {
    auto* renderer = GetComponent<engine::SpriteRenderer>();
    if (renderer == nullptr) {
      engine::Log::Warn("Drop: no sprite renderer beside the Drop");
    } else if (itemType >= static_cast<int>(allSprites.size())) {
      engine::Log::Warn("Drop: no picture for item kind " + std::to_string(itemType) + " among " +
                        std::to_string(allSprites.size()));
    } else {
      renderer->sprite = allSprites[static_cast<std::size_t>(itemType)];
    }
  }
  Invoke(
      "DestroyDrop", [this] { DestroyDrop(); }, kLifetime);
}

void Drop::DestroyDrop() { Destroy(transform().root()->gameObject()); }

void Drop::ItemClick() { RecordCall(calls, "Drop", "ItemClick"); }
