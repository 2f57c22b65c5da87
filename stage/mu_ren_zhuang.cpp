/*
 * Binds the dummy's parts to its children and answers two animation events, one showing the parts
 * and one turning a leg. Awake fills the references and registers both handlers; the two log flags
 * keep a missing piece from being reported at each event.
 */
#include "stage/mu_ren_zhuang.h"

#include <string>

#include "common/stage_prop_names.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"

// Hands out the addresses of the fields, so Awake can fill them through the same list ActivateCogs
// reads. The order is the child order: entry 6, leg1Cog, takes child 6.
std::array<engine::Ref<engine::Object>*, MuRenZhuang::kPartCount> MuRenZhuang::Parts() {
  return {&topCog, &headCog, &arm1Cog, &arm2Cog, &ropeCog, &spinnerCog, &leg1Cog, &leg2Cog, &baseCog};
}

void MuRenZhuang::Awake() {
  const auto parts = Parts();
  const int children = transform().childCount();
  for (int i = 0; i < kPartCount && i < children; ++i) {
    // A part that is already set is kept; only empty references take their child.
    if (!*parts[i]) *parts[i] = &transform().GetChild(i)->gameObject();
  }
  if (children < kPartCount) {
    missingPartLogged_ = true;
    engine::Log::Warn("MuRenZhuang: the dummy has " + std::to_string(children) + " of its " +
                      std::to_string(kPartCount) + " parts; the missing ones are skipped");
  }
  OnAnimationEvent("ActivateCogs", [this] { ActivateCogs(); });
  OnAnimationEvent("SwitchDirection",
                   [this](const engine::AnimationEvent& event) { SwitchDirection(event.intParameter); });
}

void MuRenZhuang::ActivateCogs() {
  for (engine::Ref<engine::Object>* part : Parts()) {
    if (*part) {
      (*part)->SetActive(true);
    } else if (!missingPartLogged_) {
      missingPartLogged_ = true;
      engine::Log::Warn("MuRenZhuang: a part is missing; the rest are shown");
    }
  }
}

// The event's argument is ignored: leg1Cog is turned whatever it says.
void MuRenZhuang::SwitchDirection(int /*topOrBotCog*/) {
  engine::Animator* animator = leg1Cog ? leg1Cog->GetComponent<engine::Animator>() : nullptr;
  if (animator == nullptr) {
    if (!missingAnimatorLogged_) engine::Log::Warn("MuRenZhuang: leg1Cog has no animator; the leg does not turn");
    missingAnimatorLogged_ = true;
    return;
  }
  animator->Play(StagePropName::kLRotate, 0, kTurnFrom);
}
