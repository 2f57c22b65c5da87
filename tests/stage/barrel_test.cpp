#include <cmath>
#include <string>
#include <vector>

#include "common/obstacle_names.h"
#include "engine/anim/animator.h"
#include "fighter/touch_target.h"
#include "obstacle_fixture.h"

namespace {
// Hurt entries, block and heal: the fighter's calls an obstacle can make.
std::vector<std::string> FighterCalls(const std::vector<std::string>& calls) {
  std::vector<std::string> out;
  for (const std::string& c : calls) {
    for (const char* entry : {"KOmethod1", "LightKOmethod", "NoKOmethod", "SuccesfullBlock", "AddHealth"}) {
      if (c.rfind(entry, 0) == 0) out.push_back(c);
    }
  }
  return out;
}

std::vector<std::string> Only(const std::vector<std::string>& calls, std::initializer_list<const char*> names) {
  std::vector<std::string> out;
  for (const std::string& c : calls) {
    for (const char* n : names) {
      if (c.rfind(n, 0) == 0) out.push_back(c);
    }
  }
  return out;
}
}  // namespace

struct BarrelTest : ObstacleTest {
  Barrel& Of(engine::Object& o) { return *o.GetComponent<Barrel>(); }
  // A still copy of the template that carries `type`, or the barrel template retyped (3, 6, 10).
  Barrel& OfType(int type) {
    const engine::Prefab* prefab = &director->barrelObj;
    switch (type) {
      case Barrel::kStickCarrier: prefab = &director->fightStickObj; break;
      case Barrel::kDodgeBall: prefab = &director->dodgeBallObj; break;
      case Barrel::kIceBlock: prefab = &director->iceBlockObj; break;
      case Barrel::kRightBall: prefab = &director->dodgeBall2Obj; break;
      case Barrel::kLowBall: prefab = &director->dodgeBall3Obj; break;
      case Barrel::kSlipper: prefab = &director->slipperObj; break;
      case Barrel::kHealing: prefab = &director->parachuteEdamameObj; break;
      default: break;
    }
    engine::Object* copy = world.Instantiate(*prefab, kAway, {}, nullptr, {});
    Barrel& barrel = Of(*copy);
    barrel.type = type;
    barrel.speed = 9;
    barrel.timeToMoveObj = 0;
    run.StepFrame();
    return barrel;
  }
};

