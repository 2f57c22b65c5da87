// The eight ground normals. Input dispatch starts the starters and records follow-up requests;
// the clips' events open the windows and mark release points and clip ends; these sequences play
// each move, watch for a cut, hand over to a requested follow-up and close the chain.
//
// Each sequence: start step inside the start call, a first wait, then one poll a frame in a fixed
// order (running flag gone, cut, the member's rules, clip end). The order is what makes the chain
// work with events and taps landing in the same frame either way round.
#include <limits>
#include <string>

#include "common/codes.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "fighter/player.h"
#include "fighter/player_normal_names.h"
#include "opponent/bag.h"
#include "presentation/audio_manager.h"

namespace {
// Nothing is polled during the first wait. A cut, a grant or a clip end that comes 0.02 s into a
// light move is acted on at the first poll after 0.06 s, and only if its flag still stands by
// then.
constexpr float kFirstWait = 0.06f;     // s before a light or medium move starts polling
constexpr float kHardFirstWait = 0.1f;  // s before a hard move starts polling
// The route keeps the order of a chain as two numbers. A light punch followed by a medium punch
// writes 1 and then 3, a light kick followed by a medium kick 2 and then 3. Both mediums write the
// same 3, so the route alone does not tell them apart.
constexpr int kRouteStarter = 0;        // `targetCombo1Ar` element of the first starter
constexpr int kRouteSecondStep = 1;     // and of the second step
constexpr int kRouteLightPunch = 1;
constexpr int kRouteLightKick = 2;
constexpr int kRouteSecondLightPunch = 1;
constexpr int kRouteSecondLightKick = 2;
constexpr int kRouteMedium = 3;
// A count of 2 is the starter plus its second light, so the second light plays on at 2 and ends
// once the count reads 3.
constexpr int kMaxStartersForSecondLight = 2;

// The name has to become a std::string for the message, since a string_view cannot be joined with
// `+` here.
void SetBoolLogged(const engine::Ref<engine::Animator>& target, const char* which, std::string_view name,
                   bool value) {
  if (!target) {
    engine::Log::Info(std::string("Player: no ") + which + " controller for \"" + std::string(name) + "\"");
    return;
  }
  // A controller without the parameter says so itself and keeps playing.
  target->SetBool(name, value);
}
}  // namespace

// The flags are read, not latched: a cut counts only while one of them is still up on the frame a
// sequence polls. The super and the demon finisher raise `doingSuper` together with `inSpecial`,
// so `doingSuper` stands for both here. The two second-light waiters use the same test to give up.
bool Player::NormalInterrupted() const {
  return hurtBool || doingSpecial || doingSuper || activatedWater || doingDP;
}

// Outside VS mode this is silent, because no bag is expected there; in VS mode a missing bag is
// logged and the move still plays.
void Player::ReportAtkStart(int code) {
  if (!inVSMode) return;
  if (!bag) {
    engine::Log::Info("Player: no bag to tell attack start " + std::to_string(code));
    return;
  }
  bag->PlayerDoingAtkType(code);
}

// Starts and ends do not pair up one to one. A move that hands over to a follow-up returns without
// reporting its end, and the follow-up reports its own start. The second lights start under their
// own codes but end under the code of the plain light punch or light kick.
void Player::ReportAtkDone(int code) {
  if (!inVSMode) return;
  if (!bag) {
    engine::Log::Info("Player: no bag to tell attack end " + std::to_string(code));
    return;
  }
  bag->PlayerAtkTypeDone(code);
}

// Clears both steps together. After a light and a medium punch the route is 1, 3; without this a
// lone light punch later would still show the old 3 as its second step.
void Player::FreshRoute() { targetCombo1Ar = {}; }

// The count comes from the settings store, so it may already sit at the top; it stays there.
void Player::CountKick() {
  if (kicksPracticed < std::numeric_limits<int>::max()) ++kicksPracticed;
}

// The three controllers draw one fighter, so they must get the same value in the same call or the
// head and belt would play another move than the body. Each is tested on its own: a missing one
// costs only its own write.
void Player::SetMoveBool(std::string_view name, bool value) {
  SetBoolLogged(playerAnimator, "body", name, value);
  SetBoolLogged(headAnimator, "head", name, value);
  SetBoolLogged(beltAnimator, "belt", name, value);
}

