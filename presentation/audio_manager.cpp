#include "presentation/audio_manager.h"

#include "common/call_record.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"

namespace {
constexpr const char* kOwner = "AudioManager";
}

void AudioManager::Awake() {
  const std::vector<engine::AudioSource*> found = gameObject().GetComponents<engine::AudioSource>();
  for (std::size_t i = 0; i < sources.size() && i < found.size(); ++i) {
    if (!sources[i]) sources[i] = found[i];
  }
  if (!blockClipSource) blockClipSource = sources[kBlock];
  if (!clashClipSource) clashClipSource = sources[kClash];
  if (!clickClipSource) clickClipSource = sources[kItemClick];
}

void AudioManager::Play(Sound sound, const char* op) {
  RecordCall(calls, kOwner, op);
  if (auto& source = sources[sound]) {
    source->Play();
  } else {
    engine::Log::Info(std::string("AudioManager: no source for ") + op);
  }
}

void AudioManager::PlayHitSound1() { Play(kHit1, "PlayHitSound1"); }
void AudioManager::PlayHitSound2() { Play(kHit2, "PlayHitSound2"); }
void AudioManager::PlayHitSound3() { Play(kHit3, "PlayHitSound3"); }
void AudioManager::PlayStunSound() { Play(kStun, "PlayStunSound"); }
void AudioManager::PlayStoneHurt() { Play(kStoneHurt, "PlayStoneHurt"); }
void AudioManager::PlayStoneBroken() { Play(kStoneBroken, "PlayStoneBroken"); }
void AudioManager::PlayBlockSound() { Play(kBlock, "PlayBlockSound"); }
void AudioManager::PlayParrySound() { Play(kParry, "PlayParrySound"); }
void AudioManager::PlayFireballSound() { Play(kFireball, "PlayFireballSound"); }
void AudioManager::PlayEatSound() { Play(kEat, "PlayEatSound"); }
void AudioManager::PlayItemClickSound() { Play(kItemClick, "PlayItemClickSound"); }
void AudioManager::PlaySwingNunchakuSound() { Play(kSwingNunchaku, "PlaySwingNunchakuSound"); }
void AudioManager::PlayCompletedExamSound() { Play(kCompletedExam, "PlayCompletedExamSound"); }
void AudioManager::PlayMoneySound() { Play(kMoney, "PlayMoneySound"); }
void AudioManager::PlayFillExpSound() { Play(kFillExp, "PlayFillExpSound"); }

void AudioManager::PlaySwingArmSound() {
  RecordCall(calls, kOwner, "PlaySwingArmSound");
  StartRoutine(SwingArmLate());
}

engine::Routine AudioManager::SwingArmLate() {
  co_await engine::Wait(kSwingArmDelay);
  if (auto& source = sources[kSwingArm]) source->Play();
}
