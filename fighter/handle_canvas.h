#pragma once
// Makes its canvas scale with the screen size.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas_scaler.h"

class HandleCanvas : public engine::Component {
 public:
  void OnEnable() override;

 private:
  engine::Ref<engine::CanvasScaler> scaler;
};
