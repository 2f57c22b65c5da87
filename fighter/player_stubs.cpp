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

PLAYER_ROUTINE_STUB(NunchakuLightPunch)
PLAYER_ROUTINE_STUB(NunchakuLightKick)
PLAYER_ROUTINE_STUB(NunchakuSwipeUp)
PLAYER_ROUTINE_STUB(NunchakuSwipeDown)
PLAYER_ROUTINE_STUB(NunchakuThrowCor)
PLAYER_ROUTINE_STUB(NunchakuParry)
PLAYER_ROUTINE_STUB(JumpingPunchCor)
PLAYER_ROUTINE_STUB(JumpKickCor)
PLAYER_ROUTINE_STUB(OTGFromShortJumpCor)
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

void Player::NunchakuStance() { Record("NunchakuStance"); }
void Player::Jump2() { Record("Jump2"); }
void Player::ShortJump() { Record("ShortJump"); }
void Player::Duck() { Record("Duck"); }
void Player::KipUp() { Record("KipUp"); }
void Player::ThrowObjectInHands() { Record("ThrowObjectInHands"); }
void Player::SetShieldLevel() { Note("SetShieldLevel"); }
void Player::UpdateSpeechBoxes() { Note("UpdateSpeechBoxes"); }
void Player::NormalStance(int i) { Record("NormalStance", i); }
void Player::DeactivateNunchaku() { Record("DeactivateNunchaku"); }
void Player::Celebrate() { Record("Celebrate"); }

void Player::BullehPaRhythmBreak() { Record("BullehPaRhythmBreak"); }
void Player::DemonRhythmBreak() { Record("DemonRhythmBreak"); }


void Player::AddHealth(int amount) { Record("AddHealth", amount); }
void Player::GetItem(int type) { Record("GetItem", type); }
void Player::AddToSkill(std::string skill, int amount) { RecordCall(calls, kOwner, "AddToSkill", skill, amount); }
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
