#pragma once
// The camera rig (the object tagged "cameraDolly"): the stage move after a wall break, the zooms
// and the wall boundary that drops meet.
//
// A new zoom stops the running one, so two opposite zooms never hold each other for ever; the
// wall boundary stands where the zoom state puts it (one unit in while zoomed out), however far
// the size moved.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class BoxCollider2D;
}

class MoveCam : public engine::Component {
 public:
  static constexpr float kBaseZoomSize = 8.8f;
  static constexpr double kZoomOutBound = 10.8;  // compared in double precision
  static constexpr double kZoomInBound = 8.8;
  static constexpr float kZoomStep = 0.1f;  // orthographic units per frame
  static constexpr float kZoomedOutBoundaryShift = -1.0f;
  // The options screen's setting; moves to SaveKeys with the rest of the catalogue.
  static constexpr std::string_view kScanLinesKey = "ScanLines";

  void Start() override;
  void Update() override;

  void moveCameraToMarker();
  void playerDash();
  void zoomOutCamera();
  void zoomInCamera();

  engine::Ref<engine::Object> player;
  float speedToMoveCam = 20;  // units per second
  // The fighter's dash advances these two objects one stage after each move; the rig only reads them.
  engine::Ref<engine::Object> startMarker;
  engine::Ref<engine::Object> endMarker;
  engine::Ref<engine::BoxCollider2D> wallBoundaryDrops;
  float zoomSize = kBaseZoomSize;
  bool scanLines = false;

  bool zooming() const { return zoom_.running(); }
  bool zoomedOut() const { return zoomedOut_; }

  std::vector<std::string> calls;

 private:
  engine::Routine Glide(engine::Vec3 from, engine::Vec3 to);
  engine::Routine Zoom(int direction);
  void StartZoom(int direction);
  void PlaceWallBoundary();
  void ApplyScanLines();

  engine::RoutineHandle zoom_;
  bool zoomedOut_ = false;
  float boundaryBaseX_ = 0;
};
