#pragma once
// The rewarded-video ad service.
//
// Contract, whatever the implementation:
// - Initialise(gameId, testMode) takes effect once; later calls change nothing. One frame after the
//   first call every placement reports ready (unless no ads can be had at all).
// - One listener at a time: a new registration replaces the old one. The registration is weak:
//   once the listener's component is destroyed it hears nothing, and a notice without a live
//   listener is dropped with a log line. Notices go to the listener registered when they arrive.
// - Show(placement) ends in exactly one finished notice (Finished, Skipped or Failed), always in a
//   later frame's dispatch phase, never inside Show. That holds before Initialise, for an unknown
//   placement and while another show is pending (all Failed on the next frame; the pending show
//   carries on).
// - The service grants nothing and never touches the settings store; durations are real time.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/ref.h"
#include "engine/platform/ad_listener.h"
#include "engine/platform/platform_service.h"

namespace engine {

inline constexpr std::string_view kRewardedVideoPlacement = "rewardedVideo";
inline constexpr std::string_view kExamTicketVideoPlacement = "examTicketVideo";
inline constexpr std::string_view kReviveVideoPlacement = "reviveVideo";
inline constexpr std::array<std::string_view, 3> kAdPlacements = {
    kRewardedVideoPlacement, kExamTicketVideoPlacement, kReviveVideoPlacement};

class AdService : public PlatformService {
 public:
  virtual void Initialise(std::string gameId, bool testMode) = 0;
  // `life` is the listener's life token (Trackable::lifeToken of its component).
  virtual void SetListener(AdListener& listener, std::weak_ptr<void> life) = 0;
  virtual void ClearListener() = 0;
  virtual void Show(std::string placement) = 0;

  // A component that is its own listener.
  template <class T>
  requires std::is_base_of_v<AdListener, T> && std::is_base_of_v<Trackable, T>
  void SetListener(T& component) { SetListener(static_cast<AdListener&>(component), component.lifeToken()); }
};

}  // namespace engine
