#pragma once
// One attack of the opponent: a chain of named blows (body attack bools) thrown in order.
#include <string>

struct AttackSequence {
  AttackSequence() = default;
  AttackSequence(int amount, std::string first) : amountOfAttacks(amount), attack1(std::move(first)) {}
  AttackSequence(int amount, std::string first, std::string second)
      : amountOfAttacks(amount), attack1(std::move(first)), attack2(std::move(second)) {}
  AttackSequence(int amount, std::string first, std::string second, std::string third)
      : amountOfAttacks(amount), attack1(std::move(first)), attack2(std::move(second)), attack3(std::move(third)) {}
  AttackSequence(int amount, std::string first, std::string second, std::string third, std::string fourth)
      : amountOfAttacks(amount),
        attack1(std::move(first)),
        attack2(std::move(second)),
        attack3(std::move(third)),
        attack4(std::move(fourth)) {}

  int amountOfAttacks = 0;
  std::string attack1;
  std::string attack2;
  std::string attack3;
  std::string attack4;
  float attackTime = 0;  // kept with the record; nothing times an attack by it
};
