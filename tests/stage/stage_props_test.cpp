// The stage's props (chickens, the wooden dummy, the ring card) and its impacts (floor smoke,
// the broken wall and its slow motion, the planks check).
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "common/tags.h"
#include "engine/anim/animator.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/platform/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "props_fixture.h"
#include "scenes/fight/services_templates.h"
#include "stage/bottom_fx_check.h"
#include "stage/chicken.h"
#include "stage/mu_ren_zhuang.h"
#include "stage/ring_girl.h"
#include "stage/wall_break.h"
#include "stage/wall_break_check.h"

namespace {
// Has to agree with the frame length the runner steps, 1/60 s, since expected frames are worked
// out from seconds with it.
constexpr int kFramesPerSecond = 60;
constexpr const char* kStages = "Stages";

// Makes a tagged box that stands where a landing or a break would happen but starts disabled. A
// test switches it on when it wants the contact, so the trigger sees the box enter on a later
// frame and not during loading.
engine::Object& Probe(engine::Scene& s, const std::string& name, std::string_view tag, engine::Vec3 at) {
  engine::Object& probe = s.CreateObject(name);
  probe.tag = std::string(tag);
  probe.transform().SetPosition(at);
  auto& box = probe.AddComponent<engine::BoxCollider2D>();
  box.size = {1, 0.2f};
  box.SetEnabled(false);
  return probe;
}

// Requires an object that exists and has a box; neither is checked.
engine::BoxCollider2D& BoxOf(engine::Object* o) { return *o->GetComponent<engine::BoxCollider2D>(); }

// Returns null when the parent has no child of that name, so callers assert on the result before
// using it.
engine::Object* ChildNamed(engine::Object& parent, const std::string& name) {
  engine::Transform* child = parent.transform().Find(name);
  return child != nullptr ? &child->gameObject() : nullptr;
}
}  // namespace

// --- chickens -----------------------------------------------------------------------------------

TEST_F(PropsTest, AChickenWalksThreeSecondsOutAndSixBackFacingItsWay) {
  Load([](engine::Scene& s) {
    engine::Object& chicken = s.CreateObject("chicken");
    chicken.transform().SetPosition({4, -2, 0});
    chicken.AddComponent<engine::SpriteRenderer>();
    chicken.AddComponent<Chicken>();
  });
  engine::Object* chicken = world.Find("chicken");
  const auto* picture = chicken->GetComponent<engine::SpriteRenderer>();
  // Frames on which it stands at each end, and how it faces on the way.
  std::vector<int> arrivals;
  std::vector<bool> facing;  // mirrored, sampled mid-walk
  // Twelve seconds cover three legs, out, back and out again, with five frames to spare for
  // rounding.
  for (int f = 1; f <= 12 * kFramesPerSecond + 5; ++f) {
    run.StepFrame();
    const float x = chicken->transform().position().x;
    // An even number of arrivals means that the chicken is on its way to the left end, an odd
    // number that it is coming back. As the target flips on arrival, standing at one end for
    // several frames counts once.
    const float end = arrivals.size() % 2 == 0 ? -2.0f : 4.0f;
    if (std::fabs(x - end) < 1e-4f) arrivals.push_back(f);
    // Frames 90, 360 and 630 are the middles of the legs that run from 0 to 180, 180 to 540 and
    // 540 to 720.
    if (f == 90 || f == 360 || f == 630) facing.push_back(picture->flipX);
  }
  ASSERT_EQ(arrivals.size(), 3u);
  // The way out covers 6 units in 3 s, and the way back takes 6 s for the same distance, so the
  // ends are reached after 3, 9 and 12 s.
  const int expected[] = {3 * kFramesPerSecond, 9 * kFramesPerSecond, 12 * kFramesPerSecond};
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(arrivals[static_cast<std::size_t>(i)], expected[i], 1) << i;
  EXPECT_EQ(facing, (std::vector<bool>{false, true, false}));
  EXPECT_FLOAT_EQ(chicken->transform().position().y, -2);
}

