#pragma once
// The belt-exam carousel: ten exam buttons in a row the player drags; once let go the row slides
// so the button nearest the centre marker sits on it. Only that button, enlarged, can be pressed.
#include <array>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class RectTransform;
}

class ScrollRectSnap : public engine::Component {
 public:
  static constexpr int kExams = 10;

  void Start() override;
  void Update() override;

  // Bound to the row's begin-drag and end-drag.
  void StartDrag();
  void EndDrag();
  // One smoothing step of the row towards an anchored x.
  void LerpToBttn(int position);

  // Scene data.
  engine::Ref<engine::RectTransform> panel;
  std::vector<engine::Ref<engine::RectTransform>> bttns;
  engine::Ref<engine::RectTransform> center;

  int bttnLength = 0;
  int bttnDistance = 0;
  std::vector<float> distances;
  std::vector<float> distReposition;
  int minButtonNum = 0;
  bool draggin = false;
  int startButton = 1;
  std::vector<engine::Ref<engine::Object>> starHolder;
  std::array<int, kExams> StarsInArray{};

 private:
  void MeasureDistances(bool wrap);
  void SelectNearest();
  void ShowStars();
  float CentreX() const;
};
