#pragma once
// The ad service of this build: test ads, no network.
//
// Modes (ServicesConfig::ads):
// - interactive: a modal "TEST AD" overlay with the placement and a bar that fills over the ad's
//   real-time length. SKIP ends it Skipped at any time, CLOSE (once the bar is full) Finished, and
//   in developer builds FAIL ends it Failed. The scene keeps running underneath.
// - finish / skip / fail: scripted. Start on the next frame, the outcome once the ad's length of
//   real time has passed (the next frame for 0); fail sends an error notice before Failed.
// - unavailable: every show gets an error notice, then Failed, on the next frame.
// - manual (tests): a show stays pending until Complete.
// A show stays pending until its finished notice has been delivered; a show in that time is busy.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/ad_service.h"
#include "engine/platform/modal_overlay.h"
#include "engine/platform/notice_queue.h"
#include "engine/platform/services_config.h"

namespace engine {

class ServiceJournal;
class World;

class LocalAdService final : public AdService {
 public:
  LocalAdService(World& world, ServiceJournal& journal, AdMode mode, double adSeconds);

  void Initialise(std::string gameId, bool testMode) override;
  void SetListener(AdListener& listener, std::weak_ptr<void> life) override;
  void ClearListener() override;
  void Show(std::string placement) override;
  void Dispatch() override;
  ModalOverlay* overlay() override { return overlay_.get(); }
  using AdService::SetListener;

  // --- inspection and test hooks ---
  bool isShowing() const { return pending_.has_value(); }
  // Ends the pending show with `result` (its notice arrives next frame); ignored, with a log
  // line, when nothing is pending or the outcome is already decided.
  void Complete(ShowResult result);
  // A platform that reports an ending twice: the second report must change nothing.
  void CompleteTwice(ShowResult result);
  bool initialised() const { return initialised_; }
  const std::string& gameId() const { return gameId_; }
  bool testMode() const { return testMode_; }
  AdMode mode() const { return mode_; }

 private:
  struct PendingShow {
    std::string placement;
    bool decided = false;
    double shownAt = 0;
  };

  bool IsKnownPlacement(const std::string& placement) const;
  void Refuse(const std::string& placement, const std::string& reason, bool withError);
  void BeginScripted(ShowResult result);
  void OpenOverlay();
  void UpdateOverlay();
  void Decide(ShowResult result);
  void FinishShow(ShowResult result);
  NoticeQueue::Due NextFrame() const;
  AdListener* liveListener() const;
  void Deliver(const std::string& what, const std::function<void(AdListener&)>& call);
  void DeliverFinished(const std::string& placement, ShowResult result);

  World& world_;
  ServiceJournal& journal_;
  AdMode mode_;
  double adSeconds_;
  bool initialised_ = false;
  std::string gameId_;
  bool testMode_ = false;
  AdListener* listener_ = nullptr;
  std::weak_ptr<void> listenerLife_;
  std::optional<PendingShow> pending_;
  std::unique_ptr<ModalOverlay> overlay_;
  NoticeQueue queue_;
};

}  // namespace engine
