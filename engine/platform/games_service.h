#pragma once
// The games service: sign-in, one online leaderboard and achievements.
//
// Contract, whatever the implementation:
// - Initialise(cloudSave, autoSignIn, autoCloudLoad); the initialise-complete event is raised in a
//   later frame's dispatch phase to the subscribers present when it is raised.
// - Subscriptions are weak (the owner's life token) and may be added or removed at any time, also
//   by a handler during the event: a handler may unsubscribe itself.
// - SubmitScore and UnlockAchievement report nothing back to the game.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/platform/platform_service.h"

namespace engine {

class GamesService : public PlatformService {
 public:
  using SubscriptionId = std::uint64_t;

  virtual void Initialise(bool cloudSave, bool autoSignIn, bool autoCloudLoad) = 0;
  virtual SubscriptionId SubscribeInitialiseComplete(std::weak_ptr<void> life,
                                                     std::function<void()> handler) = 0;
  // An unknown or spent id is ignored.
  virtual void UnsubscribeInitialiseComplete(SubscriptionId id) = 0;
  virtual void SubmitScore(std::string leaderboardId, std::int64_t score) = 0;
  virtual void UnlockAchievement(std::string achievementId) = 0;
  virtual bool signedIn() const = 0;

  SubscriptionId SubscribeInitialiseComplete(const Trackable& owner, std::function<void()> handler) {
    return SubscribeInitialiseComplete(owner.lifeToken(), std::move(handler));
  }
};

}  // namespace engine
