// Banners, the fight mode for the pause screen, the revive reset and the relays to the fighter's
// touch zones and the camera rig.
#include <string>

#include "common/call_record.h"
#include "common/current_exam.h"
#include "common/scene_names.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/ui/image.h"
#include "fight/pause_menu.h"
#include "fight/ui_manager.h"
#include "fighter/touch_examples.h"
#include "presentation/move_cam.h"

namespace {
constexpr const char* kOwner = "UIManager";
// The end screen's underlay, transparent again.
constexpr engine::Color kClearUnderlay{0.1f, 0.1f, 0.1f, 0};
}  // namespace

// Keeps the banner's world placement under the HUD object; the banner removes itself.
void UIManager::ReadyFight() {
  RecordCall(calls, kOwner, "ReadyFight");
  if (!readyFight.valid()) {
    engine::Log::Warn("UIManager: no ready-fight banner template");
    return;
  }
  engine::Object* banner = Instantiate(readyFight);
  if (banner == nullptr) return;
  currentPrefab = banner;
  if (engine::Object* hud = FindNamed(SceneName::kUIManager))
    banner->transform().SetParent(&hud->transform(), true);
}

void UIManager::QueueKOScreen() {
  RecordCall(calls, kOwner, "QueueKOScreen");
  if (!KOprefab.valid()) {
    engine::Log::Warn("UIManager: no KO banner template");
    return;
  }
  Instantiate(KOprefab, transform().position(), {}, &transform());
}

// The bag's set-up may come before this hub's Start, so the pause screen is looked up here.
void UIManager::SetExamOrEndlessForRestart(int i) {
  RecordCall(calls, kOwner, "SetExamOrEndlessForRestart", i);
  auto* pause = GetComponent<PauseMenu>();
  if (pause == nullptr) {
    engine::Log::Warn("UIManager: no PauseMenu beside the hub");
    return;
  }
  pause->duringExam = i != CurrentExam::kEndless && i != CurrentExam::kTutorial;
}

void UIManager::TurnMovementColliderON() {
  RecordCall(calls, kOwner, "TurnMovementColliderON");
  if (!touchZones) touchZones = FindObjectOfType<touchExamples>();
  if (!touchZones || !touchZones->movementCollider) {
    engine::Log::Warn("UIManager: no touch movement zone to switch on");
    return;
  }
  touchZones->movementCollider->SetEnabled(true);
}

void UIManager::Respawned() {
  RecordCall(calls, kOwner, "Respawned");
  engine::Log::Info("respawn in ui");
  // A revive within the darkening's 3.5 s would be darkened again at the next frame.
  StopRoutine(darkening);
  tmp3 = kClearUnderlay;
  if (underlay) {
    if (auto* image = underlay->GetComponent<engine::Image>()) image->color = tmp3;
  }
  if (scoreWindow) scoreWindow->SetActive(false);
}

void UIManager::UpdateScore(int i) { currentScore = i; }

void UIManager::ZoomOutCamera() {
  RecordCall(calls, kOwner, "ZoomOutCamera");
  if (!moveCam) moveCam = FindObjectOfType<MoveCam>();
  if (moveCam) moveCam->zoomOutCamera();
}

void UIManager::ZoomInCamera() {
  RecordCall(calls, kOwner, "ZoomInCamera");
  if (!moveCam) moveCam = FindObjectOfType<MoveCam>();
  if (moveCam) moveCam->zoomInCamera();
}
