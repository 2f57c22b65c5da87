// The HUD pieces the fighter finds at creation. All start active; the fighter hides what it must.
#include <string>
#include <string_view>

#include "common/scene_names.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/resources.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "fighter/charge_ball.h"
#include "scenes/fight/fighter_button.h"
#include "scenes/fight/fighter_parts.h"

namespace {
constexpr const char* kCanvasName = "FighterCanvas";
constexpr const char* kAssistController = "anim/fighter_assist.json";
constexpr const char* kExBarController = "anim/fighter_exbar.json";
constexpr int kCanvasSortingOrder = 5;
// Reference pixels (1080 x 1920) from the screen's centre.
// Every bound control stays out of the touch zones (the band from 0.1 to 0.75 of the height):
// the ITEMS button and the row it opens stand in the bottom band, left of the yin-yang.
constexpr engine::Vec2 kItemsButtonAt{-475, -860};
// Half the size is 55, so the button spans x -530 to -420 and y -915 to -805. That keeps it inside
// the left edge at -540 and under the touch zones, which begin at 0.1 x 1920 - 960 = -768.
constexpr float kItemsButtonSize = 110;
constexpr float kButtonRowY = -860;
constexpr float kFirstButtonX = -355;
// Buttons 110 wide at a step of 120 leave gaps of 10. The five stand at x -355, -235, -115, 5 and
// 125, and the first one's left edge, -410, is also 10 away from the ITEMS button.
constexpr float kButtonSpacing = 120;
constexpr float kButtonSize = 110;
constexpr float kShieldThrowButtonSize = 140;
constexpr int kLabelFontSize = 34;
constexpr float kChargeRowX = 300;  // beside the score
constexpr float kChargeRowY = 590;  // under the power-up slots (y 680..800), which drew over the balls
constexpr float kExBarRowY = 880;
constexpr float kChargeHolderSize = 300;
constexpr float kChargeBallSize = 80;
// Measured inside the holder: with the holder at x 300 the balls stand at 200, 300 and 400, with
// 20 between neighbours.
constexpr float kChargeBallSpacing = 100;
constexpr float kExBarFrameSize = 180;
constexpr float kExBarSize = 160;
constexpr float kExBarSpacing = 200;
const engine::Color kExBarCoverColor{0.08f, 0.08f, 0.12f, 0.9f};
constexpr int kFillFromRight = 1;
constexpr float kOverlayY = 600;
constexpr float kOverlaySize = 400;
// 20 less than the overlay, which leaves a rim of 10 on each side.
constexpr float kOverlayBarSize = 380;
constexpr const char* kHudSpriteFolder = "hud";

// Makes a square element: size is the length of both sides, and the position is relative to the
// parent, so an empty one centres a child on its parent.
engine::Object& UiObject(engine::Scene& scene, std::string_view name, engine::Transform& parent, engine::Vec2 at,
                         float size) {
  engine::Object& object = scene.CreateObject(std::string(name), &parent);
  auto& rect = object.AddComponent<engine::RectTransform>();
  rect.anchoredPosition = at;
  rect.sizeDelta = {size, size};
  return object;
}

// The HUD's painted pictures are named after the objects that show them.
engine::Object& WithImage(engine::Object& object) {
  // The lookup uses the object's own name, so renaming an object means renaming its picture in the
  // HUD folder too. Objects that share a name, like the two overlays' "Bar", share one picture.
  object.AddComponent<engine::Image>().sprite = engine::Resources::Find(kHudSpriteFolder, object.name);
  return object;
}

// The object must already have an Image, as WithImage gives it, because the pointer is used
// unchecked. The fill amount is left as it was.
engine::Image& Filled(engine::Object& object, engine::Image::FillMethod method) {
  auto& image = *object.GetComponent<engine::Image>();
  image.type = engine::Image::Type::Filled;
  image.fillMethod = method;
  return image;
}

void Label(engine::Object& object, std::string text) {
  auto& label = object.AddComponent<engine::Text>();
  label.text = std::move(text);
  label.fontSize = kLabelFontSize;
  label.alignment = engine::TextAnchor::MiddleCenter;
}

// The row of power-ups hangs from the canvas and not from the ITEMS button, so hiding or moving
// that button does not touch the row.
void BuildPowerUpButtons(engine::Scene& scene, engine::Transform& canvas) {
  engine::Object& items = WithImage(UiObject(scene, "PowerUpPanelBtn", canvas, kItemsButtonAt, kItemsButtonSize));
  Label(UiObject(scene, "Label", items.transform(), {}, kItemsButtonSize), "ITEMS");
  BindToFighter<&Player::SpeechBoxes>(items.AddComponent<engine::Button>());

  // Each BindToFighter instance has its Player method baked in as a template argument, so all of
  // them share one plain signature and fit in a single table.
  struct PowerUp {
    std::string_view name;
    void (*bind)(engine::Button&);
  };
  const PowerUp buttons[] = {{SceneName::kPowerUp1Btn, &BindToFighter<&Player::AssistCall>},
                             {SceneName::kPowerUp2Btn, &BindToFighter<&Player::ShieldUp>},
                             {SceneName::kPowerUp3Btn, &BindToFighter<&Player::NunchakuStance>},
                             {SceneName::kPowerUp4Btn, nullptr},  // the stun button is only ever hidden
                             {SceneName::kPowerUp5Btn, &BindToFighter<&Player::DamageBuff>}};
  float x = kFirstButtonX;
  for (const PowerUp& powerUp : buttons) {
    const std::string_view name = powerUp.name;
    engine::Object& button = WithImage(UiObject(scene, name, canvas, {x, kButtonRowY}, kButtonSize));
    // A null bind leaves the picture without a Button component, yet the slot keeps its place: the
    // fourth stands at x 5 and the fifth at 125.
    if (powerUp.bind) powerUp.bind(button.AddComponent<engine::Button>());
    // Has to come before the continue below, or the fourth button would land on the third at x
    // -115.
    x += kButtonSpacing;
    if (name == SceneName::kPowerUp3Btn) {
      // Child 1 is the nunchaku meter inside the button.
      UiObject(scene, "NunchakuIcon", button.transform(), {}, kButtonSize);
      // Made after the icon so that it becomes child 1; swapping the two would change which child
      // is the meter.
      Filled(WithImage(UiObject(scene, "NunchakuBarInBtn", button.transform(), {}, kButtonSize)),
             engine::Image::FillMethod::Vertical);
      // This button shows a meter, so it skips the "Amount" label the others get.
      continue;
    }
    // Half of 110 down from the middle, so the number is centred on the button's bottom edge.
    engine::Object& label = UiObject(scene, "Amount", button.transform(), {0, -kButtonSize / 2}, kButtonSize / 2);
    label.AddComponent<engine::Text>().text = std::string("0");
  }
}

// The holder and its three balls each carry a ChargeBall. BuildFighterDamageHud later finds all
// four by name to add their flashes, and turns the holder's own picture fully transparent.
void BuildChargeDisplay(engine::Scene& scene, engine::Transform& canvas) {
  engine::Object& holder = WithImage(UiObject(scene, SceneName::kChargeBallHolder, canvas, {kChargeRowX, kChargeRowY}, kChargeHolderSize));
  holder.AddComponent<ChargeBall>();
  float x = -kChargeBallSpacing;
  for (std::string_view name : {SceneName::kChargeBall, SceneName::kChargeBall2, SceneName::kChargeBall3}) {
    WithImage(UiObject(scene, name, holder.transform(), {x, 0}, kChargeBallSize)).AddComponent<ChargeBall>();
    x += kChargeBallSpacing;
  }
}

// Each bar is a stack: an animated frame, the bright picture, then the dark cover made last. The
// bare scene name belongs to the cover, since that is the image the fighter shrinks; the other two
// take suffixes so that a search by name does not hit them.
void BuildMeters(engine::Scene& scene, engine::Transform& canvas) {
  float x = -kExBarSpacing;
  // The fighter's first bar is "ExBar2Img", so the meter fills from the left.
  for (std::string_view name : {SceneName::kExBar2Img, SceneName::kExBar3Img, SceneName::kExBar1Img}) {
    engine::Object& frame = UiObject(scene, std::string(name) + "Frame", canvas, {x, kExBarRowY}, kExBarFrameSize);
    frame.AddComponent<engine::Animator>().SetController(engine::AnimatorController::Load(kExBarController));
    UiObject(scene, std::string(name) + "Bright", frame.transform(), {}, kExBarSize)
        .AddComponent<engine::Image>()
        .sprite = engine::Resources::Find(kHudSpriteFolder, name);
    // The named image is the dark cover the fighter shrinks from the right as the bar fills; the
    // meter starts empty, so it starts whole.
    auto& cover = UiObject(scene, name, frame.transform(), {}, kExBarSize).AddComponent<engine::Image>();
    // The cover has no sprite, only this colour, so the bright bar below shows faintly through its
    // 0.9 alpha.
    cover.color = kExBarCoverColor;
    cover.type = engine::Image::Type::Filled;
    cover.fillMethod = engine::Image::FillMethod::Horizontal;
    cover.SetFillOrigin(kFillFromRight);
    cover.SetFillAmount(1);
    x += kExBarSpacing;
  }
  for (std::string_view name : {SceneName::kNunchakuOverlay, SceneName::kShieldOverlay}) {
    // Both overlays are centred on the same spot, so they cover each other when shown together.
    engine::Object& overlay = UiObject(scene, name, canvas, {0, kOverlayY}, kOverlaySize);
    // Gets no image here but holds the place of child 0, which keeps the bar at 1 and the throw
    // button at 2.
    UiObject(scene, "Frame", overlay.transform(), {}, kOverlaySize);
    Filled(WithImage(UiObject(scene, "Bar", overlay.transform(), {}, kOverlayBarSize)),
           engine::Image::FillMethod::Horizontal);
    if (name == SceneName::kShieldOverlay) {
      // Child 2: throws the raised shell.
      engine::Object& toss = WithImage(UiObject(scene, "ShieldThrowBtn", overlay.transform(), {}, kShieldThrowButtonSize));
      BindToFighter<&Player::ShieldThrow>(toss.AddComponent<engine::Button>());
    }
  }
}

// These are roots in the scene and not canvas children, so their positions are in world units and
// not in reference pixels.
void BuildWorldPieces(engine::Scene& scene) {
  engine::Object& assist = scene.CreateObject(std::string(SceneName::kAssist));
  assist.AddComponent<engine::Animator>().SetController(engine::AnimatorController::Load(kAssistController));
  scene.CreateObject(std::string(SceneName::kShell)).AddComponent<engine::SpriteRenderer>();
  // The glows start without a sprite. BuildFighterDamageParts later finds the damage glow by name,
  // moves it under the fighter, gives it a picture and switches its renderer off.
  for (std::string_view glow : {SceneName::kDamageGlow, SceneName::kHealGlow, SceneName::kWaterGlow}) {
    scene.CreateObject(std::string(glow)).AddComponent<engine::SpriteRenderer>();
  }
  BuildFinisherSlider(scene);
  scene.CreateObject(std::string(SceneName::kSmokePosition));
}
}  // namespace

// Run it before the fighter is created, which looks these pieces up. Within it the damage HUD
// comes after the charge display: built earlier, it would find no charge balls, log that and leave
// them without flashes.
void BuildFighterHud(engine::Scene& scene) {
  engine::Object& canvas = scene.CreateObject(kCanvasName);
  canvas.AddComponent<engine::Canvas>().sortingOrder = kCanvasSortingOrder;
  BuildPowerUpButtons(scene, canvas.transform());
  BuildChargeDisplay(scene, canvas.transform());
  BuildMeters(scene, canvas.transform());
  BuildWorldPieces(scene);
  BuildFighterDamageHud(scene, canvas.transform());
}
