// The shipped obstacle data: template names, types, child order, tags, removal and boxes.
#include <string>
#include <vector>

#include "common/obstacle_names.h"
#include "engine/anim/animator.h"
#include "engine/physics/box_collider_2d.h"
#include "fighter/touch_target.h"
#include "presentation/destroyer.h"
#include "stage/barrel.h"
#include "stage/crate.h"
#include "stage/crate_collider.h"
#include "stage/dropping_obj.h"
#include "stage/falling_tree.h"
#include "stage_fixture.h"

namespace {
bool Overlap(engine::Rect a, engine::Rect b) {
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}
// Fighter-relative boxes of the fighter at his run spot, (-3.22, -4.42).
engine::Rect AtRunSpot(float x0, float x1, float y0, float y1) {
  return {-3.22f + x0, -4.42f + y0, x1 - x0, y1 - y0};
}
}  // namespace

TEST_F(StageTest, LaneAndFallingTemplatesCarryTheirTypeChildrenAndRemoval) {
  Load();
  struct Case {
    const engine::Prefab* prefab;
    std::string_view name;
    int type;
    bool falling;
    float lifetime;
  };
  const Case cases[] = {
      {&director->barrelObj, "Barrel", 0, false, 8},         {&director->chairObj, "MasterChair", 0, false, 8},
      {&director->iceBlockObj, "IceBlock", 4, false, 8},     {&director->fightStickObj, "FightStick", 1, false, 8},
      {&director->slipperObj, "Slipper", 9, false, 8},       {&director->dodgeBallObj, "Dodgeball", 2, false, 8},
      {&director->dodgeBall2Obj, "Dodgeball2", 7, false, 8}, {&director->dodgeBall3Obj, "DodgeballLow", 8, false, 8},
      {&director->parachuteEdamameObj, "ParachuteEdamame", 11, false, 8},
      {&director->droppingIceBlockGO, "IceDrop", 4, true, 6}, {&director->droppingVaseObj, "VaseDrop", 0, true, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.prefab->name, c.name);
    engine::Object& copy = *world.Instantiate(*c.prefab, {-100, 0, 0}, {}, nullptr, {});
    EXPECT_EQ(copy.tag, "obstacle");
    if (c.falling) {
      ASSERT_NE(copy.GetComponent<DroppingObj>(), nullptr);
      EXPECT_EQ(copy.GetComponent<DroppingObj>()->type, c.type);
      EXPECT_EQ(copy.GetComponent<DroppingObj>()->speed, 0);
    } else {
      ASSERT_NE(copy.GetComponent<Barrel>(), nullptr);
      EXPECT_EQ(copy.GetComponent<Barrel>()->type, c.type);
      EXPECT_EQ(copy.GetComponent<Barrel>()->speed, 0);
    }
    const engine::Vec2 box = c.falling ? engine::Vec2{1.2f, 1.2f} : engine::Vec2{1.6f, 1.6f};
    ASSERT_NE(copy.GetComponent<engine::BoxCollider2D>(), nullptr);
    EXPECT_EQ(copy.GetComponent<engine::BoxCollider2D>()->size, box);
    EXPECT_NE(copy.GetComponent<engine::Animator>(), nullptr);
    ASSERT_NE(copy.GetComponent<Destroyer>(), nullptr);
    EXPECT_FLOAT_EQ(copy.GetComponent<Destroyer>()->timeToDestroy, c.lifetime);
    ASSERT_EQ(copy.transform().childCount(), 4);
    engine::Object& tap = copy.transform().GetChild(0)->gameObject();
    EXPECT_NE(tap.GetComponent<TouchTarget>(), nullptr);
    EXPECT_EQ(tap.GetComponent<engine::BoxCollider2D>()->size, box);
    EXPECT_EQ(copy.transform().GetChild(1)->gameObject().name, "Shadow");
    for (int bar : {2, 3}) EXPECT_FALSE(copy.transform().GetChild(bar)->gameObject().activeSelf());
    const engine::Vec3 scale = copy.transform().GetChild(2)->localScale();
    EXPECT_EQ(scale, (engine::Vec3{0.1f, 0.05f, 1}));
  }
}

