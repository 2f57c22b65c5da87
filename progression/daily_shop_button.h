#pragma once
// The daily item at the head of the shop: one random item, free or sold for gold, made by the
// shop from its template. Its table follows the consumable skills owned when it is made.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class ShopManager;

class DailyShopButton : public engine::Component {
 public:
  struct ItemDrop {
    std::string ItemSlug;
    int ItemWeight = 0;
  };
  // `buttonPressType`: what the button gives.
  enum ItemCode { kGold = 0, kTicket = 1, kBlueCoin = 2, kAssist = 3, kShell = 4, kFlask = 5 };
  static constexpr int kFree = 0;
  static constexpr int kPaid = 1;

  void Start() override;

  void PressButton();
  void RandomizeItem();
  std::string ReturnDrop();

  engine::Ref<ShopManager> shopManager;
  std::vector<std::shared_ptr<const engine::Sprite>> buttonSprites;  // 0 free, 1 paid
  std::vector<std::shared_ptr<const engine::Sprite>> rewardSprites;  // by item code
  int freeOrPaid = kPaid;
  engine::Ref<engine::Image> buttonImage;
  engine::Ref<engine::Image> contentImage;
  std::vector<ItemDrop> loot;
  int totalWeight = 0;
  int assistStatus = 0;
  int shellStatus = 0;
  int flaskStatus = 0;
  int buttonPressType = -1;
  engine::Ref<engine::Text> moneyAmountText;
  engine::Ref<engine::Text> descriptionText;

 private:
  void FindParts();
  int ReadLevel(std::string_view key);
  void ShowItem(std::string_view slug);
};
