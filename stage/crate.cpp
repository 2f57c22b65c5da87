#include "stage/crate.h"

#include <limits>

#include "common/obstacle_names.h"
#include "common/save_keys.h"
#include "common/scene_names.h"
#include "common/tags.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/store/prefs.h"
#include "fight/ui_manager.h"
#include "fighter/player.h"
#include "presentation/audio_manager.h"
#include "stage/obstacle_links.h"

namespace {
constexpr const char* kOwner = "Crate";
constexpr float kBreakLead = 0.1f;       // the break shows before the zoom
constexpr float kCelebrationWait = 1.1f;  // the fighter's cheer plays before the screen
constexpr int kLightHit = 1, kLightLoss = 1, kHeavyLoss = 2;
}  // namespace

void Crate::Start() {
  audioManager = PartnerOn<AudioManager>(Find(SceneName::kAudioManager), kOwner, "AudioManager on 'AudioManager'");
  uiManager = PartnerOn<UIManager>(FindWithTag(ObjectTag::kUIManager), kOwner, "UIManager tagged 'UIManager'");
  player = PartnerOn<Player>(FindWithTag(ObjectTag::kPlayer), kOwner, "fighter tagged 'Player'");
  animator = GetComponent<engine::Animator>();
  if (!animator) engine::Log::Warn("Crate: no animator on " + gameObject().name);
  examOrEndless = prefs().HasKey(SaveKeys::kCurrentExam) ? prefs().GetInt(SaveKeys::kCurrentExam) : 0;
}

void Crate::UpdateHealth(int i) {
  // The exam passes once: two boxes in the breaking frame, or a hit during the break, would
  // otherwise repeat the zoom, the cheer and the belt.
  if (breaking) {
    engine::Log::Info("Crate: already broken, hit ignored");
    return;
  }
  crateHealth -= i == kLightHit ? kLightLoss : kHeavyLoss;
  if (crateHealth <= 0) {
    breaking = true;
    if (audioManager) audioManager->PlayTreeBreak();
    StartRoutine(DestroyCrate());
    return;
  }
  if (animator) animator->SetTrigger(ObstacleAnim::kDamaged);
  if (audioManager) audioManager->PlayChairBreak();
}

engine::Routine Crate::DestroyCrate() {
  if (animator) animator->SetTrigger(ObstacleAnim::kBreak);
  co_await engine::Wait(kBreakLead);
  if (uiManager) uiManager->ZoomInCamera();
  if (player) player->Celebrate();
  // A stored mode at the int maximum must not wrap to a negative belt.
  const int nextBelt = examOrEndless == std::numeric_limits<int>::max() ? examOrEndless : examOrEndless + 1;
  if (uiManager) uiManager->SetAchievableBeltColor(nextBelt);
  co_await engine::Wait(kCelebrationWait);
  if (uiManager) uiManager->QueueCelebrationScreen();
  Destroy(gameObject());
}
