// The fighter's thrown things and the stray fighter-side checks, on small hand-built scenes: a
// flying object, a box standing in for the bag's hurt or clash box, and the bag where a call
// crosses to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "common/bag_names.h"
#include "common/save_keys.h"
#include "common/tags.h"
#include "engine/backend/headless/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_scaler.h"
#include "fight/score.h"
#include "fighter/action_checker.h"
#include "fighter/check_clash.h"
#include "fighter/fb_tell_collider.h"
#include "fighter/fight_stick_thrown.h"
#include "fighter/fireball.h"
#include "fighter/handle_canvas.h"
#include "fighter/health_graphic.h"
#include "fighter/player.h"
#include "fighter/hit_check.h"
#include "fighter/thrown_object.h"
#include "opponent/bag.h"
#include "presentation/fx_manager.h"
#include "tests/fighter/damage_fixture.h"

namespace {

// One step of the runner. Loops of 60 frames below therefore cover one second, unless a test sets
// another frame length.
constexpr double kFrame = 1.0 / 60;

// The runner is built on the world, so the world has to be declared before it.
struct ProjectileScene : ::testing::Test {
  engine::World world{engine::WorldOptions{}.WithCallRecords()};
  engine::HeadlessRunner run{world, kFrame};
  engine::Scene* scene = nullptr;

  // Clearing the log keeps a message from an earlier test from satisfying a later Contains. Tests
  // with a table of cases call this again for each row, which gives a new scene and replaces the
  // scene pointer.
  void SetUp() override {
    engine::Log::Clear();
    scene = &world.LoadSceneNow(0, "projectiles", [](engine::Scene&) {});
  }

  // A box far to the right unless placed, tagged like one of the bag's boxes.
  engine::BoxCollider2D& TaggedBox(std::string_view tag, engine::Vec2 at, engine::Vec2 size = {1, 1}) {
    engine::Object& o = scene->CreateObject(std::string(tag) + "Box");
    o.tag = std::string(tag);
    o.transform().SetPosition({at.x, at.y, 0});
    auto& box = o.AddComponent<engine::BoxCollider2D>();
    box.size = size;
    return box;
  }

