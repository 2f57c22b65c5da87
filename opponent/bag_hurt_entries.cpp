// The hurt entry points: each picks the bag's reaction from the hit and the bag's state.
#include "common/bag_names.h"
#include "common/call_record.h"
#include "engine/core/log.h"
#include "engine/platform/random.h"
#include "opponent/bag.h"
#include "opponent/bar_script.h"
#include "opponent/state_pattern_enemy.h"
#include "presentation/audio_manager.h"

namespace {
// Turns each kind of hit on the bag into a reaction. Most entries test the bag's state in a fixed
// order, with stone armour ahead of armoured attacks, rage, reeling and the special moves, and the
// first match decides which number goes to StartHigh, StartLow or StartReaction. The direct
// reactions further down skip that choice: they trigger the animation or sound, take the health
// and run the knock-out check themselves. The flags read here, such as rhythmDanger, doingAttack
// and nextHitTransition, are shared with the rest of Bag, so the order of the tests is part of the
// behaviour.
constexpr const char* kOwner = "Bag";
constexpr int kRagePerHit = 1;
constexpr int kSweepDropOdds = 4;  // one sweep in four drops an item
constexpr int kSweepDropHit = 1;
constexpr float kSpawnItemDelay = 1;  // seconds after a wall passage
// Reaction numbers, as in bag_reactions.cpp.
constexpr int kNoFlinch = 3;
constexpr int kHeavy = 1;
constexpr int kLight = 0;
constexpr int kJuggle = 6;
constexpr int kSlam = 7;
constexpr int kSweep = 8;
constexpr int kTwist = 9;
constexpr int kWallBounce = 10;
constexpr int kHardWallBounce = 11;
constexpr int kResetHigh = 12;
constexpr int kWallBreak = 13;
constexpr int kGrab = 14;
}  // namespace

// PunishFramesBool is read but not cleared here, so it stays up for the next hit unless other code
// lowers it.
void Bag::PunishCheck() {
  if (!PunishFramesBool) return;
  AttackPunished();
  punished = true;
}

void Bag::HurtHigh() {
  RecordCall(calls, kOwner, "HurtHigh");
  PunishCheck();
  if (rockUp) return HurtStoned(true);
  if (armoredAtk) return StartHigh(kNoFlinch);
  // In rage, a hit during the bag's own attack gets the light reaction and adds no rage. Any other
  // hit adds 1 to the rage bar and does not make the bag flinch.
  if (rageMode) {
    if (doingAttack) return StartHigh(kLight);
    if (healthBarObj) healthBarObj->AddRage(kRagePerHit);
    return StartHigh(kNoFlinch);
  }
  // A bag already in a reaction is reset high rather than given a fresh high hit, and its
  // doingSupPunch flag is dropped with it.
  if (Reeling() || Hurt620 || HurtSweptBool) {
    doingSupPunch = false;
    return StartReaction(kResetHigh);
  }
  if (doingSupPunch) return StartReaction(kResetHigh);
  StartHigh(rhythmDanger ? kHeavy : kLight);
}

// The stronger high hit has no armoured-attack or rage branch, so neither of those states softens
// it; only stone does.
void Bag::HurtHigh2() {
  RecordCall(calls, kOwner, "HurtHigh2");
  PunishCheck();
  if (rockUp) return HurtStoned(true);
  if (Reeling()) {
    doingSupPunch = false;
    return StartReaction(kResetHigh);
  }
  if (doingSupPunch) {
    if (!rhythmDanger) return StartReaction(kResetHigh);
    // The bounce starts while rhythmDanger is still up, and the flag is lowered afterwards, so
    // this hit uses the danger up.
    HurtHardWallBounce();
    rhythmDanger = false;
    return;
  }
  if (rhythmDanger) return StartReaction(kResetHigh);
  StartHigh(kHeavy);
}

// There is no PunishCheck on this path, so an air attack does not count as a punish.
void Bag::HurtAirAtk() {
  RecordCall(calls, kOwner, "HurtAirAtk");
  if (rockUp) return HurtStoned(true);
  if (Reeling() || doingDropKick) return StartReaction(kSlam);
  StartHigh(kHeavy);
}

