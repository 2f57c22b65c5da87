#pragma once
// The fighter's skills, power-up levels and amounts, read once from the settings store at fight
// start; on the object "Player_prime".
#include "engine/core/component.h"

class PlayerSkills : public engine::Component {
 public:
  // Combo threshold: 8, lowered to 7, 6, 5 by the three threshold skills.
  int redTextAmount = 8;

  // Equipped power-ups (either slot).
  bool pinkParry = false;
  bool bonusGoldActive = false;
  bool bonusExpActive = false;
  bool luckyCatActive = false;

  // Helper levels.
  int assistLevel = 0;
  int flaskLevel = 0;
  int shieldLevel = 0;
};
