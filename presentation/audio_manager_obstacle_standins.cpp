// The break sounds of the obstacles, recorded until the sound set has clips for them.
#include "common/call_record.h"
#include "presentation/audio_manager.h"

void AudioManager::PlayChairBreak() { RecordCall(calls, "AudioManager", "PlayChairBreak"); }
void AudioManager::PlayIceBreak() { RecordCall(calls, "AudioManager", "PlayIceBreak"); }
void AudioManager::PlayGlassBreak() { RecordCall(calls, "AudioManager", "PlayGlassBreak"); }
void AudioManager::PlayTreeBreak() { RecordCall(calls, "AudioManager", "PlayTreeBreak"); }
