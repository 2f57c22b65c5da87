/*
 * Runs one offer from choice to outcome. TurnOnPanel picks a reward and starts the countdown; a
 * press on the button stops the countdown, marks the offer pending, asks the ads manager for the
 * video and starts a watchdog. The ads manager then reports back through RewardWatched or
 * OfferNotWatched, or the watchdog runs out. The pending mark is shared by these paths, and
 * whichever comes first clears it, so later ones do nothing.
 */
#include "presentation/advertisement_in_game.h"

#include <array>
#include <string>

#include "common/hud_names.h"
#include "common/tags.h"
#include "engine/core/log.h"
#include "engine/platform/ad_service.h"
#include "engine/platform/random.h"
#include "engine/time/time.h"
#include "engine/ui/text.h"
#include "fight/ui_manager.h"
#include "fighter/player.h"
#include "fighter/player_skills.h"
#include "presentation/ad_manager_in_game.h"

namespace {
// These values index kOfferTexts, so their order and that of the texts must change together. They
// must also stay contiguous, because the button press tests them as a range.
constexpr int kRevive = 0;
constexpr int kDoubleExperience = 1;
constexpr int kDoubleGold = 2;
constexpr std::array<const char*, 3> kOfferTexts = {"REVIVE WITH 1 HEART", "DOUBLE EXPERIENCE EARNED",
                                                    "DOUBLE GOLD EARNED"};
constexpr const char* kPanelHolderMissing = "AdvertisementInGame: no panel content (child 0 of \"WatchAdPanel\")";

// Returns null when the holder, the child or its text component is missing. A null holder is not
// logged here, since Start has already reported it.
engine::Text* LabelUnder(engine::Object* holder, std::string_view name) {
  if (holder == nullptr) return nullptr;
  engine::Transform* child = holder->transform().Find(name);
  engine::Text* label = child != nullptr ? child->gameObject().GetComponent<engine::Text>() : nullptr;
  if (label == nullptr) engine::Log::Info("AdvertisementInGame: no label \"" + std::string(name) + "\"");
  return label;
}
}  // namespace

// A missing object is logged and leaves its reference empty; the other methods test each reference
// before use, so the panel still works in part.
void AdvertisementInGame::Start() {
  if (transform().childCount() > 0) panelHolder = &transform().GetChild(0)->gameObject();
  if (!panelHolder) engine::Log::Info(kPanelHolderMissing);
  countDownText = LabelUnder(panelHolder.get(), HudName::kCountdownTxt);
  adRewardText = LabelUnder(panelHolder.get(), HudName::kRewardText);
  if (engine::Object* hub = FindWithTag(ObjectTag::kUIManager)) uiManager = hub->GetComponent<UIManager>();
  if (engine::Object* ads = Find(HudName::kAdsManager)) adsManager = ads->GetComponent<AdManagerInGame>();
  if (engine::Object* fighter = FindWithTag(ObjectTag::kPlayer)) playerSkills = fighter->GetComponent<PlayerSkills>();
  if (!uiManager) engine::Log::Info("AdvertisementInGame: no hub tagged \"UIManager\"");
  if (!adsManager) engine::Log::Info("AdvertisementInGame: no AdManagerInGame on \"AdsManager\"");
  if (!playerSkills) engine::Log::Info("AdvertisementInGame: no PlayerSkills on the fighter");
}

void AdvertisementInGame::TurnOnPanel() {
  if (panelHolder) panelHolder->SetActive(true);
  SetRandomAd();
}

// A doubling is offered only while the matching bonus is inactive, so a bonus is never offered
// twice over. With the experience bonus active and the gold one not, the draw is between gold and
// a revive; with both active, a revive is what remains.
void AdvertisementInGame::SetRandomAd() {
  const bool bonusExp = playerSkills && playerSkills->bonusExpActive;
  const bool bonusGold = playerSkills && playerSkills->bonusGoldActive;
  if (!bonusExp && !bonusGold) {
    // The result indexes the three texts below, so the draw must stay within 0 to 2.
    buttonCorrespondingReward = random().Range(0, 3);
    engine::Log::Info("btn = " + std::to_string(buttonCorrespondingReward));
  } else if (!bonusExp) {
    buttonCorrespondingReward = random().Range(0, 2) == 1 ? kDoubleExperience : kRevive;
  } else if (!bonusGold) {
    buttonCorrespondingReward = random().Range(0, 2) == 1 ? kDoubleGold : kRevive;
  } else {
    buttonCorrespondingReward = kRevive;
  }
  if (adRewardText) adRewardText->text = kOfferTexts[static_cast<std::size_t>(buttonCorrespondingReward)];
  StartRoutine(CountDownTimer());
}

