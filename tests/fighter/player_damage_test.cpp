// The fighter's damage intake on the real fight scene: what each hurt costs and sets, the
// recovery, blocks, parry rewards, the grab and the obstacle checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/codes.h"
#include "common/save_keys.h"
#include "common/tags.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "fight/score.h"
#include "fight/ui_manager.h"
#include "fighter/grab_check.h"
#include "fighter/player.h"
#include "fighter/player_health.h"
#include "fighter/player_hurt_check.h"
#include "fighter/player_skills.h"
#include "opponent/bag.h"
#include "presentation/audio_manager.h"
#include "presentation/flash_white.h"
#include "tests/fighter/damage_fixture.h"

namespace {

// HardHurtItself starts the KOmethod routine directly, without going through KOmethod1. The table
// shows the difference: armour does not soften it and no hit sound is played.
enum class Entry { Hard, Light, Stagger, HardHurtItself };
enum class Setting { None, SecretStuff, Armour, SpareHeart, Tutorial };

// One hit and what must follow from it. lifesLost is what the hub is told, which can differ from
// the health really lost: the spare heart row goes from 4 to 4 and still reports 1.
struct HurtRow {
  const char* name;
  int before;
  Entry entry;
  Setting setting;
  int after;
  int lifesLost;
  const char* trigger;  // nullptr: not checked
  const char* sound;    // nullptr: no hit sound at all
  double boxesOff;      // 0: not checked
  bool knockOut;
};

// The powerup has to be in the prefs before the fixture is built. The tutorial has no entry here,
// because the test raises that flag on the finished player.
DamageOptions ForSetting(Setting setting) {
  DamageOptions options;
  if (setting == Setting::SecretStuff) options.prefs = {{std::string(SaveKeys::kCurrentPU1), PowerupId::kSecretStuff}};
  if (setting == Setting::Armour) options.prefs = {{std::string(SaveKeys::kCurrentPU1), PowerupId::kHeavyArmor}};
  if (setting == Setting::SpareHeart) options.prefs = {{std::string(SaveKeys::kCurrentPU1), PowerupId::kHeartUp}};
  return options;
}

void Hit(Player& p, Entry entry) {
  switch (entry) {
    case Entry::Hard: p.KOmethod1(); break;
    case Entry::Light: p.LightKOmethod(); break;
    case Entry::Stagger: p.NoKOmethod(); break;
    case Entry::HardHurtItself: p.StartRoutine(p.KOmethod()); break;
  }
}

// Both sounds are added up, so a row can demand exactly one hit sound, or none, whichever it is.
int HitSounds(const AudioManager& audio, std::size_t from) {
  return DamageFixture::Count(audio.calls, "PlayHitSound2", from) + DamageFixture::Count(audio.calls, "PlayHitSound3", from);
}

// A hard hit costs 2, a light one 1 and a stagger nothing. Armour turns hard into light, so 6
// becomes 5 with the light trigger, sound and 1.4 s. Health is not held at zero: 1 minus 2 gives
// -1 and still knocks out. In the tutorial a light hit is free, while a hard one takes its 2.
const HurtRow kHurtRows[] = {
    {"hard", 6, Entry::Hard, Setting::None, 4, 2, "HurtHard", "PlayHitSound3", 2.0, false},
    {"hard to zero", 2, Entry::Hard, Setting::None, 0, 2, "HurtHard", "PlayHitSound3", 2.0, true},
    {"hard below zero", 1, Entry::Hard, Setting::None, -1, 2, nullptr, "PlayHitSound3", 0, true},
    {"hard with secret stuff", 3, Entry::Hard, Setting::SecretStuff, 1, 2, nullptr, "PlayHitSound3", 0, false},
    {"light with secret stuff", 2, Entry::Light, Setting::SecretStuff, 1, 1, "HurtTrig", "PlayHitSound2", 1.4, false},
    {"hard with armour", 6, Entry::Hard, Setting::Armour, 5, 1, "HurtTrig", "PlayHitSound2", 1.4, false},
    {"light with a spare heart", 4, Entry::Light, Setting::SpareHeart, 4, 1, nullptr, "PlayHitSound2", 1.4, false},
    {"light in the tutorial", 4, Entry::Light, Setting::Tutorial, 4, 1, nullptr, "PlayHitSound2", 0, false},
    {"hard in the tutorial", 4, Entry::Hard, Setting::Tutorial, 2, 2, nullptr, "PlayHitSound3", 0, false},
    {"stagger", 1, Entry::Stagger, Setting::None, 1, 0, "HurtTrig", "PlayHitSound2", 1.4, false},
    {"hard hurt itself with armour", 6, Entry::HardHurtItself, Setting::Armour, 4, 2, "HurtHard", nullptr, 2.0, false},
};

class HurtIntakeTest : public ::testing::TestWithParam<HurtRow> {};

TEST_P(HurtIntakeTest, CostsSetsAndReports) {
  const HurtRow& row = GetParam();
  DamageFixture f(ForSetting(row.setting));
  Player& p = *f.p;
  p.playerHealth = row.before;
  if (row.setting == Setting::Tutorial) p.tutorialOn = true;
  // Building the scene may already have logged calls, so each log is counted only from its mark.
  const std::size_t audioMark = f.audio->calls.size();
  const std::size_t bagMark = f.bag->calls.size();
  const std::size_t scoreMark = f.score->calls.size();
  const std::size_t flashMark = p.flashWhite->calls.size();
  const std::size_t hubMark = f.hub->calls.size();
  const int livesBefore = f.hub->lifesLost;
  const double start = f.now();

  // No frame is stepped until the hurt box timing further down, so everything checked before it
  // must be done within this call.
  Hit(p, row.entry);

  EXPECT_EQ(p.playerHealth, row.after);
  EXPECT_EQ(f.hub->lifesLost - livesBefore, row.lifesLost);
  if (row.trigger != nullptr) {
    EXPECT_TRUE(f.body->GetBool(row.trigger));
  }
  if (row.sound != nullptr) {
    EXPECT_EQ(DamageFixture::Count(f.audio->calls, row.sound, audioMark), 1);
  }
  EXPECT_EQ(HitSounds(*f.audio, audioMark), row.sound != nullptr ? 1 : 0);
  EXPECT_EQ(DamageFixture::Count(f.score->calls, "ResetComboScore", scoreMark), 1);
  EXPECT_EQ(DamageFixture::Count(p.flashWhite->calls, "Flash", flashMark), 1);
  // Judged by the cost and not by the entry, because armour makes a hard entry light and the bag
  // must then hear PlayerHurt(1). A stagger also counts as light here, but the bag must hear
  // nothing of it.
  const bool hard = row.lifesLost == 2;
  const std::string bagCall = hard ? "PlayerHurt(2)" : "PlayerHurt(1)";
  EXPECT_EQ(DamageFixture::Count(f.bag->calls, bagCall, bagMark), row.entry == Entry::Stagger ? 0 : 1);
  if (row.entry == Entry::Stagger) {
    EXPECT_EQ(DamageFixture::Count(f.bag->calls, "PlayerHurt(1)", bagMark), 0);
  }
  // Both flags are raised by every kind of hurt, even a stagger that costs no health.
  EXPECT_TRUE(p.hurtBool);
  EXPECT_TRUE(p.hurtKO);
  EXPECT_EQ(p.KnockOutBool, row.knockOut);
  EXPECT_EQ(p.KnockOutRunning(), row.knockOut);
  EXPECT_FALSE(f.HurtBoxesUp());

  // Both rows with this powerup end at 1 health, and the hit itself switches it on: the damage
  // doubles on the player and on the bag, and the HUD is told once.
  if (row.setting == Setting::SecretStuff) {
    EXPECT_EQ(p.playerDmg, 2);
    EXPECT_FLOAT_EQ(f.bag->playerDamage, 2.0f);
    EXPECT_TRUE(p.damageBuffSpr->enabled());
    EXPECT_EQ(DamageFixture::Count(f.hub->calls, "ActivateSecretStuffUI", hubMark), 1);
  }
  if (row.setting == Setting::SpareHeart) {
    EXPECT_FALSE(p.powerUpExtraHealth);
    EXPECT_EQ(DamageFixture::Count(f.hub->calls, "DeactivateExtraHeart", hubMark), 1);
  }
  // The return time is caught between two points: for 2.0 the boxes must be down at 1.95 s and up
  // at 2.02 s. RunTo counts from `start`, so both times are measured from the hit.
  if (row.boxesOff > 0) {
    f.RunTo(start, row.boxesOff - 0.05);
    EXPECT_FALSE(f.HurtBoxesUp()) << "boxes back early";
    f.RunTo(start, row.boxesOff + 0.02);
    EXPECT_TRUE(f.HurtBoxesUp()) << "boxes not back at " << row.boxesOff;
  }
  // The boxes are back by now, so this second light hit counts. With the heart already spent, it
  // takes health from 4 to 3.
  if (row.setting == Setting::SpareHeart) {
    p.LightKOmethod();
    EXPECT_EQ(p.playerHealth, 3) << "the spare heart is used up once";
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, HurtIntakeTest, ::testing::ValuesIn(kHurtRows),
                         [](const ::testing::TestParamInfo<HurtRow>& info) {
                           // GoogleTest allows only letters, digits and underscores in a parameter
                           // name, so "hard to zero" becomes "hard_to_zero".
                           std::string name = info.param.name;
                           for (char& c : name) if (c == ' ') c = '_';
                           return name;
                         });

// A hard hit drops the boxes for 2 s, so the one at 1.5 s is ignored except for its sound. That
// ignored hit must not restart the wait either: with a light hit's 1.4 s added, the boxes would be
// down until 2.9 s and the hit at 2.1 s would not count.
TEST(HurtIntakeTest, HurtBoxesDecideWhetherALaterHitCounts) {
  DamageFixture f;
  Player& p = *f.p;
  const double start = f.now();
  p.KOmethod1();
  f.RunTo(start, 1.5);
  std::size_t audioMark = f.audio->calls.size();
  p.LightKOmethod();
  EXPECT_EQ(p.playerHealth, 4) << "a light hit 1.5 s after a hard one only sounds";
  // The whole audio log is measured, so the one hit sound must be the only call made.
  EXPECT_EQ(f.audio->calls.size() - audioMark, 1u);
  EXPECT_EQ(DamageFixture::Count(f.audio->calls, "PlayHitSound2", audioMark), 1);
  f.RunTo(start, 2.1);
  p.LightKOmethod();
  EXPECT_EQ(p.playerHealth, 3) << "at 2.1 s the boxes are back";
}

// Recovery, 1 s after the hit: three branches for each kind of hurt.
enum class Stance { Nunchaku, Shielded, Normal };
// A kind of hurt paired with the stance it strikes; the expected outcome is worked out in the test
// from these two.
struct RecoveryRow {
  Entry entry;
  Stance stance;
};

class RecoveryTest : public ::testing::TestWithParam<RecoveryRow> {};

TEST_P(RecoveryTest, GivesBackWhatTheStanceAllows) {
  const RecoveryRow row = GetParam();
  DamageFixture f;
  Player& p = *f.p;
  // The flags are set directly, without entering the stance, so no freeze or meter cost mixes with
  // the recovery times.
  p.nunchakuStance = row.stance == Stance::Nunchaku;
  p.shielded = row.stance == Stance::Shielded;
  // Both animator flags start raised, so that a recovery which lowers them can be told from one
  // which leaves them alone.
  f.body->SetBool("Shielded", true);
  f.body->SetBool("Nunchaku", true);
  const double start = f.now();
  Hit(p, row.entry);
  EXPECT_FALSE(p.ableToNLP);
  // The two checks at 0.95 s and 1.02 s close in on the 1 s recovery from both sides.
  f.RunTo(start, 0.95);
  EXPECT_TRUE(p.hurtBool) << "nothing recovers before 1 s";
  f.RunTo(start, 1.02);
  EXPECT_TRUE(p.ableToCharge);
  switch (row.stance) {
    case Stance::Nunchaku:
      EXPECT_TRUE(f.body->GetBool("Nunchaku"));
      EXPECT_TRUE(p.ableToNLP && p.ableToNLK && p.ableToNSU && p.ableToNSD);
      EXPECT_FALSE(p.hurtBool);
      break;
    case Stance::Shielded:
      EXPECT_TRUE(f.body->GetBool("Shielded"));
      EXPECT_TRUE(p.hurtBool) << "the shell keeps the hurt flag until its own end";
      break;
    case Stance::Normal: {
      // Staggers recover like light hits. Both lower the two stance flags of the animator, while a
      // hard hit leaves them up.
      const bool light = row.entry != Entry::Hard;
      EXPECT_EQ(f.body->GetBool("Shielded"), !light);
      EXPECT_EQ(f.body->GetBool("Nunchaku"), !light);
      EXPECT_FALSE(p.hurtBool);
      EXPECT_TRUE(p.ableToParry && p.ableToJump && p.ableToLP && p.ableToLK);
      break;
    }
  }
}

// All nine pairs of three hurts and three stances are listed, so each recovery branch is reached
// from each kind of hurt.
INSTANTIATE_TEST_SUITE_P(Rows, RecoveryTest,
                         ::testing::Values(RecoveryRow{Entry::Hard, Stance::Nunchaku},
                                           RecoveryRow{Entry::Hard, Stance::Shielded},
                                           RecoveryRow{Entry::Hard, Stance::Normal},
                                           RecoveryRow{Entry::Light, Stance::Nunchaku},
                                           RecoveryRow{Entry::Light, Stance::Shielded},
                                           RecoveryRow{Entry::Light, Stance::Normal},
                                           RecoveryRow{Entry::Stagger, Stance::Nunchaku},
                                           RecoveryRow{Entry::Stagger, Stance::Shielded},
                                           RecoveryRow{Entry::Stagger, Stance::Normal}));

TEST(BlockAndParryRewardTest, TheShellPaysForBlocksAndParriesPayTheMeter) {
  // The unlock must be stored before the scene is built; the meter gain checked below depends on
  // it.
  DamageFixture f({{{std::string(SaveKeys::kParryForMeterUnlocked), 1}}});
  Player& p = *f.p;
  p.shieldMeter = 100;
  p.SuccesfullBlock(1);
  p.SuccesfullBlock(2);
  EXPECT_FLOAT_EQ(p.shieldMeter, 100) << "no shell, no cost";
  p.shielded = true;
  // A block of kind 1 costs 10 and one of kind 2 costs 20, so 100 goes to 90 and then 70. The two
  // blocks before the shell cost nothing but do sound, which makes four block sounds in all.
  p.SuccesfullBlock(1);
  EXPECT_FLOAT_EQ(p.shieldMeter, 90);
  p.SuccesfullBlock(2);
  EXPECT_FLOAT_EQ(p.shieldMeter, 70);
  EXPECT_EQ(DamageFixture::Count(f.audio->calls, "PlayBlockSound"), 4);

  const std::size_t hubMark = f.hub->calls.size();
  p.SuccesfullParry();
  EXPECT_EQ(DamageFixture::Count(p.calls, "GainMeter(1.1)"), 1);
  EXPECT_EQ(DamageFixture::Count(f.hub->calls, "TutorialActionDone(9)", hubMark), 0);
  // The first parry ran with the tutorial off and was not reported, so the single report counted
  // from the same mark belongs to the second.
  p.tutorialOn = true;
  p.SuccesfullParry();
  EXPECT_EQ(DamageFixture::Count(f.hub->calls, "TutorialActionDone(9)", hubMark), 1);
  EXPECT_EQ(DamageFixture::Count(f.audio->calls, "PlayParrySound"), 2);
}

TEST(GrabTest, TheGrabHoldsUntilIdleAndCostsNothing) {
  DamageFixture f;
  Player& p = *f.p;
  // Two attacks are marked as under way so that the grab can be seen to cut them.
  p.doingLP = p.doing4K = true;
  p.Grabbed();
  EXPECT_TRUE(p.grabbed);
  EXPECT_FALSE(p.doingLP || p.doing4K || p.ableToLP || p.ableToCharge || p.ableToJump);
  EXPECT_TRUE(f.body->GetBool("grabbed"));
  EXPECT_FALSE(p.hurtBool);
  f.run.StepSeconds(1.0);
  EXPECT_TRUE(p.grabbed) << "the grab clip runs 2 s";
  // 1.0 s and 1.2 s make 2.2 s, just past the 2 s clip. Control comes back with its end, and
  // because a grab is not a hurt, neither health nor hurtKO changes.
  f.run.StepSeconds(1.2);
  EXPECT_FALSE(p.grabbed);
  EXPECT_TRUE(p.ableToLP && p.ableToCharge && p.ableToJump);
  EXPECT_EQ(p.playerHealth, 6);
  EXPECT_FALSE(p.hurtKO);
}

// After a grab in either stance the plain light punch stays off, unlike the normal release above.
// The nunchaku stance gets its own attacks back instead.
TEST(GrabTest, TheStanceBranchesAfterTheGrab) {
  for (Stance stance : {Stance::Nunchaku, Stance::Shielded}) {
    DamageFixture f;
    Player& p = *f.p;
    p.nunchakuStance = stance == Stance::Nunchaku;
    p.shielded = stance == Stance::Shielded;
    p.Grabbed();
    f.run.StepSeconds(2.2);
    EXPECT_FALSE(p.grabbed);
    if (stance == Stance::Nunchaku) {
      EXPECT_TRUE(f.body->GetBool("Nunchaku"));
      EXPECT_TRUE(p.ableToNLP && p.ableToNSD);
      EXPECT_FALSE(p.ableToLP);
    } else {
      EXPECT_TRUE(f.body->GetBool("Shielded"));
      EXPECT_FALSE(p.ableToLP);
    }
    EXPECT_EQ(p.playerHealth, 6);
  }
}

// A box of `tag` made over the fighter's own boxes, so the next contact pass reaches `target`.
engine::Object& BoxOver(DamageFixture& f, std::string_view tag, const engine::BoxCollider2D& target) {
  // The probe belongs to the scene and is not removed, so boxes from earlier calls stay in place
  // beside later ones. It is a small trigger of 0.2 by 0.2, and what it sets off depends on its
  // tag.
  engine::Object& object = f.world.activeScene()->CreateObject("probe");
  object.tag = std::string(tag);
  auto& box = object.AddComponent<engine::BoxCollider2D>();
  box.isTrigger = true;
  box.size = {0.2f, 0.2f};
  const engine::Rect at = target.WorldBox();
  // WorldBox gives a corner and a size, so half of each side is added to put the probe on the
  // target's centre.
  object.transform().SetPosition(engine::Vec3{at.x + at.width / 2, at.y + at.height / 2, 0});
  return object;
}

TEST(GrabCheckTest, OnlyTheBagsGrabBoxGrabs) {
  DamageFixture f;
  Player& p = *f.p;
  auto* check = f.world.Find("GrabCheck");
  // Both lookups are dereferenced below, so a scene without the object or its component must stop
  // the test here.
  ASSERT_NE(check, nullptr);
  ASSERT_NE(check->GetComponent<GrabCheck>(), nullptr);
  const auto& box = *check->GetComponent<engine::BoxCollider2D>();
  const std::size_t bagMark = f.bag->calls.size();
  // A box with an attack tag at the very same spot comes first, which shows that the tag and not
  // the overlap decides. Two frames are given for the contact to be handled.
  BoxOver(f, "LP", box);
  f.run.StepFrames(2);
  EXPECT_FALSE(p.grabbed);
  BoxOver(f, DamageTag::kGrabHitBox, box);
  f.run.StepFrames(2);
  EXPECT_TRUE(p.grabbed);
  EXPECT_EQ(DamageFixture::Count(f.bag->calls, "GrabSucces", bagMark), 1);
}

struct HurtCheckRow {
  int side;
  std::string_view tag;
  int healthAfter;  // with armour on
  int hitSounds;
};

// The armour makes the two ways of being hurt tell apart: from 6 health, side 1 goes through the
// softened hard hit and ends at 5 with a sound, while side 2 runs the hard hurt itself and ends at
// 4 without one. Each side ignores the other's tag.
TEST(PlayerHurtCheckTest, EachSideAnswersItsOwnTagOnly) {
  const HurtCheckRow rows[] = {
      {1, DamageTag::kRocketItem, 5, 1},   // a hard hit, turned light by the armour
      {2, DamageTag::kRocketItem2, 4, 0},  // the hard hurt itself: no armour, no sound
      {1, DamageTag::kRocketItem2, 6, 0},
      {2, DamageTag::kRocketItem, 6, 0},
  };
  for (const HurtCheckRow& row : rows) {
    DamageFixture f({{{std::string(SaveKeys::kCurrentPU1), PowerupId::kHeavyArmor}}});
    engine::Object& holder = f.world.activeScene()->CreateObject("hurtCheck");
    auto& own = holder.AddComponent<engine::BoxCollider2D>();
    own.isTrigger = true;
    own.size = {1, 1};
    holder.AddComponent<PlayerHurtCheck>().side = row.side;
    // The holder gets a frame of its own before the probe appears, and the log is cleared after
    // it, so the line looked for below can come only from the contact.
    f.run.StepFrame();
    const std::size_t audioMark = f.audio->calls.size();
    engine::Log::Clear();
    BoxOver(f, row.tag, own);
    f.run.StepFrames(2);
    EXPECT_EQ(f.p->playerHealth, row.healthAfter) << "side " << row.side << " " << row.tag;
    EXPECT_EQ(HitSounds(*f.audio, audioMark), row.hitSounds) << "side " << row.side << " " << row.tag;
    // The log line must appear exactly in the rows where a hit was taken, which are those that
    // leave the starting 6.
    EXPECT_EQ(engine::Log::Contains(" asdasd)"), row.healthAfter != 6);
  }
}

}  // namespace