engine::Routine Player::LightPunchCor() {
  Record("LightPunchCor");
  doingLP = true;
  doingNormal = true;
  queueLP = false;
  ableToParry = false;
  // Only the first starter of a chain names the route; a light that starts with the count already
  // above 0 leaves the first step alone.
  if (startersDone == 0) targetCombo1Ar[kRouteStarter] = kRouteLightPunch;
  ++startersDone;
  idling = false;
  ReportAtkStart(PlayerAtkType::kLightPunch);
  SetMoveBool(NormalAnim::kLP, true);
  co_await engine::Wait(kFirstWait);
  for (;;) {
    if (!doingLP) break;
    // The cut is tested before the follow-up, so a hurt that lands in the same frame as a granted
    // medium punch stops the chain instead of starting the medium.
    if (NormalInterrupted()) {
      SetMoveBool(NormalAnim::kLP, false);
      doingNormal = doingLP = HKqueueDone = MPqueueDone = finishedLP = false;
      // The zero is also a signal: a SecondLightPunchCor still waiting for its grant sees it and
      // gives up.
      startersDone = 0;
      // A cut before phase 1 would leave the second-light window open, and the next single tap
      // would bring out two moves.
      rapidPunch = false;
      co_return;
    }
    if (doingMP || doing2LP || doingLK) break;
    // Two flags must meet, the request `queueMP` and the grant `MPqueueDone`. Either may come
    // first and waits for the other. Testing them before `finishedLP` lets the follow-up win when
    // the grant and the clip end fall in the same frame.
    if (queueMP && MPqueueDone) {
      doingLP = finishedLP = false;
      // `startersDone` is deliberately not reset on this way out: MediumPunchCor writes its route
      // step only when the count reads 1. It also raises its own bool inside this call, before the
      // light punch's bool drops on the next line, so no frame shows neither move.
      StartRoutine(MediumPunchCor());
      SetMoveBool(NormalAnim::kLP, false);
      co_return;
    }
    if (finishedLP) break;
    co_await engine::NextFrame();
  }
  doingLP = false;
  MPqueueDone = finishedLP = HKqueueDone = false;
  TurnOffAbleCombosPastLight();
  idling = true;
  doingNormal = false;
  startersDone = 0;
  ableToParry = true;
  FreshRoute();
  rapidPunch = false;  // see the cut above: the window must not outlive its starter
  ReportAtkDone(PlayerAtkType::kLightPunch);
  SetMoveBool(NormalAnim::kLP, false);
}

// Started at the request, but it plays only once `ableTo2LP` is granted. Before the grant it
// changes none of the fighter's flags, so giving up needs no tidying.
engine::Routine Player::SecondLightPunchCor() {
  Record("SecondLightPunchCor");
  // A starter cut before its grant must take its waiter with it; otherwise the next chain's
  // grant would release a second punch nobody tapped for.
  co_await engine::Until([this] { return ableTo2LP || NormalInterrupted() || startersDone == 0; });
  // The wait ends on a grant or on a cut, and both can be true in the same frame, so the reason is
  // tested again here and the cut wins.
  if (NormalInterrupted() || startersDone == 0) {
    engine::Log::Info("Player: second light punch given up, its chain has ended");
    co_return;
  }
  doing2LP = true;
  doingNormal = true;
  targetCombo1Ar[kRouteSecondStep] = kRouteSecondLightPunch;
  rapidPunch = false;
  ableToParry = false;
  ++startersDone;
  TurnOffAllAbleTos();
  ReportAtkStart(PlayerAtkType::kSecondLightPunch);
  SetMoveBool(NormalAnim::k2LP, true);
  co_await engine::Wait(kFirstWait);
  for (;;) {
    if (!doing2LP) break;
    if (NormalInterrupted()) {
      SetMoveBool(NormalAnim::k2LP, false);
      finishedLP = doing2LP = doingNormal = MPqueueDone = HKqueueDone = false;
      startersDone = 0;
      co_return;
    }
    // `finishedLP` is shared with the first punch; the second punch has no end flag of its own.
    if (startersDone > kMaxStartersForSecondLight || finishedLP) break;
    co_await engine::NextFrame();
  }
  finishedLP = ableTo2LP = MPqueueDone = HKqueueDone = false;
  idling = true;
  doing2LP = false;
  ableToParry = true;
  SetAllAtksBool(false);
  startersDone = 0;
  doingLP = false;
  TurnOffAbleCombosPastLight();
  FreshRoute();
  doingNormal = false;
  ReportAtkDone(PlayerAtkType::kLightPunch);
  SetMoveBool(NormalAnim::k2LP, false);
}

