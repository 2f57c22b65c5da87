// The headless scenario "fighter_extras" (power-ups, the shell, the nunchaku, the projectiles and
// a clash): the seeded endless fight with the shell stored at level 2 (one), the assist at level 2
// (one), the flask at level 1 (one), the fireball skill and a full EX bar, the bag parked so every
// blow lands where it is aimed.
//
// In order: the power-up row opens; the assist throws two sticks that both hit; a flask makes a
// light punch take 2; the raised shell blocks a heavy blow (-20) and, thrown, knocks the bag down;
// the nunchaku stance lands four hits, one throw comes back to an idle fighter and one falls to
// the floor behind a busy one (meter 0); the meter fireball wall-bounces the bag; a light kick
// clashes with the bag's low blow.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/bag_names.h"
#include "common/save_keys.h"
#include "common/scene_names.h"
#include "common/tags.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/ui/image.h"
#include "fighter/check_clash.h"
#include "fighter/player.h"
#include "fighter/player_anim_names.h"
#include "opponent/attack_sequence.h"
#include "opponent/bag.h"
#include "opponent/bag_attacking_check.h"
#include "tests/fighter/damage_fixture.h"

namespace {

DamageOptions Stored() {
  DamageOptions options;
  options.prefs = {{std::string(SaveKeys::kShieldLevel), 2},     {std::string(SaveKeys::kShieldAmount), 1},
                   {std::string(SaveKeys::kAssistLevel), 2},     {std::string(SaveKeys::kAssistAmount), 1},
                   {std::string(SaveKeys::kFlaskLevel), 1},      {std::string(SaveKeys::kFlaskAmount), 1},
                   {std::string(SaveKeys::kFireballUnlocked), 1}};
  return options;
}

class FighterExtrasScenario : public ::testing::Test {
 protected:
  DamageFixture f{Stored()};
  Player& p = *f.p;

  int BagCount(std::string_view op, std::size_t from) const { return DamageFixture::Count(f.bag->calls, op, from); }
  int FighterCount(std::string_view op, std::size_t from) const { return DamageFixture::Count(p.calls, op, from); }
  // The bag's reactions to blows, from `from` on.
  int BagHurts(std::size_t from) const {
    int n = 0;
    for (std::size_t i = from; i < f.bag->calls.size(); ++i) n += f.bag->calls[i].rfind("Hurt", 0) == 0 ? 1 : 0;
    return n;
  }
  bool Shown(std::string_view button) const {
    const engine::Object* b = f.world.Find(button);
    return b != nullptr && b->activeSelf();
  }
  bool BagOpen() const {
    const engine::Object* top = f.world.FindWithTag(BagBoxTag::kTopHurtBox);
    const auto* box = top ? top->GetComponent<engine::BoxCollider2D>() : nullptr;
    return box && box->enabled() && top->activeInHierarchy();
  }
  // The fighter idle with its basic actions on, the bag back on its feet, and a moment more.
  void Settle() {
    f.run.StepSeconds(0.1);  // what was just started has left idle
    for (int i = 0; i < 900 && !(f.body->IsInState("Pidle") && p.ableToLP && !p.inSpecial && BagOpen()); ++i) {
      f.run.StepFrame();
    }
    f.run.StepSeconds(0.5);
  }
  // Steps until `done` holds, at most `seconds`.
  template <class Done>
  void StepUntil(Done done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) f.run.StepFrame();
  }
  void Say(const std::string& what) { engine::Log::Info("fighter_extras: " + what); }
};

