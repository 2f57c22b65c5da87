// The body, head and belt controllers play in lockstep: every parameter write goes to all three.
#include "engine/anim/animator.h"
#include "fighter/player.h"

namespace {
void SetBoolOn(const engine::Ref<engine::Animator>& target, std::string_view name, bool value) {
  if (target) target->SetBool(name, value);
}
void SetTriggerOn(const engine::Ref<engine::Animator>& target, std::string_view name) {
  if (target) target->SetTrigger(name);
}
}  // namespace

void Player::SetAnimBool(std::string_view name, bool value) {
  SetBoolOn(playerAnimator, name, value);
  SetBoolOn(headAnimator, name, value);
  SetBoolOn(beltAnimator, name, value);
}

void Player::SetAnimTrigger(std::string_view name) {
  SetTriggerOn(playerAnimator, name);
  SetTriggerOn(headAnimator, name);
  SetTriggerOn(beltAnimator, name);
}

bool Player::BodyInState(std::string_view state) const { return playerAnimator && playerAnimator->IsInState(state); }
