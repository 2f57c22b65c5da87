#include "presentation/audio_manager.h"

#include "common/call_record.h"

namespace {
constexpr const char* kOwner = "AudioManager";
}

void AudioManager::PlayHitSound1() { RecordCall(calls, kOwner, "PlayHitSound1"); }
void AudioManager::PlayHitSound2() { RecordCall(calls, kOwner, "PlayHitSound2"); }
void AudioManager::PlayHitSound3() { RecordCall(calls, kOwner, "PlayHitSound3"); }
void AudioManager::PlayStunSound() { RecordCall(calls, kOwner, "PlayStunSound"); }
void AudioManager::PlayStoneHurt() { RecordCall(calls, kOwner, "PlayStoneHurt"); }
void AudioManager::PlayStoneBroken() { RecordCall(calls, kOwner, "PlayStoneBroken"); }
void AudioManager::PlayBlockSound() { RecordCall(calls, kOwner, "PlayBlockSound"); }
void AudioManager::PlayParrySound() { RecordCall(calls, kOwner, "PlayParrySound"); }
void AudioManager::PlayFireballSound() { RecordCall(calls, kOwner, "PlayFireballSound"); }
void AudioManager::PlayEatSound() { RecordCall(calls, kOwner, "PlayEatSound"); }
void AudioManager::PlayItemClickSound() { RecordCall(calls, kOwner, "PlayItemClickSound"); }
void AudioManager::PlaySwingNunchakuSound() { RecordCall(calls, kOwner, "PlaySwingNunchakuSound"); }
void AudioManager::PlayCompletedExamSound() { RecordCall(calls, kOwner, "PlayCompletedExamSound"); }
void AudioManager::PlaySwingArmSound() { RecordCall(calls, kOwner, "PlaySwingArmSound"); }
