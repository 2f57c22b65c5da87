/*
 * Runs a board-breaking exam as a series of attempts at rows of board types. A caller hands over
 * the rows with SetTasks and then calls FillInBoard2, once Start has collected the slots; breaks
 * come in through BoardBroakenType. A right break moves targetToBreakArrayIndex on and opens a
 * timed window for the next, while a wrong or late one can flag the attempt and bring a restart.
 * Delayed board work carries its attempt number and does nothing once attempt_ has moved on. A
 * finished row leads to the next set or to the pass.
 */
#include "fight/exam_manager.h"

#include <algorithm>

#include "common/board_exam_names.h"
#include "common/scene_names.h"
#include "common/tags.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "fight/target.h"
#include "fighter/player.h"
#include "presentation/audio_manager.h"
#include "progression/player_stats.h"

namespace {
constexpr float kBreakWindow = 0.62f;     // seconds from one correct break to the next
constexpr float kRestartDelay = 1.8f;     // from the red flag to the row starting again
constexpr float kCompleteDelay = 1;       // from the row's last board to the next set or the pass
constexpr float kClearDelay = 1;          // from a restart to the slots showing empty again
constexpr float kCelebrateDelay = 0.4f;
constexpr float kClearShowDelay = 2;
// Indexes into each status sprite list, so a list needs its sprites in this order.
constexpr int kEmpty = 0, kFlag = 1, kDone = 2;
constexpr int kStatusSlots = 10;
const engine::Color kGreyBelt = engine::Color::FromBytes(121, 121, 121);
const engine::Color kYellowBelt = engine::Color::FromBytes(255, 212, 42);

// Returns null after logging what is missing, so Start carries on and later users of the reference
// test it first.
template <class T>
engine::Ref<T> ComponentOf(engine::Object* holder, const std::string& what) {
  T* found = holder != nullptr ? holder->GetComponent<T>() : nullptr;
  if (found == nullptr) engine::Log::Warn("ExamManager: " + what + " is missing");
  return found;
}
}  // namespace

// Compares the whole text, so the same fault on another slot or type still logs once of its own.
// Without this, every restart would repeat the warnings of its fill.
void ExamManager::WarnOnce(const std::string& text) {
  if (std::find(warned_.begin(), warned_.end(), text) != warned_.end()) return;
  warned_.push_back(text);
  engine::Log::Warn("ExamManager: " + text);
}

void ExamManager::Start() {
  player = ComponentOf<Player>(FindWithTag(ObjectTag::kPlayer), "the fighter tagged 'Player'");
  playerStats = ComponentOf<PlayerStats>(Find(SceneName::kPlayerStats), "the PlayerStats of 'PlayerStats'");
  audioManager = ComponentOf<AudioManager>(Find(SceneName::kAudioManager), "the AudioManager of 'AudioManager'");
  clearGO = Find(BoardExamName::kClearGO);
  if (clearGO) {
    clearGO->SetActive(false);
  } else {
    engine::Log::Warn("ExamManager: 'ClearGO' is missing");
  }
  boardUIAnim = ComponentOf<engine::Animator>(Find(BoardExamName::kTheBoardUI), "the animator of 'TheBoardUI'");
  hourGlassAnim = ComponentOf<engine::Animator>(Find(BoardExamName::kHourGlass), "the animator of 'HourGlass'");
  beltToAchieve = ComponentOf<engine::Image>(Find(BoardExamName::kBeltToAchieve), "the image of 'beltToAchieve'");
  baseTaskList.clear();
  if (engine::Object* mask = Find(BoardExamName::kAllElemMask)) {
    // The child order is the row order: child i shows task i. A child without an Image still adds
    // a null entry, which keeps the later indexes aligned.
    for (engine::Transform* slot : mask->transform().children()) baseTaskList.push_back(slot->gameObject().GetComponent<engine::Image>());
    engine::Log::Info("children amnt: " + std::to_string(baseTaskList.size()));
  } else {
    engine::Log::Warn("ExamManager: 'AllElemMask' is missing; the task board shows nothing");
  }
  targetList.clear();
}

void ExamManager::Update() {
  // A developer shortcut that restarts the current row without waiting for a flag.
  if (world().developerBuild() && input().GetKeyUp(engine::Key::E)) ResetTargetsAndBoard();
}

