// The tutorial's sound, noted until the sound set brings its clip.
#include "common/call_record.h"
#include "presentation/audio_manager.h"

void AudioManager::PlayCompletedTaskSound() { RecordCall(calls, "AudioManager", "PlayCompletedTaskSound"); }
