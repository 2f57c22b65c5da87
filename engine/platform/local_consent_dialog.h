#pragma once
// The consent panel of this build: a modal overlay with the terms, two link buttons and ACCEPT.
//
// A link button opens its address through the opener the backend sets (a browser under SDL) and
// is always recorded, so headless runs can check it. ACCEPT closes the panel; the callback follows
// in the next dispatch phase, once, if its owner still lives.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/platform/consent_dialog.h"
#include "engine/platform/modal_overlay.h"
#include "engine/platform/notice_queue.h"

namespace engine {

class ServiceJournal;
class World;

class LocalConsentDialog final : public ConsentDialog {
 public:
  using UrlOpener = std::function<void(const std::string&)>;
  static constexpr const char* kTitle = "Terms of Service";
  static constexpr const char* kText =
      "By pressing ACCEPT you agree to the Terms of Service and the Privacy Policy.";
  static constexpr const char* kTermsButton = "TERMS OF SERVICE";
  static constexpr const char* kPrivacyButton = "PRIVACY POLICY";
  static constexpr const char* kAcceptButton = "ACCEPT";

  LocalConsentDialog(World& world, ServiceJournal& journal);

  void Show(const Component& owner, std::string termsUrl, std::string privacyUrl,
            std::function<void()> onClosed) override;
  bool isShowing() const override { return overlay_ != nullptr; }
  void Dispatch() override;
  ModalOverlay* overlay() override { return overlay_.get(); }
  void OnSceneUnloading(Scene& scene) override;

  void SetUrlOpener(UrlOpener opener) { opener_ = std::move(opener); }

  // --- test hooks and inspection ---
  // Presses ACCEPT; ignored, with a log line, when no panel is open.
  void Accept();
  void OpenTerms() { OpenLink(termsUrl_); }
  void OpenPrivacy() { OpenLink(privacyUrl_); }
  const std::vector<std::string>& openedUrls() const { return openedUrls_; }

 private:
  void OpenLink(const std::string& url);
  void Close(const std::string& why);

  World& world_;
  ServiceJournal& journal_;
  std::unique_ptr<ModalOverlay> overlay_;
  Ref<const Component> owner_;
  std::string termsUrl_;
  std::string privacyUrl_;
  std::function<void()> onClosed_;
  UrlOpener opener_;
  std::vector<std::string> openedUrls_;
  NoticeQueue queue_;
};

}  // namespace engine