// amountOfSets is the number of rows still to finish, and CompleteRound counts it down. The longer
// overloads call the shorter ones first and then overwrite the count, so their own assignment must
// come last.
void ExamManager::SetTasks(std::vector<int> a, std::vector<int> b) {
  taskArray1 = std::move(a);
  taskArray2 = std::move(b);
  amountOfSets = 2;
}
void ExamManager::SetTasks(std::vector<int> a, std::vector<int> b, std::vector<int> c) {
  SetTasks(std::move(a), std::move(b));
  taskArray3 = std::move(c);
  amountOfSets = 3;
}
void ExamManager::SetTasks(std::vector<int> a, std::vector<int> b, std::vector<int> c, std::vector<int> d) {
  SetTasks(std::move(a), std::move(b), std::move(c));
  taskArray4 = std::move(d);
  amountOfSets = 4;
}

// The pointer leads into this object's own arrays. A number outside 1 to 4 gives null, and
// FillInBoard2 then plays the row it already has.
const std::vector<int>* ExamManager::TaskSet(int setNr) const {
  switch (setNr) {
    case 1: return &taskArray1;
    case 2: return &taskArray2;
    case 3: return &taskArray3;
    case 4: return &taskArray4;
    default: return nullptr;
  }
}

// Every fill starts a new attempt: what the last one left pending no longer touches the board.
void ExamManager::FillInBoard2(int setNr) {
  ++attempt_;
  flagged_ = false;
  if (const std::vector<int>* set = TaskSet(setNr)) currentTaskArray = *set;
  const int n = static_cast<int>(currentTaskArray.size());
  for (int i = 0; i < n; ++i) {
    const int type = currentTaskArray[static_cast<std::size_t>(i)];
    // A task beyond the slots merely goes unshown: it still gets a target and is still judged.
    if (i >= static_cast<int>(baseTaskList.size()) || !baseTaskList[static_cast<std::size_t>(i)]) {
      WarnOnce("the set is longer than the board's " + std::to_string(baseTaskList.size()) + " slots");
      continue;
    }
    engine::Image& slot = *baseTaskList[static_cast<std::size_t>(i)];
    slot.gameObject().SetActive(true);
    // The face sits two levels down, on the first child of the slot's first child. The slot's own
    // Image is left for the status sprites.
    engine::Transform* face = slot.transform().childCount() > 0 ? slot.transform().children()[0] : nullptr;
    engine::Transform* faceImage = face != nullptr && face->childCount() > 0 ? face->children()[0] : nullptr;
    engine::Image* image = faceImage != nullptr ? faceImage->gameObject().GetComponent<engine::Image>() : nullptr;
    if (type < 0 || type >= static_cast<int>(facesBoardList.size())) {
      WarnOnce("no face for board type " + std::to_string(type));
    } else if (image == nullptr) {
      WarnOnce("slot " + std::to_string(i) + " has no Face/FaceImage");
    } else {
      image->sprite = facesBoardList[static_cast<std::size_t>(type)];
    }
  }
  // First pass: one target per distinct type. A type is noted before its template is checked, so a
  // bad one is tried once per fill.
  for (int type : currentTaskArray) {
    if (std::find(alreadySpawnedChars.begin(), alreadySpawnedChars.end(), type) != alreadySpawnedChars.end()) continue;
    alreadySpawnedChars.push_back(type);
    if (type < 0 || type >= static_cast<int>(targetArray.size()) || !targetArray[static_cast<std::size_t>(type)].valid()) {
      WarnOnce("no target template for board type " + std::to_string(type));
      continue;
    }
    // Made as a child of this object, because TargetsUnderManager looks for targets among the
    // children.
    engine::Object* made = Instantiate(targetArray[static_cast<std::size_t>(type)], &transform());
    if (made == nullptr) continue;
    targetList.push_back(made);
    SetTargetInfo(*made, type);
    if (auto* target = made->GetComponent<Target>()) target->StartRoutine(target->ShowUp());
  }
  // Second pass: each repeat of a type adds a reload to its one target. The row {3, 5, 3} makes
  // two targets, and the second 3 raises reloadTimes on the target of type 3. It relies on the
  // targetType set in the first pass.
  for (int type : currentTaskArray) {
    if (std::find(alreadySpawnedChars2.begin(), alreadySpawnedChars2.end(), type) == alreadySpawnedChars2.end()) {
      alreadySpawnedChars2.push_back(type);
      continue;
    }
    for (engine::Object* o : TargetsUnderManager()) {
      auto* target = o->GetComponent<Target>();
      if (target != nullptr && target->targetType == type) ++target->reloadTimes;
    }
  }
}

