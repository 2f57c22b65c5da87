/*
 * Sets the one animator bool that matches type, reading type only in Start; the animator may sit
 * on a child of the glove.
 */
#include "fight/tutorial_glove.h"

#include <array>
#include <string_view>

#include "common/hud_names.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"

namespace {
// By type, from kTap on; any other type shows no gesture.
constexpr std::array<std::string_view, 6> kGestureBools = {
    TutorialName::kTap,      TutorialName::kHold,     TutorialName::kDragUp,
    TutorialName::kDragDown, TutorialName::kDragLeft, TutorialName::kDragRight};
}  // namespace

void TutorialGlove::Start() {
  anim = GetComponentInChildren<engine::Animator>();
  if (!anim) return engine::Log::Warn("TutorialGlove: no animator on the glove");
  if (type < kTap || type > kDragRight) return;
  // The table starts at kTap, so type 4 reads index 3, kDragDown; the range check above keeps the
  // index within 0 to 5.
  anim->SetBool(kGestureBools[static_cast<std::size_t>(type - kTap)], true);
}
