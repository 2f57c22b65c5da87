/*
 * Switches the bag's touch colliders, stores the player damage value and resets the bag's health,
 * with each public call recorded in calls. SetHealth only starts a routine, so the health changes
 * 0.8 s after it returns.
 */
#include "opponent/bag.h"

#include "common/call_record.h"
#include "engine/core/log.h"
#include "fight/tutorial_state.h"
#include "opponent/bar_script.h"
#include "opponent/state_pattern_enemy.h"

namespace {
constexpr const char* kOwner = "Bag";
constexpr float kHealthResetDelay = 0.8f;  // seconds, after a tutorial action
constexpr float kTutorialHealth = 100;
}  // namespace


void Bag::TurnCollidersOn() {
  RecordCall(calls, kOwner, "TurnCollidersOn");
  engine::Log::Info("turn back on");
  if (touchColliders) touchColliders->SetActive(true);
}
void Bag::turnCollidersOff() {
  RecordCall(calls, kOwner, "turnCollidersOff");
  if (touchColliders) touchColliders->SetActive(false);
}
void Bag::SetHealth() {
  RecordCall(calls, kOwner, "SetHealth");
  StartRoutine(SetHealthCor());
}
engine::Routine Bag::SetHealthCor() {
  co_await engine::Wait(kHealthResetDelay);
  // Set before the bar is filled, because the share is worked out from the value read back.
  // Without a bar the health still changes.
  health.CurrentVal(kTutorialHealth);
  if (healthBarObj) healthBarObj->fillAmount = BarScript::Share(health.CurrentVal(), healthBarObj->MaxValue(), "health");
}
void Bag::SetPlayerDamage(float amount) {
  RecordCall(calls, kOwner, "SetPlayerDamage", amount);
  playerDamage = amount;
}

