/*
 * Runs the skill panel: it reads which steps are bought, draws icons, counters and arrows from
 * that, and spends points on new steps. Start finds the scene parts, loads the stored counts and
 * rebuilds `currentSkillUnlocked`, on which the drawing and the prerequisite checks rely.
 * UnlockSkill tests points and prerequisites, stores the spent point, refreshes the layers and
 * lets Record save the step. ResetSkill sets the stored skills and spent points back and redraws
 * the panel. Step ids start at 1 and index that array directly, leaving slot 0 unused.
 */
#include "progression/skill_tree.h"

#include <string>

#include "common/menu_scene_names.h"
#include "common/save_keys.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/store/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/menu_sound_manager.h"
#include "progression/not_enough_flash.h"
#include "progression/saturating_int.h"

namespace {
// Arrow 2 leads from the wall jump up to layer 2, 0 and 1 to the air parry and air grab, which
// open with layer 3; 3 and 4 lead from the fireball to the demon.
constexpr int kWallJumpArrow = 2;
constexpr int kLayer3Spent = 3;

engine::Image* ImageOf(engine::Transform* t) { return t ? t->gameObject().GetComponent<engine::Image>() : nullptr; }

// The red text key counts down from its default as levels are bought; the other step keys start at
// 0.
int DefaultOf(std::string_view key) { return key == SaveKeys::kRedTextAmount ? SaveDefaults::kRedTextAmount : 0; }

// Levels bought according to a stored level key; a value out of range counts as none bought.
int LevelsStored(std::string_view key, int value, int levels) {
  if (key == SaveKeys::kRedTextAmount) {
    // A stored value two below the default means two levels bought. One above the default gives a
    // negative number and counts as none.
    const int bought = SaveDefaults::kRedTextAmount - value;
    return bought >= 0 && bought <= levels ? bought : 0;
  }
  return value >= 0 && value <= levels ? value : 0;
}
}  // namespace

void SkillTree::Start() {
  FindSceneParts();
  HidePopup();
  for (std::string_view key : {SaveKeys::kSkillsUnlocked, SaveKeys::kSkillPoints, SaveKeys::kSkillPointsSpent}) {
    if (!prefs().HasKey(key)) prefs().SetInt(key, 0);
  }
  totalSkillsUnlocked = prefs().GetInt(SaveKeys::kSkillsUnlocked, 0);
  skillPoints = prefs().GetInt(SaveKeys::kSkillPoints, 0);
  skillPointsSpent = prefs().GetInt(SaveKeys::kSkillPointsSpent, 0);
  // `skillPointsSpent` must be loaded by now, because this call opens layers according to it.
  CheckExistingSkills();
  SetSkillPointText();
}

// Lookups go by child position: child 0 of the panel holds the arrows and child 1 the icons. A
// part that is not found leaves its reference empty, and the drawing methods check for that.
void SkillTree::FindSceneParts() {
  engine::Transform& self = transform();
  engine::Transform* arrowHolder = self.childCount() > 0 ? self.GetChild(0) : nullptr;
  engine::Transform* iconHolder = self.childCount() > 1 ? self.GetChild(1) : nullptr;
  if (!arrowHolder || !iconHolder) engine::Log::Warn("SkillTree: no arrows or icons under the panel");
  for (int i = 0; arrowHolder && i < SkillSteps::kArrows && i < arrowHolder->childCount(); ++i) {
    if (engine::Image* image = ImageOf(arrowHolder->GetChild(i))) arrows[static_cast<std::size_t>(i)] = *image;
  }
  for (int i = 0; iconHolder && i < SkillSteps::kIcons && i < iconHolder->childCount(); ++i) {
    if (engine::Image* image = ImageOf(iconHolder->GetChild(i))) skillsImages[static_cast<std::size_t>(i)] = *image;
  }
  for (int c = 0; iconHolder && c < SkillSteps::kCounters; ++c) {
    const int icon = SkillSteps::kCounterIcons[static_cast<std::size_t>(c)];
    // The count text sits at icon, child 1, child 0. Each step passes null on, so a gap anywhere
    // ends in the warning below instead of a null access.
    engine::Transform* t = icon < iconHolder->childCount() ? iconHolder->GetChild(icon) : nullptr;
    t = t && t->childCount() > 1 ? t->GetChild(1) : nullptr;
    t = t && t->childCount() > 0 ? t->GetChild(0) : nullptr;
    engine::Text* text = t ? t->gameObject().GetComponent<engine::Text>() : nullptr;
    if (text) skillAmountForMultiplesText[static_cast<std::size_t>(c)] = *text;
    else engine::Log::Warn("SkillTree: no count text on icon " + std::to_string(icon));
  }
  engine::Transform* popup = self.Find(MenuSceneName::kUnlockSkillPopup);
  popUpWindow = popup ? &popup->gameObject() : nullptr;
  if (!popUpWindow) engine::Log::Warn("SkillTree: no \"UnlockSkillPopup\"");
  engine::Object* points = Find(MenuSceneName::kSkillPointsTxt);
  // This is the fallback, used when the holder's first child has no text of its own.
  engine::Text* pointsText = points ? points->GetComponentInChildren<engine::Text>(true) : nullptr;
  // The holder's own caption is not the count: the count is the first text among its children.
  if (points && points->transform().childCount() > 0) {
    if (auto* t = points->transform().GetChild(0)->gameObject().GetComponent<engine::Text>()) pointsText = t;
  }
  if (pointsText) amountSkillPointsTxt = *pointsText;
  else engine::Log::Warn("SkillTree: no points text under \"SkillPointsTxt\"");
  engine::Object* sound = Find(MenuSceneName::kSoundManager);
  if (MenuSoundManager* player = sound ? sound->GetComponent<MenuSoundManager>() : nullptr) menuSoundManager = *player;
  else engine::Log::Warn("SkillTree: no \"SoundManager\"");
  FindPurchaseTab();
}

