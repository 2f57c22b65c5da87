#pragma once
// Hit flash and red tint of one sprite's material.
#include <string>
#include <vector>

#include "engine/core/component.h"

class FlashWhite : public engine::Component {
 public:
  void Flash();
  void StayRed();
  void ReturnRed();

  std::vector<std::string> calls;
};