// The kick's twin of LightPunchCor, with the medium kick as its follow-up. It also adds to the
// practised kicks, which the punch has no counterpart for.
engine::Routine Player::LightKickCor() {
  Record("LightKickCor");
  doingLK = true;
  doingNormal = true;
  queueLK = false;
  ableToParry = false;
  CountKick();
  if (startersDone == 0) targetCombo1Ar[kRouteStarter] = kRouteLightKick;
  ++startersDone;
  idling = false;
  ReportAtkStart(PlayerAtkType::kLightKick);
  SetMoveBool(NormalAnim::kLK, true);
  co_await engine::Wait(kFirstWait);
  bool clipFinished = false;
  for (;;) {
    if (!doingLK) break;
    if (NormalInterrupted()) {
      SetMoveBool(NormalAnim::kLK, false);
      finishedLK = doingNormal = doingLK = false;
      startersDone = 0;
      rapidKick = false;  // as for the punch: no second-light window without its starter
      co_return;
    }
    if (doingMK || doing2LK || doingLP) break;
    if (queueMK && MKqueueDone) {
      doingLK = finishedLK = false;
      StartRoutine(MediumKickCor());
      SetMoveBool(NormalAnim::kLK, false);
      co_return;
    }
    if (finishedLK) {
      clipFinished = true;
      break;
    }
    co_await engine::NextFrame();
  }
  // Only a clip that ran to its end gives back idling and parrying and clears the route. When
  // another move took over, those are left as that move set them: a second light kick that has
  // just written the route as 2, 2 keeps it, although the count still goes back to 0 below.
  if (clipFinished) {
    idling = true;
    doingLK = false;
    ableToParry = true;
    startersDone = 0;
    FreshRoute();
    doingNormal = false;
  }
  startersDone = 0;
  doingLK = false;
  HKqueueDone = finishedLK = MKqueueDone = doingNormal = false;
  TurnOffAbleCombosPastLight();
  rapidKick = false;
  ReportAtkDone(PlayerAtkType::kLightKick);
  SetMoveBool(NormalAnim::kLK, false);
}

engine::Routine Player::SecondLightKickCor() {
  Record("SecondLightKickCor");
  CountKick();
  // As for the second punch: a cut starter takes its waiter with it. The kick stays counted.
  co_await engine::Until([this] { return ableTo2LK || NormalInterrupted() || startersDone == 0; });
  if (NormalInterrupted() || startersDone == 0) {
    engine::Log::Info("Player: second light kick given up, its chain has ended");
    co_return;
  }
  doing2LK = true;
  targetCombo1Ar[kRouteSecondStep] = kRouteSecondLightKick;
  rapidKick = false;
  ableToParry = false;
  doingNormal = true;
  ++startersDone;
  TurnOffAllAbleTos();
  ReportAtkStart(PlayerAtkType::kSecondLightKick);
  SetMoveBool(NormalAnim::k2LK, true);
  co_await engine::Wait(kFirstWait);
  for (;;) {
    if (!doing2LK) break;
    if (NormalInterrupted()) {
      SetMoveBool(NormalAnim::k2LK, false);
      finishedLK = doing2LK = doingNormal = false;
      startersDone = 0;
      co_return;
    }
    if (startersDone > kMaxStartersForSecondLight || finishedLK) break;
    co_await engine::NextFrame();
  }
  finishedLK = false;
  idling = true;
  ableToLP = ableToLK = true;
  doing2LK = false;
  ableToParry = true;
  doingNormal = doingLK = false;
  startersDone = 0;
  TurnOffAbleCombosPastLight();
  FreshRoute();
  ReportAtkDone(PlayerAtkType::kLightKick);
  SetMoveBool(NormalAnim::k2LK, false);
}

