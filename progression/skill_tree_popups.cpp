// The unlock pop-up of each icon: what the move does, whether it can be bought, its preview.
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/play_video.h"
#include "progression/popup_box.h"
#include "progression/skill_tree.h"

namespace {
constexpr const char* kUnlockLine = "UNLOCK ?";
constexpr const char* kUpgradeLine = "UPGRADE ?";
constexpr const char* kUnlockedLine = "UNLOCKED";
constexpr const char* kFullyUpgradedLine = "FULLY UPGRADED";
// What the status line asks of the tree before it reads "UNLOCK ?". A hint only: the purchase
// checks the full gate.
enum class Hint { Always, WallJump, SpentMoreThan };
}  // namespace

// One row stands for one icon, not one step: step is the first step the icon sells, and FillPopup
// works out from it which later level is next. It has to be an id within 1..23, because FillPopup
// dereferences the result of SkillSteps::Find without a test.
struct SkillTree::Move {
  std::string_view name;
  int step;
  const char* description;
  Hint hint;
  // Read only for Hint::SpentMoreThan and compared strictly, so it is one less than the number in
  // the requirement text: 3 goes with "REQUIRES 4 SPENT POINTS".
  int spentMoreThan;
  const char* requirement;
  std::string_view clip;
  int input;
};

void SkillTree::PressSkillButton(std::string_view move) {
  // Steps 4, 7, 10, 11, 17 and 18 have no row, as they are higher levels of the icons whose first
  // steps are 3, 6, 9 and 16.
  static const Move kMoves[] = {
      {"walljump", 1, "PERFORM A WALL JUMP THAT GIVES YOU MORE OPTIONS LIKE ATTACKING FROM THE AIR", Hint::Always, 0,
       "", "wallJump", 0},
      {"risingp", 2, "WHEN ACTIVATED SHUI PERFORM AN UPPERCUT THAT SEND THE ENEMY FLYING IN THE AIR", Hint::WallJump,
       0, "REQUIRES 1 SPENT POINT", "risingp", 1},
      {"assist", 3,
       "CALL AN ASSIST THAT DEALS DAMAGE AND OPENS UP FOR MORE COMBO POSSIBILITIES. ABLE TO UPGRADE FOR ONE MORE HIT "
       "AND AN AIR COMBO",
       Hint::WallJump, 0, "REQUIRES 1 SPENT POINT", "assist", 2},
      {"airparry", 5, "ALLOWS YOU TO DEFEND IN THE AIR", Hint::WallJump, 0, "REQUIRES WALL JUMP", "airParry", 3},
      {"flask", 6, "NEW SKILL, DRINK FROM THE FLASK TO TEMPORARILY INCREASE DAMAGE", Hint::SpentMoreThan, 3,
       "REQUIRES 4 SPENT POINTS", "flask", 4},
      {"spikedown", 8, "AFTER A FULL CHARGE SPIKE THE ENEMY DOWN WITH AN AIR ATTACK", Hint::SpentMoreThan, 3,
       "REQUIRES 4 SPENT POINTS", "spikedown", 5},
      {"shield", 9,
       "PROTECT YOURSELF WITH THE POWER OF THE TURTLE SHELL. UPGRADING ALLOWS FOR MORE HITS TO BE TAKEN BEFORE THE "
       "SHIELD BREAKS",
       Hint::SpentMoreThan, 3, "REQUIRES 4 SPENT POINTS", "shell", 6},
      {"airgrab", 12, "PERFORMS A GRAB IN MID AIR DEALING MASSIVE DAMAGE", Hint::SpentMoreThan, 3,
       "REQUIRES 4 SPENT POINTS", "airGrab", 7},
      {"parrymeter", 13, "PARRYING BUILDS METER", Hint::SpentMoreThan, 3, "REQUIRES 4 SPENT POINTS", "parryMeter", 8},
      {"twistsweep", 14, "A NEW FOLLOWUP AFTER A TWIST DODGE. SWIPE DOWN TO SWEEP THE ENEMY", Hint::SpentMoreThan, 8,
       "REQUIRES 9 SPENT POINTS", "twistSweep", 9},
      {"stomp", 15, "AFTER A REGULAR JUMP PERFORM A STOMP. USEFUL FOR STOMPING ON BARRELS", Hint::SpentMoreThan, 8,
       "REQUIRES 9 SPENT POINTS", "stomp", 10},
      {"lessredtext", 16, "DECREASES THE AMOUNT OF HITS IT TAKES TO ACHIEVE ..", Hint::SpentMoreThan, 8,
       "REQUIRES 9 SPENT POINTS", "twist", 15},
      {"lock", 19, "UNLOCKS THE SECOND POWERUP SLOT", Hint::SpentMoreThan, 8, "REQUIRES 9 SPENT POINTS", "lock", 15},
      {"counter", 20, "PARRYING A HIT RESULTS IN A WING CHUN STYLE STUN ATTACK", Hint::SpentMoreThan, 14,
       "REQUIRES 15 SPENT POINTS", "counter", 15},
      {"fireball", 21, "HARNESS YOUR CHI AND THROW A FIREBALL", Hint::SpentMoreThan, 14, "REQUIRES 15 SPENT POINTS",
       "fireball", 12},
      {"windmill", 22, "ITS JUST BEGUN. WINDMILL.", Hint::SpentMoreThan, 14, "REQUIRES 15 SPENT POINTS", "windmill",
       13},
      {"demon", 23, "DEMON.", Hint::SpentMoreThan, 20, "REQUIRES 21 SPENT POINTS", "demon", 14},
  };
  // The name has to match a row exactly. For an unknown name the loop runs out, the window stays
  // as it was and currentSkill keeps its old step.
  for (const Move& m : kMoves) {
    if (m.name != move) continue;
    if (popUpWindow) popUpWindow->SetActive(true);
    return FillPopup(m);
  }
}

