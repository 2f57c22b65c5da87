// The receiving boxes: what each fighter hitbox tag does on each kind of box, in order.
#include "opponent/hurt_check.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/audio/recording_audio_device.h"
#include "engine/physics/box_collider_2d.h"
#include "opponent_fixture.h"
#include "presentation/camera_shake.h"
#include "presentation/fx_manager.h"

namespace {

// Each kind of box is hit with all of these, and a tag with no row in that kind's table is
// expected to cause no calls. HeavyLow has no row in any table, so it must do nothing everywhere.
const std::vector<std::string> kAllTags = {
    "LP",          "LK",           "HP",    "HK",     "AirPunch",         "Sweep",      "HeavyUP", "HeavyLow",
    "TwistHitBox", "TwistHitBox2", "Heavy", "Heavy2", "GuardBreakHitBox", "1InchPunch", "OTG",     "grab620"};

// These strings must match the recorded call text exactly, arguments included. They stay above the
// tables because globals in one source file are built from top to bottom, and the tables join them
// while being built themselves.
const std::string kHigh = "HitSpark(1)";
const std::string kLow = "HitSpark(2)";
const std::string kMid = "HitSpark(3)";
const std::string kF1 = "FreezeFrame(0.08)";
const std::string kF2 = "FreezeFrame(0.09)";
const std::string kShake = "Shake(0.12,0.4)";
const std::string kGB = "ParrySpark(4) " + kShake + " GuardBreak";

using Cells = std::map<std::string, std::string>;  // tag -> calls, space separated

// The order inside a cell is part of the expectation. HeavyUP, for example, hurts the bag before
// the camera shakes, while Heavy shakes first and hurts after.
const Cells kTop = {
    {"grab620", "SuccesfullGrab620"},
    {"LP", kHigh + " " + kF1 + " HurtHigh"},
    {"LK", kLow + " HurtLow"},
    {"HK", kMid + " " + kShake + " HurtHeavyKick"},
    {"HP", kHigh + " " + kF2 + " " + kShake + " HurtHigh2"},
    {"AirPunch", kHigh + " " + kF2 + " " + kShake + " HurtAirAtk"},
    {"Sweep", kLow + " " + kShake + " HurtSwept"},
    {"HeavyUP", kHigh + " HurtJuggleUp " + kShake},
    {"TwistHitBox", kHigh + " HurtTwistKD " + kShake},
    {"TwistHitBox2", kHigh + " HurtTwistKDUnblockable " + kShake},
    {"Heavy", kMid + " " + kShake + " HurtWallBounce"},
    {"Heavy2", kMid + " " + kShake + " HurtHardWallBounce"},
    {"GuardBreakHitBox", kGB},
    {"1InchPunch", kMid + " " + kShake + " OneInchPunchHurt"},
    {"OTG", kMid + " " + kShake + " OTGHurt"},
};

// Reuses the upper box's rows, so a change to one of these nine in kTop changes both expectations.
// LP, HP, AirPunch, HeavyUP, 1InchPunch and grab620 are left out and must do nothing on the lower
// box.
Cells Bottom() {
  Cells out;
  for (const char* tag :
       {"LK", "HK", "Sweep", "TwistHitBox", "TwistHitBox2", "Heavy", "Heavy2", "GuardBreakHitBox", "OTG"}) {
    // at() throws if the tag has no row in kTop, so a mistyped name cannot slip in as an empty
    // expectation.
    out[tag] = kTop.at(tag);
  }
  return out;
}

// HP is the one blow here that blocks with 2. AirPunch, Sweep and HeavyUP have no row, so they are
// expected to pass without a call.
const Cells kBlockAll = {
    {"grab620", "SuccesfullGrab620"},
    {"LP", "SuccesfullBlock(1) " + kF1 + " BlockSpark(1)"},
    {"LK", "SuccesfullBlock(1) " + kF1 + " BlockSpark(2)"},
    {"HP", "SuccesfullBlock(2) " + kF1 + " BlockSpark(1)"},
    {"HK", "SuccesfullBlock(1) " + kF1 + " BlockSpark(2)"},
    {"TwistHitBox", "SuccesfullBlock(1) " + kF1 + " BlockSpark(1)"},
    {"GuardBreakHitBox", kGB},
    {"Heavy", kMid + " " + kShake + " SuccesfullBlock(1)"},
};

// Here Sweep takes the 2 and HP drops to 1. HeavyUP also differs in order: its spark and freeze
// come before the block call, where the other light blocks start with it.
const Cells kBlock = {
    {"LP", "SuccesfullBlock(1) " + kF1 + " BlockSpark(1)"},
    {"HP", "SuccesfullBlock(1) " + kF1 + " BlockSpark(1)"},
    {"AirPunch", "SuccesfullBlock(1) " + kF1 + " BlockSpark(1)"},
    {"LK", "SuccesfullBlock(1) " + kF1 + " BlockSpark(2)"},
    {"HK", "SuccesfullBlock(1) " + kF1 + " BlockSpark(2)"},
    {"Sweep", "SuccesfullBlock(2) " + kF1 + " BlockSpark(2)"},
    {"TwistHitBox", "SuccesfullBlock(1) " + kF1 + " BlockSpark(1)"},
    {"GuardBreakHitBox", kGB},
    {"Heavy", kMid + " " + kShake + " SuccesfullBlock(1)"},
    {"HeavyUP", "BlockSpark(1) " + kF1 + " SuccesfullBlock(1)"},
};

// A punished box reports one bag call, with no spark, freeze or shake from the dispatch.
Cells Punished() {
  Cells out;
  for (const char* tag : {"LP", "HP", "LK", "HK", "Sweep", "TwistHitBox", "TwistHitBox2", "Heavy", "Heavy2",
                          "GuardBreakHitBox"}) {
    out[tag] = "Punished";
  }
  return out;
}

// A clash freezes and sparks but makes no bag call, so the bag is neither hurt nor blocking.
const Cells kClash = {
    {"LP", kF1 + " ClashSpark(1)"},
    {"LK", kF1 + " ClashSpark(2)"},
    {"HP", kF1 + " ClashSpark(1)"},
    {"HK", kF1 + " ClashSpark(2)"},
};

// The pointers are borrowed from the loaded scene and stay null until Build has run, so each test
// calls it first.
struct HurtCheckTest : OpponentTest {
  FXManager* fx = nullptr;
  CameraShake* shake = nullptr;
  engine::BoxCollider2D* hitbox = nullptr;