// Played as a follow-up. It does not add to `startersDone`, which counts lights only. Apart from
// its own clip end and a cut it has three ways out: a light kick that took over, a granted hard
// punch and a granted hard kick.
engine::Routine Player::MediumPunchCor() {
  Record("MediumPunchCor");
  MPqueueDone = false;
  doingNormal = true;
  queueMP = false;
  ReportAtkStart(PlayerAtkType::kMediumPunch);
  idling = false;
  ableToLP = false;
  doingMP = true;
  ableToLK = false;
  SetMoveBool(NormalAnim::kMP, true);
  // With a count of 1 the second step is still free and gets the medium's 3. With a count of 2 it
  // belongs to the second light and is kept.
  if (startersDone == 1) targetCombo1Ar[kRouteSecondStep] = kRouteMedium;
  ableToMP = false;
  co_await engine::Wait(kFirstWait);
  for (;;) {
    if (!doingMP) break;
    // This cut does more than the light punch's: it reports the end to the bag, gives back idling
    // and parrying and clears the route before it returns.
    if (NormalInterrupted()) {
      ableToHP = ableToHK = doingNormal = false;
      SetMoveBool(NormalAnim::kMP, false);
      HPqueueDone = HKqueueDone = false;
      ReportAtkDone(PlayerAtkType::kMediumPunch);
      queueHP = finishedMP = false;
      idling = true;
      ableToParry = true;
      doingMP = false;
      startersDone = 0;
      FreshRoute();
      co_return;
    }
    if (doingLK) {
      // The light kick now carries the chain; it closes it itself.
      doingMP = false;
      SetMoveBool(NormalAnim::kMP, false);
      // `doingNormal`, the count and the route are left as they are and no end is reported,
      // because the light kick goes on using them.
      HPqueueDone = HKqueueDone = finishedMP = false;
      co_return;
    }
    // If both hard moves are requested and granted, the punch wins here; MediumKickCor asks in the
    // opposite order, so there the kick wins.
    if (queueHP && HPqueueDone) {
      // The grant of the move not chosen is dropped, so that a later request for it cannot pass on
      // a stale one.
      HKqueueDone = false;
      SetMoveBool(NormalAnim::kMP, false);
      doingMP = finishedMP = false;
      StartRoutine(HardPunchCor());
      co_return;
    }
    if (queueHK && HKqueueDone) {
      HPqueueDone = false;
      SetMoveBool(NormalAnim::kMP, false);
      doingMP = finishedMP = false;
      StartRoutine(HardKickCor());
      co_return;
    }
    if (finishedMP) break;
    co_await engine::NextFrame();
  }
  SetMoveBool(NormalAnim::kMP, false);
  HPqueueDone = HKqueueDone = finishedMP = false;
  ReportAtkDone(PlayerAtkType::kMediumPunch);
  idling = true;
  // A hard punch that was requested but never granted dies with this medium. Left standing, it
  // would fire on the next medium's grant without a new tap.
  queueHP = false;
  ableToParry = true;
  doingMP = false;
  SetAllAtksBool(false);
  TurnOffAbleCombosPastLight();
  startersDone = 0;
  doingNormal = false;
  FreshRoute();
}

engine::Routine Player::MediumKickCor() {
  Record("MediumKickCor");
  doingMK = true;
  doingNormal = true;
  MKqueueDone = queueMK = false;
  CountKick();
  idling = ableToLP = ableToLK = false;
  if (startersDone == 1) targetCombo1Ar[kRouteSecondStep] = kRouteMedium;
  ableToMK = false;
  ReportAtkStart(PlayerAtkType::kMediumKick);
  SetMoveBool(NormalAnim::kMK, true);
  co_await engine::Wait(kFirstWait);
  for (;;) {
    if (!doingMK) break;
    if (NormalInterrupted()) {
      doingNormal = false;
      HPqueueDone = HKqueueDone = false;
      // Both requests go with the cut, so neither hard move can come out of a later medium by
      // itself.
      queueHK = queueHP = doingMK = false;
      startersDone = 0;
      FreshRoute();
      finishedMK = false;
      SetMoveBool(NormalAnim::kMK, false);
      ReportAtkDone(PlayerAtkType::kMediumKick);
      co_return;
    }
    if (queueHK && HKqueueDone) {
      HPqueueDone = false;
      SetMoveBool(NormalAnim::kMK, false);
      doingMK = finishedMK = false;
      StartRoutine(HardKickCor());
      co_return;
    }
    if (queueHP && HPqueueDone) {
      HKqueueDone = false;
      SetMoveBool(NormalAnim::kMK, false);
      doingMK = finishedMK = false;
      StartRoutine(HardPunchCor());
      co_return;
    }
    if (finishedMK) break;
    co_await engine::NextFrame();
  }
  HPqueueDone = HKqueueDone = finishedMK = false;
  TurnOffAllAbleTos();
  idling = true;
  queueHK = false;
  ableToParry = true;
  doingMK = false;
  SetAllAtksBool(false);
  TurnOffAbleCombosPastLight();
  startersDone = 0;
  doingNormal = false;
  FreshRoute();
  ReportAtkDone(PlayerAtkType::kMediumKick);
  SetMoveBool(NormalAnim::kMK, false);
}

