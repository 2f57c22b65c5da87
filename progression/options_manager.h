#pragma once
// The options page: sound, music, scan-line and tutorial switches stored at once and confirmed by
// a status text that fades over 5 s; the credits roll, the social-media panel and three links.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine
class MenuSoundManager;
class MusicRandom;

class OptionsManager : public engine::Component {
 public:
  void Start() override;
  void Update() override;

  // Button handlers, bound in the scene.
  void ClickSound();
  void ClickMusic();
  void ToggleScanLines();
  void ClickTutorial();
  void LanguageButton();
  void ClickCredits();
  void UnClickCredits();
  void ClickSocialMedia();
  void UnClickSocialMedia();
  void PlayClickFacebookBtn();
  void PlayClickTwitterBtn();
  void PlayClickWesiteBtn();
  void FadeText();
  void ResetText() {}

  // Scene data.
  engine::Ref<engine::Text> displayText;
  engine::Ref<engine::Image> creditsBlackScreen;
  engine::Ref<engine::ScrollRect> creditsScrollRect;
  engine::Ref<engine::RectTransform> endCreditsText;
  engine::Ref<engine::Image> socialMediaBackgroundScreen;
  engine::Ref<engine::ScrollRect> scrollRectSocialMedia;
  engine::Ref<engine::Object> endCreditBtns;
  std::vector<engine::Ref<engine::Object>> otherBtnsOnCanvas;
  float speed = 1.5f;

  float FadeoutTime = 0;
  engine::Color startColor;
  engine::Color endColor;
  int iTut = 0;
  int scanLines = 0;
  int soundOnOff = 1;
  int musicOnOff = 1;
  bool openCredits = false;
  bool socialMediaBool = false;
  bool socialMediaEndBool = false;
  bool creditsBool = false;
  bool creditsEndBool = false;
  bool fadeTextBool = false;

 private:
  int LoadCreating(std::string_view key, int fallback);
  void Confirm(std::string text);
  // Flips a stored switch, says so in the status text ("<name> On"/"Off"); the new value.
  int Switch(int& value, std::string_view key, const char* name);
  void ShowOtherButtons(bool on);
  engine::Routine RollCredits();
  engine::Routine CloseCredits();

  engine::Ref<MenuSoundManager> menuSoundManager;
  engine::Ref<MusicRandom> musicRandom;
};