void SkillTree::FillPopup(const Move& move) {
  // Set before the window is tested, so the chosen step is known even when there is no pop-up to
  // show it.
  currentSkill = move.step;
  if (!popUpWindow) return engine::Log::Warn("SkillTree: no pop-up to fill");
  engine::Transform& p = popUpWindow->transform();
  // The parts are found by their position under the window, children 1 to 5, so reordering them in
  // the scene breaks this binding. A position past the last child gives null, and each part is
  // tested before use below.
  auto child = [&p](int i) { return i < p.childCount() ? &p.GetChild(i)->gameObject() : nullptr; };
  auto text = [&](int i) { return child(i) ? child(i)->GetComponent<engine::Text>() : nullptr; };
  PopupBox box(text(1), text(2), child(3) ? child(3)->GetComponent<PlayVideo>() : nullptr,
               child(4) ? child(4)->GetComponent<engine::Image>() : nullptr, child(5));

  bool hint = move.hint == Hint::Always;
  if (move.hint == Hint::WallJump) hint = bought(SkillSteps::kWallJump);
  // With 4 points spent the flask row gives 4 > 3 and reads "UNLOCK ?"; with 3 spent it shows its
  // requirement instead.
  if (move.hint == Hint::SpentMoreThan) hint = skillPointsSpent > move.spentMoreThan;
  if (box.DescriptionText) box.DescriptionText->text = move.description;
  auto status = [&box](const char* line) {
    if (box.SkillStatusTxt) box.SkillStatusTxt->text = line;
  };
  // This is the line for a move not bought yet. It has to come before the bought cases below,
  // which overwrite it.
  status(hint ? kUnlockLine : move.requirement);
  if (box.VideoToPlay) box.VideoToPlay->PlayClip(move.clip);
  // A row whose input lies past the end of inputImages leaves the previous sprite in place and
  // logs a warning.
  if (box.InputImage && move.input < static_cast<int>(inputImages.size())) {
    box.InputImage->sprite = inputImages[static_cast<std::size_t>(move.input)];
  } else if (box.InputImage) {
    engine::Log::Warn("SkillTree: no input hint " + std::to_string(move.input));
  }
  auto hideCost = [&box] {
    if (box.CostHolder) box.CostHolder->SetActive(false);
  };

  const SkillStep& first = *SkillSteps::Find(move.step);
  if (first.levels == 1) {
    if (bought(move.step)) {
      status(kUnlockedLine);
      hideCost();
    }
    return;
  }
  // Nothing bought on a multi-level icon: the status set above stands and currentSkill stays on
  // the first level.
  if (!bought(move.step)) return;
  // Finds the first level not yet bought, relying on the levels of an icon having consecutive ids.
  // For the shield, step 9 with 3 levels, owning 9 and 10 stops at 11; owning all three stops at
  // 12, one past the icon's last step.
  int next = move.step;
  while (next < move.step + first.levels && bought(next)) ++next;
  hideCost();
  // Returns before currentSkill is moved, since next would now be the first step of another icon.
  if (next == move.step + first.levels) return status(kFullyUpgradedLine);
  // Points the pop-up at the level to buy next instead of the icon's first step, which is already
  // owned.
  currentSkill = next;
  status(kUpgradeLine);
}
