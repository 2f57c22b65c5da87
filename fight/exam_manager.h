#pragma once
// The board-breaking exam's task board, on the scene object "ExamManager": it shows a row of
// faces, makes one target per board type, judges each break against the row's order and time,
// raises the red flag and restarts the row, and passes the exam after the last set.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"

namespace engine {
class Animator;
class Image;
struct Sprite;
}  // namespace engine
class AudioManager;
class Player;
class PlayerStats;

class ExamManager : public engine::Component {
 public:
  using SpriteList = std::vector<std::shared_ptr<const engine::Sprite>>;

  void Start() override;
  void Update() override;

  void SetTasks(std::vector<int> a, std::vector<int> b);
  void SetTasks(std::vector<int> a, std::vector<int> b, std::vector<int> c);
  void SetTasks(std::vector<int> a, std::vector<int> b, std::vector<int> c, std::vector<int> d);
  void FillInBoard2(int setNr);
  void BoardBroakenType(int type);
  void ResetTargetsAndBoard();
  void NextTargetsAndBoard();
  void SetAchievableBeltColor(int i);
  void SetTargetInfo(engine::Object& target, int i);
  void SetTargetInfo2(engine::Object& target);
  void SetDoingBelt(int i) { doingBelt = i; }

  std::vector<engine::Prefab> targetArray;
  SpriteList facesBoardList;
  SpriteList baseTasksStatusImgsA, baseTasksStatusImgsB, baseTasksStatusImgsC;
  std::vector<engine::Ref<engine::Image>> baseTaskList;
  std::vector<int> taskArray1, taskArray2, taskArray3, taskArray4;
  int amountOfSets = 0;
  int currentSet = 1;
  std::vector<int> currentTaskArray;
  int targetToBreakArrayIndex = 0;
  float breakTimer = 0;
  std::vector<engine::Ref<engine::Object>> targetList;
  std::vector<int> alreadySpawnedChars, alreadySpawnedChars2;
  int doingBelt = 0;
  engine::Ref<Player> player;
  engine::Ref<PlayerStats> playerStats;
  engine::Ref<AudioManager> audioManager;
  engine::Ref<engine::Object> clearGO;
  engine::Ref<engine::Animator> boardUIAnim;
  engine::Ref<engine::Animator> hourGlassAnim;
  engine::Ref<engine::Image> beltToAchieve;

  // Each fill of the board starts a new attempt; a flag fails the attempt it was raised in.
  std::uint64_t attempt() const { return attempt_; }
  bool attemptFlagged() const { return flagged_; }

 private:
  void UpdateBoard(int type);
  void GiveRedFlagToType(int type);
  void FlagSlot(int slot);
  void ScheduleRestart();
  void CompleteRound();
  void ClearBoardImages();
  void PassExam();
  void MarkSlot(int slot, int element);
  std::vector<engine::Object*> TargetsUnderManager() const;
  const std::vector<int>* TaskSet(int setNr) const;
  engine::Routine StartTimerAfterBreak(int b, std::uint64_t attempt);
  engine::Routine CelebrateThenClear();
  void WarnOnce(const std::string& text);

  std::uint64_t attempt_ = 0;
  bool flagged_ = false;
  std::vector<std::string> warned_;
};
