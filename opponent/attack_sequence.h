#pragma once
// One entry of the opponent's attack table: how many blows, their names and the time it takes.
#include <string>

struct AttackSequence {
  int hits = 0;
  std::string attack1;
  std::string attack2;
  std::string attack3;
  std::string attack4;
  float time = 0;
};
