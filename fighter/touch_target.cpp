/*
 * Turns a tap inside one box into the fighter command chosen by the target's current kind. Start
 * finds the box and the fighter and may replace the kind according to the parent's name; SetType
 * or the TypePlank setter can change it afterwards. The tap handler reads the kind afresh for each
 * tap, so a change counts from the next one. Tap events arrive only between OnEnable and
 * OnDisable.
 */
#include "fighter/touch_target.h"

#include <array>

#include "common/call_record.h"
#include "common/obstacle_names.h"
#include "common/tags.h"
#include "common/tap_target_names.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/input/finger.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider_2d.h"
#include "fighter/player.h"
#include "stage/drop_pickups.h"

namespace {
constexpr const char* kOwner = "TouchTarget";

struct CopyKind {
  std::string_view templateName;
  int kind;
};
// Template copies whose name alone gives the kind.
constexpr std::array<CopyKind, 10> kCopyKinds{{
    {ObstacleTemplate::kFightStick, TouchTarget::kPunch},
    {ObstacleTemplate::kIceBlock, TouchTarget::kPunch},
    {ObstacleTemplate::kChair, TouchTarget::kPunch},
    {ObstacleTemplate::kVaseDrop, TouchTarget::kPunch},
    {ObstacleTemplate::kBarrel, TouchTarget::kKick},
    {ObstacleTemplate::kDodgeball, TouchTarget::kParryLeftBall},
    {ObstacleTemplate::kSlipper, TouchTarget::kParryLeftBall},
    {ObstacleTemplate::kDodgeballLow, TouchTarget::kParryLow},
    {ObstacleTemplate::kDodgeball2, TouchTarget::kParryRight},
    {TapTargetName::kStickPrime, TouchTarget::kStick},
}};

// Matches the whole name, template plus clone suffix, so a longer name that merely begins with the
// template's is refused. The length test must stay first: it keeps the start of the last substr
// within the name.
bool IsCopyOf(std::string_view name, std::string_view templateName) {
  return name.size() == templateName.size() + TapTargetName::kCloneSuffix.size() &&
         name.substr(0, templateName.size()) == templateName &&
         name.substr(templateName.size()) == TapTargetName::kCloneSuffix;
}
}  // namespace

int TouchTarget::KindFor(std::string_view parentName, std::string_view ownName, int current) {
  // The trunk and the crate are split in two boxes: the bottom one kicks, any other punches.
  if (parentName == ObstacleTemplate::kFallingTrunk) return ownName == TapTargetName::kTreeBottom ? kKick : kPunch;
  if (parentName == ObstacleTemplate::kCrateSprite) return ownName == TapTargetName::kCrateBottom ? kKick : kPunch;
  // The trunk and the crate sprite above are matched by their exact names, but these entries need
  // the clone suffix on the parent's name. The first match wins, and without one the caller gets
  // its own kind back.
  for (const CopyKind& entry : kCopyKinds) {
    if (IsCopyOf(parentName, entry.templateName)) return entry.kind;
  }
  return current;
}

void TouchTarget::Start() {
  thisCollider = GetComponent<engine::BoxCollider2D>();
  if (!thisCollider) engine::Log::Info("TouchTarget: no box on \"" + gameObject().name + "\"; taps never land");
  if (engine::Object* fighter = FindWithTag(ObjectTag::kPlayer)) player = fighter->GetComponent<Player>();
  if (!player) engine::Log::Info("TouchTarget: no Player tagged \"Player\"; taps command nothing");
  // A kind set before Start survives only if the parent is absent or its name is not recognised.
  // For example, a target set to kKick under a copied chair becomes kPunch here.
  if (engine::Transform* parent = transform().parent()) {
    typePlank = KindFor(parent->gameObject().name, gameObject().name, typePlank);
  }
}

void TouchTarget::OnEnable() {
  tapSubscription_ = input().SubscribeFingerTap(*this, [this](const engine::Finger& finger) { OnFingerTap(finger); });
}

void TouchTarget::OnDisable() {
  input().Unsubscribe(tapSubscription_);
  tapSubscription_ = {};
}

// Unlike the TypePlank setter, this leaves an entry in calls. No range check is made; an unknown
// kind falls to the default case and ignores taps.
void TouchTarget::SetType(int i) {
  RecordCall(calls, kOwner, "SetType", i);
  typePlank = i;
}

// A target without a box answers false, so OnFingerTap returns before any command.
bool TouchTarget::Inside(engine::Vec2 point) const { return thisCollider && thisCollider->OverlapPoint(point); }

void TouchTarget::OnFingerTap(const engine::Finger& finger) {
  const engine::Vec2 at = finger.worldPosition.xy();
  if (typePlank == kParryLeftBall) engine::Log::Info("pressed 12");
  Player* fighter = player.get();
  if (fighter == nullptr || !Inside(at)) return;
  switch (typePlank) {
    case kPunchAndAirKick:
      fighter->pressPunch();
      // One tap while jumping gives the punch and then the kick.
      if (fighter->Jumping()) fighter->pressKick();
      break;
    case kAirKick:
      // On the ground this kind gives no command at all, unlike kPunchAndAirKick, which still
      // punches.
      if (fighter->Jumping()) fighter->pressKick();
      break;
    case kPunch: fighter->pressPunch(); break;
    case kKick: fighter->pressKick(); break;
    case kParryLeft: fighter->ParryL(); break;
    case kParryLeftBall:
      // Only the log text depends on jumping; the parry is called either way.
      engine::Log::Info(fighter->Jumping() ? "pressed 12B" : "pressed 12A");
      fighter->ParryL();
      break;
    case kParryLow: fighter->ParryLow(); break;
    case kParryRight: fighter->ParryR(); break;
    case kKickBack:
    case kKickBackBehind:
      // The kick skips the combo gates, but a fighter who may not move (knocked out, in the dash,
      // held by the tutorial) must not kick from a ball still flying behind the end screen.
      if (fighter->InputLocked()) break;
      // Recorded after the lock test, so calls holds only the kicks passed on to the fighter.
      RecordCall(calls, kOwner, "MediumKick");
      fighter->MediumKick();
      break;
    case kBallPickup:
      fighter->BallPickup();
      // The parent object is removed, not just this target. Without a parent the pickup is still
      // reported and nothing is destroyed.
      if (engine::Transform* parent = transform().parent()) Destroy(parent->gameObject());
      break;
    case kStick: PickUpStick(); break;
    default: break;  // kNone, kBoxOnly, kSpentLowBall and unknown kinds ignore taps
  }
}

void TouchTarget::PickUpStick() {
  DropPickups* pickup = nullptr;
  // The count is checked first because GetChild(0) needs a child to return.
  if (transform().childCount() > 0) pickup = transform().GetChild(0)->gameObject().GetComponent<DropPickups>();
  if (pickup != nullptr) {
    // The routine is started through the pickup component, not through this target.
    pickup->StartRoutine(pickup->PickupStick());
  } else {
    engine::Log::Info("TouchTarget: no DropPickups on the stick target's first child");
  }
  // Runs whether or not a pickup was found, so a missing DropPickups does not keep the fighter
  // from getting the stick command.
  if (player) player->StickPickup();
}

void TouchTarget::AddCollider(engine::BoxCollider2D& /*box*/) {}
void TouchTarget::OnFingerHeld(const engine::Finger& /*finger*/) {}
void TouchTarget::OnFingerHeldUp(const engine::Finger& /*finger*/) {}
void TouchTarget::OnMultiTap(int /*count*/) {}