// A stage chicken walks from its stage's depth to depth 0 and back, so it keeps its pace over the
// longer path; it stops with its background.
TEST_F(PropsTest, AStageChickenWalksToDepthZeroAndStopsWithItsStage) {
  Load();
  run.StepFrame();
  levels->CreateLevel(kStages, "", 0, 0);
  ASSERT_EQ(Copies("Chickens1").size(), 1u);
  engine::Object* chicken = Copies("Chickens1")[0];
  ASSERT_NE(chicken->GetComponent<Chicken>(), nullptr);
  const engine::Vec3 start{4.2f, -2.2f, 10};
  // The target is 6 units to the left and at depth 0, although the chicken starts at depth 10.
  EXPECT_EQ(chicken->GetComponent<Chicken>()->leftPoint, (engine::Vec3{start.x - 6, start.y, 0}));
  // The walk is 6 across and 10 deep, about 11.66 units. At 2 units per second it takes about 5.83
  // s, and the extra 0.05 s below gets past the arrival.
  const float path = std::sqrt(6.0f * 6.0f + 10.0f * 10.0f);
  run.StepSeconds(path / 2 + 0.05);
  EXPECT_NEAR(chicken->transform().position().x, start.x - 6, 1e-3f);
  EXPECT_NEAR(chicken->transform().position().z, 0, 1e-3f);

  // Turns false once the object is destroyed; the raw pointer could not be asked that.
  const engine::Ref<engine::Object> alive(chicken);
  levels->RemoveLevel(levels->levelsList[0]);
  run.StepFrame();
  EXPECT_FALSE(alive);
  // No new entry in twenty seconds shows that the removed chicken left nothing behind that would
  // start another leg.
  const std::size_t moves = mover->calls.size();
  run.StepSeconds(20);
  EXPECT_EQ(mover->calls.size(), moves);
}

// --- the wooden dummy -----------------------------------------------------------------------------

TEST_F(PropsTest, TheDummyShowsItsPartsThenTurnsItsLegFromPartWay) {
  Load();
  run.StepFrame();
  world.random().ScriptInts({1, 1});  // not mirrored, no portrait
  levels->CreateLevel(kStages, "", 1, 0);
  ASSERT_EQ(Copies("sparringGirlsGO").size(), 1u);
  engine::Object* dummy = ChildNamed(*Copies("sparringGirlsGO")[0], "MuRenZhuang");
  ASSERT_NE(dummy, nullptr);
  ASSERT_EQ(dummy->transform().childCount(), MuRenZhuang::kPartCount);
  // The code picks parts by index, so their order is part of the contract: index 6 must be
  // leg1Cog, the one that turns.
  const char* order[] = {"topCog", "headCog", "arm1Cog", "arm2Cog", "ropeCog", "spinnerCog", "leg1Cog", "leg2Cog", "baseCog"};
  for (int i = 0; i < MuRenZhuang::kPartCount; ++i) {
    EXPECT_EQ(dummy->transform().GetChild(i)->gameObject().name, order[i]);
    EXPECT_FALSE(dummy->transform().GetChild(i)->gameObject().activeSelf());
  }
  auto allShown = [&] {
    for (engine::Transform* part : dummy->transform().children()) {
      if (!part->gameObject().activeSelf()) return false;
    }
    return true;
  };
  auto* leg = dummy->transform().GetChild(6)->gameObject().GetComponent<engine::Animator>();
  ASSERT_NE(leg, nullptr);
  // -1 means not seen yet, which makes the loop keep the first frame of each event.
  int shownAt = -1, turnedAt = -1, backAt = -1;
  float turnedFrom = -1;
  for (int f = 1; f <= 2 * kFramesPerSecond; ++f) {
    run.StepFrame();
    if (shownAt < 0 && allShown()) shownAt = f;
    if (turnedAt < 0 && leg->IsInState(StagePropName::kLRotate)) {
      turnedAt = f;
      // Read in the same frame in which the turn is first seen, before it can play any further.
      turnedFrom = leg->GetNormalisedTime();
    }
    // The leg may be in LIdle before the turn too, so idle counts only after the turn has been
    // seen.
    if (turnedAt > 0 && backAt < 0 && leg->IsInState("LIdle")) backAt = f;
  }
  // The clip shows the parts at 0.1 s, which is frame 6, and turns the leg at 1.0 s, frame 60. The
  // tolerance covers the frame on which the clip starts.
  EXPECT_NEAR(shownAt, 0.1 * kFramesPerSecond, 1.5);
  EXPECT_NEAR(turnedAt, 1.0 * kFramesPerSecond, 2);
  // Cut in at 0.55 of the turn (plus the frame it has played since).
  EXPECT_GE(turnedFrom, MuRenZhuang::kTurnFrom);
  // Two frames of a 0.8 s turn are 2 / 60 / 0.8, about 0.042, so the first reading must lie
  // between 0.55 and about 0.592.
  EXPECT_LE(turnedFrom, MuRenZhuang::kTurnFrom + 2.0f / kFramesPerSecond / 0.8f);
  // The rest of the 0.8 s turn, then idle again.
  EXPECT_NEAR(backAt - turnedAt, 0.45 * 0.8 * kFramesPerSecond, 2);
}

