/*
 * Start settles which exam is running, picks its two task sets and passes them to the exam
 * manager. After that, Update forwards every frame to whichever state currentState points at,
 * beginning with the intro state. A missing manager ends the set-up early but leaves the states
 * running.
 */
#include "fight/state_pattern_exams.h"

#include "common/board_exam_names.h"
#include "common/save_keys.h"
#include "common/tags.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/prefs.h"
#include "fight/exam_manager.h"

namespace {
constexpr int kAbsentExam = 1;  // the board exam's own default; the fight's is 0
const std::vector<int> kExamOneSetA{0, 2, 2, 1, 2}, kExamOneSetB{0, 2, 2, 2, 1};
const std::vector<int> kExamTwoSetA{1, 1, 2, 1}, kExamTwoSetB{1, 1, 1, 2, 1, 1};
constexpr int kFirstBeltExam = 1, kLastBeltExam = 4, kExamWithItsOwnSets = 2;
const engine::Color kIntroFlag{1, 0, 0}, kBreakingFlag{0, 1, 0};
}  // namespace

StatePatternExams::StatePatternExams()
    : examIntroState(std::make_unique<ExamIntroState>(*this)), breakingState(std::make_unique<BreakingState>(*this)) {
  // A borrowed pointer: the unique_ptr members own both states, so changing state must only
  // repoint it, never delete it.
  currentState = examIntroState.get();
}

void StatePatternExams::Start() {
  prefs().SetInt(SaveKeys::kDoingExam, DoingExamCode::kExamChosen);
  // The default is written back, so a later read of the key finds exam 1 instead of nothing.
  if (!prefs().HasKey(SaveKeys::kCurrentExam)) prefs().SetInt(SaveKeys::kCurrentExam, kAbsentExam);
  currentExam = prefs().GetInt(SaveKeys::kCurrentExam, kAbsentExam);
  player = FindWithTag(ObjectTag::kPlayer);
  if (!player) engine::Log::Warn("StatePatternExams: no fighter tagged 'Player'");
  engine::Object* host = Find(BoardExamName::kExamManager);
  examManager = host != nullptr ? host->GetComponent<ExamManager>() : nullptr;
  if (!examManager) {
    engine::Log::Warn("StatePatternExams: no ExamManager on 'ExamManager'");
    return;
  }
  // Exam 0 or 5 leaves here with the scene's sets in place, and SetTasks and doingBelt are not
  // touched.
  if (currentExam < kFirstBeltExam || currentExam > kLastBeltExam) return;
  // Exam 2 takes the kExamTwo pair; exams 1, 3 and 4 share the kExamOne pair.
  const bool own = currentExam == kExamWithItsOwnSets;
  greyBeltExamA = own ? kExamTwoSetA : kExamOneSetA;
  greyBeltExamB = own ? kExamTwoSetB : kExamOneSetB;
  examManager->SetTasks(greyBeltExamA, greyBeltExamB);
  examManager->doingBelt = currentExam;
}

void StatePatternExams::Update() {
  if (currentState != nullptr) currentState->UpdateState();
}

void StatePatternExams::ColourFlag(bool breaking) {
  if (rendererFlag) rendererFlag->color = breaking ? kBreakingFlag : kIntroFlag;
}
