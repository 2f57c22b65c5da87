#pragma once
// The two scene starters build the first two stage slots on the scene's own "Stages" builder, as
// the bag does at fight start; a scene carries one of the three.
#include <string>
#include <string_view>

#include "common/scene_names.h"
#include "engine/core/component.h"
#include "engine/core/log.h"
#include "stage/level_manager.h"

namespace FirstStageSlots {
inline void Build(const engine::Component& starter, std::string_view owner, int firstKind, int secondKind) {
  engine::Object* stages = starter.Find(SceneName::kStages);
  LevelManager* levels = stages != nullptr ? stages->GetComponent<LevelManager>() : nullptr;
  if (levels == nullptr) {
    engine::Log::Warn(std::string(owner) + ": no stage builder on \"" + std::string(SceneName::kStages) +
                      "\"; no background is built");
    return;
  }
  const std::string parent(SceneName::kStages);
  levels->CreateLevel(parent, "", firstKind, 0);
  levels->CreateLevel(parent, "", secondKind, 1);
}
}  // namespace FirstStageSlots