TEST_F(PropsTest, ADummyShortOfPartsShowsWhatItHasAndLogsOnce) {
  Load([](engine::Scene& s) {
    engine::Object& dummy = s.CreateObject("shortDummy");
    // Five parts leave no child at index 6, so the leg lookup has to cope with a missing child.
    for (int i = 0; i < 5; ++i) s.CreateObject("part" + std::to_string(i), &dummy.transform()).SetActive(false);
    dummy.AddComponent<MuRenZhuang>();
  });
  auto* dummy = world.Find("shortDummy")->GetComponent<MuRenZhuang>();
  dummy->ActivateCogs();
  // Asked to turn twice, so that the count below can tell one log line from one per call.
  dummy->SwitchDirection(0);
  dummy->SwitchDirection(1);
  for (engine::Transform* part : dummy->transform().children()) EXPECT_TRUE(part->gameObject().activeSelf());
  EXPECT_TRUE(Logged("MuRenZhuang: the dummy has 5 of its 9 parts"));
  long legLines = 0;
  // The comparison yields true or false, which adds 1 or 0 for each line.
  for (const auto& line : engine::Log::Lines()) legLines += line.text.find("leg1Cog has no animator") != std::string::npos;
  EXPECT_EQ(legLines, 1);
}

// --- the ring card ----------------------------------------------------------------------------------

namespace {
// A ring card with `pictures` pictures, as the loading scene lays it out.
void LoadCard(engine::World& world, int pictures) {
  // Builds a loading scene with one card of three layers. The prefab and the pictures are filled
  // in here, inside the builder, because the card chooses its picture during loading.
  world.LoadSceneNow(SceneIndex::kLoading, "card", [pictures](engine::Scene& s) {
    engine::Object& card = s.CreateObject("RingCard");
    for (const char* name : {"cardBack", "cardShadow", "cardFrame"}) s.CreateObject(name, &card.transform());
    auto& girl = card.AddComponent<ringGirl>();
    // A minimal picture: an object with just an image, on which the card puts the chosen sprite.
    girl.girlPrefab = {"picture", [](engine::Object& root) { root.AddComponent<engine::Image>(); }};
    for (int i = 0; i < pictures; ++i) {
      auto sprite = std::make_shared<engine::Sprite>();
      sprite->name = "girl" + std::to_string(i);
      girl.girlSprites.push_back(sprite);
    }
  });
}

// The picture a card shows, or "" when it shows none; checks it sits under the frame.
std::string Shown(engine::World& world) {
  engine::Object* card = world.Find("RingCard");
  // Three layers and one picture make four children. With any other number there is no single
  // picture to report.
  if (card->transform().childCount() != 4) return "";
  engine::Object& picture = card->transform().GetChild(2)->gameObject();
  EXPECT_EQ(card->transform().GetChild(3)->gameObject().name, "cardFrame");
  const auto* image = picture.GetComponent<engine::Image>();
  return image != nullptr && image->sprite ? image->sprite->name : "(no sprite)";
}
}  // namespace

