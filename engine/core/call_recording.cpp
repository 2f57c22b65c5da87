/*
 * Holds each thread's count of live recording scopes, starting at zero.
 */
#include "engine/core/call_recording.h"

namespace engine {

thread_local int CallRecording::depth_ = 0;

}  // namespace engine
