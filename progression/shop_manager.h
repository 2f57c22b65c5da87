#pragma once
// The gold shop on "EmptyGOShop": exam tickets, blue coins and the three consumables for gold,
// each through the confirm box, and at the head of the list the daily item, free once more than
// ten whole hours have passed since the last free one ("FreeShopItemTime").
#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/platform/date_time.h"

namespace engine {
class Object;
class RectTransform;
class Text;
}  // namespace engine

class DailyShopButton;
class MenuSoundManager;
class MenuStats;

class ShopManager : public engine::Component {
 public:
  // `actionToDo`: what the confirm box buys.
  enum Action { kBuyTicket = 2, kBuyBlueCoin = 3, kBuyAssist = 4, kBuyShell = 5, kBuyFlask = 6 };
  static constexpr int kFixedEntries = 11;  // "ShopContent" entries ahead of the daily button

  void Awake() override;
  void OnEnable() override;

  void PressedButton(int action);
  void PressConfirmButton();
  void PressNoButton();
  void PressedFreeButton(int itemCode);
  void PressedPaidButton(int itemCode);
  void ScrollUpToSpecials();
  void UpdateText();

  void CheckTimeoutFreeShopReward();
  void SetFirstButton(int freeOrPaid);
  void ReplaceFirstButton();
  void BuyExamTicket();
  void BuyBlueCoin();
  void BuyAssistCall();
  void BuyShell();
  void BuyFlask();

  engine::Prefab ShopButtonOneGO;
  engine::Ref<MenuSoundManager> menuSoundsManager;
  engine::Ref<MenuStats> menuStats;
  engine::Ref<engine::Object> speechBoxesShopGO;
  engine::Ref<engine::Object> moneyPanel;
  engine::Ref<engine::Text> moneyAmountText;
  int moneyAmount = 0;
  int ticketPrice = 10;
  int blueCoinPrice = 20;
  int assistPrice = 10;
  int shellPrice = 10;
  int flaskPrice = 10;
  engine::DateTime freeItemStartTime;
  engine::Ref<engine::RectTransform> shopGOContent;
  int actionToDo = 0;
  bool buyNewPaidBtn = false;
  // The daily button made last: the one a paid purchase replaces.
  engine::Ref<DailyShopButton> dailyButton;

 private:
  void Buy(int price, std::string_view key, bool isTicket);
  void ShowConfirmBox(bool show);
  void ShowMoney();
  engine::Routine MoneyNotEnoughRedtoBlack();
  engine::Routine ScrollUpToSpecialsCor();
};
