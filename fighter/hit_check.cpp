/*
 * Answers contact between a strike box and the bag's boxes, chosen by the other object's tag.
 * OnEnable gathers the collaborators, and each use tests its reference first, so a scene without a
 * score still sparks and freezes. OnTriggerEnter2D handles hurt boxes itself and hands block boxes
 * to Blocked, whose spark positions come from an earlier UpdateHitsparkPositions call.
 */
#include "fighter/hit_check.h"

#include "common/bag_names.h"
#include "common/scene_names.h"
#include "common/tags.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider_2d.h"
#include "fight/score.h"
#include "opponent/bag.h"
#include "presentation/fx_manager.h"

namespace {
constexpr std::string_view kFistTag = "Fist", kFootTag = "Foot", kHeavyTag = "Heavy";
constexpr int kFist = 1, kFoot = 2, kHeavy = 3;
constexpr int kSparkHigh = 1, kSparkLow = 2;
constexpr float kBlockVolume = 0.8f;
// The bag's middle box is tagged "midHurtBox"; this older check asks for another spelling, so only
// a box tagged exactly so freezes the frame.
constexpr std::string_view kOldMidTag = "midHurtbox";
}  // namespace

void HitCheck::OnEnable() {
  const std::string& tag = gameObject().tag;
  // An object with none of the three tags keeps the value it had, which is 3 by default, the same
  // as heavy.
  if (tag == kFistTag) typeOfhit = kFist;
  if (tag == kFootTag) typeOfhit = kFoot;
  if (tag == kHeavyTag) typeOfhit = kHeavy;
  animator = GetComponentInParent<engine::Animator>();
  bag = FindWithTag(ObjectTag::kBag);
  if (engine::Object* found = Find(SceneName::kScore)) score = found->GetComponent<Score>();
  if (engine::Object* found = Find(SceneName::kFXManager)) fxManager = found->GetComponent<FXManager>();
  // This runs at each enabling, so the test keeps a second audio source from being added when the
  // box is switched off and on again.
  if (!blockClipSource) blockClipSource = &AddAudio(blockClip, false, false, kBlockVolume);
}

engine::AudioSource& HitCheck::AddAudio(const std::string& clip, bool loop, bool playAwake, float volume) {
  auto& source = gameObject().AddComponent<engine::AudioSource>();
  source.playOnAwake = playAwake;
  source.SetClip(clip);
  source.SetLoop(loop);
  source.SetVolume(volume);
  return source;
}

void HitCheck::UpdateHitsparkPositions() {
  // A missing anchor leaves its spark position at the last value instead of resetting it.
  if (hitPositionHighGO) hitSparkPositionHigh = hitPositionHighGO->transform().position();
  if (hitPositionLowGO) hitSparkPositionLow = hitPositionLowGO->transform().position();
  if (hitPositionMidGO) hitSparkPositionMid = hitPositionMidGO->transform().position();
}

void HitCheck::OnTriggerEnter2D(engine::BoxCollider2D& other) {
  const std::string_view tag = other.gameObject().tag;
  if (tag == BagBoxTag::kTopHurtBox) {
    if (fxManager) fxManager->HitSpark(kSparkHigh);
    if (bag) {
      if (Bag* hurt = bag->GetComponent<Bag>()) hurt->HurtHigh();
    }
    // Straight into the counts: this path never asked the opponent to change its pace.
    if (score) {
      ++score->score;
      ++score->comboScore;
    }
  }
  if (tag == BagBoxTag::kBottomHurtBox) {
    if (fxManager) fxManager->HitSpark(kSparkLow);
    if (score) {
      ++score->score;
      ++score->comboScore;
    }
  }
  if (tag == kOldMidTag) {
    if (fxManager) fxManager->FreezeFrame(timeToFreeze2);
  }
  // The spark goes to the stored position, not to the point of contact, so the anchors must be
  // copied before the guard is touched.
  if (tag == BagBoxTag::kBlockBox) Blocked(hitSparkPositionHigh);
  if (tag == BagBoxTag::kBottomBlockBox) Blocked(hitSparkPositionLow);
}

void HitCheck::Blocked(engine::Vec3 at) {
  if (fxManager) fxManager->FreezeFrame(timeToFreeze1);
  if (blockClipSource) blockClipSource->Play();
  if (blockSpark.valid()) Instantiate(blockSpark, at);
}
