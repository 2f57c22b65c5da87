// The fifteen steps: what each shows, what it waits for, and how it hands over to the next.
#include <array>

#include "common/codes.h"
#include "engine/core/log.h"
#include "fight/tutorial_glove.h"
#include "fight/tutorial_manager.h"
#include "fight/ui_manager.h"
#include "fighter/player.h"
#include "opponent/bag.h"
#include "presentation/audio_manager.h"

namespace {
constexpr float kPollDelay = 0.4f;       // s before a step starts polling: the hints settle first
constexpr float kStepPause = 1.4f;       // s between a tapped step and the next one
constexpr float kNunchakuLinger = 1;     // s more in the nunchaku stance before it is left
constexpr float kSpecialsDelay = 1.4f;   // s the score counts up before the twist step polls
constexpr float kControlsOffTime = 2.6f; // s the parry step holds the controls off
constexpr float kPunchRetry = 0.1f;      // s between the parry step's low-punch requests
constexpr float kSuperDelay = 2;         // s from the rhythm step's end to the super step
constexpr float kDispatchTail = 0.1f;
constexpr int kFirstDispatched = 2;
constexpr int kLastDirect = 14;
constexpr int kSuperStepNumber = 15;
constexpr int kStepCount = 15;
constexpr int kHeldStun = 4;  // bagRhythmStatus: stunned and held
constexpr int kShuiFill = 100;
constexpr int kSuperFill = 300;
constexpr int kNoStance = 1;  // NormalStance: leave the nunchaku stance without its exit animation
constexpr engine::Vec3 kUnscaled{1, 1, 1};
}  // namespace

struct TutorialManager::Step {
  const char* title;  // null: the flap keeps its title
  Anchor anchor;
  engine::Vec3 glove;
  int gloveType;
  bool hasArea;
  Anchor areaAnchor;
  engine::Vec3 area;
  engine::Vec3 areaScale;
  Waiter waiter;
};

namespace {
using A = TutorialManager;
}

void TutorialManager::Indicate(int step) {
  using H = Anchor;
  using W = Waiter;
  // Offsets in world units from the hub's anchors; a step's code is its number.
  static const std::array<Step, kStepCount> kSteps = {{
      {"MOVEMENT", H::Parry, {0, 0, 0}, TutorialGlove::kDragUp, false, H::Parry, {}, kUnscaled, W::A},
      {nullptr, H::Parry, {0, -2, 0}, TutorialGlove::kDragLeft, false, H::Parry, {}, kUnscaled, W::A},
      {nullptr, H::Parry, {1, 2.4f, 0}, TutorialGlove::kDragDown, false, H::Parry, {}, kUnscaled, W::A},
      {"ATTACKS", H::High, {-1, 0.5f, 0}, TutorialGlove::kTap, true, H::High, {-1, 1.2f, 0}, {0.8f, 0.8f, 1}, W::B},
      {nullptr, H::Low, {0, 0, 0}, TutorialGlove::kTap, true, H::Low, {-0.3f, 0.7f, 0}, {0.8f, 0.7f, 1}, W::B},
      {nullptr, H::High, {0, 0, 0}, TutorialGlove::kHold, false, H::High, {}, kUnscaled, W::A},
      {nullptr, H::Low, {0, 0, 0}, TutorialGlove::kHold, false, H::Low, {}, kUnscaled, W::A},
      {"SPECIALS", H::Parry, {0, 2, 0}, TutorialGlove::kDragRight, true, H::High, {-2.8f, 7.3f, 0}, {0.5f, 0.34f, 1}, W::C},
      {"DEFENDING", H::Low, {-2, 0.5f, 0}, TutorialGlove::kTap, true, H::Low, {-2, 1.2f, 0}, {0.7f, 0.8f, 1}, W::D},
      {"SHUI", H::Low, {1, -3.5f, 0}, TutorialGlove::kTap, true, H::Low, {0.7f, -3.2f, 0}, {0.4f, 0.4f, 1}, W::B},
      {nullptr, H::Parry, {0, 0, 0}, TutorialGlove::kDragUp, false, H::Parry, {}, kUnscaled, W::E},
      {"BAG OF TRICKS", H::Low, {-0.6f, -4.6f, 0}, TutorialGlove::kTap, true, H::Low, {-0.8f, -3.5f, 0}, {0.34f, 0.4f, 1}, W::B},
      {"NUNCHUCKS", H::Low, {-5.6f, -1, 0}, TutorialGlove::kTap, true, H::Low, {-5.9f, 0.8f, 0}, {0.5f, 0.6f, 1}, W::B},
      {"RHYTHM", H::High, {0, -2, 0}, TutorialGlove::kTap, true, H::High, {-3.6f, 5.8f, 0}, {1, 0.2f, 1}, W::B},
      {"SUPER", H::Low, {1, -3.9f, 0}, TutorialGlove::kTap, true, H::Low, {0.7f, -3.2f, 0}, {0.4f, 0.4f, 1}, W::B},
  }};
  if (step < 1 || step > kStepCount) return engine::Log::Warn("TutorialManager: no step " + std::to_string(step));
  const Step& s = kSteps[static_cast<std::size_t>(step - 1)];
  if (s.title != nullptr) SetSideFlap(s.title);
  actionToDo = step;
  engine::Ref<engine::Object> glove = MakeHint(gloveHelper, s.anchor, s.glove);
  if (glove) {
    if (auto* hint = glove->GetComponent<TutorialGlove>()) hint->type = s.gloveType;
  }
  engine::Ref<engine::Object> area;
  if (s.hasArea) {
    area = MakeHint(areaHelper, s.areaAnchor, s.area);
    if (area) area->transform().SetLocalScale(s.areaScale);
  }
  StartWaiter(s.waiter, glove, area);
}

