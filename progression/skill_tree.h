#pragma once
// The skill tree on "SkillTreePanel": 23 steps on 17 icons in six layers, bought with one point
// each. Points come from challenges ("SkillPoints"), exam stars and ginseng; a purchase stores the
// step's key at once and the fighter reads it at the next fight. Also fills the unlock pop-up of
// each icon (skill_tree_popups.cpp).
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"
#include "progression/skill_tree_steps.h"

namespace engine {
class Image;
class Object;
class Sprite;
class Text;
}  // namespace engine
class MenuSoundManager;
struct PopupBox;

class SkillTree : public engine::Component {
 public:
  using SpriteRef = std::shared_ptr<const engine::Sprite>;
  enum IconLook { kLocked = 0, kUnlocked = 1, kAvailable = 2 };
  static constexpr engine::Color kArrowGreen{0.69f, 0.89f, 0.06f, 1};
  static constexpr engine::Color kArrowBrown{0.67f, 0.54f, 0.38f, 1};

  void Start() override;

  void CheckExistingSkills();
  void SetSkillPointText();
  bool CheckAbleToUnlock(int step) const;
  void UnlockSkill();
  void CheckLayerStatus();
  void UnlockLayer(int layer, bool setTo);
  void SetImagesGreen();
  void TurnArrowsGreen(int arrowToSet);
  void TurnArrowsBrown();
  void ResetSkill();
  void SetAllSkillsOff();
  void SkillPointsNotEnoughRedtoBlack();
  void SkillRedNotMetRedtoBlack();

  // The icons' buttons: opens the pop-up of the move (its text as in the tree's table).
  void PressSkillButton(std::string_view move);

  // --- the reset question on the purchase tab (skill_tree_reset_ask.cpp) ---
  // Fills the customise menu's purchase tab with the reset question and slides it out. No button
  // calls it: the customise menu's own question sets what CONFIRM does, and this one does not.
  void ResetAskTab();
  engine::Routine SlideOutTab();
  engine::Object* purchaseSlideOut = nullptr;
  engine::Ref<engine::Text> purchaseOrEquipTxt, descriptionTxt, amountToPurchaseTxt;
  bool tabIsOut = false;

  int pointsAvailable() const { return totalSkillPoints - skillPointsSpent; }
  bool bought(int step) const;

  int skillPoints = 0;
  std::array<int, 10> beltStars{};
  int skillPointsFromVending = 0;
  int totalSkillPoints = 0;
  int skillPointsSpent = 0;
  int totalSkillsUnlocked = 0;
  int currentSkill = 0;
  std::array<bool, SkillSteps::kCount + 1> currentSkillUnlocked{};

  std::array<engine::Ref<engine::Image>, SkillSteps::kIcons> skillsImages;
  std::array<SpriteRef, 3> unlockedLockedSprites;
  std::vector<SpriteRef> inputImages;
  std::array<engine::Ref<engine::Image>, SkillSteps::kArrows> arrows;
  std::array<engine::Ref<engine::Text>, SkillSteps::kCounters> skillAmountForMultiplesText;
  engine::Ref<engine::Text> amountSkillPointsTxt;
  engine::Object* popUpWindow = nullptr;
  engine::Ref<MenuSoundManager> menuSoundManager;

 private:
  struct Move;
  void FindSceneParts();
  void FindPurchaseTab();
  int ReadPoints();
  void Look(int icon, IconLook look);
  void ShowCount(int counter, int boughtLevels);
  void Record(int step);
  void HidePopup();
  void FillPopup(const Move& move);
  engine::Routine FlashEndingWhite(engine::Ref<engine::Text> label);
};
