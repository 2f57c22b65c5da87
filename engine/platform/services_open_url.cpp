/*
 * Records the request in the journal and the log before calling the opener, if set.
 */
#include "engine/core/log.h"
#include "engine/platform/services.h"

namespace engine {

void Services::OpenURL(const std::string& address) {
  journal_.Call("Application", "OpenURL " + address);
  Log::Info("Application.OpenURL " + address);
  if (urlOpener_) urlOpener_(address);
}

}  // namespace engine
