/*
 * Counts qualifying blows against the board's health and, when it runs out, plays the break,
 * reports the board's type to the effects and the exam manager, and then either reloads or hides
 * the board. The scene lookups are shared by the entry points and done once, on first need.
 */
#include "fight/target.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "common/board_exam_names.h"
#include "common/scene_names.h"
#include "common/tags.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider_2d.h"
#include "fight/exam_manager.h"
#include "presentation/fx_manager.h"

namespace {
constexpr float kShowUpDelay = 1;
// The normals, the sweep, the launcher and the twist kick break boards; the heavies, the air
// punch and the ground hit do not.
constexpr std::array<std::string_view, 7> kBreakingTags = {
    PlayerAttackTag::kLP, PlayerAttackTag::kLK, PlayerAttackTag::kSweep, PlayerAttackTag::kHP,
    PlayerAttackTag::kHK, PlayerAttackTag::kHeavyUP, PlayerAttackTag::kTwistHitBox};
}  // namespace

void Target::Start() { FindParts(); }

void Target::FindParts() {
  // Break, Reload and Celebration also come through here, so they work even if called before
  // Start. The flag is raised before the lookups: a part that was not found is not searched for
  // again, and its warning is logged once.
  if (found_) return;
  found_ = true;
  engine::Transform* first = transform().childCount() > 0 ? transform().children()[0] : nullptr;
  plank = first != nullptr ? &first->gameObject() : nullptr;
  if (!plank) engine::Log::Warn("Target: no board under " + gameObject().name);
  targetAnim = GetComponent<engine::Animator>();
  if (!targetAnim) engine::Log::Warn("Target: no animator on " + gameObject().name);
  engine::Object* fx = Find(SceneName::kFXManager);
  fxManager = fx != nullptr ? fx->GetComponent<FXManager>() : nullptr;
  engine::Object* manager = Find(BoardExamName::kExamManager);
  examManager = manager != nullptr ? manager->GetComponent<ExamManager>() : nullptr;
  if (!examManager) engine::Log::Warn("Target: no ExamManager on 'ExamManager'");
}

void Target::OnTriggerEnter2D(engine::BoxCollider2D& other) {
  const std::string_view tag = other.gameObject().tag;
  // The tag alone decides: a collider with another tag costs the board no health.
  if (std::find(kBreakingTags.begin(), kBreakingTags.end(), tag) == kBreakingTags.end()) return;
  --plankHealth;
  if (plankHealth <= 0) Break();
}

// A reload leaves the health where it is, so every later blow breaks the board again.
void Target::Break() {
  FindParts();
  state = TargetState::kBroken;
  if (targetAnim) targetAnim->SetTrigger(BoardExamAnim::kBreak);
  if (fxManager) fxManager->PlankBreak(targetType);
  if (examManager) examManager->BoardBroakenType(targetType);
  // With reloadTimes at 2, the first two breaks reload the board and count down to 1 and 0; the
  // third finds 0 and hides it.
  if (reloadTimes == 0) {
    if (plank) plank->SetActive(false);
  } else {
    Reload();
    --reloadTimes;
  }
}

void Target::Reload() {
  FindParts();
  if (targetAnim) targetAnim->SetTrigger(BoardExamAnim::kReload);
}

void Target::Celebration() {
  FindParts();
  if (targetAnim) targetAnim->SetBool(BoardExamAnim::kDone, true);
}

// Writing plankHealth directly breaks nothing; this call makes the new value take effect without a
// blow.
void Target::UpdatePlankHealth() {
  if (plankHealth <= 0) Break();
}

engine::Routine Target::ShowUp() {
  co_await engine::Wait(kShowUpDelay);
  Reload();
}
