// Moves and services that later work fills in. Each records its name in `calls` and the log, so
// the dispatch can be checked against the calls that cross.
#include <string>

#include "common/call_record.h"
#include "engine/core/log.h"
#include "fighter/player.h"

namespace {
constexpr const char* kOwner = "Player";
}

void Player::Record(std::string_view op) { RecordCall(calls, kOwner, op); }
void Player::Record(std::string_view op, int arg) { RecordCall(calls, kOwner, op, arg); }
// The fighter's own refreshes are only logged: `calls` keeps what crosses and the moves started.
void Player::Note(std::string_view op) { engine::Log::Info(std::string(kOwner) + "." + std::string(op)); }

#define PLAYER_ROUTINE_STUB(NAME) \
  engine::Routine Player::NAME() { \
    Record(#NAME);                 \
    co_return;                     \
  }

PLAYER_ROUTINE_STUB(TwistDodgeKickFollowup)
PLAYER_ROUTINE_STUB(DPFollowUp)
PLAYER_ROUTINE_STUB(NunchakuLightPunch)
PLAYER_ROUTINE_STUB(NunchakuLightKick)
PLAYER_ROUTINE_STUB(NunchakuSwipeUp)
PLAYER_ROUTINE_STUB(NunchakuSwipeDown)
PLAYER_ROUTINE_STUB(NunchakuThrowCor)
PLAYER_ROUTINE_STUB(NunchakuParry)
PLAYER_ROUTINE_STUB(JumpingPunchCor)
PLAYER_ROUTINE_STUB(JumpKickCor)
PLAYER_ROUTINE_STUB(RisingPCor)
PLAYER_ROUTINE_STUB(WindmillSu)
PLAYER_ROUTINE_STUB(Windmill)
PLAYER_ROUTINE_STUB(ParryLCoroutine)
PLAYER_ROUTINE_STUB(ParryLowCoroutine)
PLAYER_ROUTINE_STUB(ParryCoroutine)
PLAYER_ROUTINE_STUB(OTGFromShortJumpCor)
PLAYER_ROUTINE_STUB(SweepFromTwist)
PLAYER_ROUTINE_STUB(Grab620Cor)
PLAYER_ROUTINE_STUB(TwistDodgeCor)
PLAYER_ROUTINE_STUB(StickPickupCor)
PLAYER_ROUTINE_STUB(WaitToMove)
PLAYER_ROUTINE_STUB(MoveForwCo)

#undef PLAYER_ROUTINE_STUB

engine::Routine Player::PlayNunchakuSoundsMultiple2() {
  Note("PlayNunchakuSoundsMultiple2");
  co_return;
}

engine::Routine Player::ShieldSwitchCor(int i) {
  Record("ShieldSwitchCor", i);
  co_return;
}

void Player::BullehPa() { Record("BullehPa"); }
void Player::StunAtk() { Record("StunAtk"); }
void Player::AirParry() { Record("AirParry"); }
void Player::Jump2() { Record("Jump2"); }
void Player::ShortJump() { Record("ShortJump"); }
void Player::Duck() { Record("Duck"); }
void Player::KipUp() { Record("KipUp"); }
void Player::ThrowObjectInHands() { Record("ThrowObjectInHands"); }
void Player::UpdateExBar() { Note("UpdateExBar"); }
void Player::AutoGainMeter() { Note("AutoGainMeter"); }
void Player::SetShieldLevel() { Note("SetShieldLevel"); }
void Player::UpdateSpeechBoxes() { Note("UpdateSpeechBoxes"); }
// A release ends the hold of its zone whatever the throw later does with the charge.
void Player::HeavyBtnReleased() {
  Record("HeavyBtnReleased");
  chargingHeavy = false;
}
void Player::HeavyBtnReleased2() {
  Record("HeavyBtnReleased2");
  chargingHeavy2 = false;
}

void Player::NormalStance(int i) { Record("NormalStance", i); }
void Player::DeactivateNunchaku() { Record("DeactivateNunchaku"); }
void Player::Celebrate() { Record("Celebrate"); }

void Player::ShuiDone() { Record("ShuiDone"); }
void Player::BullehPaRhythmBreak() { Record("BullehPaRhythmBreak"); }
void Player::DemonRhythmBreak() { Record("DemonRhythmBreak"); }

void Player::KOmethod1() { Record("KOmethod1"); }
void Player::LightKOmethod() { Record("LightKOmethod"); }
void Player::NoKOmethod() { Record("NoKOmethod"); }
void Player::SuccesfullBlock(int levelOfAttack) { Record("SuccesfullBlock", levelOfAttack); }
void Player::SuccesfullParry() { Record("SuccesfullParry"); }
void Player::RealBackParry() { Record("RealBackParry"); }
void Player::SuccesfullGrab620() { Record("SuccesfullGrab620"); }
// The revive's timing comes later; its end state, a fighter back on its feet, is what input needs.
void Player::Revive() {
  Record("Revive");
  KnockOutBool = false;
}

void Player::AddHealth(int amount) { Record("AddHealth", amount); }
void Player::GetItem(int type) { Record("GetItem", type); }
void Player::AddToSkill(std::string skill, int amount) { RecordCall(calls, kOwner, "AddToSkill", skill, amount); }
void Player::GainMeter(float multiplier) { RecordCall(calls, kOwner, "GainMeter", multiplier); }
void Player::ItemClickAudio() { Record("ItemClickAudio"); }

// The camera rig relies on the dash taking the controls and the jump at once.
void Player::MovePlayer3() {
  Record("MovePlayer3");
  ableToJump = false;
  controlsBool = false;
}
void Player::MoveBack() { Record("MoveBack"); }
void Player::ReturnToFight() { Record("ReturnToFight"); }
void Player::WaitForReadySignal() { Record("WaitForReadySignal"); }