void ExamManager::SetTargetInfo(engine::Object& target, int i) {
  if (auto* t = target.GetComponent<Target>()) {
    t->targetType = i;
  } else {
    WarnOnce(target.name + " has no Target");
  }
}

void ExamManager::SetTargetInfo2(engine::Object& target) {
  if (auto* t = target.GetComponent<Target>()) ++t->reloadTimes;
}

// Targets already marked for destruction are left out, since a restart destroys the old ones and
// refills in the same call; otherwise reloads could go to a dying target. The result is a separate
// list, so callers may destroy what it names.
std::vector<engine::Object*> ExamManager::TargetsUnderManager() const {
  std::vector<engine::Object*> out;
  for (engine::Transform* child : transform().children()) {
    engine::Object& o = child->gameObject();
    if (!o.destroyPending() && o.GetComponent<Target>() != nullptr) out.push_back(&o);
  }
  return out;
}

void ExamManager::BoardBroakenType(int type) { UpdateBoard(type); }

// A flagged attempt has failed: its later breaks still break boards, but nothing is judged.
void ExamManager::UpdateBoard(int type) {
  if (flagged_) return;
  const int n = static_cast<int>(currentTaskArray.size());
  // A reference to the member, so the ++k below moves the exam itself on.
  int& k = targetToBreakArrayIndex;
  if (k >= n) return;
  if (type == currentTaskArray[static_cast<std::size_t>(k)]) {
    if (audioManager) audioManager->PlayCompletedTaskSound();
    // The row's last board opens no window, as nothing is left to wait for.
    if (k + 1 < n) StartRoutine(StartTimerAfterBreak(k, attempt_));
    MarkSlot(k, kDone);
    ++k;
  } else {
    GiveRedFlagToType(type);
  }
  // Reached with k == n just once per attempt, on the last right break, because later breaks
  // return at the k >= n test.
  if (k == n && !flagged_) {
    const std::uint64_t a = attempt_;
    Invoke("CompleteRound", [this, a] {
      if (a == attempt_ && !flagged_) CompleteRound();
    }, kCompleteDelay);
  }
}

// Watches the gap after break b. The index becomes b + 1 with that break and b + 2 with the next
// right one, which ends the watch. In a row of four, b = 2 waits for slot 3, the last, and flags
// it directly; earlier windows flag the board now awaited.
engine::Routine ExamManager::StartTimerAfterBreak(int b, std::uint64_t attempt) {
  if (hourGlassAnim) hourGlassAnim->SetTrigger(BoardExamAnim::kTickingClock);
  breakTimer = 0;
  const int n = static_cast<int>(currentTaskArray.size());
  while (true) {
    if (attempt != attempt_ || flagged_) co_return;  // the attempt this window belonged to is over
    if (breakTimer >= kBreakWindow) {
      if (b + 2 == n) {
        FlagSlot(n - 1);
      } else if (targetToBreakArrayIndex < n) {
        GiveRedFlagToType(currentTaskArray[static_cast<std::size_t>(targetToBreakArrayIndex)]);
      }
      co_return;
    }
    // breakTimer is shared by all windows. Leaving here, before time is added, keeps an old window
    // from speeding up the clock of the new one.
    if (targetToBreakArrayIndex >= b + 2) co_return;
    breakTimer += time().deltaTime;
    co_await engine::NextFrame();
  }
}

// Flags the first slot from the current one onwards that wants this type. With {3, 5, 3} at index
// 0, breaking a 5 flags slot 1; at index 2 no 5 remains, so the break is ignored and the attempt
// goes on.
void ExamManager::GiveRedFlagToType(int type) {
  const int k = targetToBreakArrayIndex;
  engine::Log::Info("kNOPE " + std::to_string(type) + " " + std::to_string(k));
  // The min keeps the iterator inside the row even if the index is past its end.
  const auto from = currentTaskArray.begin() + std::min<std::ptrdiff_t>(k, static_cast<std::ptrdiff_t>(currentTaskArray.size()));
  const auto found = std::find(from, currentTaskArray.end(), type);
  if (found == currentTaskArray.end()) return;  // the rest of the row does not need this board
  FlagSlot(static_cast<int>(found - currentTaskArray.begin()));
}