TEST_F(PropsTest, RingCardsNeverRepeatAndFewPicturesDoNotHang) {
  struct Case {
    int pictures;
    std::vector<std::string> cards;
  };
  // With two pictures the index goes from 0 to 1, 0, 1 and so on, as the last one is excluded. A
  // single picture has no alternative and is shown again, which a plain redraw loop would never
  // manage. Without pictures nothing is added to the card.
  const std::vector<Case> cases = {
      // The remembered index starts at 0, so the first card shows the second picture.
      {2, {"girl1", "girl0", "girl1", "girl0", "girl1"}},
      {1, {"girl0", "girl0"}},
      {0, {"", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pictures);
    ringGirl::lastRandomNumber = 0;
    engine::Log::Clear();
    std::vector<std::string> shown;
    // The scene is loaded anew for each card, while the static index carries over. That is what
    // keeps two cards in a row apart.
    for (std::size_t i = 0; i < c.cards.size(); ++i) {
      LoadCard(world, c.pictures);
      shown.push_back(Shown(world));
    }
    EXPECT_EQ(shown, c.cards);
    EXPECT_EQ(Logged("ringGirl: no pictures"), c.pictures == 0);
  }
  ringGirl::lastRandomNumber = 0;
}

// --- floor smoke --------------------------------------------------------------------------------------

namespace {
constexpr engine::Vec3 kFloorMarker{1.7f, -4.44f, 0.25f};

// Sets up the floor trigger under the camera dolly, the bag's floor marker and three disabled
// probes. The trigger spans -4.58 to -4.28, and the probes lie at about -4.44, so switching one on
// makes it overlap at once.
void AddFloor(engine::Scene& s) {
  engine::Object& rig = s.CreateObject(std::string(SceneName::kCameraDolly));
  engine::Object& floor = s.CreateObject(std::string(StagePropName::kFloorFX), &rig.transform());
  floor.transform().SetLocalPosition({0, -4.43f, 0});
  floor.AddComponent<engine::BoxCollider2D>().size = {16, 0.3f};
  floor.AddComponent<BottomFXCheck>().smokePrefab = ServicesTemplates::GroundSmoke();
  s.CreateObject(std::string(StagePropName::kBagFloorPosition)).transform().SetPosition(kFloorMarker);
  Probe(s, "bagProbe", StagePropTag::kBottomBag, {3.0f, -4.44f, 0});
  Probe(s, "playerProbe", StagePropTag::kBottomPlayer, {-2.2f, -4.42f, 0});
  // Carries a tag that the floor does not react to, for checking that a mere overlap is not a
  // landing.
  Probe(s, "otherProbe", "LP", {0, -4.44f, 0});
}
}  // namespace

TEST_F(PropsTest, ALandingThrowsSmokeShakesLaterAndSoundsTheFloor) {
  struct Case {
    const char* probe;
    float x;
    const char* sound;
    bool remembers;
  };
  const Case cases[] = {
      {"bagProbe", 3.0f, "PlayFloorSound", true},
      {"playerProbe", -2.2f, "PlayFloorPlayerSound", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.probe);
    Load(AddFloor);
    auto* floor = world.Find(StagePropName::kFloorFX)->GetComponent<BottomFXCheck>();
    // The floor needs a frame to find its marker, and the marker is asserted before anything lands
    // on it.
    run.StepFrame();
    ASSERT_TRUE(floor->bagFloorPositionGO);
    // Counts taken before the landing, so entries recorded while the scene was starting do not
    // disturb the comparison.
    const std::size_t shakes = shake->calls.size(), sounds = audio->calls.size();
    BoxOf(world.Find(c.probe)).SetEnabled(true);
    run.StepFrame();
    ASSERT_EQ(Copies("groundSmoke").size(), 1u);
    engine::Object* smoke = Copies("groundSmoke")[0];
    EXPECT_EQ(smoke->transform().position(), (engine::Vec3{c.x, kFloorMarker.y, kFloorMarker.z}));
    EXPECT_EQ(smoke->transform().localScale(), (engine::Vec3{1.4f, 1.4f, 1.4f}));
    // The bag's landing stores the marker's position for the animation's smoke. The player's
    // landing leaves the point at its initial zero.
    EXPECT_EQ(floor->floorPoint, c.remembers ? kFloorMarker : engine::Vec3{});
    EXPECT_EQ(Count(audio->calls, c.sound), 1);
    // One entry more than before, which means that the other landing sound was not played as well.
    EXPECT_EQ(audio->calls.size(), sounds + 1);
    // The shake waits 0.08 s of game time: five frames.
    run.StepFrames(4);
    EXPECT_EQ(shake->calls.size(), shakes);
    run.StepFrame();
    ASSERT_EQ(shake->calls.size(), shakes + 1);
    EXPECT_EQ(shake->calls.back(), "Shake(0.2,0.4)");
    // A one-off: gone once its 0.5 s clip has played.
    run.StepSeconds(0.5);
    EXPECT_TRUE(Copies("groundSmoke").empty());
  }
  // The template keeps its own size.
  engine::Object* plain = world.Instantiate(world.Find(StagePropName::kFloorFX)->GetComponent<BottomFXCheck>()->smokePrefab, {0, 0, 0});
  EXPECT_EQ(plain->transform().localScale(), (engine::Vec3{1, 1, 1}));
}

TEST_F(PropsTest, TwoLandingsCloseTogetherGiveTwoOfEverythingAndOtherBoxesNothing) {
  Load(AddFloor);
  run.StepFrame();
  auto* floor = world.Find(StagePropName::kFloorFX)->GetComponent<BottomFXCheck>();
  // Before any bag landing the animation's smoke comes at the origin.
  floor->GroundSmoke();
  ASSERT_EQ(Copies("groundSmoke").size(), 1u);
  EXPECT_EQ(Copies("groundSmoke")[0]->transform().position(), (engine::Vec3{0, 0, 0}));
  // Longer than the 0.5 s smoke clip, so this first smoke is gone before the copies are counted
  // again.
  run.StepSeconds(0.6);

  BoxOf(world.Find("otherProbe")).SetEnabled(true);
  engine::BoxCollider2D& bag = BoxOf(world.Find("bagProbe"));
  bag.SetEnabled(true);
  run.StepFrame();
  // The box has to leave the trigger before it can enter again; left on, it would count as one
  // landing.
  bag.SetEnabled(false);
  run.StepFrame();
  bag.SetEnabled(true);
  run.StepFrame();  // 0.05 s after the first landing
  // Long enough for both delayed shakes, 0.08 s after their landings, and short enough that both
  // smokes are still playing their 0.5 s clips.
  run.StepSeconds(0.2);
  EXPECT_EQ(Copies("groundSmoke").size(), 2u);
  EXPECT_EQ(Count(shake->calls, "Shake(0.2,0.4)"), 2);
  EXPECT_EQ(Count(audio->calls, "PlayFloorSound"), 2);
  EXPECT_EQ(floor->calls.size(), 2u);
}

TEST_F(PropsTest, AFloorWithoutItsMarkerOrServicesLogsAndStillSounds) {
  // Loaded without the fixture's Load, so the scene has no shake service, no audio manager and no
  // marker. The fixture's pointers stay null in this test.
  world.LoadSceneNow(SceneIndex::kFight, "bareFloor", [](engine::Scene& s) {
    engine::Object& floor = s.CreateObject(std::string(StagePropName::kFloorFX));
    floor.AddComponent<engine::BoxCollider2D>().size = {16, 0.3f};
    floor.AddComponent<BottomFXCheck>();
    Probe(s, "bagProbe", StagePropTag::kBottomBag, {0, 0, 0});
  });
  run.StepFrame();
  BoxOf(world.Find("bagProbe")).SetEnabled(true);
  // Covers the 0.08 s delay, since the missing shake service is noticed when the shake is due and
  // not at the landing.
  run.StepSeconds(0.2);
  EXPECT_TRUE(Logged("BottomFXCheck: no \"bagFloorPosition\""));
  EXPECT_TRUE(Logged("BottomFXCheck: no camera shake service"));
  EXPECT_TRUE(Logged("BottomFXCheck: no AudioManager"));
}

// --- the wall break ---------------------------------------------------------------------------------

TEST_F(PropsTest, TheWallBreakAnimationLeavesOneBrokenWallAndASlowMoment) {
  Load();
  run.StepFrame();
  const engine::Vec3 at{6.1f, 0.95f, 0};
  world.Instantiate(ServicesTemplates::WallPlanks(), at);
  run.StepFrame();  // the clip starts: the request and the slow motion
  EXPECT_FLOAT_EQ(world.time().timeScale(), 0.3f);
  // The physics step is slowed by the same factor as the time scale: 0.02 times 0.3.
  EXPECT_FLOAT_EQ(world.time().fixedDeltaTime(), 0.006f);
  run.StepFrame();
  ASSERT_EQ(Copies("brokenWall").size(), 1u);
  engine::Object* wall = Copies("brokenWall")[0];
  EXPECT_EQ(wall->transform().parent(), &world.Find(StagePropName::kWall)->transform());
  EXPECT_EQ(wall->transform().localPosition(), at);
  // The slow motion ends 0.3 s into the clip: its first frame at full speed, the rest at 0.3.
  int endFrame = -1;
  // Starts at 3 because two frames have already been stepped since the planks appeared.
  for (int f = 3; f <= 2 * kFramesPerSecond && endFrame < 0; ++f) {
    run.StepFrame();
    if (world.time().timeScale() == 1) endFrame = f;
  }
  // The first frame brings the clip to 1/60 s at full speed. The remaining 0.283 s pass at 0.005 s
  // a frame, about 56.7 frames, so the end is due around frame 58.
  EXPECT_NEAR(endFrame, 1 + (0.3 - kFrame) / (0.3 * kFrame), 1.5);
  EXPECT_FLOAT_EQ(world.time().fixedDeltaTime(), 0.02f);
  EXPECT_EQ(Copies("brokenWall").size(), 1u);
  // The broken wall is about 0.28 s of game time old now. The planks go with the rest of their
  // clip; the wall stands until it is 3 s old.
  run.StepSeconds(1.25);
  EXPECT_TRUE(Copies("planksForWallBreak").empty());
  // Brings the wall's age to 0.28 + 1.25 + 1.4, about 2.93 s, just short of its 3 s. The next 0.15
  // s take it past the limit.
  run.StepSeconds(1.4);
  EXPECT_EQ(Copies("brokenWall").size(), 1u);
  run.StepSeconds(0.15);
  EXPECT_TRUE(Copies("brokenWall").empty());
}

TEST_F(PropsTest, ADoubleRequestBreaksOnceAndTheWallMovesOnTwoSecondsLater) {
  Load([](engine::Scene& s) {
    engine::Object& breaker = s.CreateObject("breaker");
    breaker.transform().SetPosition({2, 1, 0});
    auto& wall = breaker.AddComponent<WallBreak>();
    wall.wallBreakPrefab = ServicesTemplates::BrokenWall();
    engine::Object& end = s.CreateObject("endMarker");
    end.transform().SetPosition({15.3f, 1, 0});
    wall.endMarker = &end;
  });
  auto* breaker = world.Find("breaker")->GetComponent<WallBreak>();
  breaker->TurnBreakWallOn();
  // Comes before any frame has been stepped, so both requests fall into the same update and have
  // to give one wall.
  breaker->TurnBreakWallOn();
  run.StepFrame();
  run.StepFrame();
  ASSERT_EQ(Copies("brokenWall").size(), 1u);
  EXPECT_EQ(Copies("brokenWall")[0]->transform().localPosition(), (engine::Vec3{2, 1, 0}));
  // 117 frames on top of the two above make 119, one short of the 120 in two seconds. Two more
  // frames cross the limit, and the breaker then stands at the end marker.
  run.StepFrames(2 * kFramesPerSecond - 3);
  EXPECT_EQ(breaker->transform().position(), (engine::Vec3{2, 1, 0}));
  run.StepFrames(2);
  EXPECT_EQ(breaker->transform().position(), (engine::Vec3{15.3f, 1, 0}));
}

TEST_F(PropsTest, TheSlowMotionLeavesThePauseScreensHoldAlone) {
  Load([](engine::Scene& s) { s.CreateObject("breaker").AddComponent<WallBreak>(); });
  auto* breaker = world.Find("breaker")->GetComponent<WallBreak>();
  engine::Time& time = world.time();
  breaker->slowMo();
  EXPECT_FLOAT_EQ(time.timeScale(), 0.3f);
  EXPECT_FLOAT_EQ(time.fixedDeltaTime(), 0.006f);
  // The pause begins during the slow motion. Ending the slow motion now must not lift the hold, so
  // the scale stays at 0 and the physics step keeps its slowed value.
  time.HoldPause();
  breaker->endSlowMo();
  EXPECT_FLOAT_EQ(time.timeScale(), 0);
  EXPECT_FLOAT_EQ(time.fixedDeltaTime(), 0.006f);
  time.ReleasePause();
  // A full round without a pause shows that the held one did no lasting harm: scale and physics
  // step return to 1 and 0.02.
  breaker->slowMo();
  breaker->endSlowMo();
  EXPECT_FLOAT_EQ(time.timeScale(), 1);
  EXPECT_FLOAT_EQ(time.fixedDeltaTime(), 0.02f);
  // No "Wall" and no end marker: logged, no crash.
  breaker->TurnBreakWallOn();
  // Runs past the two seconds after which the breaker would move to its end marker, so the case
  // without a marker is reached.
  run.StepSeconds(2.1);
  EXPECT_TRUE(Copies("brokenWall").empty());
}

TEST_F(PropsTest, ThePlanksCheckThrowsFromThePointItRememberedTwoSecondsAfter) {
  Load([](engine::Scene& s) {
    engine::Object& check = s.CreateObject("wallCheck");
    check.AddComponent<engine::BoxCollider2D>().size = {2, 10};
    auto& planks = check.AddComponent<WallBreakCheck>();
    // An empty build function is enough here, as the test looks at the copy's name and position
    // and nothing else.
    planks.planks = {"plankProbe", [](engine::Object&) {}};
    engine::Object& marker = s.CreateObject("planksMarker");
    marker.transform().SetPosition({6.1f, 0.95f, 0});
    planks.planksSpawnGO = &marker;
    Probe(s, "wallProbe", StagePropTag::kWallBreak, {0, 0, 0});
    Probe(s, "otherProbe", "LP", {0, 0, 0});
  });
  run.StepFrame();
  BoxOf(world.Find("otherProbe")).SetEnabled(true);
  engine::BoxCollider2D& probe = BoxOf(world.Find("wallProbe"));
  // One complete break: the box enters and leaves again, so that the next call counts as a new
  // contact.
  auto breakOnce = [&] {
    probe.SetEnabled(true);
    run.StepFrame();
    probe.SetEnabled(false);
    run.StepFrame();
  };
  breakOnce();
  ASSERT_EQ(Copies("plankProbe").size(), 1u);
  // No point has been remembered yet, so the first planks come at the initial zero and not at the
  // marker.
  EXPECT_EQ(Copies("plankProbe")[0]->transform().position(), (engine::Vec3{0, 0, 0}));
  auto* check = world.Find("wallCheck")->GetComponent<WallBreakCheck>();
  // With the frames of breakOnce this is still under two seconds, so the point must be unchanged.
  // The 0.2 s below go past the limit.
  run.StepSeconds(1.9);
  EXPECT_EQ(check->planksPoint, (engine::Vec3{0, 0, 0}));
  run.StepSeconds(0.2);
  EXPECT_EQ(check->planksPoint, (engine::Vec3{6.1f, 0.95f, 0}));
  // Moved before the second break to tell the two sources apart: the planks must come from the
  // remembered 6.1, and the new 19.4 is picked up two seconds later.
  world.Find("planksMarker")->transform().SetPosition({19.4f, 0.95f, 0});
  breakOnce();
  ASSERT_EQ(Copies("plankProbe").size(), 2u);
  EXPECT_EQ(Copies("plankProbe")[1]->transform().position(), (engine::Vec3{6.1f, 0.95f, 0}));
  run.StepSeconds(2.1);
  EXPECT_EQ(check->planksPoint, (engine::Vec3{19.4f, 0.95f, 0}));
}
