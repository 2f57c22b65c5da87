/*
 * Puts falling objects, the tree and the crate through falls and blows, and checks what each does
 * to the fighter, the score, the sounds, the loot and the hub. Dropping and SpawnCrate make a copy
 * and run its first frame; after that a test either hands tagged probe boxes straight to a contact
 * handler or lets the clock run until a real contact happens. Breaking is spread over several
 * frames, so some checks come in pairs, just before and just after the expected moment.
 */
#include <cmath>
#include <climits>
#include <string>
#include <vector>

#include "common/obstacle_names.h"
#include "engine/anim/animator.h"
#include "fight/ui_manager.h"
#include "obstacle_fixture.h"
#include "stage/crate.h"
#include "stage/crate_collider.h"
#include "stage/dropping_obj.h"
#include "stage/falling_tree.h"

namespace {
// Matches whole entries, arguments included, so a SpawnItem call with other arguments is not
// counted as a loot roll.
long CountOf(const std::vector<std::string>& calls, const std::string& entry) {
  return std::count(calls.begin(), calls.end(), entry);
}
}  // namespace

struct FallingTest : ObstacleTest {
  DroppingObj& Dropping(int type, engine::Vec3 at = kAway) {
    engine::Object* copy = world.Instantiate(director->droppingVaseObj, at, {}, nullptr, {});
    auto* obj = copy->GetComponent<DroppingObj>();
    // Has to be set before the first frame, because that frame reads the type; the fast faller,
    // for one, draws its speed there.
    obj->type = type;
    run.StepFrame();
    return *obj;
  }
  UIManager* hub() { return world.FindWithTag(ObjectTag::kUIManager)->GetComponent<UIManager>(); }
};

TEST_F(FallingTest, FallingObjectContactsByTag) {
  struct Case {
    int type;
    std::vector<const char*> tags;
    std::vector<std::string> fighter;
    int score;
    bool broken;
    std::vector<std::string> sounds;
    int lootRolls;
  };
  const std::string glass = "PlayGlassBreak", ice = "PlayIceBreak";
  // The tags of a row hit one and the same copy in turn. On type 3 a light and a heavy blow give
  // one point, while two light ones break it for none. The last row lists tags that must leave a
  // type 0 copy whole.
  const std::vector<Case> cases = {
      {0, {"playerHurtBoxR"}, {"LightKOmethod"}, 0, true, {glass}, 1},
      {4, {"playerHurtBoxR"}, {"KOmethod1"}, 0, true, {ice}, 0},
      {0, {"FloorCheck"}, {}, 0, true, {glass}, 1},  // untouched, it still breaks and rolls loot
      {3, {"LP", "Heavy"}, {}, 1, true, {}, 0},      // light hits do not score
      {3, {"LK", "LP"}, {}, 0, true, {}, 0},
      {3, {"AirPunch"}, {}, 1, true, {}, 0},
      {0, {"BlockBox"}, {"SuccesfullBlock(2)"}, 0, true, {glass}, 1},
      {0, {"HP", "HK", "Sweep", "playerHurtBoxL", "leftParryBox", "rightParryBox", "OTG"}, {}, 0, false, {}, 0},
  };
  for (const Case& c : cases) {
    std::string label = "type " + std::to_string(c.type);
    for (const char* t : c.tags) label += std::string(" ") + t;
    SCOPED_TRACE(label);
    DroppingObj& obj = Dropping(c.type);
    const std::size_t playerFrom = player->calls.size(), audioFrom = audio->calls.size(), dropFrom = drops->calls.size();
    const int scoreFrom = score->score;
    for (const char* tag : c.tags) obj.OnTriggerEnter2D(Probe(tag));
    std::vector<std::string> fighter;
    for (const std::string& call : Since(player->calls, playerFrom)) {
      if (call == "KOmethod1" || call == "LightKOmethod" || call.starts_with("SuccesfullBlock")) fighter.push_back(call);
    }
    EXPECT_EQ(fighter, c.fighter);
    EXPECT_EQ(score->score - scoreFrom, c.score);
    EXPECT_EQ(!obj.collider->enabled(), c.broken);
    std::vector<std::string> sounds;
    for (const std::string& call : Since(audio->calls, audioFrom)) {
      if (call == glass || call == ice) sounds.push_back(call);
    }
    EXPECT_EQ(sounds, c.sounds);
    EXPECT_EQ(CountOf(Since(drops->calls, dropFrom), "SpawnItem(1,2)"), c.lootRolls);
    world.Destroy(obj.gameObject());
  }
  // A falling stick carrier leaves the stick.
  const std::size_t sticks = Copies("StickPrime").size();
  Dropping(DroppingObj::kStickCarrier).DestroyBarrel();
  EXPECT_EQ(Copies("StickPrime").size(), sticks + 1);
}