// The first flag fails the attempt; its one restart starts the next attempt.
void ExamManager::FlagSlot(int slot) {
  if (flagged_) return;
  flagged_ = true;
  // The red flag is the C group's whatever group the slot is in.
  if (kFlag < static_cast<int>(baseTasksStatusImgsC.size())) {
    // Written directly, not through MarkSlot, so slots beyond the tenth can show the flag too.
    if (slot >= 0 && slot < static_cast<int>(baseTaskList.size()) && baseTaskList[static_cast<std::size_t>(slot)]) {
      baseTaskList[static_cast<std::size_t>(slot)]->sprite = baseTasksStatusImgsC[static_cast<std::size_t>(kFlag)];
    }
  } else {
    WarnOnce("a status sprite list is shorter than three");
  }
  ScheduleRestart();
}

void ExamManager::ScheduleRestart() {
  // If the row is restarted by hand during the delay, attempt_ has grown and this restart is
  // dropped.
  const std::uint64_t a = attempt_;
  Invoke("ResetTargetsAndBoard", [this, a] {
    if (a == attempt_) ResetTargetsAndBoard();
  }, kRestartDelay);
}

// Slot groups on the board: B at 0 and 5, C at 2 and 7, A elsewhere up to the tenth slot.
void ExamManager::MarkSlot(int slot, int element) {
  if (slot < 0 || slot >= static_cast<int>(baseTaskList.size()) || slot >= kStatusSlots) return;
  const SpriteList& group = (slot == 0 || slot == 5)   ? baseTasksStatusImgsB
                            : (slot == 2 || slot == 7) ? baseTasksStatusImgsC
                                                       : baseTasksStatusImgsA;
  if (element < 0 || element >= static_cast<int>(group.size())) {
    WarnOnce("a status sprite list is shorter than three");
    return;
  }
  if (engine::Image* image = baseTaskList[static_cast<std::size_t>(slot)].get()) {
    image->sprite = group[static_cast<std::size_t>(element)];
  }
}

// The spawn lists must be emptied before the fill, or it would take every type as already made and
// create no targets. currentSet is left alone, so a failed row is played again.
void ExamManager::ResetTargetsAndBoard() {
  if (boardUIAnim) boardUIAnim->SetTrigger(BoardExamAnim::kReset);
  // A completion still pending belongs to the row being wiped.
  CancelInvoke("CompleteRound");
  for (engine::Object* o : TargetsUnderManager()) Destroy(*o);
  alreadySpawnedChars.clear();
  alreadySpawnedChars2.clear();
  targetList.clear();
  FillInBoard2(currentSet);
  targetToBreakArrayIndex = 0;
  // Read after the fill, so it holds the new attempt's number. A second restart within the delay
  // cancels this clearing and schedules its own.
  const std::uint64_t a = attempt_;
  Invoke("ClearBoardImages", [this, a] {
    if (a == attempt_) ClearBoardImages();
  }, kClearDelay);
}

void ExamManager::NextTargetsAndBoard() { ResetTargetsAndBoard(); }

void ExamManager::ClearBoardImages() {
  for (int i = 0; i < static_cast<int>(baseTaskList.size()); ++i) MarkSlot(i, kEmpty);
}

void ExamManager::CompleteRound() {
  // With two sets the count goes 2, 1, 0: the first finished row moves currentSet to 2 and
  // refills, the second passes the exam.
  --amountOfSets;
  if (amountOfSets == 0) {
    PassExam();
    return;
  }
  // Must come before the refill, which reads currentSet to choose its row.
  ++currentSet;
  NextTargetsAndBoard();
}

void ExamManager::PassExam() {
  // Needs no null test, as TargetsUnderManager returns only objects that have a Target.
  for (engine::Object* o : TargetsUnderManager()) o->GetComponent<Target>()->Celebration();
  // An exam outside the belt exams awards nothing.
  if (doingBelt != 0 && playerStats) playerStats->SetBelt(doingBelt);
  StartRoutine(CelebrateThenClear());
}

// The fighter celebrates 0.4 seconds after the pass, and the clear object, sound and belt colour
// follow at 2.4 seconds. SetBelt has been called before any of this wait.
engine::Routine ExamManager::CelebrateThenClear() {
  co_await engine::Wait(kCelebrateDelay);
  if (player) player->Celebrate();
  co_await engine::Wait(kClearShowDelay);
  if (clearGO) clearGO->SetActive(true);
  if (audioManager) audioManager->PlayCompletedExamSound();
  SetAchievableBeltColor(doingBelt);
}

// Belts other than 1 and 2, and the 0 of an exam outside the belts, leave the image's colour as it
// is.
void ExamManager::SetAchievableBeltColor(int i) {
  if (!beltToAchieve) return;
  if (i == 1) beltToAchieve->color = kGreyBelt;
  if (i == 2) beltToAchieve->color = kYellowBelt;
}
