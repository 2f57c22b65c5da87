// The customise page's gear tab: the fighter preview with its head and outfit, the two power-up
// slots, the HEAD / BODY / POWERUPS lists with their arrows, and the purchase tab that slides in
// over the whole page.
#include <array>
#include <memory>
#include <string>

#include "common/menu_scene_names.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/resources.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "progression/costume_page_manager.h"
#include "progression/customize_manager.h"
#include "scenes/menu/menu_parts.h"
#include "scenes/menu_widgets.h"

namespace {
using menu_widgets::Box;
using menu_widgets::Label;
using menu_widgets::TextButton;
using SpriteRef = std::shared_ptr<const engine::Sprite>;

constexpr const char* kArtFolder = "menu_customize";
constexpr engine::Color kClear{0, 0, 0, 0};
constexpr engine::Color kItemColour{0.32f, 0.3f, 0.28f, 1};
constexpr engine::Color kCoinPlate{0.98f, 0.86f, 0.35f, 1};
// The preview and slots (page-centre coordinates; the tab bar is above 760).
constexpr engine::Vec2 kHeadAt{-250, 590};
constexpr engine::Vec2 kHeadSize{200, 200};
constexpr engine::Vec2 kBaseAt{-250, 300};
constexpr engine::Vec2 kBaseSize{260, 360};
// Added on both sides, so a 200 by 200 head gets a 260 by 260 shine.
constexpr float kShineMargin = 30;
constexpr engine::Vec2 kTopSlotAt{250, 590};
constexpr engine::Vec2 kBottomSlotAt{250, 300};
constexpr engine::Vec2 kSlotSize{200, 200};
// The list tabs and the lists.
constexpr float kListTabsY = 20;
constexpr engine::Vec2 kListTabSize{300, 110};
constexpr float kListY = -300;
constexpr engine::Vec2 kViewSize{800, 300};
constexpr float kItemStep = 220;
constexpr engine::Vec2 kItemSize{200, 260};
constexpr engine::Vec2 kArrowSize{100, 300};
// The purchase tab: 10 units right of its rest place it stands centred.
constexpr engine::Vec2 kTabRest{-1000, -250};
// At rest the tab's right edge is at -1000 + 450 = -550, just beyond the left edge of a 1080-wide
// page at -540, so it is out of sight.
constexpr engine::Vec2 kTabSize{900, 760};

// Indexed by power-up number minus one. The array's length is kPowerups, so a new power-up needs a
// caption here: an entry left out would be a null pointer, which cannot be turned into the string
// Item takes.
constexpr std::array<const char*, CustomizeManager::kPowerups> kPowerupCaptions = {
    "THIRD\nEYE", "NUNCHAKU", "HEART\nUP", "WATER", "LUCKY\nCAT", "HEAVY\nARMOR", "SECRET\nSTUFF", "COOKIE\nCLICKER",
    "FAST\nLEARNER"};

// Never returns null: when the art is not found, the caller gets a new placeholder sprite that
// carries the wanted name, so a missing picture does not stop the menu from being built.
SpriteRef Art(const std::string& name) {
  if (auto sprite = engine::Resources::Find(kArtFolder, name)) return sprite;
  auto placeholder = std::make_shared<engine::Sprite>();
  placeholder->name = name;
  placeholder->placeholder = true;
  return placeholder;
}

engine::RectTransform& Placed(engine::Object& object, engine::Vec2 at, engine::Vec2 size) {
  engine::RectTransform& rect = engine::RectTransform::Of(object);
  rect.anchoredPosition = at;
  rect.sizeDelta = size;
  return rect;
}

// A shine overlay (clear) around a preview image drawn over it.
engine::Image& Preview(engine::Scene& scene, engine::Transform& tab, std::string_view shine, std::string_view image,
                       engine::Vec2 at, engine::Vec2 size) {
  // The image is made a child of the shine, so it is drawn over it and moves with it. The image is
  // what gets returned, so the sprite a caller sets lands on the picture and not on the shine.
  engine::Image& glow = Box(scene, tab, std::string(shine), kClear, at, size + engine::Vec2{kShineMargin, kShineMargin} * 2);
  engine::Image& preview = Box(scene, glow.transform(), std::string(image), engine::Color::white(), {0, 0}, size);
  return preview;
}

// A face that takes presses, with no label of its own.
engine::Button& Face(engine::Scene& scene, engine::Transform& parent, std::string name, engine::Color colour,
                     engine::Vec2 at, engine::Vec2 size, std::function<void()> onClick) {
  engine::Image& face = Box(scene, parent, std::move(name), colour, at, size);
  auto& button = face.gameObject().AddComponent<engine::Button>();
  button.onClick.AddListener(std::move(onClick));
  return button;
}

// A slot button: child 0 its glow, child 1 its icon.
engine::Button& Slot(engine::Scene& scene, engine::Transform& tab, std::string_view name, const char* caption,
                     engine::Vec2 at, std::function<void()> onClick) {
  engine::Button& slot = Face(scene, tab, std::string(name), kItemColour, at, kSlotSize, std::move(onClick));
  engine::Transform& s = slot.gameObject().transform();
  // The glow must be created before the icon to keep their child indexes. On a 200-wide slot the
  // glow is 260 wide and the icon 170.
  Box(scene, s, std::string(name) + "Glow", kClear, {0, 0}, kSlotSize + engine::Vec2{kShineMargin, kShineMargin} * 2);
  Box(scene, s, std::string(name) + "Icon", engine::Color::white(), {0, 0}, kSlotSize - engine::Vec2{30, 30});
  // The caption hangs on the tab, not on the slot, so the slot's own children stay glow and icon.
  // Centred 130 below the slot's middle and 50 high, it starts 5 units under the slot.
  Label(scene, tab, std::string(name) + "Caption", caption, at + engine::Vec2{0, -130}, {300, 50}).fontSize = 40;
  return slot;
}

struct List {
  engine::Object* view;
  engine::ScrollRect* scroll;
  engine::Transform* content;
};

List MakeList(engine::Scene& scene, engine::Transform& panel, const char* name, int items) {
  engine::Object& view = scene.CreateObject(name, &panel);
  Placed(view, {0, 0}, kViewSize);
  engine::Object& content = scene.CreateObject(std::string(name) + "Items", &view.transform());
  engine::RectTransform& c = engine::RectTransform::Of(content);
  // Pinned to the middle of the view's left edge, so the content's x 0 and the view's left side
  // agree at the start.
  c.anchorMin = c.anchorMax = c.pivot = {0, 0.5f};
  c.anchoredPosition = {0, 0};
  // Wide enough for the items but never narrower than the view: two items need 440 and get 800,
  // nine get 1980.
  c.sizeDelta = {std::max(kViewSize.x, kItemStep * static_cast<float>(items)), kViewSize.y};
  auto& scroll = view.AddComponent<engine::ScrollRect>();
  scroll.content = c;
  scroll.vertical = false;
  return {&view, &scroll, &content.transform()};
}

engine::Button& Item(engine::Scene& scene, const List& list, int index, const std::string& name, const std::string& caption,
                     const SpriteRef& sprite, std::function<void()> onClick) {
  // The item's centre lies in the middle of its 220-wide step: index 0 at 110, index 1 at 330.
  // With a width of 200 that leaves 10 units free on both sides.
  const float x = kItemStep * (static_cast<float>(index) + 0.5f);
  engine::Button& item = Face(scene, *list.content, name, kItemColour, {0, 0}, kItemSize, std::move(onClick));
  engine::RectTransform& r = engine::RectTransform::Of(item.gameObject());
  // With the anchor on the content's left edge, the x above counts from there, however wide the
  // content is.
  r.anchorMin = r.anchorMax = {0, 0.5f};
  r.anchoredPosition = {x, 0};
  engine::Transform& t = item.gameObject().transform();
  // The picture's lower edge and the text's upper edge meet at y -40, so neither can grow towards
  // the other without overlapping it.
  Box(scene, t, name + "Picture", engine::Color::white(), {0, 35}, {150, 150}).sprite = sprite;
  Label(scene, t, name + "Text", caption, {0, -85}, {kItemSize.x, 90}).fontSize = 34;
  return item;
}

}  // namespace

