#pragma once
// The customise menu on the customise page. For now it notes the home screen's call; the heads,
// outfits and power-ups come with the customise menu itself.
#include <string>
#include <vector>

#include "engine/core/component.h"

class CustomizeManager : public engine::Component {
 public:
  void CheckLockStatus();

  std::vector<std::string> calls;
};
