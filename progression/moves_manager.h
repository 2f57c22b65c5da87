#pragma once
// The moves list on the customise page's moves tab: ten fixed entries in two categories, each
// earned step by step and stored under its title; an earned entry shows a pop-up for a while.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "progression/achievement.h"

namespace engine {
class ScrollRect;
class Text;
struct Sprite;
}  // namespace engine
class AchiementButton;

class MovesManager : public engine::Component {
 public:
  // The live manager of the loaded menu, or null: a reloaded menu never sees the old one.
  static MovesManager* Instance() { return live_.get(); }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void CreateAchievement(std::string parent, std::string title, std::string description, int spriteIndex,
                         int progress, std::vector<std::string> dependencies);
  void EarnAchievement(std::string title);
  void SetAchievementInfo(std::string parent, engine::Object& achievement, std::string title, int progression);
  void ChangeCategory(engine::Object& button);

  // Scene data.
  engine::Prefab movePrefab;
  engine::Prefab visualAchievement;
  std::vector<std::shared_ptr<const engine::Sprite>> sprites;
  std::shared_ptr<const engine::Sprite> unlockedSprite;
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::Object> achievementMenu;
  engine::Ref<engine::Text> textPoints;
  engine::Ref<engine::Text> moveTextIntro;

  std::map<std::string, std::unique_ptr<Achievement>, std::less<>> achievements;
  engine::Ref<AchiementButton> activeButton;
  int fadeTime = 2;

 private:
  Achievement* Named(std::string_view title);
  engine::Routine ShowPopup(engine::Ref<engine::Object> popup);

  static engine::Ref<MovesManager> live_;
};