// One table of type x tags: the fighter's entry, the score, the break and what it brings.
TEST_F(BarrelTest, ContactsByTypeAndTag) {
  struct Case {
    int type;
    std::vector<const char*> tags;
    std::vector<std::string> fighter;
    int score;
    bool broken;
    std::vector<std::string> sounds;  // break and parry sounds
    int lootRolls;
    int sticks;
  };
  const std::string chair = "PlayChairBreak", ice = "PlayIceBreak", click = "PlayItemClickSound",
                    parry = "PlayParrySound";
  const std::vector<Case> cases = {
      {0, {"playerHurtBoxR"}, {"KOmethod1"}, 0, true, {chair}, 1, 0},
      {0, {"playerHurtBoxL"}, {"KOmethod1"}, 0, true, {chair}, 1, 0},
      {0, {"playerHurtBoxR", "playerHurtBoxL"}, {"KOmethod1"}, 0, true, {chair}, 1, 0},  // hurts once
      {1, {"playerHurtBoxR"}, {"LightKOmethod"}, 0, true, {chair}, 0, 1},
      {2, {"playerHurtBoxR"}, {}, 0, false, {}, 0, 0},
      {2, {"playerHurtBoxR", "playerHurtBoxL"}, {"LightKOmethod"}, 0, true, {}, 0, 0},
      {7, {"playerHurtBoxL"}, {}, 0, false, {}, 0, 0},
      {7, {"playerHurtBoxR"}, {"LightKOmethod"}, 0, true, {}, 0, 0},
      {8, {"playerHurtBoxL"}, {"LightKOmethod"}, 0, true, {}, 0, 0},
      {4, {"playerHurtBoxR"}, {"KOmethod1"}, 0, true, {ice}, 0, 0},
      {6, {"playerHurtBoxL"}, {"LightKOmethod"}, 0, true, {}, 0, 0},
      {9, {"playerHurtBoxR"}, {"NoKOmethod"}, 0, true, {}, 0, 0},
      {11, {"playerHurtBoxR"}, {"AddHealth(1)"}, 0, true, {click}, 0, 0},
      {0, {"LP"}, {}, 1, false, {}, 0, 0},
      {0, {"LP", "LK"}, {}, 2, true, {chair}, 1, 0},
      {1, {"LP"}, {}, 1, true, {chair}, 0, 1},  // one blow, one break: one point, one stick
      {1, {"LK"}, {}, 1, true, {chair}, 0, 1},
      {2, {"LP"}, {}, 0, false, {}, 0, 0},
      {2, {"LK", "LK"}, {}, 2, false, {}, 0, 0},  // scores and slows only
      {7, {"LK", "LK"}, {}, 2, true, {}, 0, 0},
      {3, {"HP"}, {}, 1, true, {}, 0, 0},
      {10, {"Sweep"}, {}, 1, true, {}, 0, 0},
      {0, {"HeavyUP"}, {}, 1, true, {chair}, 1, 0},
      {0, {"OTG"}, {}, 1, true, {chair}, 1, 0},
      {0, {"BlockBox"}, {"SuccesfullBlock(2)"}, 0, true, {chair}, 1, 0},
      {11, {"HP", "Heavy", "BlockBox", "leftParryBox", "LK", "OTG"}, {}, 0, false, {}, 0, 0},
      {11, {"LP", "LP"}, {}, 2, true, {}, 0, 0},  // the healing item breaks without a sound
      {0, {"GuardBreakHitBox", "1InchPunch", "grab620", "obstacle", "leftParryBox"}, {}, 0, false, {}, 0, 0},
      {2, {"leftParryBox"}, {}, 0, false, {parry}, 0, 0},
      {2, {"rightParryBox", "parryLowColl"}, {}, 0, false, {}, 0, 0},
      {7, {"rightParryBox"}, {}, 0, false, {parry}, 0, 0},
      {7, {"airParryBox"}, {}, 0, false, {parry}, 0, 0},
      {8, {"parryLowColl"}, {}, 0, false, {parry}, 0, 0},
      {9, {"leftParryBox"}, {}, 0, false, {parry}, 0, 0},
      {9, {"airParryBox"}, {}, 0, false, {parry}, 0, 0},
  };
  for (const Case& c : cases) {
    std::string label = "type " + std::to_string(c.type);
    for (const char* t : c.tags) label += std::string(" ") + t;
    SCOPED_TRACE(label);
    Barrel& barrel = OfType(c.type);
    const std::size_t playerFrom = player->calls.size(), audioFrom = audio->calls.size(),
                      dropFrom = drops->calls.size();
    const int scoreFrom = score->score;
    const std::size_t sticksFrom = Copies("StickPrime").size();
    for (const char* tag : c.tags) barrel.OnTriggerEnter2D(Probe(tag));
    EXPECT_EQ(FighterCalls(Since(player->calls, playerFrom)), c.fighter);
    EXPECT_EQ(score->score - scoreFrom, c.score);
    EXPECT_EQ(barrel.broken, c.broken);
    EXPECT_EQ(barrel.collider->enabled(), !c.broken && c.sounds != std::vector<std::string>{parry});
    EXPECT_EQ(Only(Since(audio->calls, audioFrom), {"PlayChairBreak", "PlayIceBreak", "PlayItemClickSound",
                                                    "PlayParrySound", "PlayGlassBreak"}),
              c.sounds);
    EXPECT_EQ(static_cast<int>(Only(Since(drops->calls, dropFrom), {"SpawnItem(1,2)"}).size()), c.lootRolls);
    // A loot roll may itself give a stick; only the carriers are counted.
    if (c.lootRolls == 0) {
      EXPECT_EQ(Copies("StickPrime").size() - sticksFrom, static_cast<std::size_t>(c.sticks));
    }
    world.Destroy(barrel.gameObject());
  }
}

TEST_F(BarrelTest, EveryHeavyTagBreaksAndScores) {
  for (const char* tag : {"HP", "HK", "Sweep", "TwistHitBox", "TwistHitBox2", "AirPunch", "Heavy", "Heavy2",
                          "HeavyLow", "HeavyUP", "OTG"}) {
    SCOPED_TRACE(tag);
    Barrel& barrel = OfType(Barrel::kIceBlock);
    const int before = score->score;
    barrel.OnTriggerEnter2D(Probe(tag));
    EXPECT_TRUE(barrel.broken);
    EXPECT_EQ(score->score, before + 1);
    world.Destroy(barrel.gameObject());
  }
}

