// The bag throws its attacks: each blow raises its body bool and waits for the body's end-of-blow
// event; a hurt reaction cancels the attack on the spot.
#include <algorithm>
#include <string>

#include "common/bag_names.h"
#include "common/call_record.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/platform/random.h"
#include "opponent/attack_table.h"
#include "opponent/bag.h"
#include "opponent/state_pattern_enemy.h"

namespace {
constexpr const char* kOwner = "Bag";
constexpr float kInterruptedFor = 1;   // s the bag counts as interrupted after a cancel
constexpr float kHintLead = 0.4f;      // s after the memory hint before the lead-in is watched
constexpr float kRockLead = 0.2f;      // s before an armoured attack
constexpr float kRockArmour = 1.2f;    // s an armoured attack keeps its armour
constexpr float kGrabHold = 2;         // s
constexpr float kChargeMin = 0.6f;
constexpr float kChargeMax = 2.2f;
constexpr int kDirections = 3;
constexpr const char* kBlowPosePrefix = "B_";  // an attack blow's body state is "B_" + its bool
using namespace BagAttackName;
constexpr std::string_view kCancelledBlows[] = {kSmugPunch, kSmugPunchLow, kQuessira, kQuessiraH,
                                                kOverhead,  kLowAtk,       kDuffCity};
}  // namespace

bool Bag::Interrupting() const {
  return brokenRhythm || HurtBrokenJuggle || hurtBl || HurtLowBool || HurtLowBoolLong || HurtHighBool ||
         HurtHighLongBool || HurtTwistBool || HurtSlammedBool || HurtSweptBool || HurtWallBounceBool ||
         HurtWallBreakBool || HurtHardWallBounceBool || HurtJuggleBool;
}

void Bag::SequencedAtk(AttackSequence sequence) {
  switch (sequence.amountOfAttacks) {
    case 1:
      // Every single blow waits on the one end-of-clip flag: a blow thrown while another still
      // waits would leave one of them waiting for good, its bool up and the body out of idle.
      if (singleAttack_.running()) {
        engine::Log::Info("single atk " + singleAttackName_ + " dropped for " + sequence.attack1);
        StopRoutine(singleAttack_);
        BodyBool(singleAttackName_, false);
      }
      singleAttackName_ = sequence.attack1;
      singleAttack_ = StartRoutine(SingleAttack(sequence.attack1));
      break;
    case 2: {
      std::erase_if(doubleAttacks_, [](const engine::RoutineHandle& h) { return !h.running(); });
      // Every double waits on the one shared finish flag, and the first to see it clears it: with
      // two doubles running, one end of a blow ends only one, and the other keeps its bool up with
      // the body held in the finished clip, so the bag stops attacking until it is hit. A new
      // double therefore takes over from the running one (the shared hand-over flags stay as they
      // are, so it may go straight to its second blow).
      if (!doubleAttacks_.empty()) {
        engine::Log::Info("double atk " + doubleAttackFirst_ + ", " + doubleAttackSecond_ + " dropped for " +
                          sequence.attack1 + ", " + sequence.attack2);
        for (const engine::RoutineHandle& running : doubleAttacks_) StopRoutine(running);
        doubleAttacks_.clear();
        BodyBool(doubleAttackFirst_, false);
        BodyBool(doubleAttackSecond_, false);
      }
      doubleAttackFirst_ = sequence.attack1;
      doubleAttackSecond_ = sequence.attack2;
      engine::RoutineHandle handle = StartRoutine(DoubleAttack(sequence.attack1, sequence.attack2));
      if (handle.running()) doubleAttacks_.push_back(handle);
      break;
    }
    case 3:
      StartRoutine(TripleAttack(sequence.attack1, sequence.attack2, sequence.attack3));
      break;
    case 4:
      StartRoutine(QuadrupleAttack());
      break;
    default:
      engine::Log::Info("attack with " + std::to_string(sequence.amountOfAttacks) + " blows: nothing thrown");
      break;
  }
}

void Bag::RaiseBlow(const std::string& name) {
  // The body leaves a blow's pose only once it sees its bool down. An attack that raises the blow
  // the last one lowered in the same frame would leave it holding the finished clip, whose end
  // never comes again, so that blow is played again from its start.
  if (bodyAnimator && !bodyAnimator->GetBool(name)) {
    const std::string pose = std::string(kBlowPosePrefix) + name;
    if (bodyAnimator->currentStateName() == pose) bodyAnimator->Play(pose);
  }
  BodyBool(name, true);
}

