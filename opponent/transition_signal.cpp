/*
 * Passes animation events from the bag's body on to the Bag. Awake() binds each event name to a
 * method, and the methods reach the bag through TheBag(), dropping the event when there is none.
 * Armour also starts a timed routine, TurnRock() changes the sprites as well, and Attack() places
 * a pooled hit marker and arms its collider.
 */
#include "opponent/transition_signal.h"

#include <string>

#include "common/bag_names.h"
#include "common/codes.h"
#include "common/tags.h"
#include "engine/core/log.h"
#include "opponent/bag.h"
#include "opponent/bag_attack_light.h"
#include "opponent/bag_sprite_change.h"
#include "presentation/object_pooler.h"

namespace {
constexpr float kArmourLasts = 1.4f;  // s an armour event keeps the bag armoured
constexpr int kLastRelayedDone = 3;
constexpr int kLastLoggedDone = 7;
}  // namespace

void TransitionSignal::Awake() {
  using namespace BagRelayEvent;
  OnAnimationEvent(std::string(kSendAttackDone), [this](const engine::AnimationEvent& e) { SendAttackDone(e.intParameter); });
  OnAnimationEvent(std::string(kRecoverFromAtk), [this] { RecoverFromAtk(); });
  OnAnimationEvent(std::string(kAttacking), [this](const engine::AnimationEvent& e) { Attacking(e.boolParameter); });
  OnAnimationEvent(std::string(kSendPreSeqDone), [this] { SendPreSeqDone(); });
  OnAnimationEvent(std::string(kNextUppercut), [this] { NextUppercut(); });
  OnAnimationEvent(std::string(kPunishFramesBegin), [this] { PunishFramesBegin(); });
  OnAnimationEvent(std::string(kSetSupPunish), [this] { SetSupPunish(); });
  OnAnimationEvent(std::string(kSetDropKickPunish), [this] { SetDropKickPunish(); });
  OnAnimationEvent(std::string(kArmoredAtk), [this](const engine::AnimationEvent& e) { ArmoredAtk(e.intParameter); });
  OnAnimationEvent(std::string(kTurnRock), [this] { TurnRock(); });
  // This name lives in BagBodyEvent, so the using directive above does not cover it.
  OnAnimationEvent(std::string(BagBodyEvent::kGrabOn620HurtLogic), [this] { GrabOn620HurtLogic(); });
  OnAnimationEvent(std::string(kAttack), [this](const engine::AnimationEvent& e) { Attack(e.intParameter); });
}

void TransitionSignal::Start() {
  if (engine::Object* owner = FindWithTag(ObjectTag::kBag)) bag = owner->GetComponent<Bag>();
  // Looked up just once; if the clone does not exist by now, TurnRock() changes the bag's type
  // without touching sprites.
  if (engine::Object* body = Find(BagStrikeSceneName::kBodyPrimeClone)) bagSprites = body->GetComponent<BagSpriteChange>();
}

// Repeats the tag lookup while the reference is unset, so an event that arrives before Start(), or
// before the bag exists, does not spoil later ones. The failure is logged once, and callers must
// handle null.
Bag* TransitionSignal::TheBag() {
  if (!bag) {
    if (engine::Object* owner = FindWithTag(ObjectTag::kBag)) bag = owner->GetComponent<Bag>();
  }
  if (!bag && !missingLogged_) {
    missingLogged_ = true;
    engine::Log::Info("TransitionSignal: no Bag tagged \"Bag\"; the body's events are dropped");
  }
  return bag.get();
}

// 0..3 end the attack and log, 4..7 only log, and other values do nothing: 5 leaves a log line
// without touching the bag.
void TransitionSignal::SendAttackDone(int i) {
  if (i < 0 || i > kLastLoggedDone) return;
  if (i <= kLastRelayedDone) {
    if (Bag* owner = TheBag()) owner->TransitionOutAttack();
  }
  engine::Log::Info("atk done " + std::to_string(i));
}

void TransitionSignal::RecoverFromAtk() {
  if (Bag* owner = TheBag()) owner->TransitionOutAttack();
}
void TransitionSignal::Attacking(bool inAtk) {
  if (Bag* owner = TheBag()) owner->BagAttacking(inAtk);
}
void TransitionSignal::SendPreSeqDone() {
  if (Bag* owner = TheBag()) owner->MemoryNext();
}
void TransitionSignal::NextUppercut() {
  if (Bag* owner = TheBag()) owner->NextUpper();
}
void TransitionSignal::PunishFramesBegin() {
  if (Bag* owner = TheBag()) owner->Punishable(true);
}
// Lowers its flag, as SetDropKickPunish() does with its own; no method of this class raises
// either.
void TransitionSignal::SetSupPunish() {
  if (Bag* owner = TheBag()) owner->doingSupPunch = false;
}
void TransitionSignal::SetDropKickPunish() {
  if (Bag* owner = TheBag()) owner->doingDropKick = false;
}

void TransitionSignal::ArmoredAtk(int i) {
  Bag* owner = TheBag();
  if (owner == nullptr) return;
  owner->armoredAtk = i != 0;
  // Nonzero armour gets a countdown to switch it off, while 0 has already lowered it at once.
  if (i != 0) StartRoutine(TurnArmorOff());
}

engine::Routine TransitionSignal::TurnArmorOff() {
  co_await engine::Wait(kArmourLasts);
  // Tests the reference again because 1.4 s have passed since ArmoredAtk() checked it.
  if (bag) bag->armoredAtk = false;
}

void TransitionSignal::TurnRock() {
  if (Bag* owner = TheBag()) owner->SetBagType(BagTypeCode::kStone);
  if (bagSprites) bagSprites->ChangeSprites(BagTypeCode::kStone);
}

void TransitionSignal::GrabOn620HurtLogic() {
  if (Bag* owner = TheBag()) owner->GrabbedLogic();
}

void TransitionSignal::Attack(int /*ignored*/) {
  engine::Log::Info("ATK IN TRANSISH");
  ObjectPooler* pool = ObjectPooler::Current();
  if (pool == nullptr) {
    engine::Log::Info("TransitionSignal: no ObjectPooler for the light strike");
    return;
  }
  // Settled before the pool is asked, so no marker is fetched when there is no bag to place it by.
  Bag* owner = TheBag();
  if (owner == nullptr) return;
  engine::Object* strike = pool->GetPooledHitPref(ObjectPooler::kBagHitMarkers);
  if (strike == nullptr) return;
  // Placed before it is activated, so the strike comes alive at the bag's position plus the offset
  // and not where it was last used.
  strike->transform().SetPosition(owner->transform().position() + hitPrefOffset);
  strike->SetActive(true);
  if (auto* light = strike->GetComponent<BagAttackLight>()) light->InstantiateCollider();
}