TEST_F(FallingTest, FastFallerDrawsItsSpeedTwice) {
  // One copy uses up both values and the second one stands. The 8.0 lies outside the 10.6 to 12.8
  // checked below, so a speed kept from the first draw would show.
  world.random().ScriptFloats({8.0f, 11.5f});
  EXPECT_FLOAT_EQ(Dropping(DroppingObj::kFast).speed, 11.5f);
  for (int i = 0; i < 20; ++i) {
    const float speed = Dropping(DroppingObj::kFast).speed;
    EXPECT_TRUE(speed >= 10.6f && speed <= 12.8f) << speed;
  }
}

// A vase in the right column falls onto the floor box, shatters and goes; a pause in the fall
// leaves it where it is and the fall goes on afterwards.
TEST_F(FallingTest, AFallingObjectLandsOnTheFloorThroughAPause) {
  const std::size_t dropFrom = drops->calls.size();
  world.random().ScriptFloats({8.6f});
  director->SpawnDroppingObj(1, 2);
  engine::Object* vase = Copies("VaseDrop").at(0);
  run.StepFrames(20);
  const float y = vase->transform().position().y;
  EXPECT_LT(y, 12);
  // At time scale 0, 300 frames pass without moving the vase, which shows that the fall follows
  // the scaled clock and not the frame count.
  world.time().SetTimeScale(0);
  run.StepFrames(300);
  EXPECT_FLOAT_EQ(vase->transform().position().y, y);
  world.time().SetTimeScale(1);
  auto* obj = vase->GetComponent<DroppingObj>();
  EXPECT_FLOAT_EQ(obj->shadow->transform().position().y, -4.2f);
  // Stops on the first frame with the collider off, so the height read below is that of the break.
  // The limit of 120 frames, two seconds, keeps a vase that never lands from looping forever.
  for (int i = 0; i < 120 && obj->collider->enabled(); ++i) run.StepFrame();
  EXPECT_FALSE(obj->collider->enabled());
  EXPECT_NEAR(vase->transform().position().y, -4.42f + 0.6f, 0.3f);  // broken on the floor line
  EXPECT_EQ(CountOf(Since(drops->calls, dropFrom), "SpawnItem(1,2)"), 1);
  run.StepSeconds(0.5);
  EXPECT_TRUE(Copies("VaseDrop").empty());  // the shatter clip removes it
}

TEST_F(FallingTest, FallingShadowGrowsForAboutFourThirdsOfASecond) {
  DroppingObj& obj = Dropping(DroppingObj::kLoot);
  obj.timeToMoveObj = 0;
  // With the frame run in Dropping this makes 31 frames, so a width growing from 1 by 4 a second
  // should be about 3.07. The later wait goes far past 4/3 s, where the width must have stopped at
  // about 6.33.
  run.StepSeconds(0.5);
  EXPECT_NEAR(obj.shadow->transform().localScale().x, 1 + 4 * (31.0f / 60), 0.05f);
  EXPECT_FLOAT_EQ(obj.shadow->transform().localScale().y, 1.5f);
  run.StepSeconds(2);
  EXPECT_NEAR(obj.shadow->transform().localScale().x, 1 + 4 * (4.0f / 3), 0.1f);
}

