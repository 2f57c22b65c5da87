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
PLAYER_ROUTINE_STUB(RisingPCor)
PLAYER_ROUTINE_STUB(WindmillSu)
PLAYER_ROUTINE_STUB(Windmill)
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
void Player::DoInstantDP2() { Record("DoInstantDP2"); }
void Player::RC() { Record("RC"); }
void Player::Super() { Record("Super"); }
void Player::YinYang() { Record("YinYang"); }
void Player::NunchakuStance() { Record("NunchakuStance"); }
void Player::StunAtk() { Record("StunAtk"); }
void Player::ThrowObjectInHands() { Record("ThrowObjectInHands"); }
void Player::UpdateExBar() { Note("UpdateExBar"); }
void Player::AutoGainMeter() { Note("AutoGainMeter"); }
void Player::SetShieldLevel() { Note("SetShieldLevel"); }
void Player::UpdateSpeechBoxes() { Note("UpdateSpeechBoxes"); }
void Player::NormalStance(int i) { Record("NormalStance", i); }
void Player::DeactivateNunchaku() { Record("DeactivateNunchaku"); }
void Player::Celebrate() { Record("Celebrate"); }

void Player::ShuiDone() { Record("ShuiDone"); }

void Player::SuccesfullGrab620() { Record("SuccesfullGrab620"); }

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
