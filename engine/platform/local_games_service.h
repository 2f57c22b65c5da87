#pragma once
// The games service of this build: a local player and a local record of scores and achievements.
//
// Modes (ServicesConfig::games):
// - online: every Initialise signs the local player in and raises initialise-complete one frame
//   later, to the subscribers present at that moment;
// - offline: never signs in, never raises the event.
// Every submit and unlock is recorded with the player's sign-in state and the frame; a second
// unlock of one id is marked as a repeat. With a data folder the records are also appended as
// JSON lines to local_games_service.jsonl there (never to the settings store); a failed write is
// logged and play goes on.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/games_service.h"
#include "engine/platform/notice_queue.h"
#include "engine/platform/services_config.h"

namespace engine {

class ServiceJournal;
class World;

struct GamesRecord {
  enum class Kind { Score, Achievement };
  Kind kind;
  std::string id;
  std::int64_t value = 0;  // the score; 0 for an achievement
  bool signedIn = false;
  std::int64_t frame = 0;
  bool repeat = false;  // an achievement unlocked before
};

struct GamesInitialiseCall {
  bool cloudSave;
  bool autoSignIn;
  bool autoCloudLoad;
  std::int64_t frame;
};

class LocalGamesService final : public GamesService {
 public:
  static constexpr const char* kRecordFile = "local_games_service.jsonl";

  LocalGamesService(World& world, ServiceJournal& journal, GamesMode mode, std::string dataFolder);

  void Initialise(bool cloudSave, bool autoSignIn, bool autoCloudLoad) override;
  SubscriptionId SubscribeInitialiseComplete(std::weak_ptr<void> life,
                                             std::function<void()> handler) override;
  using GamesService::SubscribeInitialiseComplete;
  void UnsubscribeInitialiseComplete(SubscriptionId id) override;
  void SubmitScore(std::string leaderboardId, std::int64_t score) override;
  void UnlockAchievement(std::string achievementId) override;
  bool signedIn() const override { return signedIn_; }
  void Dispatch() override;

  // --- inspection ---
  const std::vector<GamesRecord>& records() const { return records_; }
  const std::vector<GamesInitialiseCall>& initialiseCalls() const { return initialiseCalls_; }
  std::size_t subscriberCount() const { return subscribers_.size(); }
  GamesMode mode() const { return mode_; }
  // Empty when records stay in memory.
  std::string recordPath() const;

 private:
  struct Subscriber {
    SubscriptionId id;
    std::weak_ptr<void> life;
    // Shared so a handler that unsubscribes itself is not destroyed while it runs.
    std::shared_ptr<std::function<void()>> handler;
  };

  void RaiseInitialiseComplete();
  std::shared_ptr<std::function<void()>> LiveHandler(SubscriptionId id) const;
  void Record(GamesRecord record);
  void Append(const GamesRecord& record) const;

  World& world_;
  ServiceJournal& journal_;
  GamesMode mode_;
  std::string dataFolder_;
  bool signedIn_ = false;
  std::vector<Subscriber> subscribers_;
  SubscriptionId nextId_ = 1;
  std::vector<GamesRecord> records_;
  std::vector<GamesInitialiseCall> initialiseCalls_;
  std::set<std::string> unlocked_;
  NoticeQueue queue_;
};

}  // namespace engine
