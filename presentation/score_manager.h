#pragma once
// Starts the games service at menu start and hands it the best local score. The service tells
// the game nothing back: a failed sign-in or submit changes nothing here.
#include <string>

#include "engine/core/component.h"

class ScoreManager : public engine::Component {
 public:
  void Start() override;

  std::string leaderboardId;  // scene data (assets/services.json)
};
