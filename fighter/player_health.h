#pragma once
// The fighter's hearts, on "HealthManager": three heart icons over an underlay that darkens as
// health runs out, and the icon of the chosen quick action. Health is read from the fighter.
#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class Image;
struct Sprite;
}  // namespace engine

class PlayerHealth : public engine::Component {
 public:
  using SpriteList = std::vector<std::shared_ptr<const engine::Sprite>>;
  enum class ButtonAction { Health = 0, Stamina = 1, Heavy = 2, Nunchaku = 3, Super = 4 };

  void Start() override;
  void UpdateHealth();

  // Quick-action selection; no HUD button is bound to these yet.
  void OpenInventory();
  void CloseInventory();
  void ButtonOne();
  void ButtonTwo();
  void ButtonThree();
  void ItemUpOne();
  void UpdateButton();
  void PressHudButton();
  void PressCurrentButton();

  engine::Ref<engine::Object> player;
  SpriteList healthImages;          // 0 half heart, 1 full heart
  SpriteList healthUnderlayImages;  // 0 health 5-6, 1 health 3-4, 2 health 0-2
  SpriteList actionImages;          // one per `ButtonAction` but `Super`
  engine::Ref<engine::Image> underlayingString;
  int healthOnPlayer = 0;
  engine::Ref<engine::Object> life1A, life2A, life3A;
  engine::Ref<engine::Image> actionImage;
  ButtonAction currentBtn = ButtonAction::Super;
  bool InventoryOpen = false;

 private:
  class Player* Fighter();
  void ShowHeart(const engine::Ref<engine::Object>& heart, int halves);
  void SetSprite(const engine::Ref<engine::Image>& image, const SpriteList& list, int index, const char* listName);
  void Choose(ButtonAction action);
};
