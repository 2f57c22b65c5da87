/*
 * Turns a fighter hitbox entering the bag's box into reactions, driven by tables. Start settles
 * the box's kind from its tag and looks up the effects manager, bag and fighter. On a trigger the
 * kind selects a table, the other box's tag selects the row, and Run carries out the row's steps
 * in order. The tables are static, built on first use and shared by all boxes, while freeze and
 * shake strengths come from each box's own fields.
 */
#include "opponent/hurt_check.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/scene_names.h"
#include "common/tags.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider_2d.h"
#include "fighter/player.h"
#include "opponent/bag.h"
#include "presentation/camera_shake.h"
#include "presentation/fx_manager.h"

namespace {
namespace Tag = PlayerAttackTag;

// Spark anchors: 1 high, 2 low, 3 mid; the guard-break spark takes 4 (the low point).
constexpr int kHigh = 1;
constexpr int kLow = 2;
constexpr int kMid = 3;
constexpr int kGuardBreakSpark = 4;

// What one step does. Run has a case for each value, so a new one needs a case there too. The enum
// is local to this file, which is why Run takes it as an int.
enum class Op {
  HitSpark,
  BlockSpark,
  ParrySpark,
  ClashSpark,
  Freeze1,
  Freeze2,
  Shake,
  Log,
  Hurt,
  Block,
  Punish,
  Grab
};

// One action with the operands it may need; those an op does not use keep their defaults. The
// helpers below fill the fields by position, so their order matters.
struct Step {
  Op op;
  int value = 0;                  // spark anchor or block level
  void (Bag::*hurt)() = nullptr;  // for Op::Hurt
  const char* text = nullptr;     // for Op::Log
};

// The reaction to one attack tag, its steps run front to back. The tag is only a view, so its text
// must outlive the static tables.
struct Row {
  std::string_view tag;
  std::vector<Step> steps;
};

Step Spark(Op op, int anchor) { return {op, anchor}; }
Step Hurt(void (Bag::*entry)()) { return {Op::Hurt, 0, entry}; }
Step Block(int level) { return {Op::Block, level}; }
Step Say(const char* text) { return {Op::Log, 0, nullptr, text}; }
const Step kFreeze1{Op::Freeze1};
const Step kFreeze2{Op::Freeze2};
const Step kShake{Op::Shake};

// Rows for the kTop kind. A kLP contact, for example, shows a hit spark at anchor 1, freezes for
// timeToFreeze1 (0.08 s by default) and then calls Bag::HurtHigh. BottomRows copies from this
// table, so a change to a shared row reaches both boxes.
const std::vector<Row>& TopRows() {
  static const std::vector<Row> rows = {
      {Tag::kGrab620, {{Op::Grab}}},
      {Tag::kLP, {Spark(Op::HitSpark, kHigh), kFreeze1, Hurt(&Bag::HurtHigh)}},
      {Tag::kLK, {Spark(Op::HitSpark, kLow), Hurt(&Bag::HurtLow)}},
      {Tag::kHK, {Spark(Op::HitSpark, kMid), kShake, Hurt(&Bag::HurtHeavyKick)}},
      {Tag::kHP, {Spark(Op::HitSpark, kHigh), kFreeze2, kShake, Hurt(&Bag::HurtHigh2)}},
      {Tag::kAirPunch, {Spark(Op::HitSpark, kHigh), kFreeze2, kShake, Hurt(&Bag::HurtAirAtk)}},
      {Tag::kSweep, {Spark(Op::HitSpark, kLow), kShake, Hurt(&Bag::HurtSwept)}},
      {Tag::kHeavyUP, {Say("twice 2?"), Spark(Op::HitSpark, kHigh), Hurt(&Bag::HurtJuggleUp), kShake}},
      {Tag::kTwistHitBox, {Spark(Op::HitSpark, kHigh), Hurt(&Bag::HurtTwistKD), kShake}},
      {Tag::kTwistHitBox2, {Spark(Op::HitSpark, kHigh), Hurt(&Bag::HurtTwistKDUnblockable), kShake}},
      {Tag::kHeavy, {Spark(Op::HitSpark, kMid), kShake, Hurt(&Bag::HurtWallBounce)}},
      {Tag::kHeavy2, {Spark(Op::HitSpark, kMid), kShake, Hurt(&Bag::HurtHardWallBounce)}},
      {Tag::kGuardBreakHitBox, {Spark(Op::ParrySpark, kGuardBreakSpark), kShake, Hurt(&Bag::GuardBreak)}},
      {Tag::k1InchPunch, {Spark(Op::HitSpark, kMid), kShake, Hurt(&Bag::OneInchPunchHurt)}},
      {Tag::kOTG, {Spark(Op::HitSpark, kMid), kShake, Hurt(&Bag::OTGHurt)}},
  };
  return rows;
}

// The lower box takes the low and heavy rows of the upper one.
const std::vector<Row>& BottomRows() {
  static const std::vector<Row> rows = [] {
    std::vector<Row> out;
    // Tags left out of this list, such as kLP and kGrab620, do nothing to the lower box.
    for (std::string_view tag : {Tag::kLK, Tag::kHK, Tag::kSweep, Tag::kTwistHitBox, Tag::kTwistHitBox2,
                                 Tag::kHeavy, Tag::kHeavy2, Tag::kGuardBreakHitBox, Tag::kOTG}) {
      for (const Row& row : TopRows()) {
        if (row.tag != tag) continue;
        out.push_back(row);
        // Changes the copy just pushed, so the upper box's row stays without this log step.
        if (tag == Tag::kTwistHitBox) out.back().steps.insert(out.back().steps.begin(), Say("do the twist"));
      }
    }
    return out;
  }();
  return rows;
}

// Rows for the kBlockAll kind. No entry of kKindByTag leads to it, so a box gets it only through
// its type field. kHP is blocked at level 2 and the other blocks at level 1; a guard break still
// reaches Bag::GuardBreak.
const std::vector<Row>& BlockAllRows() {
  static const std::vector<Row> rows = {
      {Tag::kGrab620, {{Op::Grab}}},
      {Tag::kLP, {Block(1), kFreeze1, Spark(Op::BlockSpark, kHigh)}},
      {Tag::kLK, {Block(1), kFreeze1, Spark(Op::BlockSpark, kLow)}},
      {Tag::kHP, {Block(2), kFreeze1, Spark(Op::BlockSpark, kHigh)}},
      {Tag::kHK, {Block(1), kFreeze1, Spark(Op::BlockSpark, kLow)}},
      {Tag::kTwistHitBox, {Block(1), kFreeze1, Spark(Op::BlockSpark, kHigh)}},
      {Tag::kGuardBreakHitBox, {Spark(Op::ParrySpark, kGuardBreakSpark), kShake, Hurt(&Bag::GuardBreak)}},
      {Tag::kHeavy, {Spark(Op::HitSpark, kMid), kShake, Block(1)}},
  };
  return rows;
}

// Unlike the kBlockAll table, this one gives level 2 to kSweep and level 1 to kHP, adds kAirPunch
// and kHeavyUP, and has no grab. A tag without a row, such as kTwistHitBox2, has no effect.
const std::vector<Row>& BlockRows() {
  static const std::vector<Row> rows = {
      {Tag::kLP, {Block(1), kFreeze1, Spark(Op::BlockSpark, kHigh)}},
      {Tag::kHP, {Block(1), kFreeze1, Spark(Op::BlockSpark, kHigh)}},
      {Tag::kAirPunch, {Block(1), kFreeze1, Spark(Op::BlockSpark, kHigh)}},
      {Tag::kLK, {Block(1), kFreeze1, Spark(Op::BlockSpark, kLow)}},
      {Tag::kHK, {Block(1), kFreeze1, Spark(Op::BlockSpark, kLow)}},
      {Tag::kSweep, {Block(2), kFreeze1, Spark(Op::BlockSpark, kLow)}},
      {Tag::kTwistHitBox, {Block(1), kFreeze1, Spark(Op::BlockSpark, kHigh)}},
      {Tag::kGuardBreakHitBox, {Spark(Op::ParrySpark, kGuardBreakSpark), kShake, Hurt(&Bag::GuardBreak)}},
      {Tag::kHeavy, {Spark(Op::HitSpark, kMid), kShake, Block(1)}},
      {Tag::kHeavyUP, {Spark(Op::BlockSpark, kHigh), kFreeze1, Block(1)}},
  };
  return rows;
}

const std::vector<Row>& PunishedRows() {
  static const std::vector<Row> rows = [] {
    std::vector<Row> out;
    // Each listed tag gets the same single step, so Bag::Punished is not told which attack landed.
    for (std::string_view tag : {Tag::kLP, Tag::kHP, Tag::kLK, Tag::kHK, Tag::kSweep, Tag::kTwistHitBox,
                                 Tag::kTwistHitBox2, Tag::kHeavy, Tag::kHeavy2, Tag::kGuardBreakHitBox}) {
      out.push_back({tag, {{Op::Punish}}});
    }
    return out;
  }();
  return rows;
}

// Freeze and spark only: no step here calls the bag or the fighter.
const std::vector<Row>& ClashRows() {
  static const std::vector<Row> rows = {
      {Tag::kLP, {kFreeze1, Spark(Op::ClashSpark, kHigh)}},
      {Tag::kLK, {kFreeze1, Spark(Op::ClashSpark, kLow)}},
      {Tag::kHP, {kFreeze1, Spark(Op::ClashSpark, kHigh)}},
      {Tag::kHK, {kFreeze1, Spark(Op::ClashSpark, kLow)}},
  };
  return rows;
}

const std::vector<Row>* RowsOfKind(int kind) {
  switch (kind) {
    case HurtBoxKind::kTop:
      return &TopRows();
    case HurtBoxKind::kBottom:
      return &BottomRows();
    case HurtBoxKind::kBlockAll:
      return &BlockAllRows();
    case HurtBoxKind::kBlock:
      return &BlockRows();
    case HurtBoxKind::kPunished:
      return &PunishedRows();
    case HurtBoxKind::kClash:
      return &ClashRows();
    // Null means the box ignores contacts; kMid and unknown kinds end here.
    default:
      return nullptr;
  }
}
// Both block tags share one kind and so one table. The array size is written out and must change
// together with the entries.
constexpr std::array<std::pair<std::string_view, int>, 7> kKindByTag = {{
    {BagBoxTag::kTopHurtBox, HurtBoxKind::kTop},
    {BagBoxTag::kBottomHurtBox, HurtBoxKind::kBottom},
    {BagBoxTag::kMidHurtBox, HurtBoxKind::kMid},
    {BagBoxTag::kBlockBox, HurtBoxKind::kBlock},
    {BagBoxTag::kBottomBlockBox, HurtBoxKind::kBlock},
    {BagBoxTag::kPunishedHurtBox, HurtBoxKind::kPunished},
    {BagBoxTag::kClashHurtBox, HurtBoxKind::kClash},
}};
}  // namespace