// Needs the CustomizeManager that BuildGearTab returns, so the gear tab has to be built first. The
// tab is a child of the whole page, not of the gear tab, and its texts start empty.
void BuildPurchaseTab(MenuParts& parts, engine::Transform& page, CustomizeManager& customize) {
  engine::Scene& scene = parts.scene;
  // Painted panels, so the tab covers the page's labels under it.
  engine::Image& tab = Box(scene, page, std::string(MenuSceneName::kPurchaseSlideOut), engine::Color::white(), kTabRest, kTabSize);
  tab.sprite = Art("purchase_panel");
  engine::Transform& t = tab.transform();
  Label(scene, t, std::string(MenuSceneName::kPurchaseOrEquipTxt), "", {0, 300}, {850, 100});
  engine::Image& backing = Box(scene, t, "Image", engine::Color::white(), {0, 70}, {820, 300});
  backing.sprite = Art("description_backing");
  engine::Text& description = Label(scene, backing.transform(), "DescriptionTxt", "", {0, 0}, {780, 280});
  description.fontSize = 40;
  engine::Image& coin = Box(scene, t, "PurchaseAmount", kCoinPlate, {0, -150}, {300, 100});
  coin.sprite = Art("icon_coin");
  // White replaces the plate colour passed to Box, so the coin art keeps its own colours.
  coin.color = engine::Color::white();
  engine::Text& amount = Label(scene, coin.transform(), "PurchaseAmountTxt", "", {0, 0}, {300, 100});
  amount.color = engine::Color::black();
  TextButton(scene, t, "ConfirmButton", "CONFIRM", {-210, -290}, menu_widgets::On(customize, &CustomizeManager::ConfirmButton),
             {380, 130});
  TextButton(scene, t, "ClosePurchaseTabButton", "CLOSE", {210, -290},
             menu_widgets::On(customize, &CustomizeManager::ClosePurchaseTabButton), {380, 130});
}

