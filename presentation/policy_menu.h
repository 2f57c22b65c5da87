#pragma once
// Shows the terms-of-service dialog at every menu start until the player has closed it once.
#include <string>

#include "engine/core/component.h"

class PolicyMenu : public engine::Component {
 public:
  void Start() override;

  // Scene data (assets/services.json).
  std::string termsUrl;
  std::string privacyUrl;
};
