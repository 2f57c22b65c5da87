// The customise menu's items: ownership digits, equipping, buying, the skill reset's charge and
// the previews of what is worn.
#include <array>
#include <string>

#include "common/menu_scene_names.h"
#include "common/save_keys.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/store/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "progression/customize_manager.h"
#include "progression/home_manager.h"
#include "progression/menu_sound_manager.h"
#include "progression/menu_stats.h"
#include "progression/ownership_digits.h"
#include "progression/skill_tree.h"

namespace {
namespace Digit = OwnershipDigits;
constexpr const char* kOwner = "CustomizeManager: ";

void Warn(const std::string& line) { engine::Log::Warn(kOwner + line); }

// Passing null through lets a failed Find go straight in, so callers make a single test.
template <class T>
T* ComponentOn(engine::Object* object) {
  return object ? object->GetComponent<T>() : nullptr;
}

// The price here is only text for display; Purchase charges currentMoneyToBuy.
struct PowerupOffer {
  const char* title;
  const char* text;
  const char* price;
};
// A row's position ties it to its saved digit, its sprite and its id: row 2 is power-up 3 with id
// 7. Reordering rows would give players' owned power-ups other names. A dropped row would still
// compile and leave null pointers at the end.
constexpr std::array<PowerupOffer, CustomizeManager::kPowerups> kPowerupOffers = {{
    {"ENLIGHTENED THIRD EYE", "ATTACKS OR ITEMS THAT CAN GET PARRIED WILL APPEAR PINK", ""},
    {"STRONGER NUNCHAKU", "THE NUNCHUCKS NOW LAST LONGER", "100"},
    {"HEART UP", "GAIN AN EXTRA HEART", "120"},
    {"BE WATER MY FRIEND", "AUTOFILLS THE SHUI BAR OVER TIME", "160"},
    {"LUCKY CAT", "MORE LUCK ON DROPS", "200"},
    {"HEAVY ARMOR", "ALL HITS NOW ONLY TAKE OFF HALF A HEART", "350"},
    {"SECRET STUFF", "WHEN DOWN TO HALF A HEART, YOU DO MORE DAMAGE. ACTIVATES ONLY ONCE PER ROUND", "300"},
    {"COOKIE CLICKER", "AFTER EACH ROUND YOU GAIN DOUBLE THE AMOUNT OF GOLD GAINED THAT ROUND", "500"},
    {"FAST LEARNER", "AFTER EACH ROUND YOU GAIN DOUBLE THE EXPERIENCED EARNED THAT ROUND", "500"},
}};
// Same order as the head digits: the index UpdateHeadStatus picks also picks the folder name that
// is saved.
constexpr std::array<std::string_view, CustomizeManager::kHeads> kHeadFolders = {"default", "mask", "greenMask"};
constexpr std::array<std::string_view, CustomizeManager::kBases> kBaseFolders = {"default", "darkColorSwap"};

// Gives the first position holding the value, or -1 when nothing matches, which callers take as
// nothing worn or an empty slot.
int IndexOf(const std::vector<int>& digits, int value) {
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (digits[i] == value) return static_cast<int>(i);
  }
  return -1;
}
}  // namespace

// The order matters. Scene parts come first because later steps draw into them, and the three
// digit lists must be loaded before the previews and slot icons are worked out from them.
void CustomizeManager::Start() {
  FindSceneParts();
  currentMoney = prefs().GetInt(SaveKeys::kCurrentMoney, 0);
  if (!prefs().HasKey(SaveKeys::kSecondPowerup)) prefs().SetInt(SaveKeys::kSecondPowerup, 0);
  if (prefs().GetInt(SaveKeys::kSecondPowerup, 0) == 1) {
    if (powerupLock) powerupLock->SetActive(false);
    powerupLockBl = true;
  }
  HeadCostumesStatusConvert();
  BaseCostumesStatusConvert();
  SetupPowerups();
  UpdateEquippedCostume();
  CheckAndSetPowerup();
  // Must be set before the call below, which returns at once while it is false.
  startupStuff = true;
  CheckLockStatus();
}

