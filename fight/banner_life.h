#pragma once
// On a banner's root (the animator's object): the banner's clip ends with the event
// "RemoveBanner", and the banner goes. The hub only makes banners, it never removes them.
#include <string_view>

#include "engine/core/component.h"

class BannerLife : public engine::Component {
 public:
  static constexpr std::string_view kRemoveBannerEvent = "RemoveBanner";

  void Awake() override;
};
