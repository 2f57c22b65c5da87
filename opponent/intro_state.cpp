/*
 * Runs the opening of a fight. Each update holds the bag's colliders off while idleTimer climbs to
 * introDuration; GetReady() then counts readyTimer through the banner and the hand-over of
 * controls. With the default introDuration of 3 s the controls arrive about 4.8 s in, or sooner
 * when the fighter asks to skip.
 */
#include "opponent/intro_state.h"

#include "engine/platform/random.h"
#include "engine/time/time.h"
#include "fight/ui_manager.h"
#include "fighter/player.h"
#include "opponent/state_colours.h"
#include "opponent/state_pattern_enemy.h"

namespace {
constexpr float kBannerAfter = 0.1f;    // s into the ready step
constexpr float kControlsAfter = 1.8f;  // s into the ready step
constexpr int kFightControls = 1;
constexpr int kEndlessOrExam = 0;
}  // namespace

void IntroState::UpdateState() {
  if (doOnce) Intro();
}

void IntroState::Intro() {
  enemy.ShowColour(StateColour::kYellow);
  // Comes before GetReady(), so the colliders switched on in its last step stay on.
  enemy.TurnCollidersOff();
  idleTimer += enemy.time().deltaTime;
  if (idleTimer >= enemy.introDuration) GetReady();
  Player* fighter = enemy.player.get();
  // After the intro time a skip runs the ready step a second time in the frame.
  if (fighter != nullptr && fighter->skipIntro) GetReady();
}

void IntroState::GetReady() {
  enemy.ShowColour(StateColour::kBlack);
  readyTimer += enemy.time().deltaTime;
  // readyFightBool drops after the first pass, since the timer stays past 0.1 s for many frames.
  if (readyTimer >= kBannerAfter && readyFightBool) {
    if (UIManager* hub = enemy.UIManagerOrNull()) hub->ReadyFight();
    if (Player* fighter = enemy.PlayerOrNull()) fighter->SkipReset();
    readyFightBool = false;
  }
  if (readyTimer > kControlsAfter) {
    if (Player* fighter = enemy.PlayerOrNull()) fighter->TurnOn(kFightControls);
    if (UIManager* hub = enemy.UIManagerOrNull()) hub->TurnMovementColliderON();
    enemy.TurnCollidersOn();
    // With another value the state stays current, and doOnce keeps its updates idle.
    if (tutorialOrEndlessExam == kEndlessOrExam) ToAttackState2();
    doOnce = false;
    readyTimer = 0;
  }
}

void IntroState::ToAttackState2() {
  EnemyStateBase::ToAttackState2();
  idleTimer = 0;
}

void IntroState::ToIdleState() { ToIdleAfterDrawingRest(); }
