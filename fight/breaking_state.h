#pragma once
// The exam proper: the fighter has its controls and breaks the boards.
#include "fight/i_exam_state.h"

class StatePatternExams;

class BreakingState : public IExamState {
 public:
  explicit BreakingState(StatePatternExams& exam) : exam_(exam) {}
  void UpdateState() override;
  void ToIntroState() override;
  void ToBreakingState() override;

 private:
  StatePatternExams& exam_;
};
