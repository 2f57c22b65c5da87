// The options page: its switch buttons and status text, the credits and social-media backdrops,
// and the buttons shown while either is open (with the credits' scroll view on them).
#include <array>
#include <string>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "progression/home_manager.h"
#include "progression/options_manager.h"
#include "scenes/menu/menu_parts.h"
#include "scenes/menu_widgets.h"

namespace {
// Builds the options page and ties its controls to the OptionsManager placed on it. The switches
// come first, followed by the status text, two full-page backdrops and the holder with the
// credits, the social links and their BACK button. That order matters, because later siblings draw
// over earlier ones: the backdrops cover the switches, and the holder stays above the backdrops.
// The manager receives the switches and the front-page button as one list, apart from the holder's
// buttons.
constexpr engine::Color kBackdrop{0, 0, 0, 0.95f};
constexpr engine::Color kStatus{1, 0.9f, 0.4f, 1};
constexpr float kFirstButtonY = 620;
constexpr float kButtonStep = 160;
constexpr engine::Vec2 kLinkButton{300, 110};

using menu_widgets::Label;
using menu_widgets::On;
using menu_widgets::TextButton;

engine::Image& Backdrop(engine::Scene& scene, engine::Transform& parent, const char* name) {
  // The zero size is a placeholder; stretching to the parent on the next line sets the real
  // extent.
  engine::Image& image = menu_widgets::Box(scene, parent, name, kBackdrop, {0, 0}, {0, 0});
  engine::RectTransform::Of(image.gameObject()).StretchToParent();
  image.type = engine::Image::Type::Filled;
  image.fillMethod = engine::Image::FillMethod::Vertical;
  // A fill of 0 draws nothing, so the backdrop stays unseen until its fill amount is raised.
  image.SetFillAmount(0);
  // The backdrop covers the whole page, so it must let presses through or the switches built
  // before it could not be used.
  image.raycastTarget = false;
  return image;
}

engine::ScrollRect& ScrollView(engine::Scene& scene, engine::Transform& parent, const char* name, float y) {
  engine::Object& view = scene.CreateObject(name, &parent);
  engine::RectTransform& rect = engine::RectTransform::Of(view);
  rect.anchoredPosition = {0, y};
  rect.sizeDelta = {900, 500};
  engine::Object& content = scene.CreateObject(std::string(name) + "Content", &view.transform());
  // The content is 200 taller than the 500-high view, which gives 200 units of vertical travel.
  engine::RectTransform::Of(content).sizeDelta = {900, 700};
  auto& scroll = view.AddComponent<engine::ScrollRect>();
  scroll.content = &engine::RectTransform::Of(content);
  scroll.horizontal = false;
  scroll.vertical = true;
  return scroll;
}

void BuildCreditButtons(MenuParts& parts, engine::Transform& page, OptionsManager& options) {
  engine::Scene& scene = parts.scene;
  engine::Object& holder = menu_widgets::Page(scene, page, "EndCreditButtons");
  options.endCreditBtns = &holder;
  engine::Transform& root = holder.transform();
  engine::ScrollRect& credits = ScrollView(scene, root, "CreditsScroll", 350);
  options.creditsScrollRect = credits;
  // Lines go under the content, not the view, so that they move with the scroll. This relies on
  // ScrollView having set content.
  engine::Transform& lines = credits.content->transform();
  Label(scene, lines, "CreditsTitle", "DOJO", {0, 200});
  Label(scene, lines, "CreditsTeam", "MADE BY THE DOJO TEAM", {0, 80});
  // The manager gets this line's rect rather than its text, which gives it the line's position.
  options.endCreditsText = &engine::RectTransform::Of(Label(scene, lines, "EndCreditsText", "THANK YOU FOR PLAYING",
                                                          {0, -88}).gameObject());
  engine::ScrollRect& social = ScrollView(scene, root, "SocialScroll", -100);
  options.scrollRectSocialMedia = social;
  Label(scene, social.content->transform(), "FollowUs", "FOLLOW US", {0, 0});
  TextButton(scene, root, "FacebookButton", "FACEBOOK", {-340, -400}, On(options, &OptionsManager::PlayClickFacebookBtn),
             kLinkButton);
  TextButton(scene, root, "TwitterButton", "TWITTER", {0, -400}, On(options, &OptionsManager::PlayClickTwitterBtn),
             kLinkButton);
  TextButton(scene, root, "WebsiteButton", "WEBSITE", {340, -400}, On(options, &OptionsManager::PlayClickWesiteBtn),
             kLinkButton);
  // One BACK serves both the credits and the social links, since both views share this holder.
  TextButton(scene, root, "CreditsBack", "BACK", {0, -700}, On(options, &OptionsManager::UnClickCredits));
}
}  // namespace

void BuildOptionsPage(MenuParts& parts, engine::Transform& startPage2) {
  engine::Scene& scene = parts.scene;
  engine::Object& page = menu_widgets::Page(scene, startPage2, "OptionsPage");
  parts.home.optionsGO = &page;
  // Added before any button is made, because the listeners below bind to this component.
  auto& options = page.AddComponent<OptionsManager>();
  engine::Transform& root = page.transform();
  Label(scene, root, "OptionsTitle", "OPTIONS", {0, 800});

  // Each entry gives the object name, the caption and the method to call. The size must match the
  // entries: with fewer than seven, the rest would hold null names and null methods.
  const std::array<std::pair<const char*, std::pair<const char*, void (OptionsManager::*)()>>, 7> switches = {{
      {"SoundButton", {"SOUND", &OptionsManager::ClickSound}},
      {"MusicButton", {"MUSIC", &OptionsManager::ClickMusic}},
      {"ScanLinesButton", {"SCAN LINES", &OptionsManager::ToggleScanLines}},
      {"TutorialSwitch", {"TUTORIAL", &OptionsManager::ClickTutorial}},
      {"LanguageButton", {"LANGUAGE", &OptionsManager::LanguageButton}},
      {"CreditsButton", {"CREDITS", &OptionsManager::ClickCredits}},
      {"SocialButton", {"FOLLOW US", &OptionsManager::ClickSocialMedia}},
  }};
  // Seven buttons run from 620 down to -340 in steps of 160.
  float y = kFirstButtonY;
  for (const auto& [name, face] : switches) {
    engine::Button& button = TextButton(scene, root, name, face.first, {0, y}, On(options, face.second));
    options.otherBtnsOnCanvas.push_back(&button.gameObject());
    y -= kButtonStep;
  }
  // After the loop y is -500, so the button sits at -540. It joins the switches in the list, so
  // the manager can treat them as one group.
  options.otherBtnsOnCanvas.push_back(&BackButton(parts, root, y - 40).gameObject());

  engine::Text& status = Label(scene, root, "StatusText", "", {0, -860}, {900, 100});
  status.color = kStatus;
  // The text must be a raycast target, or the button added to it below would get no presses.
  status.raycastTarget = true;
  status.gameObject().AddComponent<engine::Button>().onClick.AddListener(On(options, &OptionsManager::FadeText));
  options.displayText = status;

  options.creditsBlackScreen = Backdrop(scene, root, "CreditsBlackScreen");
  options.socialMediaBackgroundScreen = Backdrop(scene, root, "SocialMediaBackground");
  BuildCreditButtons(parts, root, options);
}
