#pragma once
// The menu's belt-exam picker until the carousel comes: the exam shown is 1..10, and START hands
// it to the progress holder's exam start.
#include "engine/core/component.h"

namespace engine {
class Text;
}
class PlayerStats;

class ExamSelector : public engine::Component {
 public:
  void Start() override;
  void Next();
  void Previous();
  void StartExam();

  int exam = 1;
  engine::Ref<engine::Text> examLabel;
  engine::Ref<PlayerStats> playerStats;

 private:
  void Show();
};
