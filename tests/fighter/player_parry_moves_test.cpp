// The parries' sequences on the real fight scene: the ground parries' windows and permissions,
// the back parry's branches and the air parry.
#include <gtest/gtest.h>

#include <string>

#include "common/save_keys.h"
#include "common/tags.h"
#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "fighter/player.h"
#include "presentation/audio_manager.h"
#include "tests/fighter/damage_fixture.h"

namespace {

// Both lookups are dereferenced without a check, so the tag must belong to an object in the
// fixture's scene that carries a box. The lookup is repeated on every call, so each expectation
// reads the collider's present state.
const engine::BoxCollider2D& BoxTagged(DamageFixture& f, std::string_view tag) {
  return *f.world.FindWithTag(tag)->GetComponent<engine::BoxCollider2D>();
}

// Runs with the parry permission first on and then off. The other six permissions must be back at
// the end, while ableToParry must still hold the value it started with, so ending a parry cannot
// grant a parry that was not allowed.
TEST(GroundParryTest, TheClipsEndGivesThePermissionsBackButNotTheParryOne) {
  for (bool ableToParry : {true, false}) {
    DamageFixture f;
    Player& p = *f.p;
    p.ableToParry = ableToParry;
    // The flags are checked straight after this call with no frame stepped, so the sequence must
    // raise them in its first stretch, before it first waits.
    p.StartRoutine(p.ParryCoroutine());
    EXPECT_TRUE(p.doingParry && p.parryingRight);
    EXPECT_FALSE(p.ableToShortJump || p.ableToRoll || p.ableToLP || p.ableToLK || p.ableToDuck || p.ableToJump);
    f.run.StepSeconds(0.2);
    EXPECT_TRUE(BoxTagged(f, PlayerBoxTag::kRightParryBox).enabled()) << "the clip raises its box";
    // 0.2 s + 0.4 s puts the check 0.6 s into the parry, when the clip has lowered its box and its
    // end has cleared the flags.
    f.run.StepSeconds(0.4);
    EXPECT_FALSE(BoxTagged(f, PlayerBoxTag::kRightParryBox).enabled());
    EXPECT_FALSE(p.doingParry) << "ParryDone";
    EXPECT_FALSE(p.parryingRight);
    EXPECT_TRUE(p.ableToShortJump && p.ableToRoll && p.ableToLP && p.ableToLK && p.ableToDuck && p.ableToJump);
    EXPECT_EQ(p.ableToParry, ableToParry);
  }
}

TEST(GroundParryTest, ASpecialCutsTheParryAndLeavesItsRunningFlag) {
  DamageFixture f;
  Player& p = *f.p;
  p.StartRoutine(p.ParryLCoroutine());
  f.run.StepSeconds(0.12);
  // The special is raised from outside while the parry still waits; two frames give the sequence
  // time to notice it and leave early.
  p.doingSpecial = true;
  f.run.StepFrames(2);
  EXPECT_FALSE(p.parryingLeft);
  EXPECT_TRUE(p.ableToLP && p.ableToJump);
  // The early exit clears the direction flag and returns the permissions but leaves doingParry
  // set, unlike the clip's own end in the test above.
  EXPECT_TRUE(p.doingParry);
}

TEST(GroundParryTest, AHurtCutsTheClipAndLowersItsBox) {
  DamageFixture f;
  Player& p = *f.p;
  p.StartRoutine(p.ParryLowCoroutine());
  f.run.StepSeconds(0.15);
  // Asserted first because the later check that the box is down would prove nothing if the clip
  // had not raised it.
  ASSERT_TRUE(BoxTagged(f, PlayerBoxTag::kParryLowColl).enabled());
  p.LightKOmethod();
  f.run.StepFrames(2);
  EXPECT_TRUE(f.body->IsInState("PHurtLight"));
  EXPECT_FALSE(BoxTagged(f, PlayerBoxTag::kParryLowColl).enabled());
  EXPECT_FALSE(p.parryingLow) << "the hurt clears the parry flags";
}

// Names the one condition a row sets before the parry. BeWaterCounter and BeWaterOnly raise the
// same stance flag and differ only in the stored counter unlock.
enum class Backdrop { ControlsOff, Normal, BeWaterCounter, BeWaterOnly, Nunchaku, Shielded, InSpecial };
struct BackParryRow {
  const char* name;
  Backdrop backdrop;
  bool recoil;
  bool stun;
};

class BackParryTest : public ::testing::TestWithParam<BackParryRow> {};

TEST_P(BackParryTest, SoundsAlwaysThenRecoilsOrCounters) {
  const BackParryRow& row = GetParam();
  DamageOptions options;
  // The unlock goes into the options before the fixture is built, because the fixture takes its
  // stored values from them.
  if (row.backdrop == Backdrop::BeWaterCounter) options.prefs = {{std::string(SaveKeys::kCounterUnlocked), 1}};
  DamageFixture f(options);
  Player& p = *f.p;
  p.ableToParry = true;
  p.controlsBool = row.backdrop != Backdrop::ControlsOff;
  p.beWater = row.backdrop == Backdrop::BeWaterCounter || row.backdrop == Backdrop::BeWaterOnly;
  p.nunchakuStance = row.backdrop == Backdrop::Nunchaku;
  p.shielded = row.backdrop == Backdrop::Shielded;
  p.inSpecial = row.backdrop == Backdrop::InSpecial;
  // Sounds are counted from this mark, so those played during the set-up do not spoil the expected
  // single parry sound.
  const std::size_t audioMark = f.audio->calls.size();
  p.RealBackParry();
  EXPECT_EQ(DamageFixture::Count(f.audio->calls, "PlayParrySound", audioMark), 1);
  EXPECT_EQ(DamageFixture::Count(p.calls, "RealBackParryCor"), row.recoil ? 1 : 0);
  EXPECT_EQ(DamageFixture::Count(p.calls, "StunAtk"), row.stun ? 1 : 0);
  EXPECT_EQ(f.body->GetBool("badParry"), row.recoil);
  // Rows without a recoil have nothing to wait for; the rest follows the recoil clip until idle
  // gives the four permissions back.
  if (!row.recoil) return;
  EXPECT_FALSE(p.ableToLP || p.ableToLK || p.ableToJump || p.ableToParry);
  f.run.StepFrames(3);
  EXPECT_TRUE(f.body->IsInState("PBadParry"));
  EXPECT_FALSE(p.ableToLP) << "the recoil holds until idle";
  f.run.StepSeconds(0.6);
  EXPECT_TRUE(f.body->IsInState("Pidle"));
  EXPECT_TRUE(p.ableToLP && p.ableToLK && p.ableToJump && p.ableToParry);
}

// The sound is expected in every row, even with the controls off. The normal row and be-water
// without the counter recoil, be-water with it stuns, and the other four do neither.
INSTANTIATE_TEST_SUITE_P(Rows, BackParryTest,
                         ::testing::Values(BackParryRow{"controls_off", Backdrop::ControlsOff, false, false},
                                           BackParryRow{"normal", Backdrop::Normal, true, false},
                                           BackParryRow{"be_water_with_counter", Backdrop::BeWaterCounter, false, true},
                                           BackParryRow{"be_water_without", Backdrop::BeWaterOnly, true, false},
                                           BackParryRow{"nunchaku", Backdrop::Nunchaku, false, false},
                                           BackParryRow{"shielded", Backdrop::Shielded, false, false},
                                           BackParryRow{"in_special", Backdrop::InSpecial, false, false}),
                         [](const ::testing::TestParamInfo<BackParryRow>& info) { return info.param.name; });

// The permission is off and no frame is stepped, so the call itself must set the animator's
// parameter without looking at ableToParry.
TEST(AirParryTest, FiresWhateverThePermissions) {
  DamageFixture f;
  Player& p = *f.p;
  p.ableToParry = false;
  p.AirParry();
  EXPECT_TRUE(f.body->GetBool("airParry"));
}

}  // namespace
