/*
 * Registers one animation-event handler in Awake, which destroys its own object.
 */
#include "fight/banner_life.h"

#include <string>

void BannerLife::Awake() {
  OnAnimationEvent(std::string(kRemoveBannerEvent), [this] { Destroy(gameObject()); });
}
