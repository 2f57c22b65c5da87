/*
 * Answers landings on the floor: when the bottom of the bag or of the player enters the trigger,
 * it throws smoke, plays a sound and shakes the camera a little later. Awake finds the audio
 * manager and hooks the smoke animation event; Start finds the floor marker that gives the smoke
 * its height and depth. A bag landing also stores the marker's position, which the animation event
 * uses afterwards. A missing marker, audio manager or shake service costs only its own effect and
 * is logged once.
 */
#include "stage/bottom_fx_check.h"

#include <string>

#include "common/call_record.h"
#include "common/scene_names.h"
#include "common/stage_prop_names.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider_2d.h"
#include "presentation/audio_manager.h"
#include "presentation/camera_shake.h"

namespace {
constexpr const char* kOwner = "BottomFXCheck";
}  // namespace

void BottomFXCheck::Awake() {
  // An audio manager assigned beforehand is kept; the search by name only fills an empty
  // reference.
  if (!audioManager) {
    engine::Object* holder = Find(SceneName::kAudioManager);
    audioManager = holder != nullptr ? holder->GetComponent<AudioManager>() : nullptr;
  }
  OnAnimationEvent("GroundSmoke", [this] { GroundSmoke(); });
}

void BottomFXCheck::Start() {
  // The bag's floor marker is made with the bag, after the floor.
  if (!bagFloorPositionGO) bagFloorPositionGO = Find(StagePropName::kBagFloorPosition);
  if (!bagFloorPositionGO) {
    // Marks the gap as reported, so the first landing does not log it again.
    floorMissingLogged_ = true;
    engine::Log::Info("BottomFXCheck: no \"" + std::string(StagePropName::kBagFloorPosition) +
                      "\"; landings throw no smoke");
  }
}

void BottomFXCheck::OnTriggerEnter2D(engine::BoxCollider2D& other) {
  const std::string& tag = other.gameObject().tag;
  const bool bag = tag == StagePropTag::kBottomBag;
  if (!bag && tag != StagePropTag::kBottomPlayer) return;
  RecordCall(calls, kOwner, "Landing", tag);
  if (FloorPointKnown(tag.c_str())) {
    const engine::Vec3 marker = bagFloorPositionGO->transform().position();
    if (bag) floorPoint = marker;
    // The smoke rises under whatever landed but on the marker's plane: a lander at x 2 and a
    // marker at (0, -4, 1) give (2, -4, 1).
    Smoke({other.transform().position().x, marker.y, marker.z});
  }
  ShakeLater();
  if (!audioManager) {
    if (!soundMissingLogged_) engine::Log::Warn("BottomFXCheck: no AudioManager; landings are silent");
    soundMissingLogged_ = true;
  } else if (bag) {
    audioManager->PlayFloorSound();
  } else {
    audioManager->PlayFloorPlayerSound();
  }
}

// Uses the point of the last bag landing, as a player landing does not move it.
void BottomFXCheck::GroundSmoke() { Smoke(floorPoint); }

// The marker is tested anew on each landing. The warning is for a marker that Start found and that
// has gone since.
bool BottomFXCheck::FloorPointKnown(const char* what) {
  if (bagFloorPositionGO) return true;
  if (!floorMissingLogged_) {
    engine::Log::Warn(std::string("BottomFXCheck: no floor marker for the ") + what + " landing; no smoke");
  }
  floorMissingLogged_ = true;
  return false;
}

void BottomFXCheck::Smoke(engine::Vec3 at) {
  // The copy is scaled, not the template: other users of the smoke keep its own size.
  engine::Object* smoke = Instantiate(smokePrefab, at);
  if (smoke != nullptr) smoke->transform().SetLocalScale({kSmokeScale, kSmokeScale, kSmokeScale});
}

void BottomFXCheck::ShakeLater() {
  // Each landing keeps its own pending shake, so two close landings shake twice.
  Invoke("CameraShake", [this] {
    // The service is looked up when the shake is due, not when it is scheduled, so one that goes
    // away during the delay is not called.
    if (CameraShake* shake = CameraShake::GetInstance()) {
      shake->Shake(kShakeMagnitude, kShakeDuration);
    } else if (!shakeMissingLogged_) {
      shakeMissingLogged_ = true;
      engine::Log::Warn("BottomFXCheck: no camera shake service; landings do not shake");
    }
  }, kShakeDelay);
}