// An id outside the table counts as not bought, so callers may pass `currentSkill` unchecked.
bool SkillTree::bought(int step) const {
  return step >= 1 && step <= SkillSteps::kCount && currentSkillUnlocked[static_cast<std::size_t>(step)];
}

void SkillTree::CheckExistingSkills() {
  currentSkillUnlocked.fill(false);
  for (int id = 1; id <= SkillSteps::kCount; ++id) {
    // The result is used without a null test, so the table must contain every id from 1 to kCount.
    const SkillStep& step = *SkillSteps::Find(id);
    if (!prefs().HasKey(step.key)) prefs().SetInt(step.key, DefaultOf(step.key));
    const int value = prefs().GetInt(step.key, DefaultOf(step.key));
    bool isBought = false;
    // Steps of a multi-level skill share one key. With 2 of 3 levels stored, the steps for levels
    // 1 and 2 count as bought and the one for level 3 does not.
    if (step.levels > 1) isBought = LevelsStored(step.key, value, step.levels) >= step.level;
    else if (step.key == SaveKeys::kWallJumpUnlocked) isBought = value != 0;
    else isBought = value == 1;
    currentSkillUnlocked[static_cast<std::size_t>(id)] = isBought;
  }
  SetImagesGreen();
  CheckLayerStatus();
}

// Adds up everything earned: claimed points, belt stars and those from vending. With 4 points,
// stars of 3 and 2 and 1 from vending the result is 10. Points already spent are not taken off
// here.
int SkillTree::ReadPoints() {
  skillPoints = prefs().GetInt(SaveKeys::kSkillPoints, 0);
  int total = skillPoints;
  for (std::size_t i = 0; i < beltStars.size(); ++i) {
    beltStars[i] = prefs().GetInt(SaveKeys::kBeltStars[i], 0);
    total = SaturatingAdd(total, beltStars[i]);
  }
  skillPointsFromVending = prefs().GetInt(SaveKeys::kVendingGinseng, 0);
  return SaturatingAdd(total, skillPointsFromVending);
}

void SkillTree::SetSkillPointText() {
  // The spent count comes back from the store, so a change to it has to be saved before this
  // method is called, as UnlockSkill does.
  skillPointsSpent = prefs().GetInt(SaveKeys::kSkillPointsSpent, 0);
  totalSkillPoints = ReadPoints();
  if (amountSkillPointsTxt) amountSkillPointsTxt->text = std::to_string(pointsAvailable());
}

// Tests only the prerequisites: enough points spent in the tree and the required step bought,
// where 0 means that none is required. Whether a point is left to pay with is the caller's check.
bool SkillTree::CheckAbleToUnlock(int step) const {
  const SkillStep* s = SkillSteps::Find(step);
  if (!s) return false;
  return skillPointsSpent >= s->spentAtLeast && (s->requiresStep == 0 || bought(s->requiresStep));
}

