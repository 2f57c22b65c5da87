#pragma once
// The customise menu on the customise page: heads, outfits and power-ups bought with gold and
// equipped, kept as ownership digits in three keys, and the skill reset's question and price.
// Every offer goes through the purchase tab that slides in over the page; its CONFIRM does what
// the tab was filled with. Items and equipping live in customize_items.cpp, the tab and its
// slides in customize_tab.cpp, the preview shines in customize_shine.cpp.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"

namespace engine {
class Image;
class Object;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine
class HomeManager;
class MenuSoundManager;
class MenuStats;

class CustomizeManager : public engine::Component {
 public:
  using SpriteRef = std::shared_ptr<const engine::Sprite>;
  static constexpr int kHeads = 3;
  static constexpr int kBases = 2;
  static constexpr int kPowerups = 9;
  static constexpr int kEmptySlotSprite = 9;  // index in powerupImages
  // What CONFIRM does.
  enum TabAction { kActionEquipped = 0, kActionEquip = 1, kActionPurchase = 2, kActionResetSkills = 4 };
  // Item ids, as `EquipItem` takes them; power-up n is n + kFirstPowerupId - 1.
  static constexpr int kDefaultHeadId = 1;
  static constexpr int kMaskId = 2;
  static constexpr int kGreenMaskId = 22;
  static constexpr int kDefaultBaseId = 3;
  static constexpr int kDarkBaseId = 4;
  static constexpr int kFirstPowerupId = 5;
  static constexpr int kMaskPrice = 150;
  static constexpr int kDarkBasePrice = 120;
  static constexpr int kResetPrice = 100;
  // The tab slides one unit a frame; an item's tab stands 10 units out, the reset question 8.
  static constexpr float kSlideUnit = 100;
  static constexpr int kItemSlideUnits = 10;
  static constexpr int kResetSlideUnits = 8;

  void Start() override;
  void OnDisable() override;

  // ---- Scene buttons ----
  void PressHeadButton(int i);
  void PressBaseButton(int i);
  void PressPowerupButton(int i);
  void SwitchPowerup(int i);
  void PressedHead(int costumeIndex);
  void PressedBase(int costumeIndex);
  void ConfirmButton();
  void ClosePurchaseTabButton();
  void SlideOutForResetSkills();
  // The home screen, each time it opens tab 1.
  void CheckLockStatus();

  // ---- Items (customize_items.cpp) ----
  void HeadCostumesStatusConvert();
  void BaseCostumesStatusConvert();
  void SetupPowerups();
  void UpdateHeadStatus(int id);
  void UpdateBaseStatus(int id);
  void StorePowerUps();
  void CheckAndSetPowerup();
  void SetThisImageToEmpty(int slot);
  void EmptyPowerup2();
  void EquipItem(int id);
  void EquipPowerup(int id);
  void SetPowerup1(int id);
  void SetPowerup2(int id);
  void Purchase();
  void ResetSkills();
  void UpdateMoney();
  void UpdateEquippedCostume();
  void SetCurrentHead(int index);
  void SetCurrentBase(int index);
  void SetHeadDefault() { SetCurrentHead(0); }
  void SetHeadMask() { SetCurrentHead(1); }
  void SetHeadGreenMask() { SetCurrentHead(2); }
  void SetBaseDefault() { SetCurrentBase(0); }
  void SetBaseDarkColor() { SetCurrentBase(1); }
  static std::string ReturnPowerupDescription(int n);
  static std::string ReturnPowerupMoneyAmount(int n);
  static std::string ReturnBaseDescription(int i);
  static std::string ReturnHeadDescription(int i);
  // kind 1 head, 2 outfit, 3 power-up; a 1-based index. 0 for anything else.
  static int ReturnAllItemsIndex(int kind, int index);

  // ---- The purchase tab (customize_tab.cpp) ----
  void SlideHeadTab(int i);
  void SlideBaseTab(int i);
  void SlidePowerupTab(int n);
  void SetSlideOutInformation(const std::string& title, const std::string& description, const std::string& amount);
  void SetResetSkillsInformation();
  engine::Routine SlideOutTab();
  engine::Routine SlideOutTab2();
  engine::Routine SlideOutIn();
  engine::Routine SlideOutIn2();
  engine::Routine MoneyNotEnoughRedtoBlack();
  // The tab's x while slid in, read at creation.
  float restX() const { return restX_; }
  bool sliding() const { return slideOut_.running() || slideIn_.running(); }

  // ---- Shines (customize_shine.cpp) ----
  engine::Routine PreviewHeadCostume();
  engine::Routine PreviewBaseCostume();
  engine::Routine PreviewTopPowerup();
  engine::Routine PreviewBotPowerup();
  engine::Routine SelectedAnimationShine(engine::Ref<engine::Image> target, engine::Color from, engine::Color to,
                                         float duration);

  int headCostumeStatus = 0;
  int baseCostumeStatus = 0;
  int powerUpsStatus = 0;
  std::vector<int> headStatusAr = std::vector<int>(kHeads, 0);
  std::vector<int> baseStatusAr = std::vector<int>(kBases, 0);
  std::vector<int> powerUpStatusAr = std::vector<int>(kPowerups, 0);
  int currentTabAction = kActionEquipped;
  int currentCostumePowerupToEquipBuy = 0;
  int currentMoneyToBuy = 0;
  int currentMoney = 0;
  int currentPowerupToEquip = 1;
  bool powerupLockBl = false;
  bool tabIsOut = false;
  bool changingColor = false;
  bool startupStuff = false;

  std::vector<SpriteRef> headImages;
  std::vector<SpriteRef> baseImages;
  std::vector<SpriteRef> powerupImages;
  engine::Ref<engine::Image> headImage, baseImage;
  engine::Ref<engine::Image> headShineImg, baseShineImg, powerupGlowTopImg, powerupGlowBotImg;
  engine::Ref<engine::Image> topPowerup, bottomPowerup;
  engine::Ref<engine::Object> powerupLock;
  engine::Ref<engine::Object> purchaseSlideOut;
  engine::Ref<engine::Text> purchaseOrEquipTxt, descriptionTxt, amountToPurchaseTxt;
  engine::Ref<MenuSoundManager> menuSoundManager;
  engine::Ref<MenuStats> menuStats;
  engine::Ref<HomeManager> homeManager;

 private:
  void FindSceneParts();
  // The stored digits of a key, or its default written back when the stored value is malformed.
  std::vector<int> LoadDigits(std::string_view key, int defaultValue, int count, std::string_view allowed);
  void ShowSlotIcon(engine::Ref<engine::Image>& icon, int spriteIndex, const char* what);
  void ShowPreview(engine::Ref<engine::Image>& image, const std::vector<SpriteRef>& sprites, int index,
                   const char* what);
  void Wear(std::vector<int>& digits, int chosen, std::string_view key, std::string_view folderKey,
            std::string_view folder);
  void FillTab(int digit, const std::string& description, const std::string& price, int itemId, int priceValue);
  // Moves the tab one unit toward x, landing on it; true once there. One step a frame, inside
  // the slide routines themselves, so stopping a slide stops its movement.
  bool StepToward(float x);
  engine::Routine SlideOutBy(int units);
  engine::Routine SlideBack();
  engine::Routine Preview(engine::Ref<engine::Image> overlay, int which);
  void StartSlideOut(int units);
  void StartSlideIn();

  float restX_ = 0;
  engine::RoutineHandle slideOut_, slideIn_;
  // One flag per shine overlay (head, outfit, slot 1, slot 2).
  std::array<bool, 4> shining_{};
};
