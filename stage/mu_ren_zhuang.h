#pragma once
// The wooden training dummy: nine parts, its children 0..8, shown and turned by its own animation.
#include <array>

#include "engine/core/component.h"
#include "engine/core/ref.h"

class MuRenZhuang : public engine::Component {
 public:
  static constexpr int kPartCount = 9;
  static constexpr float kTurnFrom = 0.55f;  // normalised time the leg's turn is cut in at

  void Awake() override;

  // Animation events.
  void ActivateCogs();
  void SwitchDirection(int topOrBotCog);

  engine::Ref<engine::Object> topCog, headCog, arm1Cog, arm2Cog, ropeCog, spinnerCog, leg1Cog, leg2Cog,
      baseCog;

 private:
  std::array<engine::Ref<engine::Object>*, kPartCount> Parts();
  bool missingPartLogged_ = false;
  bool missingAnimatorLogged_ = false;
};