void SkillTree::Look(int icon, IconLook look) {
  if (icon < 0 || icon >= SkillSteps::kIcons) return;
  engine::Ref<engine::Image>& image = skillsImages[static_cast<std::size_t>(icon)];
  if (!image) return engine::Log::Warn("SkillTree: no image on icon " + std::to_string(icon));
  image->sprite = unlockedLockedSprites[look];
}

// `counter` is used as an index without a test; steps without a counter carry a negative one, so
// callers filter those out first. Two levels of three read "2/3".
void SkillTree::ShowCount(int counter, int boughtLevels) {
  engine::Ref<engine::Text>& text = skillAmountForMultiplesText[static_cast<std::size_t>(counter)];
  if (!text) return;
  text->text = std::to_string(boughtLevels) + "/" +
               std::to_string(SkillSteps::kCounterLevels[static_cast<std::size_t>(counter)]);
}

void SkillTree::CheckLayerStatus() {
  for (std::size_t layer = 0; layer < SkillSteps::kLayers.size(); ++layer) {
    // Thresholds are strict, so a layer set at 3 opens with the fourth point spent. Stopping at
    // the first closed layer relies on the table being in rising order.
    if (skillPointsSpent <= SkillSteps::kLayers[layer].spentMoreThan) break;
    // Table entry 0 describes layer 2, because layer 1 has no entry.
    UnlockLayer(static_cast<int>(layer) + 2, true);
  }
  // UnlockLayer gives every icon of an open layer the available look, including bought ones, so
  // the bought looks must be painted again afterwards.
  SetImagesGreen();
}

void SkillTree::UnlockLayer(int layer, bool /*setTo*/) {
  if (layer < 2 || layer > static_cast<int>(SkillSteps::kLayers.size()) + 1) return;
  const SkillSteps::Layer& l = SkillSteps::kLayers[static_cast<std::size_t>(layer - 2)];
  for (int icon = l.firstIcon; icon < l.endIcon; ++icon) Look(icon, kAvailable);
}

void SkillTree::SetImagesGreen() {
  // Counts the bought steps for each counter, since several steps share one icon and its look
  // depends on how many are bought.
  std::array<int, SkillSteps::kCounters> levels{};
  for (int id = 1; id <= SkillSteps::kCount; ++id) {
    const SkillStep& step = *SkillSteps::Find(id);
    if (!bought(id)) continue;
    if (step.counter < 0) Look(step.icon, kUnlocked);
    else ++levels[static_cast<std::size_t>(step.counter)];
  }
  for (int c = 0; c < SkillSteps::kCounters; ++c) {
    const int k = levels[static_cast<std::size_t>(c)];
    const int n = SkillSteps::kCounterLevels[static_cast<std::size_t>(c)];
    // With no level bought, the icon keeps the look its layer gave it.
    if (k == 0) continue;
    ShowCount(c, k);
    // Two of three levels leave the icon available; the third turns it to the unlocked look.
    Look(SkillSteps::kCounterIcons[static_cast<std::size_t>(c)], k == n ? kUnlocked : kAvailable);
  }
  if (bought(SkillSteps::kWallJump)) TurnArrowsGreen(1);
  if (bought(SkillSteps::kFireball)) TurnArrowsGreen(2);
}

void SkillTree::TurnArrowsGreen(int arrowToSet) {
  auto paint = [this](int i) {
    if (auto& arrow = arrows[static_cast<std::size_t>(i)]) arrow->color = kArrowGreen;
  };
  if (arrowToSet == 1) {
    paint(kWallJumpArrow);
    // Bought with three or fewer points spent, the wall jump colours only its own arrow. The other
    // two follow when a later point passes the limit, because CheckLayerStatus leads back here
    // through SetImagesGreen.
    if (skillPointsSpent > kLayer3Spent) {
      paint(0);
      paint(1);
    }
  } else if (arrowToSet == 2) {
    paint(3);
    paint(4);
  }
}

void SkillTree::TurnArrowsBrown() {
  for (auto& arrow : arrows) {
    if (arrow) arrow->color = kArrowBrown;
  }
}

void SkillTree::HidePopup() {
  if (popUpWindow) popUpWindow->SetActive(false);
}