TEST_F(FallingTest, TreeBreaksAtFourLightTwoMediumOrOneHeavyAndOneLight) {
  const std::vector<std::vector<const char*>> cases = {
      {"LP", "LK", "LP", "LK"}, {"HP", "Sweep"}, {"Heavy", "LK"}, {"TwistHitBox2", "HK"}};
  for (const auto& tags : cases) {
    SCOPED_TRACE(tags.front());
    engine::Object* copy = world.Instantiate(director->fallingTreeObj, kAway, {}, nullptr, {});
    run.StepFrame();
    auto& tree = *copy->GetComponent<FallingTree>();
    const std::size_t audioFrom = audio->calls.size();
    for (std::size_t i = 0; i < tags.size(); ++i) {
      const std::size_t fxFrom = fx->calls.size();
      tree.OnTriggerEnter2D(Probe(tags[i]));
      EXPECT_EQ(CountOf(Since(fx->calls, fxFrom), "FreezeFrame(0.1)"), 1);
      // True for each blow but the last: the health must run out on exactly the final tag and not
      // earlier.
      EXPECT_EQ(tree.treeHealth > 0, i + 1 < tags.size());
      EXPECT_FLOAT_EQ(tree.animator->GetFloat(ObstacleAnim::kFallingSpeed), 0.08f);
      run.StepSeconds(0.5);  // the hit-stop and the slow-down pass
      EXPECT_FLOAT_EQ(tree.animator->GetFloat(ObstacleAnim::kFallingSpeed), 1);
    }
    run.StepSeconds(0.6);
    EXPECT_EQ(CountOf(Since(audio->calls, audioFrom), "PlayTreeBreak"), 1);
    EXPECT_TRUE(Copies("FallingTree").empty());  // broken, then gone with its clip
  }
}

// The trunk's box steps through its stages on the template's clip; where it lands on the fighter's
// head it knocks him down once, and a trunk broken in time never reaches him.
TEST_F(FallingTest, TreeHurtsThroughTheHeadOnceAndNotAfterItBroke) {
  // The fighter's right hurt box at his run spot, standing.
  engine::BoxCollider2D& hurt = Probe("playerHurtBoxR");
  // Centred at y = -1.22 and 6.4 high, the box reaches from 1.98 down to -4.42, the floor line
  // used in the vase test.
  hurt.transform().SetPosition({-2.92f, -1.22f, 0});
  hurt.size = {2.2f, 6.4f};
  director->SpawnTree();
  engine::Object* copy = Copies("FallingTree").at(0);
  auto* reach = copy->transform().Find("treeReach")->gameObject().GetComponent<engine::BoxCollider2D>();
  auto* head = copy->transform().Find("treeHead")->gameObject().GetComponent<engine::BoxCollider2D>();
  auto* trunk = copy->GetComponent<engine::BoxCollider2D>();
  const std::size_t from = player->calls.size();
  run.StepSeconds(0.3);
  // The boxes take turns: only the trunk is on at 0.3 s and only the reach at 0.7 s. By 1.2 s the
  // reach is off again, and the head's state is not checked there.
  EXPECT_TRUE(trunk->enabled() && !reach->enabled() && !head->enabled());
  run.StepSeconds(0.4);
  EXPECT_TRUE(!trunk->enabled() && reach->enabled() && !head->enabled());
  run.StepSeconds(0.5);
  EXPECT_TRUE(!reach->enabled());
  run.StepSeconds(1);
  EXPECT_EQ(CountOf(Since(player->calls, from), "KOmethod1"), 1);
  EXPECT_TRUE(Copies("FallingTree").empty());  // broken on his head, then gone with its clip

  director->SpawnTree();
  engine::Object* second = Copies("FallingTree").back();
  run.StepFrame();
  auto& tree = *second->GetComponent<FallingTree>();
  for (const char* tag : {"HK", "HP"}) tree.OnTriggerEnter2D(Probe(tag));
  // Read after the blows, so the first tree's knockdown is not counted. The two seconds then run
  // past the 1.2 s by which the first trunk's reach stage was over.
  const std::size_t before = player->calls.size();
  run.StepSeconds(2);
  EXPECT_EQ(CountOf(Since(player->calls, before), "KOmethod1"), 0);
}

struct CrateTest : FallingTest {
  Crate* SpawnCrate(std::function<void()> beforeSetUp = {}) {
    engine::Object* copy = world.Instantiate(director->crateObj, nullptr, {});
    // The hook runs when the copy exists but has not had its first frame, the frame in which the
    // crate reads the stored exam. Preferences set in the hook are therefore seen.
    if (beforeSetUp) beforeSetUp();
    run.StepFrame();
    return copy->GetComponent<Crate>();
  }
  CrateCollider& HitBox(Crate& crate) {
    return *crate.transform().Find("crateHitBox")->gameObject().GetComponent<CrateCollider>();
  }
};