// Fills the references from the scene. Whatever is missing is logged and its reference left unset,
// so the methods that use these parts test them first.
void CustomizeManager::FindSceneParts() {
  auto object = [this](std::string_view name) {
    engine::Object* o = Find(name);
    if (!o) Warn("no \"" + std::string(name) + "\"");
    return o;
  };
  auto image = [&](std::string_view name) {
    engine::Image* i = ComponentOn<engine::Image>(object(name));
    return i ? engine::Ref<engine::Image>(*i) : engine::Ref<engine::Image>();
  };
  if (auto* sound = ComponentOn<MenuSoundManager>(object(MenuSceneName::kSoundManager))) menuSoundManager = *sound;
  if (auto* wallet = ComponentOn<MenuStats>(object(MenuSceneName::kStatsManager))) menuStats = *wallet;
  if (auto* home = ComponentOn<HomeManager>(object(MenuSceneName::kHomeManager))) homeManager = *home;

  engine::Transform* tab = transform().Find(MenuSceneName::kPurchaseSlideOut);
  if (!tab) Warn("no \"PurchaseSlideOut\" under \"" + gameObject().name + "\"");
  purchaseSlideOut = tab ? &tab->gameObject() : nullptr;
  // With no tab, each lookup falls through to an empty reference and a warning instead of touching
  // a null transform.
  auto text = [tab](std::string_view path) {
    engine::Transform* t = tab ? tab->Find(path) : nullptr;
    engine::Text* label = t ? t->gameObject().GetComponent<engine::Text>() : nullptr;
    if (!label) Warn("no text \"" + std::string(path) + "\" on the purchase tab");
    return label ? engine::Ref<engine::Text>(*label) : engine::Ref<engine::Text>();
  };
  purchaseOrEquipTxt = text(MenuSceneName::kPurchaseOrEquipTxt);
  descriptionTxt = text(MenuSceneName::kDescriptionTxtPath);
  amountToPurchaseTxt = text(MenuSceneName::kPurchaseAmountTxtPath);
  // Taken while the tab is still at rest; read with the tab out, it would record the slid-out
  // place as home.
  if (purchaseSlideOut) restX_ = engine::RectTransform::Of(*purchaseSlideOut).anchoredPosition.x;

  headImage = image(MenuSceneName::kCostumeHead);
  baseImage = image(MenuSceneName::kCostumeBase);
  headShineImg = image(MenuSceneName::kHeadShine);
  baseShineImg = image(MenuSceneName::kBaseShine);
  // Relies on child order: the first child is the glow and the second the icon. Either may be
  // found without the other.
  auto slot = [&](std::string_view name, engine::Ref<engine::Image>& glow, engine::Ref<engine::Image>& icon) {
    engine::Object* o = object(name);
    engine::Transform* t = o ? &o->transform() : nullptr;
    engine::Image* g = t && t->childCount() > 0 ? t->GetChild(0)->gameObject().GetComponent<engine::Image>() : nullptr;
    engine::Image* i = t && t->childCount() > 1 ? t->GetChild(1)->gameObject().GetComponent<engine::Image>() : nullptr;
    if (o && (!g || !i)) Warn("no glow or icon under \"" + std::string(name) + "\"");
    if (g) glow = *g;
    if (i) icon = *i;
  };
  slot(MenuSceneName::kTopPowerup, powerupGlowTopImg, topPowerup);
  slot(MenuSceneName::kBottomPowerup, powerupGlowBotImg, bottomPowerup);
  powerupLock = object(MenuSceneName::kPowerupLock);
}

