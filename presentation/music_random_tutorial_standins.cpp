/*
 * Defines ToggleMusic to record the call only, leaving switch and track alone.
 */
#include "common/call_record.h"
#include "presentation/music_random.h"

void MusicRandom::ToggleMusic(int on) { RecordCall(calls, "MusicRandom", "ToggleMusic", on); }
