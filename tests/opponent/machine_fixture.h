#pragma once
// The opponent fixture with the machine parked, a fresh main state to drive by hand, and helpers
// over the bag's body bools.
#include <memory>
#include <string>
#include <string_view>

#include "opponent/attack_state2.h"
#include "opponent/rage_state.h"
#include "opponent/rock_state.h"
#include "fight/rhythm_bar.h"
#include "opponent/transition_signal.h"
#include "opponent_fixture.h"

struct MachineTest : OpponentTest {
  AttackState2* main = nullptr;

  void SetUp() override {
    OpponentTest::SetUp();
    Load();
    FreshMainState();
    // The body plays its intro first; the bag's moves start from its idle pose.
    for (int f = 0; f < 60 * 6 && !bag->bodyAnimator->IsInState("bagBodyIdle"); ++f) run.StepFrame();
  }

  // The scene's set-up already scanned the bag's own moves; a case starts from a clean pool.
  void FreshMainState() {
    enemy->attackState2 = std::make_unique<AttackState2>(*enemy);
    main = enemy->attackState2.get();
  }

  bool Raised(std::string_view name) const { return bag->bodyAnimator->GetBool(name); }

  long Calls(const std::vector<std::string>& calls, std::string_view prefix) const {
    return std::count_if(calls.begin(), calls.end(),
                         [prefix](const std::string& c) { return c.rfind(prefix, 0) == 0; });
  }

  // Seconds until the enemy's calls gain `entry`, or -1 within `limit`.
  double SecondsUntil(std::string_view entry, double limit) {
    const long before = Calls(enemy->calls, entry);
    for (int frame = 1; frame <= static_cast<int>(limit * 60); ++frame) {
      run.StepFrame();
      if (Calls(enemy->calls, entry) > before) return frame / 60.0;
    }
    return -1;
  }
};
