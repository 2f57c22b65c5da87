#pragma once
// The exam's opening: the board is filled once, and after two seconds of play the breaking starts.
#include "fight/i_exam_state.h"

class StatePatternExams;

class ExamIntroState : public IExamState {
 public:
  explicit ExamIntroState(StatePatternExams& exam) : exam_(exam) {}
  void UpdateState() override;
  void ToIntroState() override;
  void ToBreakingState() override;

  float idleTimer = 0;
  bool doOnce = false;

 private:
  StatePatternExams& exam_;
};
