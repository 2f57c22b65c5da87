#include "opponent/bar_script.h"

#include <string>

#include "engine/core/log.h"
#include "engine/ui/image.h"

namespace {
constexpr float kRageStep = 40;  // pixels the rage marker moves per rage point
}

float BarScript::Share(float value, float maximum, const char* what) {
  if (!(maximum > 0)) {
    engine::Log::Warn(std::string("BarScript: ") + what + " maximum is not above 0; fill 0");
    return 0;
  }
  return value / maximum;
}

void BarScript::Value(float value) {
  const float share = Share(value, maxValue, "health");
  if (healthFill) healthFill->SetFillAmount(share);
}

void BarScript::RockHealthValue(float value) {
  const float share = Share(value, maxRockHealthValue, "rock health");
  if (rockFill) rockFill->SetFillAmount(share);
}

void BarScript::AddRage(int amount) { xPos += kRageStep * static_cast<float>(amount); }
