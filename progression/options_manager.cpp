/*
 * Drives the options page. Start reads the stored switches and the status text's colour; a switch
 * click flips its value, stores it, hands sound and music changes to their players and restarts
 * the fade that Update advances by frame time. The credits roll and close in coroutines, with
 * openCredits keeping the roll going, while two flags tell Update whether the social-media
 * backdrop grows or shrinks. Both panels hide the page's other buttons and show endCreditBtns in
 * their place until they are closed.
 */
#include "progression/options_manager.h"

#include <algorithm>

#include "common/current_exam.h"
#include "common/menu_scene_names.h"
#include "common/save_keys.h"
#include "engine/core/log.h"
#include "engine/platform/services.h"
#include "engine/store/prefs.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "presentation/music_random.h"
#include "progression/menu_sound_manager.h"

namespace {
// Past 1, where the blend is complete, so the last step surely lands on endColor; at 0.2 per
// second the timer stops after 6 s.
constexpr float kFadedOut = 1.2f;
constexpr float kFadeRate = 0.2f;       // of FadeoutTime per second: gone 5 s after a change
constexpr float kTapFadeRate = 0.1f;
constexpr float kShrinkRate = 8;        // backdrop fill per second while closing
constexpr float kCreditsLowest = -0.2f;
constexpr float kScrollShare = 0.1f;    // the credits scroll by a tenth of the backdrop's rise
constexpr float kRollTop = 200;         // the closing text's local y where the roll stops
constexpr float kRollRate = 8;
constexpr float kClosingTextY = -88;
constexpr float kAfterClose = 1;
constexpr const char* kFacebook = "https://www.facebook.com/";
constexpr const char* kTwitter = "https://twitter.com/";
constexpr const char* kWebsite = "https://example.com/";

// A stored switch that is neither 0 nor 1 counts as off, so the next click turns it on.
int Flipped(int value) { return value == 1 ? 0 : 1; }

// The clamp matters because FadeoutTime runs on past 1, and an unclamped blend would overshoot
// endColor.
engine::Color Lerp(engine::Color a, engine::Color b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

int OptionsManager::LoadCreating(std::string_view key, int fallback) {
  // A missing entry is written with its default, so the key exists after the first visit to the
  // page.
  if (!prefs().HasKey(key)) prefs().SetInt(key, fallback);
  return prefs().GetInt(key, fallback);
}

void OptionsManager::Start() {
  engine::Object* sound = Find(MenuSceneName::kSoundManager);
  menuSoundManager = sound ? sound->GetComponent<MenuSoundManager>() : nullptr;
  engine::Object* music = Find(MenuSceneName::kMusic);
  musicRandom = music ? music->GetComponent<MusicRandom>() : nullptr;
  if (!menuSoundManager) engine::Log::Warn("OptionsManager: no MenuSoundManager on \"SoundManager\"");
  if (!musicRandom) engine::Log::Warn("OptionsManager: no MusicRandom on \"Music\"");
  iTut = LoadCreating(SaveKeys::kTutorial, 0);
  scanLines = LoadCreating(SaveKeys::kScanLines, 0);
  soundOnOff = LoadCreating(SaveKeys::kSoundOn, 1);
  musicOnOff = LoadCreating(SaveKeys::kMusicOn, 1);
  if (displayText) startColor = displayText->color;
  // Same colour with alpha lowered by 1: an opaque text (alpha 1) ends at 0, fully transparent.
  endColor = {startColor.r, startColor.g, startColor.b, startColor.a - 1};
  if (endCreditBtns) endCreditBtns->SetActive(false);
}

void OptionsManager::Update() {
  const float dt = time().deltaTime;
  if (FadeoutTime < kFadedOut) {
    FadeoutTime += dt * kFadeRate;
    if (displayText) displayText->color = Lerp(startColor, endColor, FadeoutTime);
  }
  if (socialMediaBool) {
    // Written every frame while the panel is open, so it replaces whatever another button put in
    // the status text.
    if (displayText) displayText->text = "Media";
    if (socialMediaBackgroundScreen) {
      // At the default speed of 1.5 an empty backdrop is full after about 0.67 s.
      socialMediaBackgroundScreen->SetFillAmount(socialMediaBackgroundScreen->fillAmount() + speed * dt);
    }
  }
  if (socialMediaEndBool && socialMediaBackgroundScreen) {
    socialMediaBackgroundScreen->SetFillAmount(socialMediaBackgroundScreen->fillAmount() - dt * kShrinkRate);
  }
}

void OptionsManager::Confirm(std::string text) {
  if (displayText) displayText->text = std::move(text);
}

// ---- Switches ----
int OptionsManager::Switch(int& value, std::string_view key, const char* name) {
  // Setting the timer to 0 restarts the fade, so the new message appears at startColor even if the
  // last one had gone.
  FadeoutTime = 0;
  value = Flipped(value);
  prefs().SetInt(key, value);
  Confirm(std::string(name) + (value == 1 ? " On" : " Off"));
  return value;
}

void OptionsManager::ClickSound() {
  const int on = Switch(soundOnOff, SaveKeys::kSoundOn, "Sound");
  if (menuSoundManager) menuSoundManager->ToggleSoundFX(on);
}

void OptionsManager::ClickMusic() {
  const int on = Switch(musicOnOff, SaveKeys::kMusicOn, "Music");
  if (musicRandom) musicRandom->ToggleMusic(on);
}

void OptionsManager::ToggleScanLines() { Switch(scanLines, SaveKeys::kScanLines, "ScanLines"); }

void OptionsManager::ClickTutorial() {
  FadeoutTime = 0;
  const int was = iTut;
  iTut = Flipped(was);
  prefs().SetInt(SaveKeys::kCurrentExam, was == 1 ? CurrentExam::kTutorial : CurrentExam::kEndless);
  Confirm(prefs().GetInt(SaveKeys::kCurrentExam, 0) == CurrentExam::kTutorial ? "Tutorial On" : "Tutorial Off");
}

void OptionsManager::LanguageButton() {
  FadeoutTime = 0;
  Confirm("English");
}

// ---- Credits and the social-media panel ----
void OptionsManager::ShowOtherButtons(bool on) {
  // The two groups are opposites: hiding the page's buttons shows endCreditBtns, and the other way
  // round.
  for (const auto& button : otherBtnsOnCanvas) {
    if (button) button->SetActive(on);
  }
  if (endCreditBtns) endCreditBtns->SetActive(!on);
}

void OptionsManager::ClickCredits() {
  openCredits = true;
  Confirm("Credits");
  FadeoutTime = 0;
  // The backdrop fills in one go; stepping by frame time would never end at a frame time of 0.
  if (creditsBlackScreen) {
    // The scroll moves by a tenth of what the fill still lacked: from an empty backdrop, position
    // 1 becomes 0.9; from a half-filled one, 0.95. A full backdrop gives a rise of 0, so a
    // repeated click does not scroll further.
    const float rise = std::max(0.0f, 1 - creditsBlackScreen->fillAmount());
    creditsBlackScreen->SetFillAmount(1);
    if (creditsScrollRect && creditsScrollRect->verticalNormalizedPosition() > kCreditsLowest) {
      creditsScrollRect->SetVerticalNormalizedPosition(
          std::max(kCreditsLowest, creditsScrollRect->verticalNormalizedPosition() - rise * kScrollShare));
    }
  }
  ShowOtherButtons(false);
  // openCredits must already be true here, or the roll would end at its first test.
  StartRoutine(RollCredits());
}

// Moves the closing text up by 8 units per second until it reaches 200, so from -88 the roll takes
// 36 s. Clearing openCredits ends it early, and a lost text is noticed at the next frame.
engine::Routine OptionsManager::RollCredits() {
  while (endCreditsText && endCreditsText->anchoredPosition.y < kRollTop && openCredits) {
    endCreditsText->anchoredPosition.y += time().deltaTime * kRollRate;
    co_await engine::NextFrame();
  }
}

void OptionsManager::UnClickCredits() {
  UnClickSocialMedia();
  creditsBool = false;
  creditsEndBool = true;
  ShowOtherButtons(true);
  // Ends the roll before CloseCredits puts the closing text back; a running roll would keep moving
  // it.
  openCredits = false;
  StartRoutine(CloseCredits());
}

engine::Routine OptionsManager::CloseCredits() {
  while (creditsBlackScreen && creditsBlackScreen->fillAmount() > 0) {
    creditsBlackScreen->SetFillAmount(creditsBlackScreen->fillAmount() - time().deltaTime * kShrinkRate);
    // Leaves at once when the fill is used up instead of waiting one more frame. At 8 per second a
    // full backdrop closes in 0.125 s.
    if (creditsBlackScreen->fillAmount() <= 0) break;
    co_await engine::NextFrame();
  }
  co_await engine::Wait(kAfterClose);
  // The list and the closing text go back to their starting places only after the backdrop has
  // closed and a further second has passed.
  if (creditsScrollRect) creditsScrollRect->SetVerticalNormalizedPosition(1);
  if (endCreditsText) endCreditsText->anchoredPosition.y = kClosingTextY;
}

void OptionsManager::ClickSocialMedia() {
  socialMediaBool = true;
  // The two flags are kept opposite here and in UnClickSocialMedia; with both set, Update would
  // grow and shrink the backdrop in the same frame.
  socialMediaEndBool = false;
  ShowOtherButtons(false);
}

void OptionsManager::UnClickSocialMedia() {
  socialMediaBool = false;
  socialMediaEndBool = true;
  ShowOtherButtons(true);
}

// ---- Links and the status text ----
void OptionsManager::PlayClickFacebookBtn() { world().services().OpenURL(kFacebook); }
void OptionsManager::PlayClickTwitterBtn() { world().services().OpenURL(kTwitter); }
void OptionsManager::PlayClickWesiteBtn() { world().services().OpenURL(kWebsite); }

void OptionsManager::FadeText() {
  fadeTextBool = true;
  // Where adding frame time in one loop would end; at a frame time of 0 that loop never would.
  if (FadeoutTime < kFadedOut) FadeoutTime = kFadedOut;
}