// Waits one second, then writes 5, 4, 3, 2 and 1 a second apart. When 1 is written the counter has
// already dropped to 0, so the panel closes on the next frame, about five seconds after the start.
engine::Routine AdvertisementInGame::CountDownTimer() {
  int counter = kCountdownFrom;
  // Real time keeps the countdown going when the game's time scale is zero.
  co_await engine::WaitReal(kCountdownStep);
  while (true) {
    if (countDownText) countDownText->text = std::to_string(counter);
    --counter;
    // A press during the wait is noticed here, after the text was written, so the number may still
    // step once more before the routine ends.
    if (!waitForAd) co_return;
    co_await engine::NextFrame();
    if (counter <= 0) {
      CloseAdPanel();
      co_return;
    }
    if (!waitForAd) co_return;
    co_await engine::WaitReal(kCountdownStep);
  }
}

// canPressButton lets a single press through: a second one would ask for another video and start
// another watchdog.
void AdvertisementInGame::WatchAdButtonPress() {
  if (!canPressButton) return;
  waitForAd = false;
  if (buttonCorrespondingReward >= kRevive && buttonCorrespondingReward <= kDoubleGold) {
    // Marked before ShowAd, so that an outcome reported during the call itself still finds the
    // offer pending.
    offerPending = true;
    if (adsManager) {
      adsManager->ShowAd(std::string(engine::kReviveVideoPlacement));
    } else {
      engine::Log::Info("AdvertisementInGame: no ads manager to show the video");
    }
    canPressButton = false;
    // Started even without an ads manager: no outcome can arrive then, and the timeout is what
    // closes the offer.
    watchdog_ = StartRoutine(Watchdog());
  }
  if (panelHolder) panelHolder->SetActive(false);
}

// Counts frame time, not scaled time: the end screen may sit under a pause or a hit-stop.
engine::Routine AdvertisementInGame::Watchdog() {
  float waited = 0;
  while (waited < kWatchdogSeconds) {
    co_await engine::NextFrame();
    waited += time().unscaledDeltaTime;
  }
  // An outcome that came before this routine was started could not stop it, so the mark is checked
  // again before closing.
  if (!offerPending) co_return;
  engine::Log::Info("AdvertisementInGame: the video never ended; the end screen goes on without a reward");
  CloseAdPanel();
}

// A reward that arrives after the end screen went on would revive or double a match already
// awarded: only the offer still pending is granted.
void AdvertisementInGame::RewardWatched() {
  if (!offerPending) {
    engine::Log::Info("AdvertisementInGame: a reward came with no offer pending; ignored");
    return;
  }
  offerPending = false;
  // Without this the watchdog would keep counting through the rest of the match.
  StopRoutine(watchdog_);
  engine::Log::Info("btn = " + std::to_string(buttonCorrespondingReward));
  if (buttonCorrespondingReward == kRevive) {
    engine::Log::Info("reviiiive");
    // The hub is told before the fighter is revived. Its codes are the offer's value plus one: 1
    // for a revive, 2 for experience, 3 for gold.
    if (uiManager) uiManager->AdWatched(1);
    if (engine::Object* fighter = FindWithTag(ObjectTag::kPlayer)) {
      if (auto* player = fighter->GetComponent<Player>()) player->Revive();
    }
    canPressButton = false;
    HidePanel();
  } else if (buttonCorrespondingReward == kDoubleExperience || buttonCorrespondingReward == kDoubleGold) {
    // The panel needs no hiding here, as the button press has already hidden it.
    if (uiManager) uiManager->AdWatched(buttonCorrespondingReward == kDoubleExperience ? 2 : 3);
    if (countDownText) countDownText->text = "0";
  }
}

void AdvertisementInGame::OfferNotWatched() {
  // A skipped or failed video may be reported after the watchdog gave up; closing again would call
  // CloseAd on the hub a second time.
  if (!offerPending) return;
  CloseAdPanel();
}

// Ends the offer without a reward and hands control back to the hub through CloseAd. The
// countdown, the watchdog and an unwatched video all end here.
void AdvertisementInGame::CloseAdPanel() {
  offerPending = false;
  StopRoutine(watchdog_);
  canPressButton = false;
  if (!panelHolder) {
    engine::Log::Info(kPanelHolderMissing);
    return;
  }
  panelHolder->SetActive(false);
  engine::Log::Info("once or twice?");
  if (uiManager) uiManager->CloseAd();
}

// Clears the same state as CloseAdPanel but does not call the hub, so the caller has to carry the
// end screen on itself.
void AdvertisementInGame::CloseNewAdPanel() {
  offerPending = false;
  StopRoutine(watchdog_);
  canPressButton = false;
  HidePanel();
}

void AdvertisementInGame::HidePanel() {
  if (panelHolder) panelHolder->SetActive(false);
}

// Ends a running countdown at its next check; it neither shows a video nor marks an offer pending.
void AdvertisementInGame::ClickedAd() { waitForAd = false; }
// Runs the countdown for the offer already chosen, without drawing a new one. Each call starts
// another routine, so it should not be called while one is running.
void AdvertisementInGame::StartCountdown() { StartRoutine(CountDownTimer()); }
void AdvertisementInGame::SetRewardInPanel(int /*_rewardToSet*/) {}