  void Build() {
    // These draws follow the two that Load scripts itself, so their order has to match the order
    // in which the scene's set-up draws.
    Load({.ints = {0, 1, 1, 0, 30}});
    run.StepFrame();  // the body's boxes set up on the frame after the copy
    fx = world.Find(SceneName::kFXManager)->GetComponent<FXManager>();
    shake = CameraShake::GetInstance();
    engine::Object& fist = scene->CreateObject("fighterHitbox");
    hitbox = &fist.AddComponent<engine::BoxCollider2D>();
    // Off by default, so physics cannot add hits of its own while tests call OnTriggerEnter2D
    // directly.
    hitbox->SetEnabled(false);
  }

  // Keeps the reactions the entries start out of the dispatch's own record.
  void QuietReactions() const {
    bag->fxManager = nullptr;
    bag->playerInstance = nullptr;
    bag->rhythmBarScr = nullptr;
  }

  static bool DispatchCall(const std::string& prefix, const std::string& entry) {
    if (prefix == "Player.") return entry == "SuccesfullGrab620";
    if (prefix != "Bag.") return true;
    for (const char* name :
         {"Hurt", "OTGHurt", "OneInchPunchHurt", "GuardBreak", "SuccesfullBlock", "Punished"}) {
      // Matching by prefix lets "Hurt" cover HurtHigh, HurtLow and the rest. OTGHurt and
      // OneInchPunchHurt do not begin with it and need their own entries.
      if (entry.rfind(name, 0) == 0) return true;
    }
    return false;
  }

  HurtCheck& Box(std::string_view name) const {
    return *bag->touchColliders->transform().Find(name)->gameObject().GetComponent<HurtCheck>();
  }

