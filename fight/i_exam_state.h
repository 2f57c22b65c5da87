#pragma once
// A state of the board-breaking exam's machine: the host calls UpdateState each frame.
class IExamState {
 public:
  virtual ~IExamState() = default;
  virtual void UpdateState() = 0;
  virtual void ToIntroState() = 0;
  virtual void ToBreakingState() = 0;
};
