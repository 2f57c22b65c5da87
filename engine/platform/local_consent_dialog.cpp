/*
 * Shows one consent panel at a time and tells its owner, a frame later, that it was accepted. Show
 * stores the owner, links and callback; Accept takes them out, closes the panel and queues the
 * callback. The other ways to close, an unloading scene or a vanished owner, drop the callback.
 */
#include "engine/platform/local_consent_dialog.h"

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/service_journal.h"
#include "engine/time/time.h"

namespace engine {
namespace {
constexpr std::string_view kService = "consent";
constexpr int kAcceptRow = 0;
constexpr int kLinkRow = 1;
}  // namespace

LocalConsentDialog::LocalConsentDialog(World& world, ServiceJournal& journal)
    : world_(world), journal_(journal) {}

void LocalConsentDialog::Show(const Component& owner, std::string termsUrl, std::string privacyUrl,
                              std::function<void()> onClosed) {
  // The second caller's callback is discarded, so it is not told when the open panel closes.
  if (overlay_) {
    journal_.Call(kService, "show ignored: the panel is already open");
    return;
  }
  journal_.Call(kService, "show terms=" + termsUrl + " privacy=" + privacyUrl);
  owner_ = &owner;
  termsUrl_ = std::move(termsUrl);
  privacyUrl_ = std::move(privacyUrl);
  onClosed_ = std::move(onClosed);
  overlay_ = std::make_unique<ModalOverlay>(kTitle);
  overlay_->AddLine(kText);
  overlay_->AddButton(kTermsButton, kLinkRow, [this] { OpenTerms(); });
  overlay_->AddButton(kPrivacyButton, kLinkRow, [this] { OpenPrivacy(); });
  overlay_->AddButton(kAcceptButton, kAcceptRow, [this] { Accept(); });
}

void LocalConsentDialog::OpenLink(const std::string& url) {
  if (!overlay_) {
    journal_.Call(kService, "link ignored: no panel is open");
    return;
  }
  journal_.Call(kService, "open link " + url);
  // Recorded even when no opener is set.
  openedUrls_.push_back(url);
  if (opener_) opener_(url);
}

void LocalConsentDialog::Accept() {
  if (!overlay_) {
    journal_.Call(kService, "accept ignored: no panel is open");
    return;
  }
  journal_.Call(kService, "accept");
  auto onClosed = std::move(onClosed_);
  // Owner and callback are taken out before Close, which clears both members; the queued notice
  // then depends on nothing a new Show could overwrite.
  Ref<const Component> owner = owner_;
  Close("accepted");
  queue_.Post({world_.frameCount() + 1, 0}, [this, onClosed = std::move(onClosed), owner] {
    // The owner may be destroyed between the press and this frame, and its callback may refer to
    // it, so the notice is dropped instead.
    if (!owner) {
      journal_.Dropped(kService, "closed");
      return;
    }
    journal_.Notice(kService, "closed");
    if (onClosed) onClosed();
  });
}

// Does not touch the queue: a callback already queued by Accept still runs if its owner lives.
void LocalConsentDialog::Close(const std::string& why) {
  journal_.Call(kService, "panel closed: " + why);
  overlay_.reset();
  owner_.Reset();
  onClosed_ = nullptr;
}

void LocalConsentDialog::OnSceneUnloading(Scene& scene) {
  // The owner may have moved to the persistent scene since Show; its scene now is what counts.
  if (overlay_ && owner_ && &owner_->gameObject().scene() == &scene) Close("its scene unloads, no callback");
}

void LocalConsentDialog::Dispatch() {
  // An owner destroyed without its scene can never be told; the panel would only block input.
  if (overlay_ && !owner_) Close("its owner is gone, no callback");
  queue_.RunDue(world_.frameCount(), world_.time().realtimeSinceStartup);
}

}  // namespace engine
