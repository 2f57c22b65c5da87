// The challenges: "RewardManager" at the scene's root (its checks run as the menu opens) and the
// nine boxes on the customise page's third tab. Each box is pressed to claim its reward once
// reached.
#include <string>

#include "common/menu_scene_names.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "progression/reward_manager.h"
#include "progression/set_reward_status.h"
#include "scenes/menu/menu_parts.h"
#include "scenes/menu_widgets.h"

namespace {
constexpr engine::Vec2 kBoxSize{1000, 170};
constexpr float kFirstBoxY = 740;
constexpr float kBoxStep = 185;
constexpr int kBoxFontSize = 34;
// The nine boxes stand taller than the room between the tab bar and BACK; drawn a little smaller
// they fit between the two, their own sizes and steps unchanged.
constexpr float kBoxesScale = 0.9f;
constexpr float kBoxesY = -5;
}  // namespace

RewardManager& BuildChallengesTab(MenuParts& parts, engine::Transform& tab) {
  engine::Scene& scene = parts.scene;
  auto& rewards = scene.CreateObject(std::string(MenuSceneName::kRewardManager)).AddComponent<RewardManager>();

  engine::Object& holder = scene.CreateObject(std::string(MenuSceneName::kChallengeBoxes), &tab);
  engine::RectTransform& holderRect = engine::RectTransform::Of(holder);
  holderRect.anchoredPosition = {0, kBoxesY};
  holder.transform().SetLocalScale({kBoxesScale, kBoxesScale, 1});
  for (int i = 0; i < RewardManager::kChallenges; ++i) {
    engine::Image& box = menu_widgets::Box(scene, holder.transform(), "ChallengeBox" + std::to_string(i),
                                           SetRewardStatus::kStateColours[0],
                                           {0, kFirstBoxY - kBoxStep * static_cast<float>(i)}, kBoxSize);
    auto& button = box.gameObject().AddComponent<engine::Button>();
    button.onClick.AddListener([r = engine::Ref<RewardManager>(rewards), i] {
      if (r) r->PressButton(i);
    });
    engine::Text& label = menu_widgets::Label(scene, box.transform(), "ChallengeText" + std::to_string(i), "", {0, 0},
                                              kBoxSize - engine::Vec2{20, 6});
    label.fontSize = kBoxFontSize;
    label.color = engine::Color::black();
  }
  holder.AddComponent<SetRewardStatus>();
  return rewards;
}
