#pragma once
// The customise page's three lists (heads, outfits, power-ups): the tab buttons choose one, the
// arrows scroll the one shown. Heads and outfits share the costume panel; power-ups have their own.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Button;
class Object;
class ScrollRect;
class Sprite;
}  // namespace engine

class CostumePageManager : public engine::Component {
 public:
  using SpriteRef = std::shared_ptr<const engine::Sprite>;
  static constexpr float kScrollStep = 0.4f;

  void Start() override;

  void SelectHeadMenu();
  void SelectBodyMenu();
  void SelectPowerUpMenu();
  void ButtonLeft();
  void ButtonRight();
  void ActivateCostumePanel();
  void ActivatePowerupPanel();

  engine::Ref<engine::Object> HeadContent, BodyContent, PowerupContent;
  engine::Ref<engine::Button> HeadButton, BodyButton, PowerupButton;
  SpriteRef selectedHead, selectedBody, selectedPowerup;
  SpriteRef deselectedHead, deselectedBody, deselectedPowerup;
  engine::Ref<engine::ScrollRect> headScrollRect, bodyScrollRect, powerupScrollRect;
  engine::Ref<engine::ScrollRect> currentScrollRect;
  engine::Ref<engine::Object> CostumePanelGO, PowerupPanelGO;
  bool costumePanelActive = true;
  bool powerUpPanelActive = false;

 private:
  void Select(int list);
};