// The damage buff doubles a light blow: one hit empties a full bar.
TEST_F(BarrelTest, LightHitsEmptyTheBarTwiceAsFastUnderTheBuff) {
  Barrel& plain = OfType(Barrel::kLoot);
  plain.OnTriggerEnter2D(Probe("LP"));
  EXPECT_FALSE(plain.broken);
  EXPECT_TRUE(plain.barFill->activeSelf());
  EXPECT_FLOAT_EQ(plain.barFill->transform().localScale().x, 0.05f);
  EXPECT_FLOAT_EQ(plain.speed, 8.9f);
  player->playerDmg = 2;
  Barrel& buffed = OfType(Barrel::kLoot);
  buffed.OnTriggerEnter2D(Probe("LK"));
  EXPECT_TRUE(buffed.broken);
  EXPECT_EQ(Only(drops->calls, {"SpawnItem(1,2)"}).size(), 1u);
}

// Missing children: the bar is not drawn but still counts, so the second light hit breaks it.
TEST_F(BarrelTest, AnObstacleWithoutItsBarStillBreaksOnTheSecondLightHit) {
  engine::Object* copy = world.Instantiate(director->barrelObj, kAway, {}, nullptr, {});
  copy->transform().GetChild(3)->SetParent(nullptr);
  copy->transform().GetChild(2)->SetParent(nullptr);
  Barrel& barrel = Of(*copy);
  barrel.timeToMoveObj = 0;
  run.StepFrame();
  EXPECT_EQ(engine::Log::Count("no child 2 (bar fill)"), 1u);
  barrel.OnTriggerEnter2D(Probe("LP"));
  EXPECT_FALSE(barrel.broken);
  barrel.OnTriggerEnter2D(Probe("LP"));
  EXPECT_TRUE(barrel.broken);
}

TEST_F(BarrelTest, SpeedIsDrawnOnlyWhenNoneWasSet) {
  struct Case {
    int type;
    float preset;
    std::vector<float> draws;
    float speed;
    float budget;
    float bar;
  };
  const Case cases[] = {
      {0, 0, {8.0f}, 8.0f, 28.9f, 0.1f},
      {4, 0, {8.0f, 9.9f}, 9.9f, 28.9f, 0.1f},  // two draws, the second stays
      {2, 0, {8.0f, 8.5f}, 8.5f, 28.9f, 0.1f},
      {7, 0, {9.0f, 10.0f}, 10.0f, 28.9f, 0.1f},
      {8, 0, {7.8f, 8.2f}, 8.2f, 28.9f, 0.1f},
      {11, 0, {9.0f, 2.3f}, 2.3f, 40, 0.1f},
      {11, 9.6f, {}, 9.6f, 28.9f, 0.1f},  // a set speed keeps the short budget
      {1, 9.6f, {}, 9.6f, 28.9f, 0.05f},  // the stick carrier's half bar either way
      {1, 0, {9.4f}, 9.4f, 28.9f, 0.05f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " preset " << c.preset);
    const engine::Prefab* prefab = c.type == 11 ? &director->parachuteEdamameObj
                                   : c.type == 1 ? &director->fightStickObj
                                                 : &director->barrelObj;
    engine::Object* copy = world.Instantiate(*prefab, kAway, {}, nullptr, {});
    Barrel& barrel = Of(*copy);
    barrel.type = c.type;
    barrel.speed = c.preset;
    world.random().ClearScript();
    for (float d : c.draws) world.random().ScriptFloats({d});
    run.StepFrame();
    EXPECT_EQ(world.random().scriptedFloatsLeft(), 0u);
    EXPECT_FLOAT_EQ(barrel.speed, c.speed);
    // The first drift step ran in the set-up, before the draw.
    EXPECT_NEAR(barrel.timeToMoveObj, c.budget, 1e-4);
    EXPECT_FLOAT_EQ(barrel.localScaleVal, c.bar);
    world.Destroy(barrel.gameObject());
  }
}