TEST_F(StageTest, TreeAndCrateTemplatesHaveTheirNamedParts) {
  Load();
  EXPECT_EQ(director->fallingTreeObj.name, "FallingTree");
  engine::Object& tree = *world.Instantiate(director->fallingTreeObj, {-100, 0, 0}, {}, nullptr, {});
  EXPECT_NE(tree.GetComponent<FallingTree>(), nullptr);
  ASSERT_NE(tree.transform().Find("FallingTrunk"), nullptr);
  EXPECT_NE(tree.transform().Find("FallingTrunk/treeTouchColBot"), nullptr);
  EXPECT_NE(tree.transform().Find("FallingTrunk/treeTouchColTop"), nullptr);
  EXPECT_FLOAT_EQ(tree.GetComponent<Destroyer>()->timeToDestroy, 5);

  EXPECT_EQ(director->crateObj.name, "Crate");
  engine::Object& crate = *world.Instantiate(director->crateObj, nullptr, {});
  EXPECT_NE(crate.GetComponent<Crate>(), nullptr);
  EXPECT_EQ(crate.transform().position(), (engine::Vec3{-0.4f, -4.42f, 0}));
  EXPECT_NE(crate.transform().Find("CrateSprite/crateBotCollider"), nullptr);
  EXPECT_NE(crate.transform().Find("CrateSprite/crateTopCollider"), nullptr);
  engine::Transform* hitBox = crate.transform().Find("crateHitBox");
  ASSERT_NE(hitBox, nullptr);
  EXPECT_NE(hitBox->gameObject().GetComponent<CrateCollider>(), nullptr);
  // From the run spot every normal and heavy reaches it, and no receiving box of the fighter does.
  const engine::Rect box = hitBox->gameObject().GetComponent<engine::BoxCollider2D>()->WorldBox();
  const engine::Rect hits[] = {AtRunSpot(2.0f, 3.2f, 4.2f, 6.2f), AtRunSpot(1.9f, 3.5f, 4.9f, 6.3f),
                               AtRunSpot(1.9f, 3.5f, 4.4f, 6.0f), AtRunSpot(1.9f, 3.9f, 1.0f, 2.6f),
                               AtRunSpot(1.9f, 3.7f, 0.3f, 1.3f), AtRunSpot(1.9f, 3.5f, 4.0f, 5.6f)};
  for (const engine::Rect& hit : hits) EXPECT_TRUE(Overlap(box, hit));
  const engine::Rect receiving[] = {AtRunSpot(-0.8f, 1.4f, 0, 6.4f), AtRunSpot(-0.2f, 1.7f, 0, 7.4f)};
  for (const engine::Rect& mine : receiving) EXPECT_FALSE(Overlap(box, mine));
}

