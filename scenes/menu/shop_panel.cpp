// The gold shop's page: the gold panel, the list (the "DAILY ITEM" header, five rows and their
// price buttons, then the daily button the shop makes), CLOSE, and the confirm box over all.
#include <array>
#include <string>

#include "common/menu_scene_names.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/core/scene.h"
#include "engine/render/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "progression/daily_shop_button.h"
#include "progression/home_manager.h"
#include "progression/shop_manager.h"
#include "scenes/menu/vending_and_shop.h"
#include "scenes/menu_widgets.h"

namespace {
// Builds the gold shop: a scrolling list of goods, a gold panel, a CLOSE button and a confirm box.
// BuildShopPanel creates the ShopManager first, since the price, YES and NO buttons all call it,
// and gives it the template for the daily button. A price press sends the row's action to the
// manager, and the confirm box sends the answer. CLOSE goes to the HomeManager instead. The
// confirm box is built last so that it lies over everything else in the panel.
constexpr const char* kSpriteFolder = "menu_shop";
// This order carries over to rewardSprites: index 0 is icon_gold and index 5 is icon_flask.
constexpr std::array<const char*, 6> kDailyIcons = {"icon_gold", "icon_ticket", "icon_bluecoin",
                                                    "icon_assist", "icon_shell", "icon_flask"};
constexpr int kSmallFont = 44;
constexpr engine::Color kLightBacking{0.9f, 0.9f, 0.9f, 1};
constexpr engine::Color kRow{0.25f, 0.22f, 0.2f, 1};
constexpr engine::Color kDim{0, 0, 0, 0.6f};
constexpr engine::Color kBox{0.85f, 0.8f, 0.7f, 1};

// The viewport fills the page under the gold panel and shows every row; the list is 470 taller,
// so its climb to 463 (the consumables at the top) stays inside the scroll range.
constexpr engine::Vec2 kViewportPosition{0, -25};
// Centred at -25 and 1610 high, the viewport spans 780 down to -830. The gold panel's lower edge
// is at 790, so a gap of 10 remains.
constexpr engine::Vec2 kViewportSize{1000, 1610};
constexpr engine::Vec2 kContentSize{1000, 2080};
constexpr float kHeaderY = 770;
// Rows sit at 320, 120, -80, -280 and -480. Measured from the list's middle, whose top is 1040
// above it, the last row ends at 1040 + 480 + 85 = 1605, just inside the 1610 viewport. A sixth
// row or wider spacing would not fit without scrolling.
constexpr float kFirstRowY = 320;
constexpr float kRowSpacing = 200;
constexpr engine::Vec2 kRowSize{640, 170};
constexpr float kRowX = -160;
// The rows end at -160 + 320 = 160 and the price buttons start at 340 - 120 = 220, leaving 60
// between them.
constexpr float kPriceX = 340;
constexpr engine::Vec2 kPriceSize{240, 140};
constexpr engine::Vec2 kGoldPanelPosition{-170, 850};
constexpr engine::Vec2 kClosePosition{370, 850};
constexpr engine::Vec2 kDailySize{480, 200};

struct ShopRow {
  // Serves both as the caption and as the stem of the object names, "SHELL Row" and "SHELL Price",
  // so it must differ from row to row to keep those names distinct.
  const char* name;
  const char* icon;
  // Display text only. A press passes the action and not this number, so a price change here does
  // not reach the shop through the button.
  const char* price;
  int action;
};
constexpr std::array<ShopRow, 5> kRows = {{
    {"EXAM TICKET", "icon_ticket", "10", ShopManager::kBuyTicket},
    {"BLUE COIN", "icon_bluecoin", "20", ShopManager::kBuyBlueCoin},
    {"ASSIST CALL", "icon_assist", "10", ShopManager::kBuyAssist},
    {"SHELL", "icon_shell", "10", ShopManager::kBuyShell},
    {"FLASK", "icon_flask", "10", ShopManager::kBuyFlask},
}};

std::shared_ptr<const engine::Sprite> Sprite(const char* name) { return engine::Resources::Find(kSpriteFolder, name); }

template <class Fn>
auto OnShop(ShopManager& shop, Fn fn) {
  // Wraps a call in a listener that does nothing if the ref is empty. Taking a callable rather
  // than a method pointer lets a listener bind an argument, as the price buttons do with their
  // action.
  return [ref = engine::Ref<ShopManager>(shop), fn] {
    if (ref) fn(*ref);
  };
}

// Root: the look, the press and the component; child 0 the icon, 1 the item text, 2 the price
// holder with the price text as its child 0.
engine::Prefab DailyButtonTemplate() {
  // The function runs on the root it is given, so the listener made inside it refers to that
  // root's own DailyShopButton and not to one shared by all.
  return {std::string(MenuSceneName::kDailyShopButton), [](engine::Object& root) {
            engine::Scene& scene = root.scene();
            engine::RectTransform::Of(root).sizeDelta = kDailySize;
            root.AddComponent<engine::Image>().color = engine::Color::white();
            auto& daily = root.AddComponent<DailyShopButton>();
            // Index 0 is the free look and index 1 the paid one.
            daily.buttonSprites = {Sprite("daily_free"), Sprite("daily_paid")};
            for (const char* icon : kDailyIcons) daily.rewardSprites.push_back(Sprite(icon));
            root.AddComponent<engine::Button>().onClick.AddListener([ref = engine::Ref<DailyShopButton>(daily)] {
              if (ref) ref->PressButton();
            });
            engine::Transform& self = root.transform();
            // The icon and the price holder let presses through, so the whole face acts as one
            // button at the root.
            menu_widgets::Box(scene, self, "Icon", engine::Color::white(), {-170, 0}, {120, 120}).raycastTarget = false;
            engine::Text& type = menu_widgets::Label(scene, self, "Type", "TYPE", {50, 40}, {340, 80});
            type.fontSize = kSmallFont;
            type.color = engine::Color::black();
            engine::Image& holder = menu_widgets::Box(scene, self, "PriceHolder", kLightBacking, {80, -50}, {200, 70});
            holder.raycastTarget = false;
            // Made under the holder, not the root, so the root keeps three children and the text
            // moves with its backing.
            engine::Text& price = menu_widgets::Label(scene, holder.gameObject().transform(), "Price", "", {0, 0}, {200, 70});
            price.fontSize = kSmallFont;
            price.color = engine::Color::black();
          }};
}

engine::RectTransform& BuildList(engine::Scene& scene, engine::Transform& shopObject, ShopManager& shop) {
  engine::Object& scroll = scene.CreateObject(std::string(MenuSceneName::kShopScroll), &shopObject);
  engine::RectTransform& viewport = engine::RectTransform::Of(scroll);
  viewport.anchoredPosition = kViewportPosition;
  viewport.sizeDelta = kViewportSize;
  auto& view = scroll.AddComponent<engine::ScrollRect>();
  view.horizontal = false;
  // The scroll object is its own viewport: the range comes from its height of 1610 against the
  // content's 2080.
  view.viewport = viewport;

  engine::Object& contentObject = scene.CreateObject(std::string(MenuSceneName::kShopContent), &scroll.transform());
  engine::RectTransform& content = engine::RectTransform::Of(contentObject);
  // Hung from the viewport's top edge: at height 0 the head of the list shows.
  content.anchorMin = content.anchorMax = {0.5f, 1};
  // With the pivot on the top edge, a change of height extends the list downwards and leaves its
  // head in place.
  content.pivot = {0.5f, 1};
  content.sizeDelta = kContentSize;
  view.content = content;

  engine::Transform& list = contentObject.transform();
  menu_widgets::Label(scene, list, "DailyHeader", "DAILY ITEM", {0, kHeaderY}, {900, 100});
  // Rows and prices are made in two loops, which gives the header child index 0, the rows 1 to 5
  // and the prices 6 to 10. Merging the loops would interleave them and change those indexes.
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    const float y = kFirstRowY - kRowSpacing * static_cast<float>(i);
    engine::Image& row = menu_widgets::Box(scene, list, std::string(kRows[i].name) + " Row", kRow, {kRowX, y}, kRowSize);
    // The row is only a backing; purchases start from the price button beside it.
    row.raycastTarget = false;
    engine::Transform& rowSelf = row.gameObject().transform();
    menu_widgets::Box(scene, rowSelf, "Icon", engine::Color::white(), {-230, 0}, {120, 120}).sprite = Sprite(kRows[i].icon);
    menu_widgets::Label(scene, rowSelf, "Name", kRows[i].name, {70, 0}, {460, 100});
  }
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    // The same formula as for the rows, so each price lines up with its item. Change both
    // together.
    const float y = kFirstRowY - kRowSpacing * static_cast<float>(i);
    // Copied to a local so that the listener holds the number itself and not a reference to the
    // loop index.
    const int action = kRows[i].action;
    menu_widgets::TextButton(scene, list, std::string(kRows[i].name) + " Price", kRows[i].price, {kPriceX, y},
                             OnShop(shop, [action](ShopManager& s) { s.PressedButton(action); }), kPriceSize);
  }
  return content;
}