engine::Routine Bag::SingleAttack(std::string a) {
  engine::Log::Info("we here now");
  if (a == kUppercut) ChangeUppercutCharge();
  RaiseBlow(a);
  doingAttack = true;
  doingSingleAttack = true;
  while (true) {
    if (transitOutAttack) {
      BodyBool(a, false);
      engine::Log::Info("single atk done");
      transitOutAttack = false;
      doingAttack = false;
      doingSingleAttack = false;
      TellSPEAtkDone();
      co_return;
    }
    if (Interrupting()) break;
    co_await engine::NextFrame();
  }
  BodyBool(a, false);
  interrupted = true;
  doingAttack = false;
  doingSingleAttack = false;
  StartRoutine(AttackInterrupt());
}

engine::Routine Bag::DoubleAttack(std::string a, std::string b) {
  engine::Log::Info("double atk called");
  engine::Log::Info(std::string("in 2 atk = ") + (transitionToSecond ? "True" : "False"));
  doingDoubleAttack = true;
  doingAttack = true;
  RaiseBlow(a);
  while (!transitionToSecond) {
    if (Interrupting()) {
      BodyBool(a, false);
      doingDoubleAttack = doingAttack = doingSingleAttack = false;
      interrupted = true;
      StartRoutine(AttackInterrupt());
      co_return;
    }
    co_await engine::NextFrame();
  }
  doubleAttackFinished = true;
  BodyBool(b, true);
  BodyBool(a, false);
  while (!finishMultiAttack) {
    if (Interrupting()) {
      BodyBool(b, false);
      doingDoubleAttack = doingAttack = doingSingleAttack = doubleAttackFinished = false;
      interrupted = true;
      StartRoutine(AttackInterrupt());
      co_return;
    }
    co_await engine::NextFrame();
  }
  doingAttack = transitOutAttack = doingDoubleAttack = false;
  BodyBool(b, false);
  doubleAttackFinished = finishMultiAttack = transitionToSecond = false;
  engine::Log::Info("double atk done");
  if (spEnemy) spEnemy->AtkDone();
}

engine::Routine Bag::TripleAttack(std::string a, std::string b, std::string c) {
  doingAttack = true;
  RaiseBlow(a);
  doingTripleAttack = true;
  while (!transitionToThird) {
    if (Interrupting()) {
      BodyBool(a, false);
      interrupted = true;
      doingAttack = doingSingleAttack = doingDoubleAttack = doingTripleAttack = false;
      StartRoutine(AttackInterrupt());
      co_return;
    }
    co_await engine::NextFrame();
  }
  doingTripleAttack = transitionToThird = false;
  BodyBool(a, false);
  SequencedAtk(AttackSequence(2, b, c));
  armoredAtk = false;
}

engine::Routine Bag::QuadrupleAttack() {
  engine::Log::Info("4 ATK ");
  co_await engine::Until([this] { return BodyIdle(); });
  TellSPEAtkDone();
}

engine::Routine Bag::AttackInterrupt() {
  interrupted = true;
  for (std::string_view name : kCancelledBlows) BodyBool(name, false);
  if (spEnemy) spEnemy->InterruptedAttack();
  co_await engine::Wait(kInterruptedFor);
  interrupted = false;
}

void Bag::TransitionOutAttack() {
  transitOutAttack = true;
  if (doubleAttackFinished) finishMultiAttack = true;
  if (doingTripleAttack) transitionToThird = true;
  if (doingDoubleAttack) transitionToSecond = true;
}

void Bag::TellSPEAtkDone() {
  if (spEnemy) spEnemy->AtkDone();
}

void Bag::MemoryAtk(int number) {
  RecordCall(calls, kOwner, "MemoryAtk", number);
  engine::Log::Info("MEMORY ATK ");
  StartRoutine(MemoryAttackCor(number));
}

