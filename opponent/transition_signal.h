/*
 * Declares a component whose public event methods return nothing and take at most one int or bool,
 * with references to the bag and its sprites held between calls.
 */
#pragma once
// Relays the body's animation events to the bag controller on the object tagged "Bag".
#include "engine/core/component.h"
#include "engine/core/math.h"

// Forward declarations are enough here because the header holds these types by reference or
// pointer alone.
class Bag;
class BagSpriteChange;

class TransitionSignal : public engine::Component {
 public:
  void Awake() override;
  void Start() override;

  void SendAttackDone(int i);
  void RecoverFromAtk();
  void Attacking(bool inAtk);
  void SendPreSeqDone();
  void NextUppercut();
  void PunishFramesBegin();
  void SetSupPunish();
  void SetDropKickPunish();
  void ArmoredAtk(int i);
  void TurnRock();
  void GrabOn620HurtLogic();
  void Attack(int ignored);

  engine::Ref<Bag> bag;
  engine::Ref<BagSpriteChange> bagSprites;

 private:
  Bag* TheBag();
  engine::Routine TurnArmorOff();
  const engine::Vec3 hitPrefOffset{-3.07f, 2.77f, 0};
  bool missingLogged_ = false;
};
