/*
 * Draws the fighter's health as three hearts over an underlay and runs the quick action the player
 * has chosen. The fighter owns the health: its hurt code changes the value and then calls
 * UpdateHealth, which copies it and redraws everything from the copy. Choosing an action only
 * stores it in currentBtn and swaps the icon; pressing the button later turns that choice into a
 * call on the fighter. Sprites pass through one checked setter, so a missing image or a short list
 * is logged and the old picture stays.
 */
#include "fighter/player_health.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/scene_names.h"
#include "common/tags.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "fighter/player.h"

namespace {
constexpr int kHalfHeart = 0;  // `healthImages` index
constexpr int kFullHeart = 1;
constexpr int kHalvesPerHeart = 2;
constexpr int kMaxShown = 6;   // above this the hearts stay as they are
constexpr int kAddedByQuickHeal = 1;

// Underlay sprite by health: the last heart left shows the darkest one.
int UnderlayFor(int health) {
  if (health <= 2) return 2;
  if (health <= 4) return 1;
  return 0;
}

// Searches below the holder's children in order and takes the first image found. One on the holder
// itself is passed over. A null holder is accepted, so the result of a failed tag search can be
// handed straight in.
engine::Image* FirstChildImage(engine::Object* holder) {
  if (holder == nullptr) return nullptr;
  for (engine::Transform* child : holder->transform().children()) {
    if (auto* image = child->gameObject().GetComponentInChildren<engine::Image>(true)) return image;
  }
  return nullptr;
}
}  // namespace

void PlayerHealth::Start() {
  currentBtn = ButtonAction::Super;
  player = FindWithTag(ObjectTag::kPlayer);
  if (Player* fighter = Fighter()) healthOnPlayer = fighter->playerHealth;
  if (engine::Object* underlay = Find(SceneName::kUIhealthStringImg)) {
    underlayingString = underlay->GetComponent<engine::Image>();
  }
  actionImage = FirstChildImage(FindWithTag(DamageTag::kActionImage));
  if (!underlayingString || !actionImage) engine::Log::Info("PlayerHealth: no underlay or action icon in the scene");
  // Comes last because it needs the underlay found above.
  UpdateHealth();
}

// Keeps the tagged object but asks it for its Player each time. The result may be null, and
// callers must test it.
Player* PlayerHealth::Fighter() {
  // A hurt may come before this component has started.
  if (!player) player = FindWithTag(ObjectTag::kPlayer);
  Player* fighter = player ? player->GetComponent<Player>() : nullptr;
  if (fighter == nullptr) engine::Log::Info("PlayerHealth: no fighter tagged \"Player\"");
  return fighter;
}

void PlayerHealth::UpdateHealth() {
  Player* fighter = Fighter();
  if (fighter == nullptr) return;
  healthOnPlayer = fighter->playerHealth;
  // The copy is already updated here; hearts and underlay both keep their last look.
  if (healthOnPlayer > kMaxShown) return;
  const std::array<const engine::Ref<engine::Object>*, 3> hearts{&life1A, &life2A, &life3A};
  for (int i = 0; i < 3; ++i) {
    // Each heart covers two halves. Health 3 gives 2, 1 and 0: one full heart, one half heart and
    // one hidden. The clamp also turns a health below zero, as after a hard hurt at 1, into three
    // hidden hearts.
    const int halves = std::clamp(healthOnPlayer - i * kHalvesPerHeart, 0, kHalvesPerHeart);
    ShowHeart(*hearts[static_cast<std::size_t>(i)], halves);
  }
  SetSprite(underlayingString, healthUnderlayImages, UnderlayFor(healthOnPlayer), "healthUnderlayImages");
}

void PlayerHealth::ShowHeart(const engine::Ref<engine::Object>& heart, int halves) {
  if (!heart) {
    engine::Log::Info("PlayerHealth: a heart icon is missing");
    return;
  }
  heart->SetActive(halves > 0);
  // A hidden heart needs no sprite; it gets one when it is next shown.
  if (halves == 0) return;
  SetSprite(heart->GetComponent<engine::Image>(), healthImages, halves == 1 ? kHalfHeart : kFullHeart,
            "healthImages");
}

void PlayerHealth::SetSprite(const engine::Ref<engine::Image>& image, const SpriteList& list, int index,
                             const char* listName) {
  // The lists are filled from outside and may be shorter than expected, so the index is tested
  // before it is used.
  if (index < 0 || index >= static_cast<int>(list.size())) {
    engine::Log::Info(std::string("PlayerHealth: ") + listName + " has no sprite " + std::to_string(index));
    return;
  }
  if (!image) {
    engine::Log::Info(std::string("PlayerHealth: no image for ") + listName);
    return;
  }
  image->sprite = list[static_cast<std::size_t>(index)];
}

// Works as a toggle: a second call closes the inventory again.
void PlayerHealth::OpenInventory() { InventoryOpen = !InventoryOpen; }
void PlayerHealth::CloseInventory() { InventoryOpen = false; }

void PlayerHealth::Choose(ButtonAction action) {
  currentBtn = action;
  UpdateButton();
  InventoryOpen = false;
}
void PlayerHealth::ButtonOne() { Choose(ButtonAction::Health); }
void PlayerHealth::ButtonTwo() { Choose(ButtonAction::Heavy); }
void PlayerHealth::ButtonThree() { Choose(ButtonAction::Nunchaku); }

// Steps through the four choosable actions and wraps from Nunchaku to Health. Super, the starting
// choice, is outside the ring, so stepping has no effect until one of the button methods has
// chosen. Stamina has no button method and is reached only by stepping on from Health.
void PlayerHealth::ItemUpOne() {
  switch (currentBtn) {
    case ButtonAction::Health: currentBtn = ButtonAction::Stamina; break;
    case ButtonAction::Stamina: currentBtn = ButtonAction::Heavy; break;
    case ButtonAction::Heavy: currentBtn = ButtonAction::Nunchaku; break;
    case ButtonAction::Nunchaku: currentBtn = ButtonAction::Health; break;
    case ButtonAction::Super: break;
  }
  UpdateButton();
}

void PlayerHealth::UpdateButton() {
  // Super has no icon in the list and borrows the first one, which is also Health's.
  const int index = currentBtn == ButtonAction::Super ? 0 : static_cast<int>(currentBtn);
  SetSprite(actionImage, actionImages, index, "actionImages");
}

// Always calls YinYang, whatever action is chosen.
void PlayerHealth::PressHudButton() {
  if (Player* fighter = Fighter()) fighter->YinYang();
}

void PlayerHealth::PressCurrentButton() {
  Player* fighter = Fighter();
  if (fighter == nullptr) return;
  switch (currentBtn) {
    // Adds 1, which is half a heart.
    case ButtonAction::Health: fighter->AddHealth(kAddedByQuickHeal); break;
    case ButtonAction::Stamina: fighter->RC(); break;
    case ButtonAction::Heavy: break;
    case ButtonAction::Nunchaku: fighter->NunchakuStance(); break;
    case ButtonAction::Super: fighter->Super(); break;
  }
}