// 290 moving frames of -1.5 sin(dt x speed); a pause in the middle changes nothing but the time.
TEST_F(BarrelTest, DriftCountsOnlyFramesWhereTimeMoves) {
  auto drift = [this](bool pause) {
    engine::Object* copy = world.Instantiate(director->barrelObj, kAway, {}, nullptr, {});
    Barrel& barrel = Of(*copy);
    barrel.speed = 9.6f;
    run.StepFrame();
    run.StepFrames(100);
    const float mid = copy->transform().position().x;
    if (pause) {
      world.time().SetTimeScale(0);
      run.StepFrames(600);
      EXPECT_FLOAT_EQ(copy->transform().position().x, mid);
      world.time().SetTimeScale(1);
    }
    run.StepFrames(250);
    const float end = copy->transform().position().x;
    world.Destroy(barrel.gameObject());
    return std::pair{mid, end};
  };
  const auto [midA, endA] = drift(false);
  const auto [midB, endB] = drift(true);
  const float step = 1.5f * std::sin(static_cast<float>(1.0 / 60.0) * 9.6f);
  EXPECT_NEAR(kAway.x - midA, 101 * step, 1e-3);
  EXPECT_NEAR(kAway.x - endA, 290 * step, 1e-2);  // the budget of 29 at 0.1 a frame
  EXPECT_FLOAT_EQ(midB, midA);
  EXPECT_FLOAT_EQ(endB, endA);
}

TEST_F(BarrelTest, LowParryShrinksTheBallToTheSameSizeWithOrWithoutAPause) {
  for (bool pause : {false, true}) {
    SCOPED_TRACE(pause);
    Barrel& ball = OfType(Barrel::kLowBall);
    ball.OnTriggerEnter2D(Probe("parryLowColl"));
    EXPECT_FALSE(ball.collider->enabled());
    if (pause) {
      world.time().SetTimeScale(0);
      run.StepFrames(300);
      world.time().SetTimeScale(1);
    }
    run.StepFrames(120);
    EXPECT_NEAR(ball.transform().localScale().x, 0.608f, 1e-4);
    EXPECT_NEAR(ball.transform().localScale().y, 0.608f, 1e-4);
    EXPECT_FALSE(ball.collider->enabled());  // stays off
    world.Destroy(ball.gameObject());
  }
}

// The low ball keeps its tap kind through the window, then taps do nothing.
TEST_F(BarrelTest, LowParryWindowKeepsTheTapKindForPointNineSeconds) {
  Barrel& ball = OfType(Barrel::kLowBall);
  TouchTarget* tap = ball.tapTarget->GetComponent<TouchTarget>();
  const std::size_t from = tap->calls.size();
  ball.OnTriggerEnter2D(Probe("parryLowColl"));
  run.StepFrames(53);
  EXPECT_TRUE(Since(tap->calls, from).empty());
  run.StepFrames(2);
  EXPECT_EQ(Since(tap->calls, from), (std::vector<std::string>{"SetType(81)"}));
}

// `count` is shared: a ball parried and then broken jumps straight to the end of its break flight.
TEST_F(BarrelTest, ASecondFlightStartsWhereTheFirstEnded) {
  Barrel& ball = OfType(Barrel::kDodgeBall);
  ball.OnTriggerEnter2D(Probe("leftParryBox"));
  EXPECT_EQ(Since(fx->calls, 0).back(), "ParrySpark(1)");
  EXPECT_TRUE(ball.parrydDodgeBallBl);
  run.StepSeconds(1);  // the curve has run out (rate 1.2)
  const engine::Vec3 landed = ball.transform().position();
  EXPECT_NEAR(landed.x, kAway.x + 2, 1e-4);
  EXPECT_NEAR(landed.y, kAway.y - 3, 1e-4);
  ball.DestroyBarrel();
  EXPECT_NEAR(ball.transform().position().x, landed.x - 25, 1e-3);
  EXPECT_NEAR(ball.transform().position().y, landed.y + 5, 1e-3);
}

