/*
 * Links the nine boxes on the panel to the challenge logic. Awake hands this component to
 * `RewardManager` and collects each box's text and image by child order, so child i must be the
 * box of challenge i. SetBox later writes through those kept references and tolerates boxes that
 * lack a part.
 */
#include "progression/set_reward_status.h"

#include "common/menu_scene_names.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/reward_manager.h"

void SetRewardStatus::Awake() {
  engine::Object* holder = Find(MenuSceneName::kRewardManager);
  if (RewardManager* rewards = holder ? holder->GetComponent<RewardManager>() : nullptr) {
    rewards->InstantiateTheRewardStatusScript(*this);
  } else {
    engine::Log::Warn("SetRewardStatus: no \"RewardManager\"");
  }
  engine::Transform& self = transform();
  for (int i = 0; i < kBoxes; ++i) {
    if (i >= self.childCount()) {
      // One warning covers all the absent boxes; their entries stay empty, and SetBox checks for
      // that.
      engine::Log::Warn("SetRewardStatus: only " + std::to_string(self.childCount()) + " challenge boxes");
      break;
    }
    engine::Object& box = self.GetChild(i)->gameObject();
    ChallengeBox& kept = boxes[static_cast<std::size_t>(i)];
    // The label is a descendant: the box's own image is not a text.
    if (auto* text = box.GetComponentInChildren<engine::Text>(true)) kept.text = *text;
    if (auto* image = box.GetComponent<engine::Image>()) kept.image = *image;
  }
}

void SetRewardStatus::SetBox(int index, int setTo, const std::string& text) {
  if (index < 0 || index >= kBoxes) return engine::Log::Warn("SetRewardStatus: no box " + std::to_string(index));
  ChallengeBox& box = boxes[static_cast<std::size_t>(index)];
  if (box.text) box.text->text = text;
  else engine::Log::Warn("SetRewardStatus: box " + std::to_string(index) + " has no text");
  // The text is already written here, so an unknown state still changes the wording and leaves
  // only the colour alone.
  if (setTo < 0 || setTo >= static_cast<int>(kStateColours.size())) return;
  if (box.image) box.image->color = kStateColours[static_cast<std::size_t>(setTo)];
}