void HurtCheck::Start() {
  KindFromTag();
  FindPartners();
}

void HurtCheck::KindFromTag() {
  for (const auto& [tag, kind] : kKindByTag) {
    if (gameObject().CompareTag(tag)) {
      type = kind;
      return;
    }
  }
}

// A missing partner is only logged. Its reference stays null and Run skips the steps that need it,
// so a box without the effects manager still hurts the bag.
void HurtCheck::FindPartners() {
  engine::Object* fx = Find(SceneName::kFXManager);
  fxManager = fx != nullptr ? fx->GetComponent<FXManager>() : nullptr;
  engine::Object* bagObject = FindWithTag(ObjectTag::kBag);
  bag = bagObject != nullptr ? bagObject->GetComponent<Bag>() : nullptr;
  engine::Object* fighter = FindWithTag(ObjectTag::kPlayer);
  player = fighter != nullptr ? fighter->GetComponent<Player>() : nullptr;
  const std::string box = "HurtCheck on \"" + gameObject().name + "\": no ";
  if (!fxManager) engine::Log::Warn(box + "FXManager on \"FXManager\"");
  if (!bag) engine::Log::Warn(box + "Bag tagged \"Bag\"");
  if (!player) engine::Log::Warn(box + "Player tagged \"Player\"");
}

