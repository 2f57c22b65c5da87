/*
 * Tracks one entry's steps and earned state, both kept in the store under keys made from its name.
 * EarnedAchievement drives a step: it checks the dependencies, counts and saves through
 * CheckProgress, then marks the entry earned and passes a step on to its child. LoadAchievement
 * restores the state.
 */
#include "progression/achievement.h"

#include "common/save_keys.h"
#include "engine/core/object.h"
#include "engine/store/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/moves_manager.h"

namespace {
constexpr int kDescriptionChild = 1;
}

Achievement::Achievement(MovesManager& manager, std::string name_, std::string description_, int spriteIndex_,
                         engine::Ref<engine::Object> achievementRef_, int maxProgression_)
    : name(std::move(name_)),
      description(std::move(description_)),
      spriteIndex(spriteIndex_),
      achievementRef(std::move(achievementRef_)),
      maxProgression(maxProgression_),
      manager_(manager) {}

// Keeps the address, so the dependency must outlive this entry and must not move in memory.
void Achievement::AddDependency(Achievement& dependency) { dependencies.push_back(&dependency); }

void Achievement::LoadAchievement() {
  if (!manager_) return;
  engine::Prefs& prefs = manager_->prefs();
  // Steps done are read back whether or not the entry is earned, so counting goes on from them.
  currentProgression = prefs.GetInt(SaveKeys::Progression(name), 0);
  unlocked = prefs.GetInt(name, 0) == 1;
  if (!unlocked) return;
  points = prefs.GetInt(SaveKeys::kPoints, 0);
  if (manager_->textPoints) manager_->textPoints->text = "Points: " + std::to_string(points);
  ShowUnlocked();
}

// Refused steps are not counted: an earned entry or one with an unearned dependency returns before
// CheckProgress.
bool Achievement::EarnedAchievement() {
  if (unlocked) return false;
  for (const Achievement* dependency : dependencies) {
    if (!dependency->unlocked) return false;
  }
  if (!CheckProgress()) return false;
  ShowUnlocked();
  SaveAchievement(true);
  // Runs after the save, so a child that depends on this entry already finds it unlocked.
  if (!child.empty() && manager_) manager_->EarnAchievement(child);
  return true;
}

// Every step is saved at once. With a maximum of 3, steps one and two return false and the third
// true; a maximum of 0 is met by the first step.
bool Achievement::CheckProgress() {
  ++currentProgression;
  ShowProgress();
  SaveAchievement(false);
  return maxProgression == 0 || currentProgression >= maxProgression;
}

// Sets the flag as well as storing it, so passing false to an earned entry would lock it again.
void Achievement::SaveAchievement(bool value) {
  unlocked = value;
  if (!manager_) return;
  engine::Prefs& prefs = manager_->prefs();
  points = prefs.GetInt(SaveKeys::kPoints, 0);
  if (value) prefs.SetInt(SaveKeys::kPoints, points);
  prefs.SetInt(SaveKeys::Progression(name), currentProgression);
  prefs.SetInt(name, value ? 1 : 0);
  prefs.Save();
}

void Achievement::ShowUnlocked() {
  if (!achievementRef || !manager_) return;
  if (auto* image = achievementRef->GetComponent<engine::Image>()) image->sprite = manager_->unlockedSprite;
}

void Achievement::ShowProgress() {
  if (!achievementRef || achievementRef->transform().childCount() <= kDescriptionChild) return;
  auto* text = achievementRef->transform().GetChild(kDescriptionChild)->gameObject().GetComponent<engine::Text>();
  if (text == nullptr) return;
  text->text = description + " " + std::to_string(currentProgression) + "/" + std::to_string(maxProgression);
}