void Bag::HurtLow() {
  RecordCall(calls, kOwner, "HurtLow");
  PunishCheck();
  if (rockUp) return HurtStoned(false);
  if (armoredAtk) return StartLow(kNoFlinch);
  if (rageMode) {
    if (doingAttack) return StartLow(kLight);
    if (healthBarObj) healthBarObj->AddRage(kRagePerHit);
    return StartLow(kNoFlinch);
  }
  if (Reeling()) {
    doingSupPunch = false;
    return StartReaction(kResetHigh);
  }
  // A low hit during the drop kick always sweeps, whatever rhythmDanger says, because this test
  // comes before the choice between light and heavy.
  if (doingDropKick) return HurtSwept();
  StartLow(rhythmDanger ? kHeavy : kLight);
}

void Bag::HurtLow2() {
  RecordCall(calls, kOwner, "HurtLow2");
  PunishCheck();
  if (rockUp) return HurtStoned(false);
  if (Reeling()) {
    doingSupPunch = false;
    return StartReaction(kResetHigh);
  }
  if (doingDropKick) return HurtSwept();
  if (rhythmDanger) return StartReaction(kSweep);
  StartLow(kHeavy);
}

void Bag::HurtSwept() {
  RecordCall(calls, kOwner, "HurtSwept");
  PunishCheck();
  // Lowered before the stone test, so the drop kick counts as over even when stone armour takes
  // the sweep.
  doingDropKick = false;
  if (rockUp) {
    HurtStoned(false);
  } else {
    if (doingAttack && spEnemy) spEnemy->InterruptedAttack();
    StartReaction(kSweep);
  }
  // Stone armour does not prevent the drop. In the tutorial the first test fails and no random
  // number is drawn.
  if (!tutorialON && random().Range(0, kSweepDropOdds) == kSweepDropHit) SpawnItem();
}

void Bag::HurtJuggleUp() {
  RecordCall(calls, kOwner, "HurtJuggleUp");
  if (rockUp) return HurtStoned(true);
  // The health is judged as it stands, since this method takes none itself. At 15 rocket mode is
  // set and a running attack is interrupted; at 0 rocket mode is set too, but KOLogic runs
  // instead. Both go on to the juggle.
  if (health.CurrentVal() < 20 && spEnemy) spEnemy->SetRocketMode();
  if (health.CurrentVal() <= 0 && !bagKO) {
    KOLogic();
  } else if (doingAttack && health.CurrentVal() > 0 && spEnemy) {
    spEnemy->InterruptedAttack();
  }
  StartReaction(kJuggle);
}

void Bag::HurtHeavyKick() {
  RecordCall(calls, kOwner, "HurtHeavyKick");
  if (rockUp) return HurtStoned(false);
  if (doingAttack) {
    interrupted = true;
    if (spEnemy) spEnemy->InterruptedAttack();
  }
  if (doingSeq && spEnemy) spEnemy->ChangeSeqNr();
  // The wall break outranks the danger bounce: with both flags up the bag goes through the wall.
  if (nextHitTransition) return StartReaction(kWallBreak);
  if (rhythmDanger) return HurtHardWallBounce();
  StartReaction(kWallBounce);
}

// Unlike HurtHeavyKick, this entry tests neither rockUp nor rhythmDanger, so the choice is only
// between breaking the wall and a plain bounce.
void Bag::HurtWallBounce() {
  RecordCall(calls, kOwner, "HurtWallBounce");
  if (doingAttack) {
    interrupted = true;
    if (spEnemy) spEnemy->InterruptedAttack();
  }
  if (doingSeq && spEnemy) spEnemy->ChangeSeqNr();
  StartReaction(nextHitTransition ? kWallBreak : kWallBounce);
}

void Bag::HurtHardWallBounce() {
  RecordCall(calls, kOwner, "HurtHardWallBounce");
  if (rockUp) return HurtStoned(false);
  hurtBl = true;
  StartReaction(kHardWallBounce);
}