void BuildMoneyPanel(engine::Scene& scene, engine::Transform& shopObject) {
  engine::Image& panel = menu_widgets::Box(scene, shopObject, std::string(MenuSceneName::kMoneyPanelMapShop), kLightBacking,
                                           kGoldPanelPosition, {560, 120});
  engine::Transform& self = panel.gameObject().transform();
  menu_widgets::Box(scene, self, "GoldIcon", engine::Color::white(), {-220, 0}, {100, 100}).sprite = Sprite("icon_gold");
  // Shows "0" until the amount is set. It is the panel's second child, after the icon.
  engine::Text& gold = menu_widgets::Label(scene, self, "GoldAmount", "0", {60, 0}, {400, 110});
  gold.color = engine::Color::black();
}

// Modal: its dim backdrop takes every press, so nothing else can be bought while one waits.
void BuildConfirmBox(engine::Scene& scene, engine::Transform& shopObject, ShopManager& shop) {
  engine::Image& dim = menu_widgets::Box(scene, shopObject, std::string(MenuSceneName::kShopSpeechBoxes), kDim, {0, 0}, {1080, 1920});
  // Stretching replaces the 1080 by 1920 size above, so the backdrop follows the shop's extent on
  // other screen shapes.
  dim.rectTransform().StretchToParent();
  engine::Transform& self = dim.gameObject().transform();
  // The box takes no presses itself, so a press beside YES or NO falls through to the backdrop,
  // which absorbs it.
  menu_widgets::Box(scene, self, "ConfirmBox", kBox, {0, 0}, {800, 500}).raycastTarget = false;
  engine::Text& ask = menu_widgets::Label(scene, self, "ConfirmText", "BUY THIS ITEM?", {0, 120}, {760, 120});
  ask.color = engine::Color::black();
  menu_widgets::TextButton(scene, self, "YesButton", "YES", {-180, -100}, OnShop(shop, [](ShopManager& s) { s.PressConfirmButton(); }),
                           {300, 140});
  menu_widgets::TextButton(scene, self, "NoButton", "NO", {180, -100}, OnShop(shop, [](ShopManager& s) { s.PressNoButton(); }),
                           {300, 140});
}
}  // namespace

void BuildShopPanel(engine::Scene& scene, engine::Transform& page, HomeManager& home) {
  engine::Object& shopObject = scene.CreateObject(std::string(MenuSceneName::kEmptyGOShop), &page);
  engine::RectTransform::Of(shopObject).StretchToParent();
  // Added before the children, because BuildList and BuildConfirmBox bind their buttons to it.
  auto& shop = shopObject.AddComponent<ShopManager>();
  shop.ShopButtonOneGO = DailyButtonTemplate();
  engine::Transform& self = shopObject.transform();
  BuildList(scene, self, shop);
  BuildMoneyPanel(scene, self);
  // Closing goes through the HomeManager, so this button leaves the ShopManager uninvolved.
  menu_widgets::TextButton(scene, self, "CloseShopButton", "CLOSE", kClosePosition,
                           [ref = engine::Ref<HomeManager>(home)] {
                             if (ref) ref->DeactivateShop();
                           },
                           {280, 120});
  // Must stay the last child built: a later sibling would draw over the backdrop and could take
  // presses while a purchase waits for its answer.
  BuildConfirmBox(scene, self, shop);
}
