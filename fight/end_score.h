#pragma once
// The end screen's hit count: the match's score and "HIT" or "HITS" beside it, every frame.
#include "engine/core/component.h"

namespace engine {
class Text;
}
class Score;

class EndScore : public engine::Component {
 public:
  void Start() override;
  void Update() override;

  engine::Ref<engine::Text> scoreNumber;
  engine::Ref<engine::Text> scoreText;
  int endScore = 0;

 private:
  engine::Ref<Score> score;
};
