#pragma once
// The terms-of-service consent dialog.
//
// Contract, whatever the implementation:
// - Show opens a modal panel above the current scene; a Show while it is open is ignored.
// - Closing it by accepting calls `onClosed` exactly once, in a later frame's dispatch phase, and
//   only while `owner` lives.
// - When the owner's scene unloads with the panel open, the panel goes without the callback, so
//   the game asks again at its next scene start.
#include <functional>
#include <string>

#include "engine/platform/platform_service.h"

namespace engine {

class Component;

class ConsentDialog : public PlatformService {
 public:
  virtual void Show(const Component& owner, std::string termsUrl, std::string privacyUrl,
                    std::function<void()> onClosed) = 0;
  virtual bool isShowing() const = 0;
};

}  // namespace engine
