/*
 * Stands in for an online games service by recording scores and unlocks in memory and, when a data
 * folder is set, as lines in a file. Initialise queues an event for the next frame; raising it
 * marks the player signed in and calls the subscribers. Scores and unlocks are accepted at any
 * time, and each record carries the sign-in state and frame of its call.
 */
#include "engine/platform/local_games_service.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/service_journal.h"
#include "engine/time/time.h"

namespace engine {
namespace {
constexpr std::string_view kService = "games";

std::string YesNo(bool b) { return b ? "true" : "false"; }

// The value is written for scores only and the repeat flag for achievements only, so a reader must
// look at the kind first.
nlohmann::json ToJson(const GamesRecord& r) {
  nlohmann::json j;
  j["kind"] = r.kind == GamesRecord::Kind::Score ? "score" : "achievement";
  j["id"] = r.id;
  if (r.kind == GamesRecord::Kind::Score) j["value"] = r.value;
  j["signedIn"] = r.signedIn;
  j["frame"] = r.frame;
  if (r.kind == GamesRecord::Kind::Achievement) j["repeat"] = r.repeat;
  return j;
}
}  // namespace

LocalGamesService::LocalGamesService(World& world, ServiceJournal& journal, GamesMode mode,
                                     std::string dataFolder)
    : world_(world), journal_(journal), mode_(mode), dataFolder_(std::move(dataFolder)) {}

void LocalGamesService::Initialise(bool cloudSave, bool autoSignIn, bool autoCloudLoad) {
  journal_.Call(kService, "initialise cloudSave=" + YesNo(cloudSave) + " autoSignIn=" + YesNo(autoSignIn) +
                              " autoCloudLoad=" + YesNo(autoCloudLoad) + " mode=" + ToString(mode_));
  initialiseCalls_.push_back({cloudSave, autoSignIn, autoCloudLoad, world_.frameCount()});
  // Offline mode queues no event, so the player stays signed out and subscribers hear nothing,
  // while scores and unlocks are still recorded.
  if (mode_ == GamesMode::Offline) return;
  // Each call queues its own event, so initialising twice calls the subscribers twice.
  queue_.Post({world_.frameCount() + 1, 0}, [this] { RaiseInitialiseComplete(); });
}

GamesService::SubscriptionId LocalGamesService::SubscribeInitialiseComplete(std::weak_ptr<void> life,
                                                                            std::function<void()> handler) {
  const SubscriptionId id = nextId_++;
  // The handler is held through a shared pointer so that a caller can keep it alive after its
  // entry is erased from the list.
  subscribers_.push_back({id, std::move(life), std::make_shared<std::function<void()>>(std::move(handler))});
  journal_.Call(kService, "subscribe initialise-complete #" + std::to_string(id));
  return id;
}

void LocalGamesService::UnsubscribeInitialiseComplete(SubscriptionId id) {
  const auto before = subscribers_.size();
  std::erase_if(subscribers_, [id](const Subscriber& s) { return s.id == id; });
  if (subscribers_.size() != before)
    journal_.Call(kService, "unsubscribe initialise-complete #" + std::to_string(id));
}

// Returns null both for an id no longer in the list and for one whose owner has died.
std::shared_ptr<std::function<void()>> LocalGamesService::LiveHandler(SubscriptionId id) const {
  for (const auto& s : subscribers_) {
    if (s.id == id) return s.life.expired() ? nullptr : s.handler;
  }
  return nullptr;
}

void LocalGamesService::RaiseInitialiseComplete() {
  // Set before any handler runs, so a handler that submits a score at once has it recorded as
  // signed in.
  signedIn_ = true;
  std::erase_if(subscribers_, [](const Subscriber& s) { return s.life.expired(); });
  // Those present now hear it; one removed by an earlier handler in this pass does not.
  std::vector<SubscriptionId> present;
  // Ids are copied because handlers may add or remove subscribers, which would invalidate
  // iteration over the list. Someone who subscribes during the pass is not in the copy and waits
  // for a later event.
  for (const auto& s : subscribers_) present.push_back(s.id);
  if (present.empty()) {
    journal_.Dropped(kService, "initialise-complete");
    return;
  }
  for (SubscriptionId id : present) {
    // Looked up again for each id: with 1, 2 and 3 present, if handler 1 unsubscribes 3, then 2 is
    // called and 3 is skipped. The local pointer keeps a handler alive while it unsubscribes
    // itself.
    auto handler = LiveHandler(id);
    if (!handler) continue;
    journal_.Notice(kService, "initialise-complete to #" + std::to_string(id));
    if (*handler) (*handler)();
  }
}

void LocalGamesService::SubmitScore(std::string leaderboardId, std::int64_t score) {
  journal_.Call(kService, "submit score " + std::to_string(score) + " to " + leaderboardId +
                              " signedIn=" + YesNo(signedIn_));
  Record({GamesRecord::Kind::Score, std::move(leaderboardId), score, signedIn_, world_.frameCount(), false});
}

void LocalGamesService::UnlockAchievement(std::string achievementId) {
  // Insertion fails for an id already in the set, which marks a repeat. Repeats are still logged
  // and recorded, not filtered out.
  const bool repeat = !unlocked_.insert(achievementId).second;
  journal_.Call(kService,
                "unlock " + achievementId + " signedIn=" + YesNo(signedIn_) + (repeat ? " (repeat)" : ""));
  Record(
      {GamesRecord::Kind::Achievement, std::move(achievementId), 0, signedIn_, world_.frameCount(), repeat});
}

void LocalGamesService::Record(GamesRecord record) {
  // Memory comes first, so a failed write loses nothing from the list; an empty folder means no
  // file is written at all.
  records_.push_back(std::move(record));
  if (!dataFolder_.empty()) Append(records_.back());
}

// Empty when there is no data folder, which callers can take as no record file.
std::string LocalGamesService::recordPath() const {
  if (dataFolder_.empty()) return {};
  return (std::filesystem::path(dataFolder_) / kRecordFile).string();
}

// Opens the file anew for each record and adds one line of compact JSON. The folder must already
// exist, since opening a stream does not create it; a failure to open or write shows up in the
// check at the end.
void LocalGamesService::Append(const GamesRecord& record) const {
  const std::string path = recordPath();
  std::ofstream out(path, std::ios::app);
  // An id that is not valid UTF-8 must not throw out of the frame loop.
  out << ToJson(record).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  // Flushed before the check, so that a write error still held in the buffer is noticed.
  out.flush();
  if (!out) Log::Warn("games: could not append to " + path + "; the record stays in memory");
}

void LocalGamesService::Dispatch() { queue_.RunDue(world_.frameCount(), world_.time().realtimeSinceStartup); }

}  // namespace engine
