/*
 * Sets one animator bool, once, so spawn1ForTap has to be chosen before Start runs.
 */
#include "fight/tap_n_hold.h"

#include "common/hud_names.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"

void TapNHold::Start() {
  anim = GetComponent<engine::Animator>();
  if (!anim) return engine::Log::Warn("TapNHold: no animator on its object");
  anim->SetBool(spawn1ForTap == 1 ? TutorialName::kTap : TutorialName::kHold, true);
}
