/*
 * Turns an ad result into fixed text; a value outside the enum falls through to "?".
 */
#include "engine/platform/ad_listener.h"

namespace engine {

const char* ToString(ShowResult result) {
  switch (result) {
    case ShowResult::Finished:
      return "Finished";
    case ShowResult::Skipped:
      return "Skipped";
    case ShowResult::Failed:
      return "Failed";
  }
  return "?";
}

}  // namespace engine
