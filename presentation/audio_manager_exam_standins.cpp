// Stand-in until the sound set lands: the board exam's chime for a correct break is recorded.
#include "common/call_record.h"
#include "presentation/audio_manager.h"

void AudioManager::PlayCompletedTaskSound() { RecordCall(calls, "AudioManager", "PlayCompletedTaskSound"); }
