// The stage bookkeeping of a wall passage: the next background ahead, the one two slots behind
// removed a moment later, and the item spawn point moved on with the fight.
#include <string>

#include "common/bag_names.h"
#include "common/call_record.h"
#include "common/current_exam.h"
#include "common/scene_names.h"
#include "engine/core/log.h"
#include "opponent/bag.h"
#include "stage/drop_manager.h"
#include "stage/level_manager.h"

namespace {
constexpr int kStageCycle = 6;          // backgrounds before the index starts over
constexpr float kRemoveLevelDelay = 0.3f;  // seconds of scaled time, after the new one is built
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
