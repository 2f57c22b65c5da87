#include "presentation/move_cam.h"

#include "common/call_record.h"

void MoveCam::moveCameraToMarker() { RecordCall(calls, "MoveCam", "moveCameraToMarker"); }
void MoveCam::playerDash() { RecordCall(calls, "MoveCam", "playerDash"); }
void MoveCam::zoomOutCamera() { RecordCall(calls, "MoveCam", "zoomOutCamera"); }
void MoveCam::zoomInCamera() { RecordCall(calls, "MoveCam", "zoomInCamera"); }
