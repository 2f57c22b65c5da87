#pragma once
// A category button of the moves list: shows or hides its category's list.
#include <memory>

#include "engine/core/component.h"

namespace engine {
class Image;
struct Sprite;
}  // namespace engine

class AchiementButton : public engine::Component {
 public:
  void Awake() override;
  void Click();

  engine::Ref<engine::Object> achievementList;
  std::shared_ptr<const engine::Sprite> neutral;
  std::shared_ptr<const engine::Sprite> highlight;

 private:
  engine::Ref<engine::Image> image_;
};
