/*
 * Supplies the left-side tags and a hit-stop that counts unscaled time in a member.
 */
#include "opponent/hit_check_bag_l.h"

#include "common/tags.h"
#include "engine/time/time.h"

std::string_view HitCheckBagL::ParryTag() const { return PlayerBoxTag::kLeftParryBox; }
std::string_view HitCheckBagL::HurtTag() const { return PlayerBoxTag::kPlayerHurtBoxL; }

engine::Routine HitCheckBagL::freezeFrame(float t) {
  waitCounter = 0;
  while (waitCounter < t) {
    time().SetTimeScale(0);
    // Each running hit-stop adds its frame here, so two at once count twice as fast.
    waitCounter += time().unscaledDeltaTime;
    co_await engine::NextFrame();
  }
  time().SetTimeScale(1);
}