void HurtCheck::OnTriggerEnter2D(engine::BoxCollider2D& other) {
  const std::vector<Row>* rows = RowsOfKind(type);
  if (rows == nullptr) return;
  const std::string& tag = other.gameObject().tag;
  for (const Row& row : *rows) {
    // The loop goes on after a match, so a tag listed twice in a table would run both rows.
    if (row.tag != tag) continue;
    for (const Step& step : row.steps) Run(static_cast<int>(step.op), step.value, step.hurt, step.text);
  }
}

void HurtCheck::Run(int opCode, int value, void (Bag::*hurt)(), const char* text) {
  switch (static_cast<Op>(opCode)) {
    case Op::HitSpark:
      if (fxManager) fxManager->HitSpark(value);
      break;
    case Op::BlockSpark:
      if (fxManager) fxManager->BlockSpark(value);
      break;
    case Op::ParrySpark:
      if (fxManager) fxManager->ParrySpark(value);
      break;
    case Op::ClashSpark:
      if (fxManager) fxManager->ClashSpark(value);
      break;
    case Op::Freeze1:
      if (fxManager) fxManager->FreezeFrame(timeToFreeze1);
      break;
    case Op::Freeze2:
      if (fxManager) fxManager->FreezeFrame(timeToFreeze2);
      break;
    case Op::Shake:
      // The shake is fetched at each use, unlike the partners FindPartners stores once.
      if (CameraShake* shake = CameraShake::GetInstance()) shake->Shake(amplitudeHeavy, durationHeavy);
      break;
    case Op::Log:
      engine::Log::Info(text);
      break;
    case Op::Hurt:
      // Hurt steps are built with the Hurt helper, which supplies the member pointer called here.
      if (bag) (bag.get()->*hurt)();
      break;
    case Op::Block:
      if (bag) bag->SuccesfullBlock(value);
      break;
    case Op::Punish:
      if (bag) bag->Punished();
      break;
    case Op::Grab:
      if (player) player->SuccesfullGrab620();
      break;
  }
}
