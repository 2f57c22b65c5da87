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

#undef PLAYER_ROUTINE_STUB