  // The flying component is added last, so the object already has its tag, place and collider when
  // the component is attached.
  template <class Flyer>
  Flyer& Flying(engine::Vec3 at, std::string_view hitTag = PlayerAttackTag::kHP) {
    engine::Object& o = scene->CreateObject("flyer");
    o.tag = std::string(hitTag);
    o.transform().SetPosition(at);
    o.AddComponent<engine::BoxCollider2D>().size = {0.5f, 0.5f};
    return o.AddComponent<Flyer>();
  }
};

using FireballTest = ProjectileScene;

TEST_F(FireballTest, FliesTwentyFramesAfterItsPauseAtAnyFrameRate) {
  struct Case {
    double frame;
    float perFrame;
  };
  // The flight is counted in frames, so the distance depends on the frame length: 20 steps of
  // 0.3468 make about 6.94, and 20 of 0.6749 about 13.5.
  for (const Case c : {Case{1.0 / 60, 0.3468f}, Case{1.0 / 30, 0.6749f}}) {
    SCOPED_TRACE(c.frame);
    SetUp();
    run.SetFrameSeconds(c.frame);
    Fireball& fb = Flying<Fireball>({0, 2, 0});
    const float startX = 0;
    int moving = 0;
    float last = startX;
    // Sixty frames outlast both the pause and the flight. Only frames in which x changed are
    // counted, so the still frames before and after the flight drop out.
    for (int i = 0; i < 60; ++i) {
      run.StepFrame();
      const float x = fb.transform().position().x;
      if (x != last) ++moving;
      last = x;
    }
    EXPECT_EQ(moving, 20);
    EXPECT_NEAR(last - startX, 20 * c.perFrame, 0.02f);
    EXPECT_FLOAT_EQ(fb.transform().position().y, 2);
    EXPECT_FLOAT_EQ(fb.countdown(), 2);  // ready for another flight
    EXPECT_FLOAT_EQ(fb.flightSpeed(), 2);  // faded
  }
}

TEST_F(FireballTest, ASingleHitSwitchesItsBoxOffForGoodAndASecondTouchStartsNothing) {
  Fireball& fb = Flying<Fireball>({0, 2, 0});
  auto* box = fb.gameObject().GetComponent<engine::BoxCollider2D>();
  // This box is 1 wide, so its near edge is at 2.5, and the fireball reaches 0.25 ahead of its
  // centre. They meet near x = 2.25, about the seventh moving frame, well inside the flight of
  // twenty.
  TaggedBox(BagBoxTag::kTopHurtBox, {3, 2});
  TaggedBox(BagBoxTag::kBlockBox, {3, 2});  // two boxes in one frame: one collide sequence
  // The loop also ends when nothing is ever touched, so the assertion after it tells a hit from a
  // timeout.
  for (int i = 0; i < 60 && !fb.colliding(); ++i) run.StepFrame();
  ASSERT_TRUE(fb.colliding());
  EXPECT_FALSE(box->enabled());
  // The touch sets the speed to 6, and 0.2 s later it has run down to 0.
  EXPECT_FLOAT_EQ(fb.flightSpeed(), 6);
  run.StepSeconds(0.2);
  EXPECT_FLOAT_EQ(fb.flightSpeed(), 0);
  fb.TurnColliderOn();  // the box back on over the bag: no second sequence
  run.StepSeconds(0.3);
  EXPECT_FLOAT_EQ(fb.flightSpeed(), 0);
}

TEST_F(FireballTest, ADoubleHitReArmsItsBoxAsAHeavySecondBlowForAMoment) {
  Fireball& fb = Flying<Fireball>({0, 2, 0});
  fb.typeFB = 2;
  auto* box = fb.gameObject().GetComponent<engine::BoxCollider2D>();
  TaggedBox(BagBoxTag::kBottomHurtBox, {3, 2});
  for (int i = 0; i < 60 && !fb.colliding(); ++i) run.StepFrame();
  ASSERT_TRUE(fb.colliding());
  EXPECT_FALSE(box->enabled());
  // Any countdown above 3.5 counts as 4, which leaves room for the frames already taken off it. A
  // flight that was not lengthened gives 0 and fails.
  EXPECT_FLOAT_EQ(fb.countdown() > 3.5f ? 4.0f : 0.0f, 4);  // the flight was lengthened
  // Count the frames the box is live again, and when.
  int liveFrames = 0, firstLive = -1;
  // Thirty frames are half a second, enough to see the box come on and go off again. If it never
  // comes on, firstLive stays -1 and fails the check on the delay.
  for (int frame = 1; frame <= 30; ++frame) {
    run.StepFrame();
    if (box->enabled()) {
      ++liveFrames;
      if (firstLive < 0) firstLive = frame;
      EXPECT_EQ(box->gameObject().tag, PlayerAttackTag::kHeavy2);
    }
  }
  // A delay of 0.17 s is 10.2 frames, so frames 9 to 11 pass; 0.05 s is 3 frames, so 2 to 4 live
  // frames pass.
  EXPECT_NEAR(firstLive, 0.17 * 60, 1.5);
  EXPECT_NEAR(liveFrames, 0.05 * 60, 1.0);
  EXPECT_FALSE(box->enabled());
}

TEST_F(FireballTest, TheSpawnClipsRelayFindsTheFireballAbove) {
  Fireball& fb = Flying<Fireball>({0, 2, 0});
  auto* box = fb.gameObject().GetComponent<engine::BoxCollider2D>();
  // Switched off beforehand so that the relay's call has something to change.
  box->SetEnabled(false);
  // The picture is a child of the fireball, so the relay has to look up the hierarchy to reach the
  // component.
  engine::Object& picture = scene->CreateObject("picture", &fb.transform());
  auto& relay = picture.AddComponent<FBTellCollider>();
  run.StepFrame();
  relay.FireballSpawned();
  EXPECT_TRUE(box->enabled());

  // With no parent there is no fireball to find; the relay then logs the object's name and the
  // test carries on.
  engine::Object& stray = scene->CreateObject("stray");
  auto& lonely = stray.AddComponent<FBTellCollider>();
  run.StepFrame();
  lonely.FireballSpawned();
  EXPECT_TRUE(engine::Log::Contains("no fireball above stray"));
}

TEST_F(FireballTest, TheThrownStickFadesAtItsFirstTouchAndDriftsOnSlowly) {
  FightStickThrown& stick = Flying<FightStickThrown>({0, 2, 0});
  auto* box = stick.gameObject().GetComponent<engine::BoxCollider2D>();
  TaggedBox(BagBoxTag::kBlockBox, {3, 2});
  // The stick starts at speed 14 and the loop stops at the first change. The exact comparison
  // works because the speed is not touched before the hit.
  for (int i = 0; i < 60 && stick.flightSpeed() == 14; ++i) run.StepFrame();
  EXPECT_FLOAT_EQ(stick.flightSpeed(), 8);
  EXPECT_FALSE(box->enabled());
  run.StepSeconds(1.0);
  // The stick still overlaps or passes the box during this second, and its speed must stay at the
  // value the first touch gave it.
  EXPECT_FLOAT_EQ(stick.flightSpeed(), 8);  // no second fade
  EXPECT_FLOAT_EQ(stick.countdown(), 2);
}

using ThrownObjectTest = ProjectileScene;

TEST_F(ThrownObjectTest, TheTypePicksPictureAndTagAndOthersKeepTheTemplates) {
  struct Case {
    int type;
    std::string tag;
    std::string picture;
  };
  // Types 0 and 5 lie on either side of the valid range 1 to 4 and must leave both the child's tag
  // and the picture as they were.
  const std::vector<Case> cases = {{0, "template", "template"}, {1, "TwistHitBox", "one"}, {2, "TwistHitBox", "two"},
                                   {3, "Heavy2", "three"},      {4, "HP", "four"},          {5, "template", "template"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    SetUp();
    engine::Object& root = scene->CreateObject("thrown");
    auto& renderer = root.AddComponent<engine::SpriteRenderer>();
    auto sprite = [](std::string name) {
      auto s = std::make_shared<engine::Sprite>();
      s->name = std::move(name);
      return std::shared_ptr<const engine::Sprite>(s);
    };
    renderer.sprite = sprite("template");
    engine::Object& child = scene->CreateObject("hit", &root.transform());
    child.tag = "template";
    child.AddComponent<engine::BoxCollider2D>();
    auto& thrown = root.AddComponent<ThrownObject>();
    // The list is indexed by type, so slot 0 is a filler. For type 0 the template picture has to
    // survive instead of being replaced by this null.
    thrown.sprites = {nullptr, sprite("one"), sprite("two"), sprite("three"), sprite("four")};
    // Set before the first frame, because the picture and tag are chosen during that step.
    thrown.type = c.type;
    run.StepFrame();
    EXPECT_EQ(child.tag, c.tag);
    EXPECT_EQ(renderer.sprite->name, c.picture);
    // The tilt is the same for all the types, including those that pick nothing.
    EXPECT_FLOAT_EQ(root.transform().eulerAngles().z, 96);
  }
}

TEST_F(ThrownObjectTest, DriftsAHundredFramesAndItsClipCanSendItBackToTheStart) {
  engine::Object& root = scene->CreateObject("thrown");
  root.transform().SetPosition({-4, 1, 0});
  auto& thrown = root.AddComponent<ThrownObject>();
  // Twenty frames more than the drift lasts, so the distance also shows that it stops by itself.
  run.StepFrames(120);
  const float travelled = root.transform().position().x + 4;
  // One step is 1.5 * sin(0.5), about 0.719, so a hundred come to about 71.9.
  EXPECT_NEAR(travelled, 100 * 1.5f * std::sin(30.0f / 60), 0.05f);
  thrown.MoveLeft();  // back to the start, and the first step of the new drift at once
  // The object stands near -3.28 and not at -4, because the restart takes its first step within
  // the call.
  EXPECT_NEAR(root.transform().position().x, -4 + 1.5f * std::sin(30.0f / 60), 0.001f);
  thrown.DestroyObject();
  // The object is looked up only after a frame has run, which gives the destruction time to take
  // effect.
  run.StepFrame();
  EXPECT_EQ(scene->Find("thrown"), nullptr);
}

struct ClashTest : ProjectileScene {
  Bag* bag = nullptr;
  void SetUp() override {
    // The base has to run first: it creates the scene the bag is placed in.
    ProjectileScene::SetUp();
    engine::Object& b = scene->CreateObject("Bag");
    b.tag = std::string(ObjectTag::kBag);
    bag = &b.AddComponent<Bag>();
  }
  // One fist and one tagged box overlap for a single frame, and the clash calls that reach the bag
  // are returned. Everything is removed afterwards, so the calls can follow one another within a
  // test.
  std::vector<std::string> ClashesFrom(int type, std::string_view tag) {
    bag->calls.clear();
    engine::Object& fist = scene->CreateObject("fist");
    fist.AddComponent<engine::BoxCollider2D>();
    fist.AddComponent<CheckClash>().type = type;
    TaggedBox(tag, {0, 0});
    run.StepFrame();
    std::vector<std::string> clashes;
    for (const std::string& call : bag->calls) {
      // rfind with position 0 matches only at the start, so this is a prefix test that ignores the
      // bag's other calls.
      if (call.rfind("ClashAttack", 0) == 0) clashes.push_back(call);
    }
    Destroy(fist);
    return clashes;
  }
  // Removes whichever of the three boxes was made along with the fist. The last frame lets the
  // destruction finish; a leftover box would overlap the next fist and add a clash to its result.
  void Destroy(engine::Object& o) {
    world.Destroy(o);
    for (engine::Object* box : {scene->Find(std::string(BagStrikeTag::kClashBox) + "Box"),
                                scene->Find(std::string(BagStrikeTag::kClashBoxHigh) + "Box"),
                                scene->Find(std::string(BagStrikeTag::kClashBoxHigh2) + "Box")}) {
      if (box) world.Destroy(*box);
    }
    run.StepFrame();
  }
};

TEST_F(ClashTest, LowBoxesClashOnlyLowAndTheOthersOnlyHigh) {
  using Calls = std::vector<std::string>;
  // Type 1 is the low attack and reacts to the plain clash box only. Types 0 and 2 react to the
  // high boxes, and the number passed to the bag follows the box, not the type: 1, 2 or 3.
  EXPECT_EQ(ClashesFrom(1, BagStrikeTag::kClashBox), Calls{"ClashAttack(1)"});
  EXPECT_EQ(ClashesFrom(1, BagStrikeTag::kClashBoxHigh), Calls{});
  EXPECT_EQ(ClashesFrom(1, BagStrikeTag::kClashBoxHigh2), Calls{});
  EXPECT_EQ(ClashesFrom(0, BagStrikeTag::kClashBox), Calls{});
  EXPECT_EQ(ClashesFrom(0, BagStrikeTag::kClashBoxHigh), Calls{"ClashAttack(2)"});
  EXPECT_EQ(ClashesFrom(2, BagStrikeTag::kClashBoxHigh2), Calls{"ClashAttack(3)"});
  EXPECT_TRUE(engine::Log::Contains("clash high 2 (overh)"));
}

using StrayComponentsTest = ProjectileScene;

TEST_F(StrayComponentsTest, TheOldHitCheckCountsHighHitsStraightAndIgnoresTheRealMiddleBox) {
  engine::Object& label = scene->CreateObject("Score");
  auto& score = label.AddComponent<Score>();
  engine::Object& fist = scene->CreateObject("fist");
  fist.tag = "Fist";
  fist.AddComponent<engine::BoxCollider2D>();
  auto& check = fist.AddComponent<HitCheck>();
  // The hit type is set from the object's tag, so a frame has to run before it can be read.
  run.StepFrame();
  EXPECT_EQ(check.typeOfhit, 1);
  const int before = score.score;
  TaggedBox(BagBoxTag::kMidHurtBox, {0, 0});  // the bag's spelling: nothing
  run.StepFrame();
  EXPECT_EQ(score.score, before);
  // The middle box is still in place here, so the single point gained comes from the bottom box.
  TaggedBox(BagBoxTag::kBottomHurtBox, {0, 0});
  run.StepFrame();
  EXPECT_EQ(score.score, before + 1);
  EXPECT_EQ(score.comboScore, 1);
}

TEST_F(StrayComponentsTest, SmallComponentsKeepTheirOneJob) {
  // The pulse turns at its ends and holds there for the turning frame.
  engine::Object& pulse = scene->CreateObject("pulse");
  auto& graphic = pulse.AddComponent<HealthGraphic>();
  float highest = 0;
  // Six seconds at 60 frames a second, long enough for the pulse to reach its upper end. The
  // margin of 0.01 allows for the small overshoot of the frame that turns it.
  for (int i = 0; i < 60 * 6; ++i) {
    run.StepFrame();
    highest = std::max(highest, graphic.Colors);
    EXPECT_GE(graphic.Colors, HealthGraphic::kLow - 0.01f);
  }
  EXPECT_GE(highest, HealthGraphic::kHigh);
  EXPECT_LT(highest, HealthGraphic::kHigh + 0.01f);

  // One flag at a time.
  engine::Object& watcher = scene->CreateObject("watcher");
  watcher.AddComponent<engine::BoxCollider2D>();
  auto& checker = watcher.AddComponent<ActionChecker>();
  TaggedBox("attackingCheck", {0, 0});
  run.StepFrame();
  EXPECT_TRUE(checker.isAttacking);
  // The first box stays where it is, so the attacking flag is cleared by the new contact and not
  // by the old one ending.
  TaggedBox("hitCheckLow", {0, 0});
  run.StepFrame();
  EXPECT_TRUE(checker.isHitLow);
  EXPECT_FALSE(checker.isAttacking);

  // The canvas scales with the screen.
  engine::Object& canvas = scene->CreateObject("canvas");
  auto& scaler = canvas.AddComponent<engine::CanvasScaler>();
  canvas.AddComponent<HandleCanvas>();
  run.StepFrame();
  EXPECT_EQ(scaler.uiScaleMode, engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
}

// --- the shipped templates against the real bag of the fight scene ---

struct TemplateFlight : ::testing::Test {
  DamageFixture f;

  // The spawn point is measured from the player's current position, 0.4 to the left and 2 up.
  engine::Object* FromTheHands(const engine::Prefab& prefab) {
    return f.world.Instantiate(prefab, f.p->currentPosition + engine::Vec3{-0.4f, 2, 0});
  }
  // Steps until the copy is gone; the seconds that took, or -1 within `limit`.
  double UntilGone(engine::Object* copy, double limit = 6) {
    // The reference turns false once the object is destroyed, while the raw pointer would dangle.
    // A timeout returns -1, which fails the callers' lower bounds.
    const engine::Ref<engine::Object> ref(copy);
    const double start = f.now();
    for (int i = 0; i < static_cast<int>(limit * 60) && ref; ++i) f.run.StepFrame();
    return ref ? -1 : f.now() - start;
  }
  // Counts from a mark taken before the throw, so blows from earlier rows on the same bag do not
  // add up.
  int BagCount(std::string_view op, std::size_t from) const { return DamageFixture::Count(f.bag->calls, op, from); }
  // The bag back on its feet: its upper hurt box takes blows again.
  bool BagOpen() const {
    const engine::Object* top = f.world.FindWithTag(BagBoxTag::kTopHurtBox);
    const auto* box = top ? top->GetComponent<engine::BoxCollider2D>() : nullptr;
    return box && box->enabled() && top->activeInHierarchy();
  }
  // Gives up after 600 frames, or ten seconds, without reporting it, so callers assert BagOpen
  // afterwards. The extra half second lets the bag settle.
  void UntilBagOpen() {
    for (int i = 0; i < 600 && !BagOpen(); ++i) f.run.StepFrame();
    f.run.StepSeconds(0.5);
  }
};

TEST_F(TemplateFlight, EachProjectileLandsItsBlowsOnTheBagAndGoesAtTheEndOfItsFade) {
  struct Row {
    const char* name;
    const engine::Prefab* prefab;
    int wallBounces, hardWallBounces, highHits;
  };
  // The rhythm-break fireball lands two different blows, the meter fireball one wall bounce, and
  // the stick one high hit.
  const Row rows[] = {{"meter fireball", &f.p->fireBall, 1, 0, 0},
                      {"rhythm-break fireball", &f.p->fireBallRB, 1, 1, 0},
                      {"assist's stick", &f.p->fightStickPref, 0, 0, 1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    UntilBagOpen();
    ASSERT_TRUE(BagOpen());
    const std::size_t mark = f.bag->calls.size();
    engine::Object* copy = FromTheHands(*row.prefab);
    ASSERT_NE(copy, nullptr);
    auto* box = copy->GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    // The copy starts with its box off; 0.08 s later it has to be on, or the projectile would pass
    // through the bag.
    EXPECT_FALSE(box->enabled());
    f.run.StepSeconds(0.08);
    EXPECT_TRUE(box->enabled()) << "the spawn clip's event switched it on";
    const double gone = UntilGone(copy);
    EXPECT_GT(gone, 0.8) << "its fade plays out";
    EXPECT_LT(gone, 1.6) << "a spent projectile goes with its fade, well before its cap";
    EXPECT_EQ(BagCount("HurtWallBounce", mark), row.wallBounces);
    EXPECT_EQ(BagCount("HurtHardWallBounce", mark), row.hardWallBounces);
    EXPECT_EQ(BagCount("HurtHigh2", mark), row.highHits);
  }
}

TEST_F(TemplateFlight, AFireballThatMeetsNothingFadesAtTheEndOfItsFlight) {
  f.bag->gameObject().SetActive(false);  // nothing to meet
  engine::Object* copy = FromTheHands(f.p->fireBall);
  const float startX = copy->transform().position().x;
  const engine::Ref<engine::Object> ref(copy);
  // The pause of 0.1 s, the twenty moving frames and one to spare. The distance is then 20 *
  // 0.3468, about 6.94, the same as in the hand-built scene.
  f.run.StepSeconds(0.1 + 21.0 / 60);
  ASSERT_TRUE(ref);
  EXPECT_NEAR(copy->transform().position().x - startX, 6.94f, 0.1f);
  EXPECT_FALSE(copy->GetComponent<engine::BoxCollider2D>()->enabled()) << "the fade switches the box off";
  const double gone = UntilGone(copy);
  EXPECT_GT(gone, 0.6);
  EXPECT_LT(gone, 0.9);
}

TEST_F(TemplateFlight, EachThrownTypeHitsTheBagOnceWithItsOwnBlowAndGoesWithItsClip) {
  auto* fx = f.world.FindObjectOfType<FXManager>();
  ASSERT_NE(fx, nullptr);
  struct Row {
    int type;
    const char* blow;
  };
  for (const Row row : {Row{1, "HurtTwistKD"}, Row{2, "HurtTwistKD"}, Row{3, "HurtHardWallBounce"}, Row{4, "HurtHigh2"}}) {
    SCOPED_TRACE(row.type);
    UntilBagOpen();
    ASSERT_TRUE(BagOpen());
    const std::size_t mark = f.bag->calls.size();
    fx->ThrowObj(row.type);
    // Looked up by the name an instance gets. The previous copy has to be gone by then, or the
    // search could return that one, and UntilGone sees to it.
    engine::Object* copy = f.world.Find("throwableGO(Clone)");
    ASSERT_NE(copy, nullptr);
    const double gone = UntilGone(copy);
    EXPECT_NEAR(gone, 0.8, 0.05);
    EXPECT_EQ(BagCount(row.blow, mark), 1);
    int hurts = 0;
    // Counts anything that begins with "Hurt", so an additional blow of another kind fails as
    // well, which the count of the expected blow alone would miss.
    for (std::size_t i = mark; i < f.bag->calls.size(); ++i) hurts += f.bag->calls[i].rfind("Hurt", 0) == 0 ? 1 : 0;
    EXPECT_EQ(hurts, 1) << "one blow per throw";
  }
}

TEST(AssistThrowTest, TheCalledAssistThrowsOnceAtLevelOneAndTwiceAtLevelTwoAndEachStickHits) {
  for (const int level : {1, 2}) {
    SCOPED_TRACE(level);
    DamageOptions options;
    // A single call is in stock, so two throws at level 2 come from one call and not from a second
    // one.
    options.prefs = {{std::string(SaveKeys::kAssistLevel), level}, {std::string(SaveKeys::kAssistAmount), 1}};
    DamageFixture f(options);
    engine::Object* picture = f.world.Find("AssistSprite");
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->activeSelf());
    const std::size_t mark = f.bag->calls.size();
    f.p->AssistCall();
    f.run.StepSeconds(0.2);
    EXPECT_TRUE(picture->activeSelf()) << "shown while it throws";
    // Three seconds in all since the call, enough for both throws, their flights and the return to
    // rest.
    f.run.StepSeconds(2.8);
    // The level doubles as the expected number, both of throws by the player and of high hits on
    // the bag, so a stick that missed would show up in the second count.
    EXPECT_EQ(DamageFixture::Count(f.p->calls, "ThrowFightStick"), level);
    EXPECT_EQ(DamageFixture::Count(f.bag->calls, "HurtHigh2", mark), level);
    EXPECT_FALSE(picture->activeSelf()) << "back at rest";
    EXPECT_EQ(f.world.Find("ThrownFightStick(Clone)"), nullptr);
  }
}

}  // namespace
