/*
 * Times a taunt while tauntBool is set: the camera zooms out partway, and after 3 s the camera,
 * fighter and bag are returned to the fight and the idle state takes over. ToAttackState does the
 * same return before it switches.
 */
#include "opponent/hurt_state.h"

#include "engine/platform/random.h"
#include "engine/time/time.h"
#include "fight/ui_manager.h"
#include "fighter/player.h"
#include "opponent/bag.h"
#include "opponent/state_colours.h"
#include "opponent/state_pattern_enemy.h"

namespace {
constexpr float kZoomOutAfter = 1.6f;  // s of taunt
constexpr float kReturnAfter = 3;      // s of taunt
}  // namespace

void HurtState::UpdateState() {
  Taunt();
  Player* fighter = enemy.player.get();
  // Checked after Taunt, so if both switch in one frame the end state wins.
  if (fighter != nullptr && fighter->KnockOutBool) ToEndState();
}

void HurtState::Taunt() {
  enemy.ShowColour(StateColour::kHurt);
  if (!enemy.tauntBool) return;
  tauntTimer += enemy.time().deltaTime;
  // True only on the frame that crosses 1.6 s: going from 1.59 to 1.61 passes both tests, so the
  // zoom is asked for once per taunt.
  if (tauntTimer > kZoomOutAfter && tauntTimer - enemy.time().deltaTime <= kZoomOutAfter) {
    if (UIManager* hub = enemy.UIManagerOrNull()) hub->ZoomOutCamera();
  }
  if (tauntTimer > kReturnAfter) {
    enemy.tauntBool = false;
    tauntTimer = 0;
    enemy.TurnCollidersOff();
    enemy.TurnCollidersOn();
    ReturnToFight();
    ToIdleState();
  }
}

void HurtState::ReturnToFight() {
  if (UIManager* hub = enemy.UIManagerOrNull()) hub->ZoomInCamera();
  if (Player* fighter = enemy.PlayerOrNull()) fighter->ReturnToFight();
  if (Bag* owner = enemy.BagOrNull()) owner->ReturnToFight();
}

void HurtState::ToAttackState() {
  ReturnToFight();
  EnemyStateBase::ToAttackState();
}

void HurtState::ToIdleState() { ToIdleAfterDrawingRest(); }