// Once flagged, a light hit sends the ball back right as a heavy blow, for 100 moving frames;
// a ball whose drift had run out before the parry has no budget left and stays put.
TEST_F(BarrelTest, AParriedBallKickedBackRunsRightAsAHeavyBlow) {
  for (bool drifting : {true, false}) {
    SCOPED_TRACE(drifting);
    engine::Object* copy = world.Instantiate(director->dodgeBallObj, kAway, {}, nullptr, {});
    Barrel& ball = Of(*copy);
    ball.speed = 9;
    if (!drifting) ball.timeToMoveObj = 0;
    run.StepFrames(10);
    ball.OnTriggerEnter2D(Probe("leftParryBox"));
    TouchTarget* tap = ball.tapTarget->GetComponent<TouchTarget>();
    EXPECT_EQ(tap->calls.back(), "SetType(15)");
    run.StepSeconds(1);
    EXPECT_TRUE(ball.collider->enabled());  // back on after 0.7 s
    const float before = ball.transform().position().x;
    ball.OnTriggerEnter2D(Probe("LK"));
    EXPECT_EQ(ball.gameObject().tag, "Heavy");
    run.StepFrames(150);
    const float step = 2 * std::sin(static_cast<float>(1.0 / 60.0) * ball.speed);
    EXPECT_NEAR(ball.transform().position().x - before, drifting ? 100 * step : 0, 1e-2);
    EXPECT_FALSE(ball.broken);
    world.Destroy(*copy);
  }
}

TEST_F(BarrelTest, ParriesTurnTheColliderOffForTheirTime) {
  struct Case {
    int type;
    const char* tag;
    int framesOff;  // -1: for good
  };
  const Case cases[] = {{2, "leftParryBox", 42}, {7, "rightParryBox", 180}, {9, "leftParryBox", 180},
                        {8, "parryLowColl", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    Barrel& ball = OfType(c.type);
    ball.OnTriggerEnter2D(Probe(c.tag));
    EXPECT_FALSE(ball.collider->enabled());
    run.StepFrames(c.framesOff < 0 ? 400 : c.framesOff - 1);
    EXPECT_FALSE(ball.collider->enabled());
    if (c.framesOff > 0) {
      run.StepFrames(2);
      EXPECT_TRUE(ball.collider->enabled());
    }
    world.Destroy(ball.gameObject());
  }
}

// Every lane template removes its copy: the struck clip's end, or the lifetime.
TEST_F(BarrelTest, LaneCopiesGoAfterTheirBreakOrTheirLifetime) {
  Barrel& barrel = OfType(Barrel::kLoot);
  barrel.DestroyBarrel();
  run.StepFrames(23);
  EXPECT_EQ(Copies("Barrel").size(), 1u);
  run.StepFrames(2);
  EXPECT_TRUE(Copies("Barrel").empty());
  world.Instantiate(director->dodgeBallObj, kAway, {}, nullptr, {});
  run.StepSeconds(7.9);
  EXPECT_EQ(Copies("Dodgeball").size(), 1u);
  run.StepSeconds(0.2);
  EXPECT_TRUE(Copies("Dodgeball").empty());
}

// The kicked ball is a heavy blow to whatever it meets: an incoming barrel breaks, scores and
// rolls its loot; the ball itself goes on.
TEST_F(BarrelTest, AKickedBallBreaksTheBarrelItMeets) {
  engine::Object* copy = world.Instantiate(director->dodgeBallObj, kAway, {}, nullptr, {});
  Barrel& ball = Of(*copy);
  ball.speed = 9;
  run.StepFrames(10);
  ball.OnTriggerEnter2D(Probe("leftParryBox"));
  run.StepSeconds(1);
  const engine::Vec3 at = ball.transform().position();
  engine::Ref<Barrel> barrel = &Of(Still(director->barrelObj, at + engine::Vec3{4, 0, 0}));
  const int scoreFrom = score->score;
  const std::size_t dropFrom = drops->calls.size();
  ball.OnTriggerEnter2D(Probe("LK"));
  run.StepSeconds(0.3);  // the ball covers the 4 units; the broken barrel's clip has not ended
  ASSERT_TRUE(barrel);
  EXPECT_TRUE(barrel->broken);
  EXPECT_EQ(score->score, scoreFrom + 2);  // the kick, then the ball's blow
  EXPECT_EQ(Only(Since(drops->calls, dropFrom), {"SpawnItem(1,2)"}).size(), 1u);
  EXPECT_FALSE(ball.broken);
}
