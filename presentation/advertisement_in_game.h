#pragma once
// The end screen's watch-ad panel on "WatchAdPanel": one offer per match (a revive, double
// experience or double gold), a five-second countdown in real time, and the reward once the
// video has been watched to its end.
//
// Whatever becomes of the video (finished, skipped, failed or never answered) the end screen
// goes on: an offer being watched is marked pending, and its first outcome clears the mark.
#include "engine/core/component.h"

namespace engine {
class Text;
}
class AdManagerInGame;
class PlayerSkills;
class UIManager;

class AdvertisementInGame : public engine::Component {
 public:
  static constexpr int kCountdownFrom = 5;
  static constexpr float kCountdownStep = 1.0f;  // s, real time
  // s of unscaled frame time: long past any video, short enough that the end screen never hangs.
  static constexpr float kWatchdogSeconds = 90.0f;

  void Start() override;

  void TurnOnPanel();
  void WatchAdButtonPress();
  void RewardWatched();
  void CloseNewAdPanel();
  void CloseAdPanel();
  // The video ended skipped or failed.
  void OfferNotWatched();
  void ClickedAd();
  void StartCountdown();
  void SetRewardInPanel(int _rewardToSet);

  bool WaitForAd() const { return waitForAd; }
  void WaitForAd(bool value) { waitForAd = value; }
  bool OfferPending() const { return offerPending; }

  engine::Ref<engine::Object> panelHolder;
  engine::Ref<engine::Text> countDownText;
  engine::Ref<engine::Text> adRewardText;
  int buttonCorrespondingReward = 0;
  bool canPressButton = true;
  bool waitForAd = true;

 private:
  void SetRandomAd();
  void HidePanel();
  engine::Routine CountDownTimer();
  engine::Routine Watchdog();

  engine::Ref<UIManager> uiManager;
  engine::Ref<AdManagerInGame> adsManager;
  engine::Ref<PlayerSkills> playerSkills;
  bool offerPending = false;
  engine::RoutineHandle watchdog_;
};