// Reads one key as a list of digits. An absent key is first written with its default, and a value
// that does not split into the expected number of allowed digits is replaced by that default, so
// the caller gets a list it can index.
std::vector<int> CustomizeManager::LoadDigits(std::string_view key, int defaultValue, int count,
                                              std::string_view allowed) {
  if (!prefs().HasKey(key)) prefs().SetInt(key, defaultValue);
  const int stored = prefs().GetInt(key, defaultValue);
  if (auto digits = Digit::Split(stored, count, allowed)) return *digits;
  // A value no build of the menu writes: start that key over rather than index with it.
  Warn("\"" + std::string(key) + "\" holds " + std::to_string(stored) + ", not " + std::to_string(count) +
       " ownership digits; it starts over at " + std::to_string(defaultValue));
  prefs().SetInt(key, defaultValue);
  // The result is used without a test, so each default passed in must itself split into that many
  // allowed digits.
  return *Digit::Split(defaultValue, count, allowed);
}

// Reloads the list from the store, discarding changes in memory that were not saved.
void CustomizeManager::HeadCostumesStatusConvert() {
  headStatusAr = LoadDigits(SaveKeys::kHeadCostumeStatus, SaveDefaults::kHeadCostumeStatus, kHeads, Digit::kCostumeDigits);
  headCostumeStatus = Digit::Join(headStatusAr);
}

void CustomizeManager::BaseCostumesStatusConvert() {
  baseStatusAr = LoadDigits(SaveKeys::kBaseCostumeStatus, SaveDefaults::kBaseCostumeStatus, kBases, Digit::kCostumeDigits);
  baseCostumeStatus = Digit::Join(baseStatusAr);
}

// SetPowerup1 and SetPowerup2 change this list without rereading the key, so it has to be loaded
// before either runs; otherwise they would save the initial zeros over what the player owns.
void CustomizeManager::SetupPowerups() {
  powerUpStatusAr = LoadDigits(SaveKeys::kPowerupStatus, SaveDefaults::kPowerupStatus, kPowerups, Digit::kPowerupDigits);
  powerUpsStatus = Digit::Join(powerUpStatusAr);
}

void CustomizeManager::StorePowerUps() {
  powerUpsStatus = Digit::Join(powerUpStatusAr);
  prefs().SetInt(SaveKeys::kPowerupStatus, powerUpsStatus);
}

// A bad index leaves the old picture in place. The empty-slot picture is index 9, so powerupImages
// needs ten entries, one more than there are power-ups.
void CustomizeManager::ShowSlotIcon(engine::Ref<engine::Image>& icon, int spriteIndex, const char* what) {
  if (!icon) return Warn(std::string("no ") + what + " icon");
  if (spriteIndex < 0 || spriteIndex >= static_cast<int>(powerupImages.size())) {
    return Warn("no power-up sprite " + std::to_string(spriteIndex));
  }
  icon->sprite = powerupImages[static_cast<std::size_t>(spriteIndex)];
}

// Both icons are worked out from the digits, not from the saved slot numbers. A digit's position
// is also its sprite index: the first-slot digit at position 2 shows sprite 2, and no such digit
// shows the empty picture.
void CustomizeManager::CheckAndSetPowerup() {
  const int first = IndexOf(powerUpStatusAr, Digit::kEquipped);
  const int second = IndexOf(powerUpStatusAr, Digit::kSecondSlot);
  ShowSlotIcon(topPowerup, first >= 0 ? first : kEmptySlotSprite, "top slot");
  ShowSlotIcon(bottomPowerup, second >= 0 ? second : kEmptySlotSprite, "bottom slot");
}

// Changes the picture only; the digits stay as they are, and a slot other than 1 or 2 is ignored.
void CustomizeManager::SetThisImageToEmpty(int slot) {
  if (slot == 1) ShowSlotIcon(topPowerup, kEmptySlotSprite, "top slot");
  else if (slot == 2) ShowSlotIcon(bottomPowerup, kEmptySlotSprite, "bottom slot");
}

