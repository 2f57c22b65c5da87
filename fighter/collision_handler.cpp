/*
 * Releasing G starts two routines, one that sets the animator flag and one that clears it after a
 * wait.
 */
#include "fighter/collision_handler.h"

#include "engine/anim/animator.h"
#include "engine/input/input.h"

namespace {
constexpr std::string_view kBlockingL = "blockingL";
}  // namespace

void CollisionHandler::OnEnable() { animator = GetComponent<engine::Animator>(); }

void CollisionHandler::Update() {
  if (input().GetDevKeyUp(engine::Key::G)) blockHigh();
}

void CollisionHandler::blockHigh() {
  StartRoutine(blockingHigh());
  StartRoutine(Reset());
}

engine::Routine CollisionHandler::blockingHigh() {
  if (animator) animator->SetBool(kBlockingL, true);
  co_await engine::Wait(0);
}

engine::Routine CollisionHandler::Reset() {
  // Without this wait the flag could drop before the animator had a frame to see it.
  co_await engine::Wait(0);
  if (animator) animator->SetBool(kBlockingL, false);
}
