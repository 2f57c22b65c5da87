#pragma once
// A dropped item on child 0 of the item's root: it bounces out to the left, settles, becomes
// tappable after a moment and credits its kind when tapped.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/resources.h"

class DropManager;
class Player;
class PlayerStats;
class UIManager;

class Drop : public engine::Component {
 public:
  // Set by the spawner right after the copy, so the set-up step (not creation) reads it.
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::BoxCollider2D& other) override;
  void ItemClick();
  void DestroyDrop();
  void TurnClickableOn() { clickable = true; }

  int itemType = 0;
  float amplX = 0;  // drawn at set-up
  float amplY = 5;
  float omegaX = 1;
  float omegaY = 5;
  float speed = 1;
  float index = 0;
  float startX = 0, startY = 0;
  bool clickable = false;
  bool dropNBounce = true;
  bool hitWall = false;
  int dropIndex = 0;
  engine::Resources::SpriteList allSprites;  // one picture per item kind

  engine::Ref<engine::Object> shadow;
  engine::Ref<Player> player;
  engine::Ref<PlayerStats> playerStats;
  engine::Ref<UIManager> uiManager;

  std::vector<std::string> calls;

 private:
  void ShowKind();
  void Bounce();
  void SlowDown();
  void ApplyEffect();
};
