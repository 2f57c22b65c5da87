// The stage bookkeeping of a wall passage: the next background ahead, the one two slots behind
// removed a moment later, and the item spawn point moved on with the fight.
#include <string>

#include "common/bag_names.h"
#include "common/call_record.h"
#include "common/current_exam.h"
#include "common/scene_names.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "opponent/bag.h"
#include "presentation/move_object.h"
#include "stage/drop_manager.h"
#include "stage/level_manager.h"

namespace {
constexpr int kStageCycle = 6;          // backgrounds before the index starts over
constexpr float kRemoveLevelDelay = 0.3f;  // seconds of scaled time, after the new one is built
// Where the bag stands relative to a slot's marker: its base on the floor line, ahead of the fighter.
constexpr engine::Vec3 kStandOffset{1.7f, -4.44f, 0};
}  // namespace

void Bag::StageLogic() {
  RecordCall(calls, "Bag", "StageLogic");
  engine::Log::Info("curstgN , curstge , stagehelprN" + std::to_string(currentStageN) + ", " +
                    std::to_string(currentStage) + ", ");
  --wallbreaksToHappen;
  if (wallbreaksToHappen <= 0) ++currentStagePos;
  healthTakenAway = 0;
  if (dropManager) dropManager->ChangeOffsetForItems();
  else MissingOnce("the DropManager");
  if (currentStageN >= kStageCycle) currentStageN = 0;
  const int background = examOrEndless == CurrentExam::kTutorial ? currentStageN : currentStageN + 1;
  if (!levelManager) {
    MissingOnce("the LevelManager on \"Stages\"; no background built");
    return;
  }
  levelManager->CreateLevel(std::string(SceneName::kStages), std::string(BagSceneName::kStageTitle), background,
                            currentStagePos);
  Invoke("RemoveLevel", [this] { RemoveLevel(); }, kRemoveLevelDelay);
}

void Bag::RemoveLevel() {
  if (!levelManager) {
    MissingOnce("the LevelManager on \"Stages\"; nothing removed");
    return;
  }
  const int index = currentStageX - 1;
  if (index < 0 || index >= static_cast<int>(levelManager->levelsList.size())) {
    engine::Log::Warn("Bag: no background at slot " + std::to_string(index) + " to remove");
    return;
  }
  levelManager->RemoveLevel(levelManager->levelsList[static_cast<std::size_t>(index)]);
}

void Bag::moveTestMO(float speed) {
  RecordCall(calls, "Bag", "moveTestMO", speed);
  // Like the camera rig, a fight without its markers or the tween service keeps the bag in place.
  if (!startMarker || !endMarker) {
    engine::Log::Info("Bag: stage markers missing; the bag is not carried");
    return;
  }
  if (MoveObject::Use() == nullptr) {
    engine::Log::Info("Bag: no tween service; the bag is not carried");
    return;
  }
  StartRoutine(CarryCor(startMarker->transform().position() + kStandOffset,
                        endMarker->transform().position() + kStandOffset, speed));
}

engine::Routine Bag::CarryCor(engine::Vec3 from, engine::Vec3 to, float speed) {
  co_await MoveObject::Use()->Translation(transform(), from, to, speed, MoveType::Speed);
}

void Bag::MoveBag() {
  if (!endMarker) {
    MissingOnce("\"pos2\"; the bag is not moved");
    return;
  }
  transform().SetPosition(endMarker->transform().position() + currentPosition);
}

void Bag::changeDifficultyAccordingToLevel() {
  if (level == currentLevel) return;
  currentLevel = level;
  ChangeLevel(level);
}