engine::Routine Bag::MemoryAttackCor(int n) {
  co_await engine::Until([this] { return BodyIdle(); });
  BodyTrigger(kSeqStart);
  if (thinkBoxAnimator) thinkBoxAnimator->SetTrigger(BagBodyParam::kOneTwoThree);
  armoredAtk = true;
  co_await engine::Wait(kHintLead);
  co_await engine::Until(
      [this] { return !bodyAnimator || !bodyAnimator->IsInState(BagAttackState::kPreSequence); });
  while (!goForMemoryAttack) co_await engine::NextFrame();
  SequencedAtk(AttackTable::MemoryCombination(n));
}

void Bag::MemoryAtkRock(int number) {
  RecordCall(calls, kOwner, "MemoryAtkRock", number);
  StartRoutine(MemoryRockAttackCor(number));
}

engine::Routine Bag::MemoryRockAttackCor(int n) {
  co_await engine::Until([this] { return BodyIdle(); });
  co_await engine::Wait(kRockLead);
  armoredAtk = true;
  SequencedAtk(AttackTable::MemoryCombination(n));
  co_await engine::Wait(kRockArmour);
  armoredAtk = false;
}

void Bag::UppercutTrickery() {
  RecordCall(calls, kOwner, "UppercutTrickery");
  StartRoutine(UppercutTricky());
}

bool Bag::FeintCut() const { return Interrupting(); }

// A hit during a fake used to leave the body waiting in its hold for ever; a cut feint now
// drops its bools and triggers and reports the cancel like any other attack.
engine::Routine Bag::UppercutTricky() {
  int direction = random().Range(0, kDirections);
  BodyBool(kUppercut, true);
  BodyBool(BagGuardParam::kFakeUppercut, true);
  co_await engine::Until(
      [this] { return !bodyAnimator || bodyAnimator->IsInState(BagAttackState::kUppercutWindup); });
  for (int fake = 0; fake < 2; ++fake) {
    if (fake == 1) nextUpperBool = false;
    BodyTrigger(BagFeintParam::kFake[direction]);
    direction = ReturnRandomBesides(direction);
    co_await engine::Until([this] { return nextUpperBool || FeintCut(); });
    if (!nextUpperBool) {
      BodyBool(kUppercut, false);
      BodyBool(BagGuardParam::kFakeUppercut, false);
      if (bodyAnimator) {
        for (int d = 0; d < kDirections; ++d) {
          bodyAnimator->ResetTrigger(BagFeintParam::kFake[d]);
          bodyAnimator->ResetTrigger(BagFeintParam::kReal[d]);
        }
      }
      nextUpperBool = false;
      StartRoutine(AttackInterrupt());
      co_return;
    }
  }
  BodyTrigger(BagFeintParam::kReal[direction]);
  constexpr float kRealHold = 0.5f;
  co_await engine::Wait(kRealHold);
  nextUpperBool = false;
  BodyBool(BagGuardParam::kFakeUppercut, false);
  BodyBool(kUppercut, false);
}

void Bag::ChangeUppercutCharge() { BodyFloat(BagGuardParam::kUppercutChargeTime, random().Range(kChargeMin, kChargeMax)); }

int Bag::ReturnRandomBesides(int i) {
  int next = random().Range(0, kDirections);
  while (next == i) next = random().Range(0, kDirections);
  return next;
}

void Bag::TurnOffQuesH() { BodyBool(kDuffCity, false); }

void Bag::StopLocalCoroutine2Atk() {
  for (const engine::RoutineHandle& handle : doubleAttacks_) StopRoutine(handle);
  doubleAttacks_.clear();
  if (spEnemy) spEnemy->ResetHurt();
  for (std::string_view name : kCancelledBlows) BodyBool(name, false);
}

void Bag::Grab() { BodyTrigger(kGrab); }

engine::Routine Bag::GrabCor() {
  doingAttack = true;
  BodyTrigger(kGrab);
  co_await engine::Wait(kGrabHold);
  doingAttack = false;
}

void Bag::GrabSucces() {
  RecordCall(calls, kOwner, "GrabSucces");
  BodyBool(BagGuardParam::kGrabbed, true);
  StartRoutine(GrabReset());
}

engine::Routine Bag::GrabReset() {
  constexpr float kGrabbedFor = 2;  // s
  co_await engine::Wait(kGrabbedFor);
  BodyBool(BagGuardParam::kGrabbed, false);
}
