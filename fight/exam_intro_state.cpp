#include "fight/exam_intro_state.h"

#include "engine/core/log.h"
#include "engine/time/time.h"
#include "fight/exam_manager.h"
#include "fight/state_pattern_exams.h"
#include "fighter/player.h"

namespace {
constexpr float kIntroSeconds = 2;  // of scaled play: a paused exam stays in its intro
constexpr int kFirstSet = 1;
}  // namespace

void ExamIntroState::UpdateState() {
  exam_.ColourFlag(false);
  if (!doOnce) {
    doOnce = true;
    if (exam_.examManager) {
      exam_.examManager->SetTasks(exam_.greyBeltExamA, exam_.greyBeltExamB);
      exam_.examManager->FillInBoard2(kFirstSet);
    }
  }
  idleTimer += exam_.time().deltaTime;
  if (idleTimer > kIntroSeconds) ToBreakingState();
}

void ExamIntroState::ToIntroState() { engine::Log::Info("Cant transition to same state"); }
// The fighter's intro skip zone covers the whole screen, and a skip restarts the idle pose, which
// cuts short the punch or kick the same tap began: no board could ever be struck by a tap. So
// when the breaking starts the exam ends the fighter's intro and takes the zone away, as the
// fight does when its intro is over.
void ExamIntroState::ToBreakingState() {
  exam_.currentState = exam_.breakingState.get();
  Player* fighter = exam_.player ? exam_.player->GetComponent<Player>() : nullptr;
  if (fighter == nullptr) return;
  fighter->SkipIntro();
  fighter->SkipReset();
}