void SkillTree::UnlockSkill() {
  // Points claimed in another tab since the last refresh are the player's: count them first.
  SetSkillPointText();
  const int s = currentSkill;
  // A step already owned just closes the pop-up, so a second press cannot charge for it again.
  if (bought(s)) return HidePopup();
  if (pointsAvailable() >= 1 && CheckAbleToUnlock(s)) {
    if (menuSoundManager) menuSoundManager->PlayBoughtItem();
    skillPointsSpent = SaturatingAdd(skillPointsSpent, 1);
    prefs().SetInt(SaveKeys::kSkillPointsSpent, skillPointsSpent);
    CheckLayerStatus();
    SetSkillPointText();
    // Record comes last because opening a layer may have just given this icon the available look:
    // the step is not marked as bought until Record does so, and Record then paints it.
    Record(s);
    return;
  }
  if (menuSoundManager) menuSoundManager->PlayErrorMachine();
  // With the prerequisites met, points must be what is lacking, so the points count flashes.
  // Otherwise the pop-up's status line flashes, even if points are short as well.
  if (CheckAbleToUnlock(s)) SkillPointsNotEnoughRedtoBlack();
  else SkillRedNotMetRedtoBlack();
}

void SkillTree::Record(int s) {
  // `s` must be a valid id. UnlockSkill ensures this, as CheckAbleToUnlock refuses an id that is
  // not in the table.
  const SkillStep& step = *SkillSteps::Find(s);
  if (s == SkillSteps::kWallJump) TurnArrowsGreen(1);
  if (s == SkillSteps::kFireball) TurnArrowsGreen(2);
  totalSkillsUnlocked = SaturatingAdd(totalSkillsUnlocked, 1);
  prefs().SetInt(SaveKeys::kSkillsUnlocked, totalSkillsUnlocked);
  currentSkillUnlocked[static_cast<std::size_t>(s)] = true;
  prefs().SetInt(step.key, step.value);
  Look(step.icon, s == SkillSteps::kAssist1 ? kAvailable : kUnlocked);
  if (step.counter >= 0) ShowCount(step.counter, step.level);
  HidePopup();
}

void SkillTree::ResetSkill() {
  totalSkillsUnlocked = 0;
  prefs().SetInt(SaveKeys::kSkillsUnlocked, 0);
  for (int icon = 0; icon < SkillSteps::kIcons; ++icon) Look(icon, kLocked);
  // The loop has locked this icon too, so it is reopened afterwards to leave a place to start
  // spending again.
  Look(0, kAvailable);
  totalSkillPoints = ReadPoints();
  for (int c = 0; c < SkillSteps::kCounters; ++c) ShowCount(c, 0);
  // Earned points stay untouched; zeroing the spent count is what hands them all back. It happens
  // before the label is written so that the label shows the refund.
  skillPointsSpent = 0;
  prefs().SetInt(SaveKeys::kSkillPointsSpent, 0);
  if (amountSkillPointsTxt) amountSkillPointsTxt->text = std::to_string(pointsAvailable());
  SetAllSkillsOff();
}

void SkillTree::SetAllSkillsOff() {
  // Each key returns to its own default rather than to 0, since for the red text key the default
  // is the value that LevelsStored reads as none bought.
  for (const SkillStep& step : SkillSteps::kTable) prefs().SetInt(step.key, DefaultOf(step.key));
  prefs().SetInt(SaveKeys::kCurrentPU2, 0);
  TurnArrowsBrown();
  currentSkillUnlocked.fill(false);
}

// The status line is white on the pop-up, so its flash goes back to white.
engine::Routine SkillTree::FlashEndingWhite(engine::Ref<engine::Text> label) {
  // Waiting for the flash to finish keeps its last colour from overwriting the white. The label is
  // tested again because it may have gone in the meantime.
  co_await NotEnoughRedtoBlack(label);
  if (label) label->color = engine::Color::white();
}

void SkillTree::SkillPointsNotEnoughRedtoBlack() { StartRoutine(NotEnoughRedtoBlack(amountSkillPointsTxt)); }

void SkillTree::SkillRedNotMetRedtoBlack() {
  // The status line is the pop-up's second child.
  engine::Transform* status = popUpWindow && popUpWindow->transform().childCount() > 1
                                  ? popUpWindow->transform().GetChild(1)
                                  : nullptr;
  engine::Text* text = status ? status->gameObject().GetComponent<engine::Text>() : nullptr;
  if (!text) return engine::Log::Warn("SkillTree: no status text on the pop-up");
  StartRoutine(FlashEndingWhite(*text));
}
