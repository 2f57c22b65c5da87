#pragma once
// The camera rig: stage moves after a wall break and the zooms.
#include <string>
#include <vector>

#include "engine/core/component.h"

class MoveCam : public engine::Component {
 public:
  void moveCameraToMarker();
  void playerDash();
  void zoomOutCamera();
  void zoomInCamera();

  std::vector<std::string> calls;
};
