/*
 * Answers calls on the fighter by writing them down. Each method hands RecordCall the shared calls
 * list, the owner name, its own name and its arguments in the order received. The fighter's other
 * fields are not written here, so a caller sees the effect in that list alone.
 */
#include "fighter/player.h"

#include "common/call_record.h"

namespace {
// Shared by all the records below; tests read the list, so changing this name can alter what they
// compare.
constexpr const char* kOwner = "Player";
}

// The intro routine passes 1 here after its last wait.
void Player::TurnOn(int i) { RecordCall(calls, kOwner, "TurnOn", i); }
void Player::SetStats(int _shuiMeter, int ableSpecial, int _controlsBl, bool _speechBoxes) {
  RecordCall(calls, kOwner, "SetStats", _shuiMeter, ableSpecial, _controlsBl, _speechBoxes);
}
void Player::SetTutorial(bool trueFalse) { RecordCall(calls, kOwner, "SetTutorial", trueFalse); }
void Player::TutorialToEndless() { RecordCall(calls, kOwner, "TutorialToEndless"); }
void Player::SkipIntro() { RecordCall(calls, kOwner, "SkipIntro"); }
void Player::SkipReset() { RecordCall(calls, kOwner, "SkipReset"); }

void Player::NormalStance(int i) { RecordCall(calls, kOwner, "NormalStance", i); }
void Player::DeactivateNunchaku() { RecordCall(calls, kOwner, "DeactivateNunchaku"); }
void Player::Celebrate() { RecordCall(calls, kOwner, "Celebrate"); }

void Player::ShuiDone() { RecordCall(calls, kOwner, "ShuiDone"); }
void Player::BullehPaRhythmBreak() { RecordCall(calls, kOwner, "BullehPaRhythmBreak"); }
void Player::DemonRhythmBreak() { RecordCall(calls, kOwner, "DemonRhythmBreak"); }

void Player::KOmethod1() { RecordCall(calls, kOwner, "KOmethod1"); }
void Player::LightKOmethod() { RecordCall(calls, kOwner, "LightKOmethod"); }
void Player::NoKOmethod() { RecordCall(calls, kOwner, "NoKOmethod"); }
// The level is recorded as given, with no range check.
void Player::SuccesfullBlock(int levelOfAttack) { RecordCall(calls, kOwner, "SuccesfullBlock", levelOfAttack); }
void Player::SuccesfullParry() { RecordCall(calls, kOwner, "SuccesfullParry"); }
void Player::RealBackParry() { RecordCall(calls, kOwner, "RealBackParry"); }
void Player::SuccesfullGrab620() { RecordCall(calls, kOwner, "SuccesfullGrab620"); }
void Player::Revive() { RecordCall(calls, kOwner, "Revive"); }

void Player::AddHealth(int amount) { RecordCall(calls, kOwner, "AddHealth", amount); }
void Player::GetItem(int type) { RecordCall(calls, kOwner, "GetItem", type); }
// The skill name is taken by value and recorded ahead of the amount, matching the parameter order.
void Player::AddToSkill(std::string skill, int amount) { RecordCall(calls, kOwner, "AddToSkill", skill, amount); }
void Player::GainMeter(float multiplier) { RecordCall(calls, kOwner, "GainMeter", multiplier); }
void Player::ItemClickAudio() { RecordCall(calls, kOwner, "ItemClickAudio"); }
void Player::StickPickup() { RecordCall(calls, kOwner, "StickPickup"); }

void Player::MovePlayer3() { RecordCall(calls, kOwner, "MovePlayer3"); }
// The co_return makes this a coroutine; without it the body would run off its end with no Routine
// to return. It has no wait of its own, so once running it records and finishes.
engine::Routine Player::WaitToMove() {
  RecordCall(calls, kOwner, "WaitToMove");
  co_return;
}
void Player::MoveBack() { RecordCall(calls, kOwner, "MoveBack"); }
void Player::RollBackIn() { RecordCall(calls, kOwner, "RollBackIn"); }
// Built like WaitToMove: the record is made when the body runs, and nothing in it waits.
engine::Routine Player::MoveForwCo() {
  RecordCall(calls, kOwner, "MoveForwCo");
  co_return;
}
void Player::ReturnToFight() { RecordCall(calls, kOwner, "ReturnToFight"); }
void Player::WaitForReadySignal() { RecordCall(calls, kOwner, "WaitForReadySignal"); }
