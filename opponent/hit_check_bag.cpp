/*
 * Supplies the right-side tags and a hit-stop that holds the time scale at 0 until its local count
 * reaches t.
 */
#include "opponent/hit_check_bag.h"

#include "common/tags.h"
#include "engine/time/time.h"

std::string_view HitCheckBag::ParryTag() const { return PlayerBoxTag::kRightParryBox; }
std::string_view HitCheckBag::HurtTag() const { return PlayerBoxTag::kPlayerHurtBoxR; }

engine::Routine HitCheckBag::freezeFrame(float t) {
  float counter = 0;
  while (counter < t) {
    time().SetTimeScale(0);
    // Unscaled time keeps running at scale 0, so the loop can end.
    counter += time().unscaledDeltaTime;
    co_await engine::NextFrame();
  }
  time().SetTimeScale(1);
}