// The last link of a chain: the loop looks for no follow-up and ends only on its running flag, a
// cut or the clip end.
engine::Routine Player::HardPunchCor() {
  Record("HardPunchCor");
  if (audioManager)
    audioManager->PlaySwingArmSound();
  else
    engine::Log::Info("Player: no AudioManager for the hard punch's swing");
  ableToLK = ableToLP = false;
  doingNormal = true;
  // The request and its grant are used up together, so one tap gives one hard punch.
  HPqueueDone = queueHP = false;
  idling = false;
  doingHP = true;
  ReportAtkStart(PlayerAtkType::kHardPunch);
  SetMoveBool(NormalAnim::kHP, true);
  co_await engine::Wait(kHardFirstWait);
  for (;;) {
    if (!doingHP) break;
    if (NormalInterrupted()) {
      SetMoveBool(NormalAnim::kHP, false);
      finishedHP = false;
      startersDone = 0;
      doingHP = false;
      co_return;
    }
    if (finishedHP) break;
    co_await engine::NextFrame();
  }
  TurnOffAllAbleTos();
  finishedHP = false;
  idling = true;
  doingHP = false;
  ableToParry = true;
  SetAllAtksBool(false);
  TurnOffAbleCombosPastLight();
  startersDone = 0;
  FreshRoute();
  doingNormal = false;
  // No sequence clears an end flag when it starts. A medium punch end reported after the hand-over
  // would therefore stop the next medium punch at its first poll, so it is dropped here.
  finishedMP = false;
  ReportAtkDone(PlayerAtkType::kHardPunch);
  SetMoveBool(NormalAnim::kHP, false);
}

engine::Routine Player::HardKickCor() {
  Record("HardKickCor");
  ableToLK = ableToLP = false;
  doingNormal = true;
  HKqueueDone = queueHK = false;
  idling = false;
  doingHK = true;
  ReportAtkStart(PlayerAtkType::kHardKick);
  SetMoveBool(NormalAnim::kHK, true);
  co_await engine::Wait(kHardFirstWait);
  for (;;) {
    if (!doingHK) break;
    if (NormalInterrupted()) {
      SetMoveBool(NormalAnim::kHK, false);
      startersDone = 0;
      finishedHK = doingNormal = doingHK = false;
      co_return;
    }
    if (finishedHK) break;
    co_await engine::NextFrame();
  }
  TurnOffAllAbleTos();
  finishedHP = false;
  ableToParry = true;
  idling = true;
  doingHK = false;
  SetAllAtksBool(false);
  TurnOffAbleCombosPastLight();
  startersDone = 0;
  // The hard kick can follow either medium, so a late clip end from either is dropped.
  finishedMP = finishedMK = false;
  FreshRoute();
  doingNormal = finishedHK = false;
  ReportAtkDone(PlayerAtkType::kHardKick);
  SetMoveBool(NormalAnim::kHK, false);
}

// A toggle, so two calls bring the parameter back to where it was. `setThisBool` remembers the
// last value written; setting the parameter anywhere else would put the two out of step.
void Player::TwistKickCombo() {
  setThisBool = !setThisBool;
  SetMoveBool(NormalAnim::kTwistKickCombo, setThisBool);
}

// Writes to the body alone because the head and belt controllers do not have these two parameters.
// Jumping and parrying come back after `time` seconds even when there is no controller.
engine::Routine Player::AttackReset(float time) {
  co_await engine::Wait(time);
  if (playerAnimator) {
    playerAnimator->SetBool(NormalAnim::kSecondKick, false);
    playerAnimator->SetBool(NormalAnim::kSecondPunch, false);
  } else {
    engine::Log::Info("Player: no body controller for the attack reset");
  }
  ableToJump = ableToParry = true;
}