engine::Object* TutorialManager::MakeHint(const engine::Prefab& helper, Anchor anchor, engine::Vec3 offset) {
  if (!uiManager || !helper.valid()) {
    engine::Log::Warn("TutorialManager: no hint template or hub; the step shows no hint");
    return nullptr;
  }
  const engine::Ref<engine::Object>& point = anchor == Anchor::High  ? uiManager->bagHitHighGO
                                             : anchor == Anchor::Low ? uiManager->bagHitLowGO
                                                                     : uiManager->parryPositionLGO;
  if (!point) {
    engine::Log::Warn("TutorialManager: a hint anchor of the hub is missing; the step shows no hint");
    return nullptr;
  }
  return Instantiate(helper, point->transform().position() + offset);
}

void TutorialManager::StartWaiter(Waiter waiter, engine::Ref<engine::Object> glove,
                                  engine::Ref<engine::Object> area) {
  switch (waiter) {
    case Waiter::A:
      StartRoutine(IndicateCommand(glove));
      break;
    case Waiter::B:
      StartRoutine(IndicateCommand(glove, area));
      break;
    case Waiter::C:
      StartRoutine(IndicateSwipeRightCommand(glove, area));
      break;
    case Waiter::D:
      StartRoutine(ParryThePunch(glove, area));
      break;
    case Waiter::E:
      StartRoutine(IndicateSwipeUpShuiCommand(glove));
      break;
  }
}

// ---- The step starters ----
void TutorialManager::IndicateSwipeUp() { Indicate(1); }
void TutorialManager::IndicateSwipeLeft() { Indicate(2); }
void TutorialManager::IndicateSwipeDown() { Indicate(3); }
void TutorialManager::IndicatePunch() { Indicate(4); }
void TutorialManager::IndicateKick() { Indicate(5); }
void TutorialManager::IndicateHoldPunch() { Indicate(6); }
void TutorialManager::IndicateHoldKick() { Indicate(7); }
void TutorialManager::IndicateSwipeRight() { Indicate(8); }
void TutorialManager::IndicateParry() { Indicate(9); }
void TutorialManager::IndicateShuiMeter() {
  SetStats(kShuiFill, 0, 1, false);
  Indicate(10);
}
void TutorialManager::IndicateShuiSwipeUp() { Indicate(11); }
void TutorialManager::IndicateBagOfTricks() {
  if (uiManager) uiManager->TutorialActionDone(TutorialAction::kBagOfTricksStep);
  SetStats(0, 0, 1, true);
  Indicate(12);
}
void TutorialManager::IndicateNunchaku() {
  SetStats(0, 0, 1, true);
  Indicate(13);
}
void TutorialManager::IndicateRhythm() { Indicate(14); }
void TutorialManager::IndicateSuper() {
  engine::Log::Info("indic super");
  SetStats(kSuperFill, 0, 1, false);
  if (uiManager) uiManager->TutorialActionDone(TutorialAction::kSuperStep);
  Indicate(15);
}

engine::Routine TutorialManager::NextAction(int i) {
  using Starter = void (TutorialManager::*)();
  static constexpr std::array<Starter, kLastDirect - kFirstDispatched + 1> kStarters = {
      &A::IndicateSwipeLeft, &A::IndicateSwipeDown,  &A::IndicatePunch,       &A::IndicateKick,
      &A::IndicateHoldPunch, &A::IndicateHoldKick,   &A::IndicateSwipeRight,  &A::IndicateParry,
      &A::IndicateShuiMeter, &A::IndicateShuiSwipeUp, &A::IndicateBagOfTricks, &A::IndicateNunchaku,
      &A::IndicateRhythm};
  if (i >= kFirstDispatched && i <= kLastDirect) {
    (this->*kStarters[static_cast<std::size_t>(i - kFirstDispatched)])();
  } else if (i == kSuperStepNumber) {
    Invoke("IndicateSuper", [this] { IndicateSuper(); }, kSuperDelay);
  }
  co_await engine::Wait(kDispatchTail);
}

