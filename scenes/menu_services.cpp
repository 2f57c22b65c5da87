// The menu's sound, music, ads, consent and games service. They live in the menu rather than the
// start-up scene: that one unloads after 3 s and would take an open consent panel with it.
#include <string>

#include "common/menu_scene_names.h"
#include "common/scene_names.h"
#include "common/sound_names.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "presentation/ad_manager_menu.h"
#include "presentation/policy_menu.h"
#include "presentation/score_manager.h"
#include "presentation/service_ids.h"
#include "presentation/services_settings.h"
#include "progression/menu_sound_manager.h"
#include "scenes/menu_widgets.h"
#include "scenes/menu_services.h"
#include "scenes/scene_list.h"
#include "scenes/scene_sound.h"

namespace {
// Both ad buttons share this size; TextButton would otherwise use its wider default of 600 by 140,
// and two of those would overlap at these positions.
constexpr engine::Vec2 kAdButtonSize{480, 110};
constexpr float kAdButtonY = -540;  // under the doors, clear of the carousel and the developer row
// The centres lie 2 * 265 = 530 apart and each button is 480 wide, so a gap of 50 stays between
// them.
constexpr float kAdButtonX = 265;

void BuildAdButtons(engine::Scene& scene, engine::Transform& root, const ServicesSettings& settings) {
  auto& ads = scene.CreateObject("AdsManagerMenu").AddComponent<AdManagerMenu>();
  ads.androidId = settings.androidId;
  ads.appleId = settings.appleId;
  ads.testMode = settings.adTestMode;
  // The click handlers outlive this function, so they capture a Ref and test it on each click;
  // once the component is gone a click does nothing.
  engine::Ref<AdManagerMenu> ref = ads;
  // The two handlers differ only in the placement name given to ShowAd, so that string alone tells
  // the coin request from the ticket request.
  menu_widgets::TextButton(scene, root, "WatchAdCoinButton", "WATCH AD: +1 COIN", {-kAdButtonX, kAdButtonY},
                           [ref] { if (ref) ref.get()->ShowAd("rewardedVideo"); }, kAdButtonSize);
  menu_widgets::TextButton(scene, root, "WatchAdTicketButton", "WATCH AD: +1 TICKET", {kAdButtonX, kAdButtonY},
                           [ref] { if (ref) ref.get()->ShowAd("examTicketVideo"); }, kAdButtonSize);
}
}  // namespace

// Only the ad buttons become children of `root`; the listener, music, policy and score objects are
// created in the scene without a parent.
void BuildMenuServices(engine::Scene& scene, engine::Transform& root) {
  const ServicesSettings& settings = ServicesSettings::Game();
  // This looks the sound object up and does not create it, so it must already be in the scene when
  // this runs. Without it the menu is still built, and only the log tells of the missing clips.
  if (engine::Object* sound = scene.Find(MenuSceneName::kSoundManager)) {
    if (auto* player = sound->GetComponent<MenuSoundManager>()) player->SetClips(SoundName::kMenu);
  } else {
    engine::Log::Info("menu: no \"SoundManager\" to give its clips");
  }
  scene.CreateObject("AudioListener").AddComponent<engine::AudioListener>();
  BuildMusic(scene);
  BuildAdButtons(scene, root, settings);
  auto& policy = scene.CreateObject("PolicyMenu").AddComponent<PolicyMenu>();
  policy.termsUrl = settings.termsUrl;
  policy.privacyUrl = settings.privacyUrl;
  scene.CreateObject("ScoreManager").AddComponent<ScoreManager>().leaderboardId =
      IdOf(ServiceLeaderboard::LeaderBoard, settings);
}
