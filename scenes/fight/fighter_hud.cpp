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
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "fighter/active_busass.h"
#include "fighter/charge_ball.h"
#include "scenes/fight/fighter_parts.h"

namespace {
constexpr const char* kCanvasName = "FighterCanvas";
constexpr const char* kAssistController = "anim/fighter_assist.json";
constexpr const char* kExBarController = "anim/fighter_exbar.json";
constexpr int kCanvasSortingOrder = 5;
// Reference pixels (1080 x 1920) from the screen's centre.
// The power-up buttons stand in a column on the left, clear of the kick zone's middle.
constexpr float kButtonColumnX = -458;
constexpr float kFirstButtonY = -60;
constexpr float kButtonSpacing = 150;
constexpr float kButtonSize = 140;
constexpr float kChargeRowX = 300;  // beside the score
constexpr float kChargeRowY = 700;
constexpr float kExBarRowY = 880;
constexpr float kChargeHolderSize = 300;
constexpr float kChargeBallSize = 80;
constexpr float kChargeBallSpacing = 100;
constexpr float kExBarFrameSize = 180;
constexpr float kExBarSize = 160;
constexpr float kExBarSpacing = 200;
const engine::Color kExBarCoverColor{0.08f, 0.08f, 0.12f, 0.9f};
constexpr int kFillFromRight = 1;
constexpr float kOverlayY = 600;
constexpr float kOverlaySize = 400;
constexpr float kOverlayBarSize = 380;
const engine::Vec2 kTapBoxSize{2, 2};  // world units, at the slider's object
constexpr const char* kHudSpriteFolder = "hud";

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
  object.AddComponent<engine::Image>().sprite = engine::Resources::Find(kHudSpriteFolder, object.name);
  return object;
}

void BuildPowerUpButtons(engine::Scene& scene, engine::Transform& canvas) {
  const std::string_view names[] = {SceneName::kPowerUp1Btn, SceneName::kPowerUp2Btn, SceneName::kPowerUp3Btn,
                                    SceneName::kPowerUp4Btn, SceneName::kPowerUp5Btn};
  float y = kFirstButtonY;
  for (std::string_view name : names) {
    engine::Object& button = WithImage(UiObject(scene, name, canvas, {kButtonColumnX, y}, kButtonSize));
    y -= kButtonSpacing;
    if (name == SceneName::kPowerUp3Btn) {
      // Child 1 is the nunchaku meter inside the button.
      UiObject(scene, "NunchakuIcon", button.transform(), {}, kButtonSize);
      WithImage(UiObject(scene, "NunchakuBarInBtn", button.transform(), {}, kButtonSize));
      continue;
    }
    engine::Object& label = UiObject(scene, "Amount", button.transform(), {0, -kButtonSize / 2}, kButtonSize / 2);
    label.AddComponent<engine::Text>().text = std::string("0");
  }
}

void BuildChargeDisplay(engine::Scene& scene, engine::Transform& canvas) {
  engine::Object& holder = WithImage(UiObject(scene, SceneName::kChargeBallHolder, canvas, {kChargeRowX, kChargeRowY}, kChargeHolderSize));
  holder.AddComponent<ChargeBall>();
  float x = -kChargeBallSpacing;
  for (std::string_view name : {SceneName::kChargeBall, SceneName::kChargeBall2, SceneName::kChargeBall3}) {
    WithImage(UiObject(scene, name, holder.transform(), {x, 0}, kChargeBallSize)).AddComponent<ChargeBall>();
    x += kChargeBallSpacing;
  }
}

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
    cover.color = kExBarCoverColor;
    cover.type = engine::Image::Type::Filled;
    cover.fillMethod = engine::Image::FillMethod::Horizontal;
    cover.SetFillOrigin(kFillFromRight);
    cover.SetFillAmount(1);
    x += kExBarSpacing;
  }
  for (std::string_view name : {SceneName::kNunchakuOverlay, SceneName::kShieldOverlay}) {
    engine::Object& overlay = UiObject(scene, name, canvas, {0, kOverlayY}, kOverlaySize);
    UiObject(scene, "Frame", overlay.transform(), {}, kOverlaySize);
    WithImage(UiObject(scene, "Bar", overlay.transform(), {}, kOverlayBarSize));
  }
}

void BuildWorldPieces(engine::Scene& scene) {
  engine::Object& assist = scene.CreateObject(std::string(SceneName::kAssist));
  assist.AddComponent<engine::Animator>().SetController(engine::AnimatorController::Load(kAssistController));
  scene.CreateObject(std::string(SceneName::kShell)).AddComponent<engine::SpriteRenderer>();
  for (std::string_view glow : {SceneName::kDamageGlow, SceneName::kHealGlow, SceneName::kWaterGlow}) {
    scene.CreateObject(std::string(glow)).AddComponent<engine::SpriteRenderer>();
  }
  engine::Object& slider = scene.CreateObject(std::string(SceneName::kActiveBusass));
  slider.AddComponent<ActiveBusass>();
  scene.CreateObject("Dial", &slider.transform());
  // Child 1: the slider's tap box, on only while its dial runs.
  auto& tapBox = scene.CreateObject("TapBox", &slider.transform()).AddComponent<engine::BoxCollider2D>();
  tapBox.size = kTapBoxSize;
  tapBox.SetEnabled(false);
  scene.CreateObject(std::string(SceneName::kSmokePosition));
}
}  // namespace

void BuildFighterHud(engine::Scene& scene) {
  engine::Object& canvas = scene.CreateObject(kCanvasName);
  canvas.AddComponent<engine::Canvas>().sortingOrder = kCanvasSortingOrder;
  BuildPowerUpButtons(scene, canvas.transform());
  BuildChargeDisplay(scene, canvas.transform());
  BuildMeters(scene, canvas.transform());
  BuildWorldPieces(scene);
  BuildFighterDamageHud(scene, canvas.transform());
}
