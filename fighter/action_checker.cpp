/*
 * Compares the tag of each box it enters with a fixed table and raises the flag paired with that
 * tag. A match clears the others first, while an unknown tag changes nothing, and leaving a box
 * does not lower its flag.
 */
#include "fighter/action_checker.h"

#include <array>
#include <string_view>

#include "common/tags.h"
#include "engine/physics/box_collider_2d.h"

// Enabling the component again forgets the last contact.
void ActionChecker::OnEnable() {
  ClearAll();
  bag = FindWithTag(ObjectTag::kBag);
}

void ActionChecker::ClearAll() {
  isIdling = isAttacking = isBlocking = isHit = isHitHigh = isHitLow = isHitThroughWall = false;
}

void ActionChecker::OnTriggerEnter2D(engine::BoxCollider2D& other) {
  struct Check {
    std::string_view tag;
    bool ActionChecker::*flag;
  };
  static constexpr std::array<Check, 7> kChecks = {{
      {"idleCheck", &ActionChecker::isIdling},
      {"attackingCheck", &ActionChecker::isAttacking},
      {"blockingCheck", &ActionChecker::isBlocking},
      {"hitChecker", &ActionChecker::isHit},
      {"hitCheckHigh", &ActionChecker::isHitHigh},
      {"hitCheckLow", &ActionChecker::isHitLow},
      {"hitCheckWallBreak", &ActionChecker::isHitThroughWall},
  }};
  const std::string_view tag = other.gameObject().tag;
  for (const Check& check : kChecks) {
    if (tag != check.tag) continue;
    // Clearing waits for a match, so unrelated triggers cannot wipe the current state.
    ClearAll();
    this->*check.flag = true;
    return;
  }
}
