// The vending screen: the machine with its nine slots and lights, the chest that falls out and
// opens, the three reward displays, the coin count, INSERT COIN and EXIT, and the repair
// countdown below the machine.
#include <array>
#include <string>

#include "common/menu_scene_names.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "progression/count_down_manager.h"
#include "progression/home_manager.h"
#include "progression/vending_machine.h"
#include "scenes/menu/menu_parts.h"
#include "scenes/menu/vending_and_shop.h"
#include "scenes/menu_widgets.h"

namespace {
constexpr const char* kMachineController = "anim/menu_vending_machine.json";
constexpr const char* kChestController = "anim/menu_vending_chest.json";
constexpr const char* kSpriteFolder = "menu_vending";
// Ordered by tier. BuildMachine copies the list into rewardSprites and BuildChest pairs it with
// its own tier names, so one index has to mean the same tier in both.
constexpr std::array<const char*, 3> kChestSprites = {"chest_common", "chest_rare", "chest_epic"};
// A name's place here becomes its index in the machine's finalRewardSprites, so inserting or
// swapping names changes which picture an index gives.
constexpr std::array<const char*, 8> kRewardIcons = {"reward_gold",  "reward_exp",   "reward_bluecoin", "reward_ticket",
                                                     "reward_assist", "reward_shell", "reward_flask",    "reward_ginseng"};
constexpr int kSmallFont = 40;

constexpr engine::Color kBackdrop{0.08f, 0.08f, 0.12f, 1};
constexpr engine::Color kMachineBody{0.3f, 0.35f, 0.45f, 1};
constexpr engine::Color kLightBacking{0.9f, 0.9f, 0.9f, 1};
constexpr engine::Color kBarBack{0.2f, 0.2f, 0.2f, 1};
constexpr engine::Color kBarFill{0.9f, 0.6f, 0.1f, 1};
constexpr engine::Color kGlow{1, 0.95f, 0.4f, 0.6f};
constexpr engine::Color kDisplayBacking{0.95f, 0.95f, 0.85f, 1};

// The machine sits above the coin row; its slots are 3 x 3, 250 apart, slot 0 top left.
constexpr engine::Vec2 kMachinePosition{0, 350};
constexpr engine::Vec2 kMachineSize{860, 1000};
// Measured from the machine's centre and shared by the chest and light holders. The middle slot
// therefore lies at y = 350 + 100 = 450 on the panel.
constexpr engine::Vec2 kHolderPosition{0, 100};
constexpr float kSlotSpacing = 250;
constexpr engine::Vec2 kChestSize{200, 200};
constexpr engine::Vec2 kLightOffset{85, -85};
constexpr engine::Vec2 kLightSize{36, 36};
// The tray the chest falls to (about 335 pixels below the bottom row) and opens in.
constexpr engine::Vec2 kChestPosition{0, -60};
constexpr engine::Vec2 kOpenChestSize{220, 220};
// Relative to the chest, not the panel: the OK button ends up at y = -60 + 190 = 130 on the
// screen.
constexpr engine::Vec2 kChestExitPosition{0, 190};
// Displays 300 wide leave a gap of 30 between neighbours.
constexpr float kDisplaySpacing = 330;
constexpr engine::Vec2 kDisplaySize{300, 320};
constexpr float kRewardsY = 350;
constexpr engine::Vec2 kCoinRow{0, -280};
constexpr float kButtonRowY = -440;
constexpr engine::Vec2 kRowButtonSize{440, 140};
constexpr engine::Vec2 kCountDownPosition{0, -650};
// The VENDING door takes the free place at the end of the front page's door row.
constexpr engine::Vec2 kVendingDoorAt{440, -350};
constexpr engine::Vec2 kVendingDoorSize{200, 120};
constexpr int kVendingDoorFont = 40;

std::shared_ptr<const engine::Sprite> Sprite(const char* name) { return engine::Resources::Find(kSpriteFolder, name); }

engine::Animator& WithController(engine::Object& object, const char* path) {
  auto& animator = object.AddComponent<engine::Animator>();
  animator.SetController(engine::AnimatorController::Load(path));
  return animator;
}

// Makes a picture that starts hidden and lets presses through, for effects that are switched on
// later. The image is returned so that a caller can still set its sprite or hang a label on it
// while it is inactive.
engine::Image& Overlay(engine::Scene& scene, engine::Transform& parent, std::string_view name, engine::Vec2 at,
                       engine::Vec2 size, engine::Color color) {
  engine::Image& image = menu_widgets::Box(scene, parent, std::string(name), color, at, size);
  image.raycastTarget = false;
  image.gameObject().SetActive(false);
  return image;
}

// The timer and bar get their names from MenuSceneName, so they can be looked up by name; nothing
// is handed to the manager here.
void BuildCountDown(engine::Scene& scene, engine::Transform& panel) {
  engine::Object& countDown = scene.CreateObject(std::string(MenuSceneName::kCountDownPanel), &panel);
  engine::RectTransform& rect = engine::RectTransform::Of(countDown);
  rect.anchoredPosition = kCountDownPosition;
  rect.sizeDelta = {900, 200};
  countDown.AddComponent<CountDownManager>();
  engine::Image& timer =
      menu_widgets::Box(scene, countDown.transform(), std::string(MenuSceneName::kCountDownTimer), kLightBacking, {0, 45}, {860, 90});
  engine::Text& text = menu_widgets::Label(scene, timer.gameObject().transform(), "CountDownText", "TIME LEFT:", {0, 0}, {860, 90});
  text.color = engine::Color::black();
  text.fontSize = kSmallFont;
  menu_widgets::Box(scene, countDown.transform(), "CountDownBarBack", kBarBack, {0, -55}, {860, 50});
  // Same place and size as the bar's back and made after it, so the fill covers the back and
  // uncovers it as the fill amount drops.
  engine::Image& bar =
      menu_widgets::Box(scene, countDown.transform(), std::string(MenuSceneName::kCountDownBar), kBarFill, {0, -55}, {860, 50});
  // A filled image is cut off by its fill amount instead of being resized, so the bar can shrink
  // sideways without its rectangle changing.
  bar.type = engine::Image::Type::Filled;
  bar.fillMethod = engine::Image::FillMethod::Horizontal;
}

// Puts the picture, the animator and the VendingMachine on one object and hangs the slots, lights
// and effects below it. The names come from MenuSceneName, and BuildVendingScreen finds the
// finished machine again by its name.
void BuildMachine(engine::Scene& scene, engine::Transform& panel) {
  engine::Image& body = menu_widgets::Box(scene, panel, std::string(MenuSceneName::kVendingManager), kMachineBody,
                                          kMachinePosition, kMachineSize);
  body.sprite = Sprite("vending_machine");
  engine::Object& machineObject = body.gameObject();
  // Added before the machine component, so the animator is already on the object when the machine
  // is created.
  WithController(machineObject, kMachineController);
  auto& machine = machineObject.AddComponent<VendingMachine>();
  for (const char* name : kChestSprites) machine.rewardSprites.push_back(Sprite(name));
  for (const char* name : kRewardIcons) machine.finalRewardSprites.push_back(Sprite(name));

  engine::Transform& self = machineObject.transform();
  engine::Object& holder = scene.CreateObject(std::string(MenuSceneName::kRewardsHolder), &self);
  engine::RectTransform::Of(holder).anchoredPosition = kHolderPosition;
  engine::Object& lights = scene.CreateObject(std::string(MenuSceneName::kLights), &self);
  // The lights' holder has the same origin as the chests' holder, so one slot position serves both
  // loops of children.
  engine::RectTransform::Of(lights).anchoredPosition = kHolderPosition;
  for (int slot = 0; slot < VendingMachine::kSlots; ++slot) {
    // Column from the remainder, row from the whole-number division. Slot 0 gives (-250, 250),
    // slot 5 gives column 1 and row 0, so (250, 0), and slot 8 gives (250, -250).
    const engine::Vec2 at{(slot % 3 - 1) * kSlotSpacing, (1 - slot / 3) * kSlotSpacing};
    menu_widgets::Box(scene, holder.transform(), "Chest" + std::to_string(slot), engine::Color::white(), at, kChestSize)
        .raycastTarget = false;
    // Each light sits to the lower right of its chest: slot 0's is at (-250 + 85, 250 - 85) =
    // (-165, 165).
    menu_widgets::Box(scene, lights.transform(), "Light" + std::to_string(slot), engine::Color::white(),
                      {at.x + kLightOffset.x, at.y + kLightOffset.y}, kLightSize)
        .raycastTarget = false;
  }
  // The effects come after the slots and lights among the machine's children, so they are drawn
  // over them when switched on.
  Overlay(scene, self, MenuSceneName::kCoinSlotGlow, {330, -300}, {80, 160}, kGlow);
  Overlay(scene, self, MenuSceneName::kShakeLines, {0, 0}, {900, 1040}, {1, 1, 1, 0.25f});
  Overlay(scene, self, MenuSceneName::kDoorOpen, {0, -420}, {400, 140}, {0, 0, 0, 0.7f});
  engine::Image& sign = Overlay(scene, self, MenuSceneName::kRepairSign, {0, 450}, {600, 100}, {0.9f, 0.2f, 0.1f, 1});
  // A child of the sign, so the text shows and hides together with it.
  menu_widgets::Label(scene, sign.gameObject().transform(), "RepairSignText", "REPAIRING", {0, 0}, {600, 100});
}

// The falling chest hangs on the panel, beside the machine rather than inside it, so its position
// is in panel coordinates and it doesn't follow the machine's own movement. The machine has to
// exist already because the OK button keeps a reference to it.
void BuildChest(engine::Scene& scene, engine::Transform& panel, VendingMachine& machine) {
  engine::Object& chest = scene.CreateObject(std::string(MenuSceneName::kChest), &panel);
  engine::RectTransform& rect = engine::RectTransform::Of(chest);
  rect.anchoredPosition = kChestPosition;
  rect.sizeDelta = kOpenChestSize;
  WithController(chest, kChestController);
  const std::array<std::string_view, 3> tiers = {MenuSceneName::kCommonChest, MenuSceneName::kRareChest, MenuSceneName::kEpicChest};
  // All three tier pictures lie on the same spot and start hidden, so showing a chest means
  // switching on just the one for its tier.
  for (std::size_t tier = 0; tier < tiers.size(); ++tier) {
    Overlay(scene, chest.transform(), tiers[tier], {0, 0}, kOpenChestSize, engine::Color::white()).sprite =
        Sprite(kChestSprites[tier]);
  }
  // At 300 against the chest's 220, the glow reaches 40 past the picture on each side.
  Overlay(scene, chest.transform(), MenuSceneName::kOpenGlow, {0, 0}, {300, 300}, kGlow);
  engine::Button& ok = menu_widgets::TextButton(scene, chest.transform(), std::string(MenuSceneName::kChestExitBtn), "OK",
                                                kChestExitPosition, [ref = engine::Ref<VendingMachine>(machine)] {
                                                  if (ref) ref->ExitScreen();
                                                }, {260, 120});
  // The button is both hidden and locked. Showing it is not enough: interactable has to be set as
  // well before a press counts, which allows it to appear before it can be used.
  ok.interactable = false;
  ok.gameObject().SetActive(false);
}

// Visibility has two levels: the holder and each display start inactive. A reward is seen only
// when both its display and the holder are on, so fewer than three can be shown.
void BuildRewardDisplays(engine::Scene& scene, engine::Transform& panel) {
  engine::Object& prime = scene.CreateObject(std::string(MenuSceneName::kRewardsPrime), &panel);
  engine::RectTransform::Of(prime).anchoredPosition = {0, kRewardsY};
  for (int display = 0; display < 3; ++display) {
    // Centres are at x = -330, 0 and 330 for displays 0, 1 and 2.
    engine::Image& back = menu_widgets::Box(scene, prime.transform(), "RewardDisplay" + std::to_string(display),
                                            kDisplayBacking, {(display - 1) * kDisplaySpacing, 0}, kDisplaySize);
    back.raycastTarget = false;
    engine::Transform& slot = back.gameObject().transform();
    // Icon first, text second: this makes them children 0 and 1 of each display.
    menu_widgets::Box(scene, slot, "Icon", engine::Color::white(), {0, 50}, {150, 150}).raycastTarget = false;
    engine::Text& text = menu_widgets::Label(scene, slot, "Text", "", {0, -100}, {300, 80});
    text.color = engine::Color::black();
    text.fontSize = kSmallFont;
    // Switched off only after its icon and text are in place.
    back.gameObject().SetActive(false);
  }
  prime.SetActive(false);
}

void BuildCoinsAndButtons(engine::Scene& scene, engine::Transform& panel, VendingMachine& machine) {
  // A plain holder for the caption, backing and count, so the whole row moves together and the
  // children's positions are relative to kCoinRow.
  engine::Object& coins = scene.CreateObject(std::string(MenuSceneName::kBlueCoinsAmntTxt), &panel);
  engine::RectTransform::Of(coins).anchoredPosition = kCoinRow;
  menu_widgets::Label(scene, coins.transform(), "BlueCoinsCaption", "BLUE COINS", {-150, 0}, {500, 100});
  // The count is drawn black (the no-coin flash ends black), so it sits on a light backing.
  menu_widgets::Box(scene, coins.transform(), "BlueCoinsBacking", kLightBacking, {250, 0}, {200, 100}).raycastTarget = false;
  // Made after its backing, at the same place, so the number is drawn on top of it.
  engine::Text& count =
      menu_widgets::Label(scene, coins.transform(), std::string(MenuSceneName::kBlueCoinsCount), "0", {250, 0}, {200, 100});
  count.color = engine::Color::black();

  const engine::Ref<VendingMachine> ref(machine);
  menu_widgets::TextButton(scene, panel, std::string(MenuSceneName::kInsertCoinBtn), "INSERT COIN", {-240, kButtonRowY},
                           [ref] {
                             if (ref) ref->InsertCoin();
                           },
                           kRowButtonSize);
  // A reference to the whole screen object, not to the machine: EXIT hides the panel with
  // everything on it, and the VENDING door can show it again.
  const engine::Ref<engine::Object> screen(panel.gameObject());
  menu_widgets::TextButton(scene, panel, std::string(MenuSceneName::kExitVendingBtn), "EXIT", {240, kButtonRowY},
                           [screen] {
                             if (screen) screen->SetActive(false);
                           },
                           kRowButtonSize);
}
}  // namespace