// The manager is put on the page rather than on the gear tab, so hiding the tab does not
// deactivate the object it sits on. The skill tree and the purchase tab are built with the
// reference returned here.
CustomizeManager& BuildGearTab(MenuParts& parts, engine::Transform& page, engine::Transform& tab) {
  engine::Scene& scene = parts.scene;
  auto& customize = page.gameObject().AddComponent<CustomizeManager>();
  // The item lists below offer the first two heads and both outfits; the third head has no item
  // here.
  customize.headImages = {Art("head_default"), Art("head_mask"), Art("head_greenMask")};
  customize.baseImages = {Art("outfit_default"), Art("outfit_darkColorSwap")};
  // Power-up n lands at index n - 1, and the empty picture pushed after the loop at index
  // kPowerups. This order must be kept, because the item list reads its pictures by number.
  for (int n = 1; n <= CustomizeManager::kPowerups; ++n) customize.powerupImages.push_back(Art("powerup_" + std::to_string(n)));
  customize.powerupImages.push_back(Art("powerup_empty"));
  // Turns a CustomizeManager method with an int argument into a callback without arguments:
  // on(&CustomizeManager::SwitchPowerup, 2) gives one that calls SwitchPowerup(2). The inner
  // lambda copies what it needs, so it can outlive this helper, and it does nothing once the
  // manager is gone.
  auto on = [c = engine::Ref<CustomizeManager>(customize)](void (CustomizeManager::*op)(int), int i) {
    return [c, op, i] {
      if (c) (c.get()->*op)(i);
    };
  };

  Label(scene, tab, "GearTitle", "YOUR FIGHTER", {-250, 730}, {440, 60}).fontSize = 44;
  Label(scene, tab, "PowerupsTitle", "POWER-UPS", {250, 730}, {440, 60}).fontSize = 44;
  Preview(scene, tab, MenuSceneName::kBaseShine, MenuSceneName::kCostumeBase, kBaseAt, kBaseSize).sprite =
      customize.baseImages[0];
  // The head over the outfit, as on the fighter.
  Preview(scene, tab, MenuSceneName::kHeadShine, MenuSceneName::kCostumeHead, kHeadAt, kHeadSize).sprite =
      customize.headImages[0];
  Slot(scene, tab, MenuSceneName::kTopPowerup, "SLOT 1", kTopSlotAt, on(&CustomizeManager::SwitchPowerup, 1));
  Slot(scene, tab, MenuSceneName::kBottomPowerup, "SLOT 2", kBottomSlotAt, on(&CustomizeManager::SwitchPowerup, 2));
  engine::Image& lock = Box(scene, tab, std::string(MenuSceneName::kPowerupLock), {0.05f, 0.05f, 0.05f, 0.85f},
                            kBottomSlotAt, kSlotSize);
  lock.sprite = Art("powerup_lock");
  Label(scene, lock.transform(), "PowerupLockTxt", "LOCKED", {0, 0}, kSlotSize).fontSize = 44;

  // The lists: heads and outfits on the costume panel, power-ups on their own.
  auto& pages = tab.gameObject().AddComponent<CostumePageManager>();
  // The two panels lie on the same spot, and so do the head and body lists inside the first, so
  // showing two lists at once would draw them over each other.
  engine::Object& costumePanel = scene.CreateObject("CostumePanel", &tab);
  Placed(costumePanel, {0, kListY}, kViewSize);
  engine::Object& powerupPanel = scene.CreateObject("PowerupPanel", &tab);
  Placed(powerupPanel, {0, kListY}, kViewSize);
  // The counts size the scrolling content, so they have to match the number of items added further
  // down.
  const List heads = MakeList(scene, costumePanel.transform(), "HeadContent", 2);
  const List bodies = MakeList(scene, costumePanel.transform(), "BodyContent", 2);
  const List powerups = MakeList(scene, powerupPanel.transform(), "PowerupContent", CustomizeManager::kPowerups);
  pages.CostumePanelGO = &costumePanel;
  pages.PowerupPanelGO = &powerupPanel;
  pages.HeadContent = heads.view;
  pages.BodyContent = bodies.view;
  pages.PowerupContent = powerups.view;
  pages.headScrollRect = *heads.scroll;
  pages.bodyScrollRect = *bodies.scroll;
  pages.powerupScrollRect = *powerups.scroll;

  const std::array<const char*, 2> headCaptions = {"DEFAULT", "MASK"};
  const std::array<const char*, 2> bodyCaptions = {"DEFAULT", "DARK"};
  for (int i = 1; i <= 2; ++i) {
    // The numbers passed to the manager start at 1, while places, captions and pictures start at
    // 0, hence the i - 1.
    Item(scene, heads, i - 1, "HeadItem" + std::to_string(i), headCaptions[static_cast<std::size_t>(i - 1)],
         customize.headImages[static_cast<std::size_t>(i - 1)], [c = engine::Ref<CustomizeManager>(customize), i] {
           if (!c) return;
           c->PressHeadButton(i);
           c->PressedHead(i);
         });
    Item(scene, bodies, i - 1, "BodyItem" + std::to_string(i), bodyCaptions[static_cast<std::size_t>(i - 1)],
         customize.baseImages[static_cast<std::size_t>(i - 1)], [c = engine::Ref<CustomizeManager>(customize), i] {
           if (!c) return;
           c->PressBaseButton(i);
           c->PressedBase(i);
         });
  }
  for (int n = 1; n <= CustomizeManager::kPowerups; ++n) {
    Item(scene, powerups, n - 1, "PowerupItem" + std::to_string(n), kPowerupCaptions[static_cast<std::size_t>(n - 1)],
         customize.powerupImages[static_cast<std::size_t>(n - 1)], on(&CustomizeManager::PressPowerupButton, n));
  }
  TextButton(scene, tab, "ListLeftButton", "<", {-470, kListY}, menu_widgets::On(pages, &CostumePageManager::ButtonLeft),
             kArrowSize);
  TextButton(scene, tab, "ListRightButton", ">", {470, kListY}, menu_widgets::On(pages, &CostumePageManager::ButtonRight),
             kArrowSize);

  // The order here fixes the order of the buttons array: the assignments after the loop take head,
  // body and power-ups from 0, 1 and 2.
  const std::array<std::pair<const char*, void (CostumePageManager::*)()>, 3> tabs = {
      {{"HEAD", &CostumePageManager::SelectHeadMenu},
       {"BODY", &CostumePageManager::SelectBodyMenu},
       {"POWERUPS", &CostumePageManager::SelectPowerUpMenu}}};
  std::array<engine::Button*, 3> buttons{};
  for (std::size_t k = 0; k < tabs.size(); ++k) {
    engine::Button& b = TextButton(scene, tab, std::string(tabs[k].first) + "ListButton", tabs[k].first,
                                   {-320 + 320 * static_cast<float>(k), kListTabsY},
                                   menu_widgets::On(pages, tabs[k].second), kListTabSize);
    // Relies on how TextButton builds a button: the image on the button itself and the caption as
    // its first child.
    engine::Image& face = *b.GetComponent<engine::Image>();
    face.sprite = Art("list_tab");
    face.color = engine::Color::white();
    engine::Text& caption = *b.gameObject().transform().GetChild(0)->gameObject().GetComponent<engine::Text>();
    caption.color = engine::Color::black();
    caption.fontSize = 48;
    buttons[k] = &b;
  }
  pages.HeadButton = *buttons[0];
  pages.BodyButton = *buttons[1];
  pages.PowerupButton = *buttons[2];
  // One Art call serves all three, so they share one sprite even when it is a placeholder.
  pages.selectedHead = pages.selectedBody = pages.selectedPowerup = Art("list_tab_selected");
  return customize;
}
