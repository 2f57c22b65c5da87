// The HUD panel's named objects: texts, experience bar, shui meter, power-up icons, the
// rhythm-break buttons and the celebration's pieces.
#include <string>
#include <utility>

#include "common/hud_names.h"
#include "common/scene_names.h"
#include "common/tags.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "fight/pause_menu.h"
#include "fighter/player.h"
#include "scenes/fight/fighter_button.h"
#include "fighter/player_health.h"
#include "scenes/fight/hud_parts.h"

namespace {
// Body text size, used for the name, money, tutorial, best-result and CONTINUE labels; MakeLabel
// derives the box height from it.
constexpr int kBodyFont = 48;
constexpr int kSmallFont = 36;
constexpr engine::Vec2 kIconSize{120, 120};
constexpr engine::Vec2 kButtonSize{220, 220};
constexpr engine::Vec2 kStarSize{140, 140};
// Measured centre to centre: stars 140 wide leave a gap of 40, and the row of three spans x
// -250..250 inside the 600-wide holder.
constexpr float kStarSpacing = 180;
constexpr engine::Vec3 kHiddenStar{0, 0, 0};
constexpr engine::Color kShuiFrame{0.2f, 0.2f, 0.25f, 1};
constexpr engine::Color kShuiWater{0.2f, 0.6f, 1, 1};
constexpr engine::Color kGlow{1, 0.9f, 0.3f, 0.4f};
constexpr engine::Vec2 kExpBarSize{700, 40};
constexpr engine::Color kExpBarBack{0.35f, 0.35f, 0.35f, 1};
constexpr engine::Color kCelebrationDim{0, 0, 0, 0.5f};
constexpr engine::Vec2 kPauseButtonSize{60, 110};

void PlaceholderAnimator(engine::Object& object, const char* controller) {
  object.AddComponent<engine::Animator>().SetController(engine::AnimatorController::Load(controller));
}

// Labels made with "" have no words until other code fills them in. BuildTutorialParts gives two
// labels on its flap the same names as the tutorial labels here, so telling them apart takes the
// parent as well as the name.
void BuildTexts(engine::Scene& scene, engine::Transform& panel) {
  MakeLabel(scene, HudName::kCurName, panel, {-300, 880}, "", kBodyFont);
  MakeLabel(scene, HudName::kMoneyAmount, panel, {300, 880}, "0", kBodyFont);
  MakeLabel(scene, HudName::kTutorialText, panel, {0, 600}, "", kBodyFont);
  MakeLabel(scene, HudName::kTutorialText2, panel, {0, 540}, "", kSmallFont);
  MakeLabel(scene, HudName::kNewBestText, panel, {0, 300}, "", kBodyFont);
}

// The back and the bar share one place and size, so the grey back shows wherever the bar is not
// filled. Both numbers are children of the bar and sit 60 pixels either side of its centre, so
// they move with it.
void BuildExperienceBar(engine::Scene& scene, engine::Transform& panel) {
  MakeImage(scene, "ExperienceBarBack", panel, {0, 800}, kExpBarSize, kExpBarBack);
  engine::Object& bar = MakeImage(scene, HudName::kExperienceBar, panel, {0, 800}, kExpBarSize);
  auto* fill = bar.GetComponent<engine::Image>();
  // Filled mode cuts the picture by the fill amount and leaves the rect alone: at 0.5 the 700-wide
  // bar would show 350 pixels. It starts empty at 0.
  fill->type = engine::Image::Type::Filled;
  fill->fillMethod = engine::Image::FillMethod::Horizontal;
  fill->SetFillAmount(0);
  MakeLabel(scene, HudName::kExpAmount, bar.transform(), {-60, 0}, "0", kSmallFont);
  MakeLabel(scene, HudName::kMaxExpAmount, bar.transform(), {60, 0}, "", kSmallFont);
}

// The fill is 20 narrower and 10 lower than the frame at the same centre, which leaves a border of
// 10 at the sides and 5 above and below. It begins full, at amount 1, but out of sight.
void BuildShuiMeter(engine::Scene& scene, engine::Transform& panel) {
  engine::Object& frame =
      MakeImage(scene, HudName::kShuiMeterFrame, panel, {-420, 880}, {220, 40}, kShuiFrame);
  engine::Object& fill = MakeImage(scene, HudName::kShuiMeterFill, panel, {-420, 880}, {200, 30}, kShuiWater);
  auto* fillImage = fill.GetComponent<engine::Image>();
  fillImage->type = engine::Image::Type::Filled;
  fillImage->fillMethod = engine::Image::FillMethod::Horizontal;
  fillImage->SetFillAmount(1);
  // Only the Image components are switched off and the objects stay active, so showing the meter
  // means enabling both images.
  frame.GetComponent<engine::Image>()->SetEnabled(false);
  fillImage->SetEnabled(false);
  engine::Object& yinYang = Labelled(MakeImage(scene, "YinYang", panel, {262, -796}, kIconSize));
  yinYang.tag = std::string(HudTag::kActionImage);
  // The hearts are built after the HUD, so the press looks them up when it comes.
  auto& button = yinYang.AddComponent<engine::Button>();
  // The listener keeps a reference to the world, not to the hearts. Each press searches again, and
  // if the object or its PlayerHealth is absent the press does nothing.
  engine::World& world = button.world();
  button.onClick.AddListener(button, [&world] {
    engine::Object* hearts = world.Find(SceneName::kHealthManager);
    if (auto* health = hearts != nullptr ? hearts->GetComponent<PlayerHealth>() : nullptr) health->PressHudButton();
  });
}

// The slots are bare elements and the picture sits on a child. Both children are called "Icon", so
// reach one through its slot and not by name alone. The centres are 140 apart and the icons 120
// wide, which leaves 20 between them.
void BuildPowerupIcons(engine::Scene& scene, engine::Transform& panel) {
  engine::Object& slot1 = MakeElement(scene, HudName::kPowerup, panel, {380, 740}, kIconSize);
  MakeImage(scene, "Icon", slot1.transform(), {}, kIconSize);
  engine::Object& slot2 = MakeElement(scene, HudName::kPowerup2, panel, {240, 740}, kIconSize);
  MakeImage(scene, "Icon", slot2.transform(), {}, kIconSize);
}

// Builds the look and returns the Button unbound, so the caller decides what a press does. The
// glow is a child of the same size and so follows the button.
engine::Button& BuildRhythmButton(engine::Scene& scene, engine::Transform& panel, std::string_view name,
                                  engine::Vec2 at) {
  engine::Object& object = Labelled(MakeImage(scene, name, panel, at, kButtonSize));
  MakeImage(scene, std::string(name) + "Glow", object.transform(), {}, kButtonSize, kGlow);
  return object.AddComponent<engine::Button>();
}

// Centres at x 185 and 420 with a width of 220 leave 15 pixels between the two buttons; widening
// them by more makes their press areas overlap.
void BuildButtons(engine::Scene& scene, engine::Transform& panel) {
  BindToFighter<&Player::BullehPaRhythmBreak>(
      BuildRhythmButton(scene, panel, HudName::kGuardBreakButton, {185, -284}));
  BindToFighter<&Player::DemonRhythmBreak>(
      BuildRhythmButton(scene, panel, HudName::kDemonButton, {420, -284}));
}

// Calls `op` on the hub's pause screen while it lives.
void BindToPause(engine::Button& button, PauseMenu& pause, void (PauseMenu::*op)()) {
  // The listener captures a Ref and tests it at the press, because a plain reference would dangle
  // once the pause screen is destroyed.
  engine::Ref<PauseMenu> ref = pause;
  button.onClick.AddListener(button, [ref, op] {
    if (ref) (ref.get()->*op)();
  });
}

// Full canvas; its pieces wait inactive for the overlay's "Shown" clip.
void BuildCelebration(engine::Scene& scene, engine::Transform& panel, PauseMenu* pause) {
  engine::Object& overlay = MakeElement(scene, HudName::kCelebrationOverlayBelts, panel, {}, {});
  engine::RectTransform::Of(overlay).StretchToParent();
  engine::Object& dim = MakeImage(scene, "Overlay", overlay.transform(), {}, {}, kCelebrationDim);
  engine::RectTransform::Of(dim).StretchToParent();
  dim.GetComponent<engine::Image>()->raycastTarget = false;
  engine::Object& belt = MakeImage(scene, HudName::kBeltToAchieve, overlay.transform(), {0, 0}, {500, 80});
  engine::Object& holder = MakeElement(scene, HudName::kStarsHolder, overlay.transform(), {0, 200}, {600, 200});
  // Pop order 0, 2, 1 fills from the left.
  for (const auto& [index, x] : {std::pair{0, -kStarSpacing}, std::pair{1, kStarSpacing}, std::pair{2, 0.0f}}) {
    // The number in the name is the pop order, not the place: Star0 stands at x -180, Star2 at 0
    // and Star1 at 180. Renumbering from left to right would change which star pops second.
    engine::Object& star =
        Labelled(MakeImage(scene, "Star" + std::to_string(index), holder.transform(), {x, 0}, kStarSize));
    star.transform().SetLocalScale(kHiddenStar);
  }
  engine::Object& next = MakeLabel(scene, "ContinueButton", overlay.transform(), {0, -860}, "CONTINUE", kBodyFont);
  // With no pause screen, CONTINUE gets no Button and is only a label.
  if (pause != nullptr) BindToPause(next.AddComponent<engine::Button>(), *pause, &PauseMenu::LevelSelect);
  // The overlay itself stays active because it carries the Animator that has to run the clip; only
  // its pieces are put away.
  for (engine::Object* piece : {&dim, &belt, &holder, &next}) piece->SetActive(false);
  PlaceholderAnimator(overlay, "anim/hud_celebration_overlay.json");
}

// In the bottom band the touch zones leave free; the bell rings while the pause starts.
void BuildPauseButton(engine::Scene& scene, engine::Transform& panel, PauseMenu* pause) {
  // MakeLabel gives a box 400 wide, which here would span x 240..640. The size set below cuts it
  // to x 410..470.
  engine::Object& object = MakeLabel(scene, HudName::kPauseButton, panel, {440, -880}, "PAUSE", kSmallFont);
  // Narrow, so it takes no press meant for the fighter's last power-up button beside it.
  engine::RectTransform::Of(object).sizeDelta = kPauseButtonSize;
  MakeImage(scene, HudName::kBellRing, object.transform(), {0, 60}, {60, 60}, kGlow).SetActive(false);
  PlaceholderAnimator(object, "anim/hud_pause_bell.json");
  if (pause == nullptr) return;
  BindToPause(object.AddComponent<engine::Button>(), *pause, &PauseMenu::PauseButtonPress);
  // This lookup relies on PlaceholderAnimator having added the Animator above, so keep that call
  // first.
  pause->pauseBell = object.GetComponent<engine::Animator>();
}
}  // namespace

// Expects the panel to be a child of the hub, with PauseMenu already on the hub, as BuildHudHub
// leaves it. Without a parent or a PauseMenu everything is still built, but CONTINUE and PAUSE
// take no presses.
void BuildHudPanel(engine::Scene& scene, engine::Transform& panel) {
  BuildTexts(scene, panel);
  BuildExperienceBar(scene, panel);
  BuildShuiMeter(scene, panel);
  BuildPowerupIcons(scene, panel);
  BuildButtons(scene, panel);
  engine::Transform* hub = panel.parent();
  PauseMenu* pause = hub != nullptr ? hub->gameObject().GetComponent<PauseMenu>() : nullptr;
  BuildCelebration(scene, panel, pause);
  BuildPauseButton(scene, panel, pause);
}