// Returns the panel's transform, still active, so the caller can find the machine in it and wire
// up the door.
engine::Transform& BuildVendingScreen(engine::Scene& scene, engine::Transform& canvas) {
  // An opaque backdrop that takes every press: nothing under the machine can be pressed in a play.
  engine::Image& backdrop =
      menu_widgets::Box(scene, canvas, std::string(MenuSceneName::kVendingPanel), kBackdrop, {0, 0}, {1080, 1920});
  // Replaces the fixed 1080 x 1920 with the parent's full area, so no strip of the pages below
  // stays open on a screen of another shape.
  backdrop.rectTransform().StretchToParent();
  engine::Transform& panel = backdrop.gameObject().transform();
  // The countdown first: its lookups are its creation, which must come before the machine's.
  BuildCountDown(scene, panel);
  BuildMachine(scene, panel);
  // Both results are used without a check, so this depends on BuildMachine having run, on its
  // object being a direct child under that name and on the component being on it.
  VendingMachine& machine = *panel.Find(MenuSceneName::kVendingManager)->gameObject().GetComponent<VendingMachine>();
  BuildChest(scene, panel, machine);
  BuildRewardDisplays(scene, panel);
  BuildCoinsAndButtons(scene, panel, machine);
  return panel;
}

void BuildVendingAndShop(MenuParts& parts, engine::Transform& canvas) {
  engine::Scene& scene = parts.scene;
  HomeManager& home = parts.home;
  // Without a shop page only the shop is left out; the vending screen is still built.
  if (home.shopGO) {
    BuildShopPanel(scene, home.shopGO->transform(), home);
  } else {
    engine::Log::Warn("menu: no shop page for the shop");
  }
  engine::Transform& vending = BuildVendingScreen(scene, canvas);
  const engine::Ref<engine::Object> screen(vending.gameObject());
  const engine::Ref<VendingMachine> machine(
      vending.Find(MenuSceneName::kVendingManager)->gameObject().GetComponent<VendingMachine>());
  // The screen already exists at this point, but without a front page there is nowhere to put its
  // door, so the rest is skipped.
  if (!home.frontpageGO) {
    engine::Log::Warn("menu: no front page for the VENDING door");
    return;
  }
  // The door row's free place: every show of the screen re-reads the coins and replays the
  // repair look, which the re-shown animator has forgotten.
  engine::Transform& front = home.frontpageGO->transform();
  engine::Button& door = menu_widgets::TextButton(scene, front, "VendingButton", "VENDING",
                           kVendingDoorAt,
                           [screen, machine] {
                             // Both are checked before anything changes, so the screen is never
                             // opened without its machine.
                             if (!screen || !machine) return;
                             // Shown first: the calls that follow restore the animation and the
                             // text on a screen that has to be active for its animator to play.
                             screen->SetActive(true);
                             machine->CheckStartAnimation();
                             machine->UpdateText();
                           },
                           kVendingDoorSize);
  // Beside the other doors, under the belt panel that is drawn over the front page.
  if (engine::Transform* shopDoor = front.Find("ShopButton")) door.transform().SetSiblingIndex(shopDoor->GetSiblingIndex() + 1);
  // Found by name across the whole scene, so the name has to stay unique and in line with the
  // button's. If it isn't found, the label just keeps its default font size.
  if (engine::Object* label = scene.Find("VendingButtonText")) {
    label->GetComponent<engine::Text>()->fontSize = kVendingDoorFont;
  }
}