TEST_F(FighterExtrasScenario, PowerUpsShellNunchakuFireballAndClashOnTheRealFight) {
  p.exMeter = 100;

  // The power-up row opens with what the fighter holds.
  p.SpeechBoxes();
  EXPECT_TRUE(Shown(SceneName::kPowerUp1Btn) && Shown(SceneName::kPowerUp2Btn) && Shown(SceneName::kPowerUp3Btn) &&
              Shown(SceneName::kPowerUp5Btn));
  EXPECT_FALSE(p.SpecialOff);
  Say("power-up row open");
  f.run.StepSeconds(0.5);

  // The assist at level 2 throws twice; both sticks hit.
  std::size_t bagMark = f.bag->calls.size();
  p.AssistCall();
  EXPECT_EQ(p.assistAmount, 0);
  f.run.StepSeconds(3);
  EXPECT_EQ(BagCount("HurtHigh2", bagMark), 2);
  Say("two assist sticks hit");
  Settle();

  // A flask doubles the light punch.
  p.DamageBuff();
  EXPECT_EQ(p.playerDmg, 2);
  Settle();
  float before = f.bag->health.CurrentVal();
  p.pressPunch();
  StepUntil([&] { return f.bag->health.CurrentVal() != before; }, 1);
  EXPECT_FLOAT_EQ(before - f.bag->health.CurrentVal(), 2);
  Say("flask: a light punch takes 2");
  Settle();

  // The shell blocks a heavy blow, as the bag's arrival box makes it at the strike anchor.
  p.ShieldUp();
  f.run.StepSeconds(0.5);
  ASSERT_TRUE(p.BodyInState(FighterAnim::kPShielded));
  auto* arrival = f.world.FindObjectOfType<BagAttackingCheck>();
  ASSERT_NE(arrival, nullptr);
  const float shell = p.shieldMeter;
  const std::size_t fighterMark = p.calls.size();
  f.world.Instantiate(arrival->bagHitPrefabH, arrival->parryPositionL);
  int frames = 0;
  for (; frames < 10 && FighterCount("SuccesfullBlock(2)", fighterMark) == 0; ++frames) f.run.StepFrame();
  ASSERT_EQ(FighterCount("SuccesfullBlock(2)", fighterMark), 1);
  EXPECT_NEAR(shell - p.shieldMeter, 20 + 10.0f * static_cast<float>(frames) / 60, 0.05f) << "the blow, and the drain";
  EXPECT_TRUE(p.shielded);
  Say("shell block -20");

  // Thrown, the shell knocks the bag down.
  bagMark = f.bag->calls.size();
  p.ShieldThrow();
  f.run.StepSeconds(1.5);
  EXPECT_EQ(BagCount("HurtTwistKD", bagMark), 1);
  EXPECT_EQ(BagHurts(bagMark), 1);
  EXPECT_FALSE(p.shielded);
  Say("thrown shell knock-down");
  Settle();

  // The nunchaku stance: a punch and a kick, twice, each one hit.
  p.NunchakuStance();
  f.run.StepSeconds(0.5);
  ASSERT_TRUE(p.nunchakuStance);
  bagMark = f.bag->calls.size();
  for (int attack = 0; attack < 4; ++attack) {
    SCOPED_TRACE(attack);
    const int hurts = BagHurts(bagMark);
    attack % 2 == 0 ? p.pressPunch() : p.pressKick();
    StepUntil([&] { return BagHurts(bagMark) > hurts; }, 1);
    StepUntil([&] { return !p.doingNLP && !p.doingNLK && BagOpen(); }, 3);
    f.run.StepSeconds(0.3);
  }
  EXPECT_EQ(BagHurts(bagMark), 4);
  EXPECT_TRUE(p.nunchakuStance);
  Say("nunchaku stance: four hits");

  // A throw back to an idle fighter is caught, the meter kept.
  const int meter = p.nunchakuMeter;
  ASSERT_GT(meter, 0);
  std::size_t mark = p.calls.size();
  p.SwipeLeft();
  EXPECT_EQ(FighterCount("NunchakuThrowCor", mark), 1);
  StepUntil([&] { return FighterCount("NunchakuCatch", mark) > 0 || FighterCount("DroppedNunchaku", mark) > 0; }, 3);
  EXPECT_EQ(FighterCount("NunchakuCatch", mark), 1);
  f.run.StepSeconds(0.5);
  EXPECT_TRUE(p.nunchakuStance);
  EXPECT_EQ(p.nunchakuMeter, meter);
  Say("nunchaku throw caught");
  f.run.StepSeconds(0.5);

  // A throw that comes back to a fighter busy kicking falls to the floor: the meter is gone.
  mark = p.calls.size();
  p.SwipeLeft();
  EXPECT_EQ(FighterCount("NunchakuThrowCor", mark), 1);
  for (int i = 0; i < 180 && FighterCount("DroppedNunchaku", mark) + FighterCount("NunchakuCatch", mark) == 0; ++i) {
    if (i >= 50 && i % 12 == 0) p.pressKick();  // the nunchaku is on its way back
    f.run.StepFrame();
  }
  EXPECT_EQ(FighterCount("DroppedNunchaku", mark), 1);
  EXPECT_EQ(FighterCount("NunchakuCatch", mark), 0);
  EXPECT_EQ(p.nunchakuMeter, 0);
  EXPECT_FALSE(p.nunchakuStance);
  Say("nunchaku throw dropped, meter 0");
  Settle();

  // The meter fireball wall-bounces the bag.
  ASSERT_GE(p.exMeter, 100);
  bagMark = f.bag->calls.size();
  p.downForward = true;
  p.pressKick();
  EXPECT_EQ(FighterCount("BullehPa", 0), 1);
  f.run.StepSeconds(2);
  EXPECT_EQ(BagCount("HurtWallBounce", bagMark), 1);
  EXPECT_EQ(f.world.Find("Fireball(Clone)"), nullptr);
  Say("fireball wall bounce");
  Settle();

  // A light kick into the bag's own low blow: the kick's box carries its low clash check, and the
  // kick, started 0.15 s into the blow, meets the blow's clash box before its strike comes out.
  engine::Transform* kick = f.body->gameObject().transform().Find("HitLK");
  ASSERT_NE(kick, nullptr);
  auto* check = kick->gameObject().GetComponent<CheckClash>();
  ASSERT_NE(check, nullptr);
  EXPECT_EQ(check->type, 1);
  bagMark = f.bag->calls.size();
  const std::size_t clashes = engine::Log::Count("CLASH");
  f.bag->SequencedAtk(AttackSequence(1, "lowAtk"));
  StepUntil([&] { return f.bag->bodyAnimator->currentStateName() == "B_lowAtk"; }, 2);
  ASSERT_EQ(f.bag->bodyAnimator->currentStateName(), "B_lowAtk");
  f.run.StepSeconds(0.15);
  p.pressKick();
  StepUntil([&] { return BagCount("ClashAttack", bagMark) > 0; }, 0.5);
  EXPECT_EQ(BagCount("ClashAttack(1)", bagMark), 1);
  EXPECT_TRUE(engine::Log::Contains("clash low "));
  StepUntil([&] { return engine::Log::Count("CLASH") > clashes; }, 0.5);
  EXPECT_EQ(engine::Log::Count("CLASH"), clashes + 1) << "the clash spark";
  Say("clash");

  std::vector<std::string> said;
  for (const auto& line : engine::Log::Lines()) {
    if (line.text.rfind("fighter_extras: ", 0) == 0) said.push_back(line.text.substr(16));
  }
  EXPECT_EQ(said, (std::vector<std::string>{"power-up row open", "two assist sticks hit", "flask: a light punch takes 2",
                                            "shell block -20", "thrown shell knock-down", "nunchaku stance: four hits",
                                            "nunchaku throw caught", "nunchaku throw dropped, meter 0",
                                            "fireball wall bounce", "clash"}));
}

}  // namespace
