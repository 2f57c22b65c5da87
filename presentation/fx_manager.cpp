#include "presentation/fx_manager.h"

#include "common/call_record.h"

namespace {
constexpr const char* kOwner = "FXManager";
}

void FXManager::HitSpark(int position) { RecordCall(calls, kOwner, "HitSpark", position); }
void FXManager::ParrySpark(int side) { RecordCall(calls, kOwner, "ParrySpark", side); }
void FXManager::ParrySpark() { RecordCall(calls, kOwner, "ParrySpark"); }
void FXManager::BlockSpark(int position) { RecordCall(calls, kOwner, "BlockSpark", position); }
void FXManager::ClashSpark(int position) { RecordCall(calls, kOwner, "ClashSpark", position); }
void FXManager::ClashSpark() { RecordCall(calls, kOwner, "ClashSpark"); }
void FXManager::ShuiHitFX(int position) { RecordCall(calls, kOwner, "ShuiHitFX", position); }
void FXManager::StoneBreak() { RecordCall(calls, kOwner, "StoneBreak"); }

void FXManager::FreezeFrame(float timeToFreeze) { RecordCall(calls, kOwner, "FreezeFrame", timeToFreeze); }
void FXManager::DarkScreen() { RecordCall(calls, kOwner, "DarkScreen"); }
void FXManager::DemonScreen() { RecordCall(calls, kOwner, "DemonScreen"); }
void FXManager::HealParticles() { RecordCall(calls, kOwner, "HealParticles"); }

void FXManager::ThrowObj(int i) { RecordCall(calls, kOwner, "ThrowObj", i); }
void FXManager::SpawnPlanksStageTransition() { RecordCall(calls, kOwner, "SpawnPlanksStageTransition"); }
