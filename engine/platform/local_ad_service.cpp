/*
 * Plays test ads by turning each call into notices that reach the listener later, from Dispatch.
 * Show either refuses or records one pending show, whose ending comes from a timer, an overlay
 * button or Complete. The ending is first decided, then delivered through the queue, and
 * FinishShow frees the slot for the next show. The listener is looked up when a notice is
 * delivered, not when it is queued, so a notice goes to whoever is registered by then.
 */
#include "engine/platform/local_ad_service.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/service_journal.h"
#include "engine/time/time.h"

namespace engine {
namespace {
constexpr std::string_view kService = "ads";
constexpr const char* kOverlayTitle = "TEST AD";
constexpr const char* kSkip = "SKIP";
constexpr const char* kClose = "CLOSE";
constexpr const char* kFail = "FAIL";
// Enough of the id to tell two configurations apart in a log, not enough to reuse it.
constexpr std::size_t kShownIdChars = 2;
// Shorter ids are hidden whole, since two characters would be too large a share of them: "abcde"
// logs as "***", "abcdef" as "***ef".
constexpr std::size_t kShortestMaskedId = 6;

std::string MaskSecret(const std::string& secret) {
  if (secret.empty()) return "(empty)";
  if (secret.size() < kShortestMaskedId) return "***";
  return "***" + secret.substr(secret.size() - kShownIdChars);
}

std::string YesNo(bool b) { return b ? "true" : "false"; }
}  // namespace

LocalAdService::LocalAdService(World& world, ServiceJournal& journal, AdMode mode, double adSeconds)
    : world_(world), journal_(journal), mode_(mode), adSeconds_(std::max(adSeconds, 0.0)) {}

// Due on the next frame with no time to wait for, so listeners are not called back from inside
// their own call.
NoticeQueue::Due LocalAdService::NextFrame() const { return {world_.frameCount() + 1, 0}; }

void LocalAdService::Initialise(std::string gameId, bool testMode) {
  const std::string args = "gameId=" + MaskSecret(gameId) + " testMode=" + YesNo(testMode);
  // The first call wins: a repeat changes neither the id nor the test flag and queues no second
  // round of ready notices.
  if (initialised_) {
    journal_.Call(kService, "initialise again, nothing changes: " + args);
    return;
  }
  journal_.Call(kService, "initialise " + args + " mode=" + ToString(mode_));
  initialised_ = true;
  gameId_ = std::move(gameId);
  testMode_ = testMode;
  // The service still counts as initialised here, so a later show is refused for having no ads
  // rather than for coming too early.
  if (mode_ == AdMode::Unavailable) return;
  queue_.Post(NextFrame(), [this] {
    for (auto p : kAdPlacements) {
      const std::string placement(p);
      // Each delivery looks the listener up again, so a handler that clears it partway makes the
      // remaining ready notices count as dropped.
      Deliver("ready " + placement, [&](AdListener& l) { l.OnAdReady(placement); });
    }
  });
}

void LocalAdService::SetListener(AdListener& listener, std::weak_ptr<void> life) {
  journal_.Call(kService, listener_ != nullptr ? "set listener (replaces the old one)" : "set listener");
  // Only the raw pointer is kept; the life token is what tells whether it may still be used.
  listener_ = &listener;
  listenerLife_ = std::move(life);
}

void LocalAdService::ClearListener() {
  journal_.Call(kService, "clear listener");
  listener_ = nullptr;
  listenerLife_.reset();
}

bool LocalAdService::IsKnownPlacement(const std::string& placement) const {
  return std::find(kAdPlacements.begin(), kAdPlacements.end(), placement) != kAdPlacements.end();
}

void LocalAdService::Show(std::string placement) {
  journal_.Call(kService, "show " + placement);
  if (!initialised_) return Refuse(placement, "show before initialise", true);
  if (mode_ == AdMode::Unavailable) return Refuse(placement, "no ads available", true);
  if (!IsKnownPlacement(placement)) return Refuse(placement, "unknown placement", true);
  // A busy refusal sends no error notice, just the Failed ending for the refused placement.
  if (pending_) return Refuse(placement, "busy with " + pending_->placement, false);
  // Set before anything is queued or opened, because the scripted and overlay paths below read the
  // placement and start time from it.
  pending_ = PendingShow{placement, false, world_.time().realtimeSinceStartup};
  queue_.Post(NextFrame(), [this, placement] {
    Deliver("start " + placement, [&](AdListener& l) { l.OnAdStart(placement); });
  });
  switch (mode_) {
    case AdMode::Interactive:
      OpenOverlay();
      break;
    case AdMode::Finish:
      BeginScripted(ShowResult::Finished);
      break;
    case AdMode::Skip:
      BeginScripted(ShowResult::Skipped);
      break;
    case AdMode::Fail:
      BeginScripted(ShowResult::Failed);
      break;
    // Nothing is scheduled in manual mode, so the show waits for Complete; Unavailable was already
    // refused above.
    case AdMode::Manual:
    case AdMode::Unavailable:
      break;
  }
}

// A refused show still ends in its one finished notice; the show already running is untouched.
void LocalAdService::Refuse(const std::string& placement, const std::string& reason, bool withError) {
  Log::Warn("ads: show " + placement + " refused: " + reason);
  queue_.Post(NextFrame(), [this, placement, reason, withError] {
    if (withError) Deliver("error " + reason, [&](AdListener& l) { l.OnAdError(reason); });
    DeliverFinished(placement, ShowResult::Failed);
  });
}

void LocalAdService::BeginScripted(ShowResult result) {
  // The outcome is fixed from the start, so a Complete call during a scripted ad is ignored.
  pending_->decided = true;
  // Both the frame and the clock must be reached: a 5 second ad shown at 12.0 ends at 17.0,
  // however many frames that takes.
  const NoticeQueue::Due due{world_.frameCount() + 1, pending_->shownAt + adSeconds_};
  queue_.Post(due, [this, result] {
    if (result == ShowResult::Failed && pending_) {
      const std::string message = "test ad failed: " + pending_->placement;
      // The show is still pending during this error notice, so a listener that calls Show from it
      // is refused as busy.
      Deliver("error " + message, [&](AdListener& l) { l.OnAdError(message); });
    }
    FinishShow(result);
  });
}

void LocalAdService::OpenOverlay() {
  overlay_ = std::make_unique<ModalOverlay>(kOverlayTitle);
  overlay_->AddLine(pending_->placement);
  overlay_->SetProgress(0);
  overlay_->AddButton(kSkip, 0, [this] { Decide(ShowResult::Skipped); });
  overlay_->AddButton(kClose, 0, [this] { Decide(ShowResult::Finished); });
  if (world_.developerBuild()) overlay_->AddButton(kFail, 0, [this] { Decide(ShowResult::Failed); });
  UpdateOverlay();
}

void LocalAdService::UpdateOverlay() {
  if (!overlay_ || !pending_) return;
  const double elapsed = world_.time().realtimeSinceStartup - pending_->shownAt;
  // A zero length would divide by zero, so it counts as full at once; otherwise 2 seconds into a 5
  // second ad gives 0.4.
  const float progress = adSeconds_ <= 0 ? 1.0f : static_cast<float>(elapsed / adSeconds_);
  overlay_->SetProgress(progress);
  overlay_->SetEnabled(kClose, overlay_->progress() >= 1.0f);
}

// The single gate for button presses and Complete. The first outcome marks the show decided, and
// later ones are logged and ignored, which is why CompleteTwice yields one ending.
void LocalAdService::Decide(ShowResult result) {
  if (!pending_ || pending_->decided) {
    journal_.Call(kService, std::string("ending ") + ToString(result) + " ignored: no show waits for one");
    return;
  }
  journal_.Call(kService, "end " + pending_->placement + " " + ToString(result));
  pending_->decided = true;
  overlay_.reset();
  // The show stays pending until this runs, so a new Show in between is still busy.
  queue_.Post(NextFrame(), [this, result] { FinishShow(result); });
}

void LocalAdService::Complete(ShowResult result) { Decide(result); }

void LocalAdService::CompleteTwice(ShowResult result) {
  Decide(result);
  Decide(result);
}

void LocalAdService::FinishShow(ShowResult result) {
  if (!pending_) {
    Log::Warn("ads: a show ended that was not pending");
    return;
  }
  const std::string placement = std::move(pending_->placement);
  // Cleared before the listener is told, so it can start the next ad from inside OnAdFinished. The
  // placement is moved out first because the reset destroys it.
  pending_.reset();
  DeliverFinished(placement, result);
}

void LocalAdService::DeliverFinished(const std::string& placement, ShowResult result) {
  Deliver("finished " + placement + " " + ToString(result),
          [&](AdListener& l) { l.OnAdFinished(placement, result); });
}

// The token is checked before the pointer is handed out, since an expired owner leaves the pointer
// dangling.
AdListener* LocalAdService::liveListener() const {
  return (listener_ != nullptr && !listenerLife_.expired()) ? listener_ : nullptr;
}

void LocalAdService::Deliver(const std::string& what, const std::function<void(AdListener&)>& call) {
  AdListener* listener = liveListener();
  if (listener == nullptr) {
    journal_.Dropped(kService, what);
    return;
  }
  journal_.Notice(kService, what);
  call(*listener);
}

void LocalAdService::Dispatch() {
  // Runs before the notices, so the bar and the CLOSE button reflect this frame's time even when
  // no notice is due.
  UpdateOverlay();
  queue_.RunDue(world_.frameCount(), world_.time().realtimeSinceStartup);
}

}  // namespace engine
