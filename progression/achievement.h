#pragma once
// One entry of the moves list: a title (also its key in the store), a description, an icon and a
// step count; earned once its steps are done and every entry it depends on is earned.
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace engine {
class Object;
}
class MovesManager;

class Achievement {
 public:
  Achievement(MovesManager& manager, std::string name, std::string description, int spriteIndex,
              engine::Ref<engine::Object> achievementRef, int maxProgression);

  // One step; true when that step earned the entry.
  bool EarnedAchievement();
  bool CheckProgress();
  void SaveAchievement(bool value);
  void LoadAchievement();
  void AddDependency(Achievement& dependency);

  const std::string& Name() const { return name; }
  const std::string& Description() const { return description; }
  bool Unlocked() const { return unlocked; }
  int Points() const { return points; }
  int SpriteIndex() const { return spriteIndex; }
  const engine::Ref<engine::Object>& AchievementRef() const { return achievementRef; }
  const std::string& Child() const { return child; }
  void Child(std::string value) { child = std::move(value); }

  std::string name;
  std::string description;
  bool unlocked = false;
  int points = 0;
  int spriteIndex = 0;
  engine::Ref<engine::Object> achievementRef;
  std::vector<Achievement*> dependencies;  // entries of the same manager, which owns them all
  std::string child;
  int currentProgression = 0;
  int maxProgression = 0;

 private:
  void ShowUnlocked();
  void ShowProgress();

  engine::Ref<MovesManager> manager_;
};
