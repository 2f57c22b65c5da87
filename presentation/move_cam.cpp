/*
 * Glides and zooms the camera rig with routines that run over several frames. A stage move sends
 * the fighter on, then moves the rig between the two markers; a zoom steps zoomSize and copies it
 * to the camera below the rig. Start has to run before the first zoom, because it takes the
 * boundary offset that zooms shift from.
 */
#include "presentation/move_cam.h"

#include "common/call_record.h"
#include "common/scene_names.h"
#include "common/tags.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/store/prefs.h"
#include "fighter/player.h"
#include "presentation/helper.h"
#include "presentation/move_object.h"
#include "presentation/scanlines_effect.h"

namespace {
constexpr const char* kOwner = "MoveCam";
constexpr int kOut = 1;
constexpr int kIn = -1;
}  // namespace

void MoveCam::Start() {
  if (!player) player = FindWithTag(ObjectTag::kPlayer);
  wallBoundaryDrops =
      Helper::FindComponentInChildWithTag<engine::BoxCollider2D>(gameObject(), ServiceTag::kWallBoundary);
  if (wallBoundaryDrops) {
    // The unshifted offset, read once: PlaceWallBoundary computes from it each time, so repeated
    // zooms do not add up.
    boundaryBaseX_ = wallBoundaryDrops->offset.x;
  } else {
    engine::Log::Info("MoveCam: no wall boundary under the rig; zooms leave the drops' edge alone");
  }
  scanLines = prefs().GetInt(MoveCam::kScanLinesKey, 0) != 0;
  ApplyScanLines();
}

void MoveCam::ApplyScanLines() {
  engine::Transform* cameraChild = transform().Find(SceneName::kMainCamera);
  auto* effect = cameraChild ? cameraChild->gameObject().GetComponent<ScanlinesEffect>() : nullptr;
  if (effect == nullptr) {
    engine::Log::Info("MoveCam: no scan-line effect on \"Main Camera\"");
    return;
  }
  effect->SetEnabled(scanLines);
}

void MoveCam::Update() {
  if (input().GetDevKeyDown(engine::Key::Alpha1)) zoomOutCamera();
  if (input().GetDevKeyDown(engine::Key::Alpha2)) zoomInCamera();
}

void MoveCam::playerDash() {
  RecordCall(calls, kOwner, "playerDash");
  Player* fighter = player ? player->GetComponent<Player>() : nullptr;
  if (fighter == nullptr) {
    engine::Log::Info("MoveCam: no fighter to move to the next stage");
    return;
  }
  fighter->MovePlayer3();
}

void MoveCam::moveCameraToMarker() {
  RecordCall(calls, kOwner, "moveCameraToMarker");
  // Comes before the marker check, so the fighter is sent on even when the camera has to stay.
  playerDash();
  if (!startMarker || !endMarker || MoveObject::Use() == nullptr) {
    engine::Log::Info("MoveCam: stage markers or the tween service missing; the camera stays");
    return;
  }
  // The positions are read here and passed by value, so markers that advance later do not bend a
  // running glide.
  StartRoutine(Glide(startMarker->transform().position(), endMarker->transform().position()));
}

engine::Routine MoveCam::Glide(engine::Vec3 from, engine::Vec3 to) {
  co_await MoveObject::Use()->Translation(transform(), from, to, speedToMoveCam, MoveType::Speed);
}

void MoveCam::zoomOutCamera() {
  RecordCall(calls, kOwner, "zoomOutCamera");
  StartZoom(kOut);
}

void MoveCam::zoomInCamera() {
  RecordCall(calls, kOwner, "zoomInCamera");
  StartZoom(kIn);
}

void MoveCam::StartZoom(int direction) {
  StopRoutine(zoom_);
  // Set before PlaceWallBoundary, which reads it. The boundary jumps at once while the size
  // follows over the next frames.
  zoomedOut_ = direction == kOut;
  PlaceWallBoundary();
  zoom_ = StartRoutine(Zoom(direction));
}

void MoveCam::PlaceWallBoundary() {
  if (!wallBoundaryDrops) return;
  wallBoundaryDrops->offset.x = boundaryBaseX_ + (zoomedOut_ ? kZoomedOutBoundaryShift : 0.0f);
}

engine::Routine MoveCam::Zoom(int direction) {
  auto within = [this, direction] {
    return direction == kOut ? static_cast<double>(zoomSize) <= kZoomOutBound
                             : static_cast<double>(zoomSize) >= kZoomInBound;
  };
  // The bound is tested before the step, so the size ends up to one step past it: out from 8.8 it
  // stops just above 10.8 after 20 steps, and the way back stops near 8.7.
  while (within()) {
    zoomSize += static_cast<float>(direction) * kZoomStep;
    // Without a camera zoomSize still advances, so the loop ends all the same.
    if (auto* camera = GetComponentInChildren<engine::Camera>()) camera->orthographicSize = zoomSize;
    co_await engine::NextFrame();
  }
}