void Bag::HurtTwistKD() {
  RecordCall(calls, kOwner, "HurtTwistKD");
  engine::Log::Info("HURT TKD");
  if (rockUp) {
    HurtStoned(true);
  } else {
    StartReaction(kTwist);
  }
  // The passage is decided after the reaction and applies under stone armour as well. With a
  // passage, the tutorial gets its end item at once and other modes get an item 1 s later; without
  // one, only the other modes get an item, with no delay.
  if (nextHitTransition) {
    WallPassage();
    if (tutorialON) {
      SpawnEndTutorialItem();
    } else {
      Invoke(
          "SpawnItem", [this] { SpawnItem(); }, kSpawnItemDelay);
    }
  } else if (!tutorialON) {
    SpawnItem();
  }
}

void Bag::Grabbed620() {
  RecordCall(calls, kOwner, "Grabbed620");
  StartReaction(kGrab);
}

// ---- direct reactions ----

void Bag::OTGHurt() {
  RecordCall(calls, kOwner, "OTGHurt");
  if (spEnemy) spEnemy->Hurt();
  hurtBl = true;
  BodyTrigger(BagBodyParam::kOTG);
  if (audioManager) audioManager->PlayHitSound3();
  Freeze(timeToFreeze2);
  Meter(1);
  // Damage comes before ShowHealth and LowHealthAndKnockOut so that the display and the knock-out
  // check see the reduced health.
  TakeDamage(8);
  Rhythm(15);
  AddScore();
  ShowHealth();
  LowHealthAndKnockOut();
  StartRoutine(ResetHurtBlAtIdle());
}

void Bag::OneInchPunchHurt() {
  RecordCall(calls, kOwner, "OneInchPunchHurt");
  hurtBl = true;
  // This hit wipes both rhythm flags, and unlike OTGHurt it adds no freeze, meter, rhythm or
  // score.
  brokenRhythm = false;
  rhythmDanger = false;
  BodyTrigger(BagBodyParam::kGutPunched);
  if (audioManager) audioManager->PlayHitSound3();
  TakeDamage(8);
  ShowHealth();
  LowHealthAndKnockOut();
  StartRoutine(ResetHurtBlAtIdle());
}

void Bag::HurtTwistKDUnblockable() {
  RecordCall(calls, kOwner, "HurtTwistKDUnblockable");
  if (spEnemy) spEnemy->Hurt();
  hurtBl = true;
  if (audioManager) audioManager->PlayHitSound2();
  Meter(1.2f);
  TakeDamage(10);
  ShowHealth();
  LowHealthAndKnockOut();
  // WallCheck has to run before nextHitTransition is read below, so that whatever it changes
  // counts for this same hit.
  WallCheck();
  BodyTrigger(BagBodyParam::kHitTrigHigh);
  BodyTrigger(BagBodyParam::kHitTrigLow);
  BodyTrigger(BagBodyParam::kTwistKD);
  if (nextHitTransition) {
    WallPassage();
    Invoke(
        "SpawnItem", [this] { SpawnItem(); }, kSpawnItemDelay);
  } else if (!tutorialON) {
    SpawnItem();
  }
  StartRoutine(ResetHurtAnimBased());
}

void Bag::GrabbedLogic() {
  RecordCall(calls, kOwner, "GrabbedLogic");
  if (audioManager) audioManager->PlayHitSound3();
  Freeze(timeToFreeze2);
  Meter(1);
  // Health is lowered directly instead of through TakeDamage, scaled by the fighter's damage: a
  // playerDamage of 2 takes 22.
  health.CurrentVal(health.CurrentVal() - 11 * playerDamage);
  AddScore();
  ShowHealth();
  LowHealthAndKnockOut();
}

void Bag::GuardBreak() {
  RecordCall(calls, kOwner, "GuardBreak");
  guardBroken = true;
  StartRoutine(GuardBrokenCor());
  BodyTrigger(BagBodyParam::kGuardBroke);
  if (audioManager) audioManager->PlayStunSound();
  // In rage the guard still breaks, but the rhythm gets nothing.
  if (!rageMode) Rhythm(12);
}
