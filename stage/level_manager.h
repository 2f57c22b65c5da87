#pragma once
// The stage background builder, on the scene object "Stages": one background per stage slot,
// dressed with the props of its kind.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/render/resources.h"
#include "stage/stage_slot.h"

class LevelManager : public engine::Component {
 public:
  void CreateLevel(std::string parent, std::string title, int spriteIndex, int position);
  void RemoveLevel(engine::Ref<engine::Object> level);
  void SetLevelInfo(const std::string& parent, engine::Object& level, int position, int spriteIndex);

  engine::Prefab levelPrefab;
  engine::Resources::SpriteList sprites;  // one per background kind
  float bgOffsetX = StageSlot::kWidth;
  int orderInLayer = 50;

  // Slot k at index k. Handles, so a removed background reads as dead instead of dangling.
  std::vector<engine::Ref<engine::Object>> levelsList;

  engine::Prefab Chickens1;
  engine::Prefab chickenBG;
  engine::Prefab chickenFG;
  engine::Prefab grassGO;
  engine::Prefab sakuraGO;
  engine::Prefab bambooFGGO;
  engine::Prefab waterStreamGO;
  engine::Prefab redPandaGO;
  engine::Prefab pandaGO;
  engine::Prefab fireFliesGO;
  engine::Prefab turtleGO;
  engine::Prefab drawingGuyGO;
  engine::Prefab sleepingDogGO;
  engine::Prefab sparringGirlsGO;
  engine::Prefab portraitGO;

  std::vector<std::string> calls;

 private:
  void AddProps(engine::Object& level, int spriteIndex);
  void AddSparringGirls(engine::Object& level);
  engine::Object* AddProp(engine::Object& level, const engine::Prefab& prop, engine::Vec3 offset);
};
