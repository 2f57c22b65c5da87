// The tutorial relays: the director takes each step over from them.
#include <string>

#include "common/call_record.h"
#include "common/codes.h"
#include "common/hud_names.h"
#include "engine/ui/text.h"
#include "fight/score.h"
#include "fight/tutorial_manager.h"
#include "fight/ui_manager.h"
#include "fighter/player.h"
#include "opponent/bag.h"

namespace {
constexpr const char* kOwner = "UIManager";
constexpr int kFullMeter = 300;  // the super step hands the fighter a full EX meter
constexpr int kFirstStep = 1;
}

// Adjusts the fighter and the bag for the reported action, then hands the action to the director.
void UIManager::TutorialActionDone(int action) {
  RecordCall(calls, kOwner, "TutorialActionDone", action);
  // Every report puts the bag's health back, so the tutorial never knocks it out.
  if (bag) bag->SetHealth();
  // Once either scripted step has begun its flag stays on, so the ordinary stat resets for punches
  // and the twist dodge no longer overwrite the stats that step set.
  const bool scripted = duringBagOfTricksStep || duringSuperStep;
  // The range test relies on the punch actions having consecutive codes; a code inserted between
  // these two would be treated as a punch too.
  if (action >= TutorialAction::kPunchPress && action <= TutorialAction::kHeavyLowCharged) {
    if (!scripted && player) player->SetStats(0, 0, 1, false);
  } else if (action == TutorialAction::kYinYang) {
    if (tutorialManager) tutorialManager->ActivatedWater();
  } else if (action == TutorialAction::kTwistDodgeEnd) {
    if (!scripted) {
      if (player) player->SetStats(0, 1, 1, false);
      SetRedTextTutorial();
    }
  } else if (action == TutorialAction::kBagOfTricksStep) {
    duringBagOfTricksStep = true;
  }
  // Repeated at every report from the one that starts the step onwards, whatever the action.
  if (duringBagOfTricksStep && player) player->SetStats(0, 0, 1, true);
  if (action == TutorialAction::kSuperMove && bag) {
    bag->nextHitTransition = true;
    bag->breakOutTutorial = true;
  } else if (action == TutorialAction::kSuperStep) {
    duringSuperStep = true;
    // Comes after the bag-of-tricks stats above, so if both apply, the full meter is what the
    // fighter is given last.
    if (player) player->SetStats(kFullMeter, 0, 1, false);
  }
  // The director hears of the action last, when the bag's health and the fighter's stats are
  // already set.
  if (tutorialManager) tutorialManager->PlayerActionDone(action);
}
void UIManager::SetTutorialAction(int action) {
  RecordCall(calls, kOwner, "SetTutorialAction", action);
  // Only step 1 has a hint to show here; other steps are just recorded.
  if (action == kFirstStep && tutorialManager) tutorialManager->IndicateSwipeUp();
}
void UIManager::SetRedTextTutorial() {
  RecordCall(calls, kOwner, "SetRedTextTutorial");
  if (score) score->SetScore(0, 1);
}
void UIManager::SetScoreBack() {
  RecordCall(calls, kOwner, "SetScoreBack");
  if (score) score->SetScore(0);
}
void UIManager::TutorialFlagOut() {
  RecordCall(calls, kOwner, "TutorialFlagOut");
  if (tutorialManager) tutorialManager->TutorialFlagOut();
}
void UIManager::SetTutorialText(std::string _setToText) {
  RecordCall(calls, kOwner, "SetTutorialText", _setToText);
  // Each label is looked up at every call and skipped on its own if it is not found.
  if (auto heading = FindLabel(HudName::kTutorialText)) heading->text = "TUTORIAL";
  if (auto title = FindLabel(HudName::kTutorialText2)) title->text = _setToText;
}