// ---- The waiters ----
void TutorialManager::CompleteStep(engine::Ref<engine::Object> glove, engine::Ref<engine::Object> area) {
  rightCommandDone = false;
  if (audioManager) audioManager->PlayCompletedTaskSound();
  if (glove) Destroy(*glove);
  if (area) Destroy(*area);
}

// A: movement, holds.
engine::Routine TutorialManager::IndicateCommand(engine::Ref<engine::Object> glove) {
  co_await engine::Wait(kPollDelay);
  co_await engine::Until([this] { return rightCommandDone; });
  CompleteStep(glove, nullptr);
  StartRoutine(NextAction(actionToDo + 1));
}

// B: taps on a zone or a control.
engine::Routine TutorialManager::IndicateCommand(engine::Ref<engine::Object> glove, engine::Ref<engine::Object> area) {
  if (actionToDo == TutorialAction::kRhythmBreakFireball && player) player->NormalStance(kNoStance);
  co_await engine::Wait(kPollDelay);
  if (actionToDo == TutorialAction::kRhythmBreakFireball && player) player->NormalStance(kNoStance);
  while (!rightCommandDone) {
    if (actionToDo == TutorialAction::kSuperMove && uiManager) {
      uiManager->TutorialActionDone(TutorialAction::kSuperStep);
    }
    if (actionToDo == TutorialAction::kRhythmBreakFireball && doOnce) {
      if (bag) bag->SetBagRhythmStatus(kHeldStun);
      doOnce = false;
    }
    // Every punch, kick or heavy press empties the meter through the relay; keep the shui step's
    // meter full until the yin-yang has been used, or a press before it would lock the step.
    if (actionToDo == TutorialAction::kYinYang && !activatedWater) SetStats(kShuiFill, 0, 1, false);
    co_await engine::NextFrame();
  }
  CompleteStep(glove, area);
  SetStats(0, 0, 0, false);
  if (actionToDo != TutorialAction::kPowerUpPanel) co_await engine::Wait(kStepPause);
  if (actionToDo == TutorialAction::kNunchakuStance) {
    co_await engine::Wait(kNunchakuLinger);
    engine::Log::Info("deactivate nunchaku");
    if (player) player->DeactivateNunchaku();
  }
  SetStats(0, 0, 1, false);
  if (actionToDo == TutorialAction::kSuperMove) {
    StartRoutine(TransitionToEndlessMode());
  } else {
    StartRoutine(NextAction(actionToDo + 1));
  }
}

// C: the twist dodge, after the score has counted up to open the combo special.
engine::Routine TutorialManager::IndicateSwipeRightCommand(engine::Ref<engine::Object> glove,
                                                           engine::Ref<engine::Object> area) {
  if (uiManager) uiManager->SetRedTextTutorial();
  co_await engine::Wait(kSpecialsDelay);
  co_await engine::Until([this] { return rightCommandDone; });
  CompleteStep(glove, area);
  StartRoutine(NextAction(TutorialAction::kParry));
}

engine::Routine TutorialManager::TurnControlsOn() {
  engine::Log::Info("FALS ON CONTROLS");
  SetStats(0, 0, 0, false);
  co_await engine::Wait(kControlsOffTime);
  engine::Log::Info("TRUE ON CONTROLS");
  SetStats(0, 0, 1, false);
}

// D: the bag throws low punches until one is parried.
engine::Routine TutorialManager::ParryThePunch(engine::Ref<engine::Object> glove, engine::Ref<engine::Object> area) {
  co_await TurnControlsOn();
  while (!rightCommandDone) {
    if (bag) bag->LowPunchTutorial();
    co_await engine::Wait(kPunchRetry);
    co_await engine::NextFrame();
  }
  CompleteStep(glove, area);
  StartRoutine(NextAction(TutorialAction::kYinYang));
  if (uiManager) uiManager->SetScoreBack();
}

// E: the be-water jump; the meter stays full until the stance is switched on.
engine::Routine TutorialManager::IndicateSwipeUpShuiCommand(engine::Ref<engine::Object> glove) {
  co_await engine::Wait(kPollDelay);
  while (!rightCommandDone) {
    if (!activatedWater) SetStats(kShuiFill, 0, 1, false);
    co_await engine::NextFrame();
  }
  CompleteStep(glove, nullptr);
  StartRoutine(NextAction(TutorialAction::kPowerUpPanel));
}