// The power-up taken out of the second slot drops to owned, so the player keeps it and can equip
// it again.
void CustomizeManager::EmptyPowerup2() {
  for (int& digit : powerUpStatusAr) {
    if (digit == Digit::kSecondSlot) digit = Digit::kOwned;
  }
  StorePowerUps();
  CheckAndSetPowerup();
  SetThisImageToEmpty(2);
}

void CustomizeManager::CheckLockStatus() {
  // Before Start has loaded the digits the list is all zeros, and EmptyPowerup2 below would save
  // those over the real ones.
  if (!startupStuff) return;
  if (!prefs().HasKey(SaveKeys::kSecondPowerup)) prefs().SetInt(SaveKeys::kSecondPowerup, 0);
  // True means the second slot is open, the reverse of what the name suggests, hence the negation
  // when the lock picture is shown.
  powerupLockBl = prefs().GetInt(SaveKeys::kSecondPowerup, 0) == 1;
  if (powerupLock) powerupLock->SetActive(!powerupLockBl);
  // A slot sold back with the skills takes no more power-ups: equipping goes to slot 1 again.
  if (!powerupLockBl) currentPowerupToEquip = 1;
  if (!prefs().HasKey(SaveKeys::kCurrentPU2)) prefs().SetInt(SaveKeys::kCurrentPU2, 0);
  // Power-ups are numbered from 1 in this key, so 0 is free to mean that the second slot holds
  // none.
  if (prefs().GetInt(SaveKeys::kCurrentPU2, 0) == 0) EmptyPowerup2();
}

// The chosen item is worn; every other one owned or worn becomes owned, the default always so.
void CustomizeManager::Wear(std::vector<int>& digits, int chosen, std::string_view key, std::string_view folderKey,
                            std::string_view folder) {
  for (int i = 0; i < static_cast<int>(digits.size()); ++i) {
    int& digit = digits[static_cast<std::size_t>(i)];
    if (i == chosen) digit = Digit::kEquipped;
    else if (i == 0 || digit == Digit::kEquipped || digit == Digit::kOwned) digit = Digit::kOwned;
  }
  // Digits and folder name are saved together so that the item marked as worn and the folder
  // recorded for it agree.
  prefs().SetInt(key, Digit::Join(digits));
  prefs().SetString(folderKey, folder);
}

// Head ids are not consecutive, so they are mapped by hand: 22 becomes position 2 and saves
// "greenMask". An unknown id is refused before anything is loaded or written.
void CustomizeManager::UpdateHeadStatus(int id) {
  const int chosen = id == kDefaultHeadId ? 0 : id == kMaskId ? 1 : id == kGreenMaskId ? 2 : -1;
  if (chosen < 0) return Warn("no head with id " + std::to_string(id));
  HeadCostumesStatusConvert();
  Wear(headStatusAr, chosen, SaveKeys::kHeadCostumeStatus, SaveKeys::kHeadFolderName,
       kHeadFolders[static_cast<std::size_t>(chosen)]);
  headCostumeStatus = Digit::Join(headStatusAr);
}

// Works as for heads: id 4 becomes position 1 and saves "darkColorSwap".
void CustomizeManager::UpdateBaseStatus(int id) {
  const int chosen = id == kDefaultBaseId ? 0 : id == kDarkBaseId ? 1 : -1;
  if (chosen < 0) return Warn("no outfit with id " + std::to_string(id));
  BaseCostumesStatusConvert();
  Wear(baseStatusAr, chosen, SaveKeys::kBaseCostumeStatus, SaveKeys::kAttireFolderName,
       kBaseFolders[static_cast<std::size_t>(chosen)]);
  baseCostumeStatus = Digit::Join(baseStatusAr);
}

