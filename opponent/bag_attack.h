#pragma once
// A single named blow with its wait; kept for the attack data, though no attack is built from it.
#include <string>

struct BagAttack {
  explicit BagAttack(std::string name) : attack1(std::move(name)) {}

  float timeToWait = 0.8f;  // seconds
  std::string attack1;
};
