// The challenges: "RewardManager" at the scene's root (its checks run as the menu opens) and the
// nine boxes on their own panel, opened from the score page. Each box is pressed to claim its
// reward once reached.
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
constexpr engine::Color kPanelColour{0.12f, 0.1f, 0.1f, 1};
constexpr engine::Vec2 kBoxSize{1000, 170};
constexpr float kFirstBoxY = 740;
constexpr float kBoxStep = 185;
constexpr int kBoxFontSize = 34;
}  // namespace

void BuildChallengesPanel(MenuParts& parts, engine::Transform& scorePage, engine::Transform& startPage2) {
  engine::Scene& scene = parts.scene;
  auto& rewards = scene.CreateObject(std::string(MenuSceneName::kRewardManager)).AddComponent<RewardManager>();

  // Shown instead of the score page, so nothing of it is under the boxes.
  engine::Object& panel = menu_widgets::Page(scene, startPage2, "ChallengesPanel");
  panel.AddComponent<engine::Image>().color = kPanelColour;
  engine::Transform& root = panel.transform();
  menu_widgets::Label(scene, root, "ChallengesTitle", "CHALLENGES", {0, 885}, {900, 70});
  engine::Object& holder = scene.CreateObject(std::string(MenuSceneName::kChallengeBoxes), &root);
  engine::RectTransform::Of(holder);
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
  menu_widgets::TextButton(
      scene, root, "ChallengesCloseButton", "CLOSE", {0, -890},
      [p = engine::Ref<engine::Object>(panel), score = engine::Ref<engine::Object>(&scorePage.gameObject())] {
        if (p) p->SetActive(false);
        if (score) score->SetActive(true);
      },
      {400, 100});
  panel.SetActive(false);

  // The score page's door: the boxes are painted afresh each time they are shown, an outfit or
  // skill bought since counting.
  engine::Button& open = menu_widgets::TextButton(
      scene, scorePage, "ChallengesButton", "CHALLENGES", {0, -560},
      [p = engine::Ref<engine::Object>(panel), score = engine::Ref<engine::Object>(&scorePage.gameObject())] {
        if (p) p->SetActive(true);
        if (score) score->SetActive(false);
      });
  open.onClick.AddListener(menu_widgets::On(rewards, &RewardManager::CheckCostumeBought2));
  open.onClick.AddListener(menu_widgets::On(rewards, &RewardManager::SetAllBoxes));
}
