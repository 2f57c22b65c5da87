#pragma once
// The host of the board-breaking exam's two states, on the scene object "StatePatternExams". It
// picks the exam's two task sets from the stored "CurrentExam" and hands them to the manager.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "fight/breaking_state.h"
#include "fight/exam_intro_state.h"

namespace engine {
class SpriteRenderer;
}
class ExamManager;
class Player;

class StatePatternExams : public engine::Component {
 public:
  StatePatternExams();
  void Start() override;
  void Update() override;

  // The flag's colour shows the running state; a scene without the flag shows nothing.
  void ColourFlag(bool breaking);

  engine::Ref<engine::Object> player;
  engine::Ref<ExamManager> examManager;
  IExamState* currentState = nullptr;
  std::unique_ptr<ExamIntroState> examIntroState;
  std::unique_ptr<BreakingState> breakingState;
  engine::Ref<engine::SpriteRenderer> rendererFlag;
  // The task sets for exams outside 1..4 are these scene values.
  std::vector<int> greyBeltExamA{0, 1, 2, 1};
  std::vector<int> greyBeltExamB{2, 0, 1, 1, 0};
  int currentExam = 0;
};