TEST_F(CrateTest, FourLightOrTwoHeavyBlowsBreakTheCrate) {
  struct Case {
    std::vector<const char*> tags;
    std::vector<const char*> woodPoints;  // the anchor each blow's wood break shows at
  };
  const std::vector<Case> cases = {
      {{"LP", "LP", "LP", "LP"}, {"hitHighPos", "hitHighPos", "hitHighPos", "hitHighPos"}},
      {{"HK", "Sweep"}, {"hitMidPos", "hitLowPos"}},
      {{"LK", "HeavyLow", "AirPunch"}, {"hitLowPos", "hitMidPos", "hitHighPos"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tags.front());
    Crate* crate = SpawnCrate();
    for (std::size_t i = 0; i < c.tags.size(); ++i) {
      const std::size_t woodFrom = Copies("woodBreaks").size();
      EXPECT_FALSE(crate->breaking);
      HitBox(*crate).OnTriggerEnter2D(Probe(c.tags[i]));
      ASSERT_EQ(Copies("woodBreaks").size(), woodFrom + 1);
      EXPECT_EQ(Copies("woodBreaks").back()->transform().position(), world.Find(c.woodPoints[i])->transform().position());
    }
    EXPECT_TRUE(crate->breaking);
    run.StepSeconds(1.5);
    EXPECT_TRUE(Copies("Crate").empty());
  }
}

TEST_F(CrateTest, BreakPassesTheExamOnceInOrder) {
  struct Case {
    bool stored;
    int exam;
    int belt;
  };
  // The belt passed on is the exam plus one: 5 gives 6, and a missing key counts as exam 0 and
  // gives 1. INT_MAX stays as it is, since adding one would overflow a signed int, which is
  // undefined.
  const Case cases[] = {{true, 5, 6}, {false, 0, 1}, {true, INT_MAX, INT_MAX}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exam);
    Crate* crate = SpawnCrate([&] {
      if (c.stored) {
        world.prefs().SetInt(SaveKeys::kCurrentExam, c.exam);
      } else {
        world.prefs().DeleteKey(SaveKeys::kCurrentExam);
      }
    });
    EXPECT_EQ(crate->examOrEndless, c.exam);
    const std::size_t hubFrom = hub()->calls.size(), playerFrom = player->calls.size();
    // Two boxes in the breaking frame, then a late blow during the break.
    HitBox(*crate).OnTriggerEnter2D(Probe("HK"));
    HitBox(*crate).OnTriggerEnter2D(Probe("HP"));
    HitBox(*crate).OnTriggerEnter2D(Probe("Heavy"));
    // Nothing reaches the hub within 5 frames, and the zoom pair is there by 7, about 0.12 s after
    // the break. However many blows came in the breaking frame, the sequence must run once.
    run.StepFrames(5);
    EXPECT_TRUE(Since(hub()->calls, hubFrom).empty());
    run.StepFrames(2);
    const std::vector<std::string> atZoom = {"ZoomInCamera", "SetAchievableBeltColor(" + std::to_string(c.belt) + ")"};
    EXPECT_EQ(Since(hub()->calls, hubFrom), atZoom);
    EXPECT_EQ(CountOf(Since(player->calls, playerFrom), "Celebrate"), 1);
    HitBox(*crate).OnTriggerEnter2D(Probe("LP"));
    // These make 71 frames, about 1.18 s, with the screen not yet queued. At 74, about 1.23 s, it
    // must be, and by 76 the crate is gone. The late LP must add nothing.
    run.StepFrames(64);
    EXPECT_EQ(Since(hub()->calls, hubFrom).size(), 2u);
    run.StepFrames(3);
    std::vector<std::string> all = atZoom;
    all.push_back("QueueCelebrationScreen");
    EXPECT_EQ(Since(hub()->calls, hubFrom), all);
    run.StepFrames(2);
    EXPECT_TRUE(Copies("Crate").empty());
    EXPECT_EQ(CountOf(Since(player->calls, playerFrom), "Celebrate"), 1);
    world.time().SetTimeScale(1);
  }
}

// The break switches the hit box off, so later blows do not even reach it.
TEST_F(CrateTest, BreakingCrateSwitchesItsHitBoxOff) {
  Crate* crate = SpawnCrate();
  auto* box = crate->transform().Find("crateHitBox")->gameObject().GetComponent<engine::BoxCollider2D>();
  crate->UpdateHealth(2);
  crate->UpdateHealth(2);
  // The box stays on until the next frame, so further blows can still arrive in the breaking
  // frame. The crate itself therefore has to ignore them, which the exam test checks with its
  // third blow.
  EXPECT_TRUE(box->enabled());
  run.StepFrame();
  EXPECT_FALSE(box->enabled());
}
