// The bag's blocks and the fighter's punishes of its attacks.
#include "common/call_record.h"
#include "opponent/bag.h"
#include "opponent/state_pattern_enemy.h"
#include "presentation/audio_manager.h"

namespace {
constexpr const char* kOwner = "Bag";
constexpr float kPunishedHold = 1;  // seconds the bag stays punished after its attack was punished
}  // namespace

void Bag::SuccesfullBlock(int levelOfAttack) {
  RecordCall(calls, kOwner, "SuccesfullBlock", levelOfAttack);
  if (audioManager) audioManager->PlayBlockSound();
}

void Bag::Punished() {
  RecordCall(calls, kOwner, "Punished");
  punished = true;
  if (spEnemy) spEnemy->Hurt(1);
}

void Bag::AttackPunished() {
  RecordCall(calls, kOwner, "AttackPunished");
  StartRoutine(AttackPunishedCor());
}

engine::Routine Bag::AttackPunishedCor() {
  punished = true;
  if (spEnemy) spEnemy->PunishAttack();
  co_await engine::Wait(kPunishedHold);
  punished = false;
}