// Sends the id to the list it belongs to: 1, 2 and 22 are heads, 3 and 4 outfits, 5 to 13
// power-ups. Ownership is not checked, because Purchase uses this same path to hand over a new
// item. An unknown id equips nothing, yet the tab still closes.
void CustomizeManager::EquipItem(int id) {
  if (id == kDefaultHeadId || id == kMaskId || id == kGreenMaskId) UpdateHeadStatus(id);
  else if (id == kDefaultBaseId || id == kDarkBaseId) UpdateBaseStatus(id);
  else if (id >= kFirstPowerupId && id < kFirstPowerupId + kPowerups) EquipPowerup(id);
  ClosePurchaseTabButton();
}

void CustomizeManager::EquipPowerup(int id) {
  if (currentPowerupToEquip == 2) SetPowerup2(id);
  else SetPowerup1(id);
}

void CustomizeManager::SetPowerup1(int id) {
  // Turns an id into a number counted from 1: id 7 gives 3, whose digit is at position 2.
  const int n = id - kFirstPowerupId + 1;
  if (n < 1 || n > kPowerups) return Warn("no power-up with id " + std::to_string(id));
  // The old occupant is put back to owned first, so a single power-up carries the first-slot
  // digit. Choosing the one already there clears it and sets it again.
  for (int& digit : powerUpStatusAr) {
    if (digit == Digit::kEquipped) digit = Digit::kOwned;
  }
  powerUpStatusAr[static_cast<std::size_t>(n - 1)] = Digit::kEquipped;
  prefs().SetInt(SaveKeys::kCurrentPU1, n);
  StorePowerUps();
  CheckAndSetPowerup();
}

void CustomizeManager::SetPowerup2(int id) {
  const int n = id - kFirstPowerupId + 1;
  if (n < 1 || n > kPowerups) return Warn("no power-up with id " + std::to_string(id));
  for (int& digit : powerUpStatusAr) {
    if (digit == Digit::kSecondSlot) digit = Digit::kOwned;
  }
  // Each power-up has one digit, so writing this one also takes it out of the first slot if it was
  // there.
  powerUpStatusAr[static_cast<std::size_t>(n - 1)] = Digit::kSecondSlot;
  StorePowerUps();
  // A number above 0 here keeps CheckLockStatus from emptying the slot the next time it runs.
  prefs().SetInt(SaveKeys::kCurrentPU2, n);
  CheckAndSetPowerup();
}

// Writes currentMoney as it stands, so callers reload it from the store before changing it.
void CustomizeManager::UpdateMoney() {
  prefs().SetInt(SaveKeys::kCurrentMoney, currentMoney);
  if (menuStats) menuStats->UpdateMoneyText();
}

void CustomizeManager::Purchase() {
  // Gold won or spent on other screens since the page opened counts: never write back an old count.
  currentMoney = prefs().GetInt(SaveKeys::kCurrentMoney, 0);
  // Exactly enough gold is accepted. When short, the method returns with the tab still out and
  // nothing charged or equipped.
  if (currentMoney < currentMoneyToBuy) {
    if (menuSoundManager) menuSoundManager->PlayErrorMachine();
    engine::Log::Info(std::string(kOwner) + "not enough gold for " + std::to_string(currentMoneyToBuy));
    StartRoutine(MoneyNotEnoughRedtoBlack());
    return;
  }
  // With 200 gold and a price of 150, 50 is left and saved before the item is equipped.
  currentMoney -= currentMoneyToBuy;
  UpdateMoney();
  if (menuSoundManager) menuSoundManager->PlayCashRegister();
  // Paid once: a second CONFIRM while the tab slides in only closes it.
  currentTabAction = kActionEquipped;
  // Equipping is also what records ownership: the worn digit replaces the unowned one. The same
  // call closes the tab.
  EquipItem(currentCostumePowerupToEquipBuy);
}

