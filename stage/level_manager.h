#pragma once
// The stage background builder: one background per stage slot.
#include <string>
#include <vector>

#include "engine/core/component.h"

class LevelManager : public engine::Component {
 public:
  void CreateLevel(std::string parent, std::string title, int spriteIndex, int position);
  void RemoveLevel(engine::Ref<engine::Object> level);

  // Slot k at index k; a removed background leaves its (dead) entry in place.
  std::vector<engine::Ref<engine::Object>> levelsList;

  std::vector<std::string> calls;
};