  // Hits the box with a hitbox of `tag` and gives the crossing calls, in the order they happened.
  std::string Hit(HurtCheck& box, const std::string& tag) {
    // The four records and the log are emptied together because they are paired from the start
    // again below; a leftover in one would shift the pairing.
    fx->calls.clear();
    shake->calls.clear();
    bag->calls.clear();
    player->calls.clear();
    engine::Log::Clear();
    hitbox->gameObject().tag = tag;
    box.OnTriggerEnter2D(*hitbox);
    // The log gives the order across the four objects but the records give the arguments, so the
    // two are merged. Each owner keeps an index of its next unread record, starting at 0.
    std::map<std::string, std::pair<std::vector<std::string>*, std::size_t>> owners = {
        {"FXManager.", {&fx->calls, 0}},
        {"CameraShake.", {&shake->calls, 0}},
        {"Bag.", {&bag->calls, 0}},
        {"Player.", {&player->calls, 0}}};
    std::string out;
    for (const auto& line : engine::Log::Lines()) {
      for (auto& [prefix, owner] : owners) {
        // Only lines that start with an owner's prefix and hold no space count as calls; a line
        // with a space is taken for an ordinary message.
        if (line.text.rfind(prefix, 0) != 0 || line.text.find(' ') != std::string::npos) continue;
        if (owner.second >= owner.first->size()) continue;
        // The index moves on before the filter runs, so a call left out of the result still uses
        // up its record and later lines stay paired. For LP on the upper box the result reads
        // "HitSpark(1) FreezeFrame(0.08) HurtHigh".
        const std::string& entry = (*owner.first)[owner.second++];
        if (DispatchCall(prefix, entry)) out += (out.empty() ? "" : " ") + entry;
      }
    }
    return out;
  }
};

TEST_F(HurtCheckTest, EveryKindAgainstEveryFighterTag) {
  Build();
  QuietReactions();
  const std::vector<std::pair<std::string, Cells>> kinds = {
      {"topHurtBox", kTop},    {"bottomHurtBox", Bottom()}, {"blockAllBox", kBlockAll},
      {"blockBox", kBlock},    {"bottomBlockBox", kBlock},  {"punishedHurtBox", Punished()},
      {"clashHurtBox", kClash}};
  // Seven boxes by sixteen tags gives 112 hits on one loaded scene. Hit clears the records between
  // them, not the bag's own state.
  for (const auto& [box, cells] : kinds) {
    for (const std::string& tag : kAllTags) {
      const auto cell = cells.find(tag);
      EXPECT_EQ(Hit(Box(box), tag), cell == cells.end() ? "" : cell->second) << box << " x " << tag;
    }
  }
}

TEST_F(HurtCheckTest, TagsGiveTheKindAndOtherBoxesKeepTheirs) {
  Build();
  EXPECT_EQ(Box("topHurtBox").type, 1);
  EXPECT_EQ(Box("bottomHurtBox").type, 2);
  EXPECT_EQ(Box("blockBox").type, 5);
  EXPECT_EQ(Box("bottomBlockBox").type, 5);
  EXPECT_EQ(Box("blockAllBox").type, 4) << "its tag names no kind, so the editor value stands";
  EXPECT_EQ(Box("punishedHurtBox").type, 7);
  EXPECT_EQ(Box("clashHurtBox").type, 8);
}

TEST_F(HurtCheckTest, KindsWithoutARowIgnoreEveryTag) {
  Build();
  QuietReactions();
  HurtCheck& box = Box("topHurtBox");
  // Together with the kinds checked in the test above, these complete 0 to 9. The type is changed
  // after set-up, so the dispatch has to read it at the time of the hit.
  for (int kind : {0, 3, 6, 9}) {
    box.type = kind;
    for (const std::string& tag : kAllTags) EXPECT_EQ(Hit(box, tag), "") << kind << " x " << tag;
  }
}

TEST_F(HurtCheckTest, TwistOnTheLowerBoxSaysSo) {
  Build();
  fx->calls.clear();
  engine::Log::Clear();
  hitbox->gameObject().tag = "TwistHitBox";
  Box("bottomHurtBox").OnTriggerEnter2D(*hitbox);
  EXPECT_LT(LogIndex("do the twist"), LogIndex("FXManager.HitSpark"));
}

TEST_F(HurtCheckTest, AHitboxMovedIntoTheUpperBoxDispatchesOnce) {
  Build();
  hitbox->gameObject().tag = "LP";
  hitbox->size = {0.5f, 0.5f};
  const engine::Vec3 at = bag->transform().position();  // the boxes sit on the bag
  hitbox->transform().SetPosition(at + engine::Vec3{-5, 5.0f, 0});
  // The hitbox is switched on 5 units to the side and given a frame there, so the later move is a
  // real entry into the box; the calls are then cleared to count from that point.
  hitbox->SetEnabled(true);
  run.StepFrame();
  bag->calls.clear();
  hitbox->transform().SetPosition(at + engine::Vec3{-1.5f, 5.0f, 0});
  // The second frame leaves the hitbox resting inside the box, which must not count as another
  // entry.
  run.StepFrames(2);
  // The whole entry is compared, so HurtHigh2 would not be counted.
  EXPECT_EQ(std::count(bag->calls.begin(), bag->calls.end(), "HurtHigh"), 1);
  ASSERT_FALSE(bag->calls.empty());
  EXPECT_EQ(bag->calls.front(), "HurtHigh");
}

TEST_F(HurtCheckTest, PunishesHoldForASecondAndBlocksSound) {
  Build();
  bag->Punished();
  EXPECT_TRUE(bag->punished);
  EXPECT_EQ(EnemyCalls("Hurt"), std::vector<std::string>{"Hurt(1)"});
  // Lowered by hand so that the next check shows AttackPunished raising the flag itself.
  bag->punished = false;
  bag->AttackPunished();
  EXPECT_TRUE(bag->punished);
  EXPECT_EQ(EnemyCalls("PunishAttack").size(), 1u);
  // The two steps bracket the one-second hold: still raised at 0.9 s, lowered by 1.1 s.
  run.StepSeconds(0.9);
  EXPECT_TRUE(bag->punished);
  run.StepSeconds(0.2);
  EXPECT_FALSE(bag->punished);
  // Drops the clips played so far, so the list below holds only what the block plays.
  world.audio().recording()->Clear();
  bag->SuccesfullBlock(2);
  EXPECT_EQ(world.audio().recording()->PlayedClips(), std::vector<std::string>{"block"});
}

}  // namespace
