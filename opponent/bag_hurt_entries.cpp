// The hurt entry points: each picks the bag's reaction from the hit and the bag's state.
#include "common/call_record.h"
#include "opponent/bag.h"

namespace {
constexpr const char* kOwner = "Bag";
}

void Bag::HurtHigh() { RecordCall(calls, kOwner, "HurtHigh"); }
void Bag::HurtHigh2() { RecordCall(calls, kOwner, "HurtHigh2"); }
void Bag::HurtAirAtk() { RecordCall(calls, kOwner, "HurtAirAtk"); }
void Bag::HurtLow() { RecordCall(calls, kOwner, "HurtLow"); }
void Bag::HurtLow2() { RecordCall(calls, kOwner, "HurtLow2"); }
void Bag::HurtSwept() { RecordCall(calls, kOwner, "HurtSwept"); }
void Bag::HurtJuggleUp() { RecordCall(calls, kOwner, "HurtJuggleUp"); }
void Bag::HurtHeavyKick() { RecordCall(calls, kOwner, "HurtHeavyKick"); }
void Bag::HurtWallBounce() { RecordCall(calls, kOwner, "HurtWallBounce"); }
void Bag::HurtHardWallBounce() { RecordCall(calls, kOwner, "HurtHardWallBounce"); }
void Bag::HurtTwistKD() { RecordCall(calls, kOwner, "HurtTwistKD"); }
void Bag::HurtTwistKDUnblockable() { RecordCall(calls, kOwner, "HurtTwistKDUnblockable"); }
void Bag::OTGHurt() { RecordCall(calls, kOwner, "OTGHurt"); }
void Bag::OneInchPunchHurt() { RecordCall(calls, kOwner, "OneInchPunchHurt"); }
void Bag::GuardBreak() { RecordCall(calls, kOwner, "GuardBreak"); }
