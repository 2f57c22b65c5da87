/*
 * Picks an index in proportion to its weight by scaling one random number to the weights' sum and
 * walking it down the list.
 */
#include "presentation/random_prob.h"

#include <string>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/random.h"

namespace {
const std::vector<float> kTestWeights = {50, 25, 20, 5};
}

void RandomProb::Update() {
  if (world().developerBuild() && input().GetKeyUp(engine::Key::Z)) Method();
}

float RandomProb::Choose(const std::vector<float>& probabilty) {
  if (probabilty.empty()) return -1;
  total = 0;
  for (float w : probabilty) total += w;
  float v = random().value() * total;
  // Weights 50, 25, 20, 5 and v = 60: not below 50, so 10 is left; 10 is below 25, giving index 1.
  for (std::size_t i = 0; i < probabilty.size(); ++i) {
    if (v < probabilty[i]) return static_cast<float>(i);
    v -= probabilty[i];
  }
  // Reached when v is not below the last weight, as when all weights are zero.
  return static_cast<float>(probabilty.size() - 1);
}

void RandomProb::Method() { engine::Log::Info(std::to_string(Choose(kTestWeights))); }