// Lane heights from the markers against the fighter's boxes at his run spot (a lane object
// sweeps along x, so only the heights decide what it meets).
TEST_F(StageTest, LanesMeetTheFighterBoxesTheirObjectsAreMeantFor) {
  Load();
  const engine::Vec3 start = director->startMarker->transform().position();
  auto lane = [&](engine::Vec3 offset) {
    const engine::Vec3 c = start + offset;
    return engine::Rect{-100, c.y - 0.8f, 200, 1.6f};
  };
  const engine::Rect ground = lane({}), mid = lane(director->midOffset), high = lane(director->highOffset1),
                     top = lane(director->highOffset2);
  const engine::Rect hurt = AtRunSpot(-0.8f, 1.4f, 0, 6.4f), ducking = AtRunSpot(-0.8f, 1.4f, 0, 4.4f),
                     leftParry = AtRunSpot(-0.2f, 1.7f, 3.0f, 7.4f), parryLow = AtRunSpot(-0.2f, 1.7f, 0, 2.2f),
                     lk = AtRunSpot(1.9f, 3.9f, 1.0f, 2.6f), lp = AtRunSpot(2.0f, 3.2f, 4.2f, 6.2f);
  EXPECT_TRUE(Overlap(ground, hurt) && Overlap(ground, parryLow) && Overlap(ground, lk));
  EXPECT_FALSE(Overlap(ground, lp));
  EXPECT_TRUE(Overlap(mid, ducking) && Overlap(mid, leftParry));
  EXPECT_TRUE(Overlap(high, hurt) && Overlap(high, lp));
  EXPECT_FALSE(Overlap(high, ducking));
  EXPECT_FALSE(Overlap(top, hurt));
  EXPECT_TRUE(Overlap(top, leftParry));
  // Column 0 falls onto the fighter's front, his hurt box and his block.
  const float column0 = director->highStartMarker->transform().position().x + director->xOffset3.x;
  const engine::Rect block = AtRunSpot(-0.2f, 1.7f, 0, 6.6f);
  for (const engine::Rect& mine : {hurt, block}) EXPECT_TRUE(column0 - 0.6f < mine.xMax() && column0 + 0.6f > mine.x);
  // A mid ball parried as it meets the raised parry box lands 2 right and 3 lower, where the
  // medium kick of the tap reaches it.
  const float metX = leftParry.xMax() + 0.8f;
  const engine::Rect landed{metX + 2 - 0.8f, start.y + director->midOffset.y - 3 - 0.8f, 1.6f, 1.6f};
  EXPECT_TRUE(Overlap(landed, lk));
}

// Every launch, from the defeat point and from the point 3 further left, lands in view or at its edge.
TEST_F(StageTest, DropLaunchesLandInView) {
  Load();
  drops->SpawnSpecificItem(1);
  const float start = Copies("Drop").at(0)->transform().position().x;
  constexpr float kHalfView = 4.95f, kItemHalf = 0.4f, kLongest = 6.9f * 0.7f;
  EXPECT_LE(start + kItemHalf, kHalfView);
  EXPECT_GE(start - 3 - kLongest + kItemHalf, -kHalfView);
}

// A raised parry box and the hurt boxes entering a ball in one frame: the parry goes first and
// its collider switch drops the hurt.
TEST_F(StageTest, AParryBeatsTheHurtBoxesOfTheSameFrame) {
  Load();
  engine::Object& ball = *world.Instantiate(director->dodgeBallObj, {-100, 0, 0}, {}, nullptr, {});
  ball.GetComponent<Barrel>()->speed = 9;
  ball.GetComponent<Barrel>()->timeToMoveObj = 0;
  run.StepFrame();
  for (auto [tag, priority] : {std::pair{"playerHurtBoxL", 0}, std::pair{"playerHurtBoxR", 0}, std::pair{"leftParryBox", 2}}) {
    engine::Object& box = scene->CreateObject(tag);
    box.tag = tag;
    box.transform().SetPosition(ball.transform().position());
    box.AddComponent<engine::BoxCollider2D>().priority = priority;
  }
  run.StepFrame();
  EXPECT_TRUE(ball.GetComponent<Barrel>()->parrydDodgeBallBl);
  EXPECT_FALSE(ball.GetComponent<Barrel>()->broken);
}

// A crate in a scene without the hub, the sound service or the fighter still breaks and goes.
TEST_F(StageTest, CrateWithoutItsPartnersLogsAndStillBreaks) {
  Load({.fighter = false, .hub = false});
  engine::Object& copy = *world.Instantiate(director->crateObj, nullptr, {});
  run.StepFrame();
  EXPECT_EQ(engine::Log::Count("Crate: no UIManager tagged 'UIManager'; its steps are skipped"), 1u);
  EXPECT_EQ(engine::Log::Count("Crate: no AudioManager on 'AudioManager'; its steps are skipped"), 1u);
  for (int hit = 0; hit < 4; ++hit) copy.GetComponent<Crate>()->UpdateHealth(1);
  run.StepSeconds(1.5);
  EXPECT_TRUE(Copies("Crate").empty());
}