void CustomizeManager::ResetSkills() {
  currentMoney = prefs().GetInt(SaveKeys::kCurrentMoney, 0);
  if (currentMoney < kResetPrice) {
    if (menuSoundManager) menuSoundManager->PlayErrorMachine();
    StartRoutine(MoneyNotEnoughRedtoBlack());
  } else {
    // The tree is looked up before any gold is taken, so the price is charged only when there is
    // something to reset.
    engine::Object* panel = Find(MenuSceneName::kSkillTreePanel);
    SkillTree* tree = ComponentOn<SkillTree>(panel);
    if (!tree) {
      Warn("no skill tree on \"SkillTreePanel\"; nothing reset, nothing charged");
    } else {
      tree->ResetSkill();
      currentMoney -= kResetPrice;
      UpdateMoney();
      if (menuSoundManager) menuSoundManager->PlayResetSkillsSound();
      currentTabAction = kActionEquipped;
    }
  }
  // Unlike a purchase the player cannot afford, the reset question closes on every outcome.
  if (tabIsOut) StartSlideIn();
}

void CustomizeManager::ShowPreview(engine::Ref<engine::Image>& image, const std::vector<SpriteRef>& sprites, int index,
                                   const char* what) {
  if (!image) return Warn(std::string("no ") + what + " preview");
  if (index < 0 || index >= static_cast<int>(sprites.size())) {
    return Warn(std::string("no ") + what + " sprite " + std::to_string(index));
  }
  image->sprite = sprites[static_cast<std::size_t>(index)];
}

void CustomizeManager::SetCurrentHead(int index) { ShowPreview(headImage, headImages, index, "head"); }
void CustomizeManager::SetCurrentBase(int index) { ShowPreview(baseImage, baseImages, index, "outfit"); }

// Sprite lists follow the digit order, so the position of the worn digit is the sprite index. The
// digits must be loaded before this runs.
void CustomizeManager::UpdateEquippedCostume() {
  const int head = IndexOf(headStatusAr, Digit::kEquipped);
  const int base = IndexOf(baseStatusAr, Digit::kEquipped);
  if (head < 0) Warn("no head is worn; the preview keeps its picture");
  else SetCurrentHead(head);
  if (base < 0) Warn("no outfit is worn; the preview keeps its picture");
  else SetCurrentBase(base);
}

// Numbers count from 1, so 3 reads row 2 and gives the "HEART UP" title, a gap and its text.
// Anything outside 1 to 9 gives an empty string.
std::string CustomizeManager::ReturnPowerupDescription(int n) {
  if (n < 1 || n > kPowerups) return "";
  const PowerupOffer& offer = kPowerupOffers[static_cast<std::size_t>(n - 1)];
  return std::string(offer.title) + " \n \n " + offer.text;
}

// An empty result has two causes: a number out of range, or the first power-up, whose row has no
// price.
std::string CustomizeManager::ReturnPowerupMoneyAmount(int n) {
  if (n < 1 || n > kPowerups) return "";
  return kPowerupOffers[static_cast<std::size_t>(n - 1)].price;
}

std::string CustomizeManager::ReturnBaseDescription(int i) {
  if (i == 1) return "YOUR GO TO GETUP";
  if (i == 2) return "A DARKER VERSION OF THE GO-TO ATTIRE";
  return "";
}

// Only the second head has a text; the others give an empty string.
std::string CustomizeManager::ReturnHeadDescription(int i) {
  return i == 2 ? "ANCIENT CHINESE MASK ONLY FOR BRAVE WARRIROS" : "";
}

int CustomizeManager::ReturnAllItemsIndex(int kind, int index) {
  // The first two heads have ids equal to their index, but 3 is already the default outfit's id,
  // so the third head becomes 22. Outfit 2 gives 4 and power-up 9 gives 13.
  if (kind == 1 && index >= 1 && index <= kHeads) return index == 3 ? kGreenMaskId : index;
  if (kind == 2 && index >= 1 && index <= kBases) return kDefaultBaseId + index - 1;
  if (kind == 3 && index >= 1 && index <= kPowerups) return kFirstPowerupId + index - 1;
  return 0;
}
