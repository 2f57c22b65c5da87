// The bag's strikes against the fighter's receiving boxes, the arrival box that makes them, and
// the effect companions.
#include <functional>
#include <string>

#include "common/bag_names.h"
#include "common/tags.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/time/time.h"
#include "machine_fixture.h"
#include "opponent/attack_glove.h"
#include "opponent/attack_glove_l.h"
#include "opponent/attack_glove_lh.h"
#include "opponent/attack_glove_low.h"
#include "opponent/bag_attack_light.h"
#include "opponent/bag_attacking_check.h"
#include "opponent/bag_light_attack_low.h"
#include "opponent/bag_light_attack_r.h"
#include "opponent/hit_check_bag_l.h"
#include "presentation/camera_shake.h"
#include "presentation/freeze_frame_manager.h"
#include "presentation/fx_manager.h"

namespace {

// Hands prepared boxes to the bag's strikes and checks what a contact sets off: a call on the
// fighter, a hit-stop, a spark, a camera shake, the KO flag and the strike's own removal. A strike
// under test is usually placed far from the fighter at (50, 50) and its OnTriggerEnter2D called
// directly, so the test and not physics chooses the contact. The managers and the fighter record
// their calls, which ClearCalls empties before the contact; the shared log serves where the order
// between objects matters. Two tests let BagAttackingCheck make the strikes instead.
struct StrikeTest : MachineTest {
  FXManager* fx = nullptr;
  FreezeFrameManager* ffm = nullptr;
  CameraShake* shake = nullptr;

  // The base SetUp runs first because the lookups below search the world it prepares. shake may be
  // null, so its uses in the fixture are guarded.
  void SetUp() override {
    MachineTest::SetUp();
    engine::Object* fxObject = world.Find(SceneName::kFXManager);
    fx = fxObject->GetComponent<FXManager>();
    ffm = fxObject->GetComponent<FreezeFrameManager>();
    shake = CameraShake::GetInstance();
  }

  // The case table stores this function and not its result, so each row builds its own prefab when
  // it is played.
  template <class Strike>
  static engine::Prefab Template() {
    return {"strike", [](engine::Object& root) {
              auto& box = root.AddComponent<engine::BoxCollider2D>();
              box.isTrigger = true;
              box.size = {0.6f, 0.6f};
              root.AddComponent<Strike>();
            }};
  }

  // The box stands for the collider a strike has met. Targets differ in nothing but the tag of
  // their object, so the tag decides how the strike resolves. The object stays in the scene after
  // use.
  engine::BoxCollider2D& Target(std::string_view tag) {
    engine::Object& object = scene->CreateObject("target");
    object.tag = std::string(tag);
    auto& box = object.AddComponent<engine::BoxCollider2D>();
    box.SetEnabled(false);  // only handed to the strike, never in contact itself
    return box;
  }

  // Call this after any waiting and spawning and right before the contact, so that counts and log
  // positions belong to that contact. The bag's own call list is not emptied.
  void ClearCalls() {
    fx->calls.clear();
    ffm->calls.clear();
    if (shake != nullptr) shake->calls.clear();
    player->calls.clear();
    engine::Log::Clear();
  }
};

// A null fighterCall says that the strike ignores the box. Of the expected results in such a row
// only raisesKO is still read, so the others may be null too.
struct StrikeCase {
  const char* what;
  std::function<engine::Prefab()> strike;
  std::string_view tag;
  const char* fighterCall;
  const char* reel;  // bag body bool of its parried reaction, or null
  const char* stop;  // "FX(t)" or "FFM(t)"
  const char* spark; // FXManager entry, or "" for none
  bool shakes;
  float gone;        // destroy delay, negative: never
  // Compared straight after the contact; two frames later KO has to be false in each row.
  bool raisesKO;
};

TEST_F(StrikeTest, EachStrikeResolvesEachOfItsBoxesOnce) {
  using namespace PlayerBoxTag;
  const StrikeCase cases[] = {
      {"glove, middle parry", Template<AttackGlove>, kRightParryBox, "RealBackParry", nullptr, "FX(0.2)", "ParrySpark(1)", false, 0.5f, false},
      {"glove, air parry", Template<AttackGlove>, kAirParryBox, "SuccesfullParry", nullptr, "FX(0.18)", "ParrySpark(4)", false, 0.5f, false},
      {"glove, hurt", Template<AttackGlove>, kPlayerHurtBoxR, "KOmethod1", nullptr, "FX(0.18)", "HitSpark(4)", true, 1, true},
      {"glove, block", Template<AttackGlove>, kBlockBox, "SuccesfullBlock(2)", nullptr, "FX(0.1)", "BlockSpark(4)", false, 0.5f, false},
      {"glove, other hurt box", Template<AttackGlove>, kPlayerHurtBoxL, nullptr, nullptr, nullptr, "", false, -1, false},
      {"left glove, upper parry", Template<AttackGloveL>, kLeftParryBox, "SuccesfullParry", nullptr, "FFM(0.16)", "ParrySpark(4)", false, 0.5f, false},
      {"left glove, air parry", Template<AttackGloveL>, kAirParryBox, "SuccesfullParry", nullptr, "FFM(0.16)", "ParrySpark(4)", false, 0.5f, false},
      {"left glove, hurt", Template<AttackGloveL>, kPlayerHurtBoxL, "KOmethod1", nullptr, "FX(0.18)", "HitSpark(4)", true, 1, false},
      {"left glove, block", Template<AttackGloveL>, kBlockBox, "SuccesfullBlock(2)", nullptr, "FX(0.1)", "BlockSpark(4)", false, 0.5f, false},
      {"hard left glove, upper parry", Template<AttackGloveLH>, kLeftParryBox, "RealBackParry", nullptr, "FX(0.2)", "ParrySpark(1)", false, 0.5f, false},
      {"hard left glove, hurt", Template<AttackGloveLH>, kPlayerHurtBoxL, "KOmethod1", nullptr, "FX(0.18)", "HitSpark(4)", true, 1, true},
      {"low glove, low parry", Template<AttackGloveLow>, kParryLowColl, "RealBackParry", nullptr, "FX(0.2)", "ParrySpark(2)", false, 0.5f, false},
      {"low glove ignores the air parry", Template<AttackGloveLow>, kAirParryBox, nullptr, nullptr, nullptr, "", false, -1, false},
      {"low glove, hurt", Template<AttackGloveLow>, kPlayerHurtBoxR, "KOmethod1", nullptr, "FX(0.18)", "HitSpark(4)", true, 1, true},
      {"pooled light, parry", Template<BagAttackLight>, kRightParryBox, "SuccesfullParry", "leftParryd", "FFM(0.16)", "ParrySpark", false, -1, false},
      {"pooled light, hurt", Template<BagAttackLight>, kPlayerHurtBoxR, "LightKOmethod", nullptr, "FX(0.18)", "HitSpark(4)", true, -1, false},
      {"pooled light, block", Template<BagAttackLight>, kBlockBox, "SuccesfullBlock(1)", nullptr, "FX(0.1)", "BlockSpark(4)", false, -1, false},
      {"light low, low parry", Template<BagLightAttackLow>, kParryLowColl, "SuccesfullParry", nullptr, "FX(0.16)", "ParrySpark(2)", false, 0.5f, false},
      {"light low, hurt", Template<BagLightAttackLow>, kPlayerHurtBoxR, "LightKOmethod", nullptr, "FX(0.18)", "HitSpark(4)", true, 1, true},
      {"light low, block", Template<BagLightAttackLow>, kBlockBox, "SuccesfullBlock(1)", nullptr, "FX(0.1)", "BlockSpark(4)", false, 0.5f, false},
      {"light left, upper parry", Template<BagLightAttackR>, kLeftParryBox, "SuccesfullParry", "rightParryd", "FFM(0.16)", "ParrySpark", false, 0.5f, false},
      {"light left, hurt shows no spark", Template<BagLightAttackR>, kPlayerHurtBoxL, "LightKOmethod", nullptr, "FFM(0.18)", "", true, 1, false},
      {"light left, block", Template<BagLightAttackR>, kBlockBox, "SuccesfullBlock(1)", nullptr, "FX(0.1)", "BlockSpark(4)", false, 0.5f, false},
  };
  for (const StrikeCase& c : cases) {
    SCOPED_TRACE(c.what);
    run.StepSeconds(1.2);  // earlier stops and reels are over
    // At 4 the light strikes call LightKOmethod on a hurt box. At 5 BagAttackLight calls KOmethod1
    // instead, which would fail its row.
    bag->bagDifficulty = 4;
    engine::Object* strike = world.Instantiate(c.strike(), engine::Vec3{50, 50, 0});
    ASSERT_NE(strike, nullptr);
    // This reference turns empty once the object is destroyed, which the raw pointer cannot show.
    engine::Ref<engine::Object> alive = strike;
    auto* box = strike->GetComponent<engine::BoxCollider2D>();
    auto* resolver = strike->GetComponent<BagStrike>();
    ClearCalls();
    resolver->OnTriggerEnter2D(Target(c.tag));
    EXPECT_EQ(resolver->KO, c.raisesKO);
    // Two frames cover the strikes that call the fighter a frame after the contact, and give KO
    // time to fall back to false.
    run.StepFrames(2);
    EXPECT_FALSE(resolver->KO);
    if (c.fighterCall == nullptr) {
      // An ignored box must not use the strike up: the collider stays on and can still meet
      // another box.
      EXPECT_TRUE(box->enabled());
      EXPECT_TRUE(player->calls.empty());
      EXPECT_TRUE(fx->calls.empty());
      world.Destroy(*strike);
      continue;
    }
    // A resolved contact switches the strike's box off, so the same strike does not land twice.
    EXPECT_FALSE(box->enabled());
    EXPECT_EQ(Calls(player->calls, c.fighterCall), 1);
    if (c.reel != nullptr) {
      EXPECT_TRUE(Raised(c.reel));
    }
    // Rows that get here have a stop that is not null. "FFM(0.16)" gives byFfm = true and the
    // length "(0.16)", so "FreezeFrame(0.16)" is looked for in ffm->calls; with the prefix "FX"
    // the search goes to fx->calls.
    const std::string stop = c.stop;
    const bool byFfm = stop.rfind("FFM", 0) == 0;
    const std::string length = stop.substr(stop.find('('));
    EXPECT_EQ(Calls(byFfm ? ffm->calls : fx->calls, "FreezeFrame" + length), 1);
    // A parried bag adds its own short stop through FXManager.
    if (c.reel == nullptr) {
      EXPECT_EQ(Calls(byFfm ? fx->calls : ffm->calls, "FreezeFrame"), 0);
    }
    const std::string spark = c.spark;
    const long sparks = Calls(fx->calls, "HitSpark") + Calls(fx->calls, "ParrySpark") + Calls(fx->calls, "BlockSpark");
    if (spark.empty()) {
      EXPECT_EQ(sparks, 0);
    } else {
      // The whole entry has to match: a row with "ParrySpark" is not met by "ParrySpark(4)".
      EXPECT_EQ(std::count(fx->calls.begin(), fx->calls.end(), spark), 1);
    }
    if (shake != nullptr) {
      EXPECT_EQ(Calls(shake->calls, "Shake"), c.shakes ? 1 : 0);
    }
    if (c.gone < 0) {
      // 1.5 s is more than the longest delay in the table, 1 s, so a strike that removed itself
      // after one of those delays would be gone by now.
      run.StepSeconds(1.5);
      EXPECT_TRUE(alive);
      world.Destroy(*strike);
    } else {
      // The delay is scaled time, which the strike's own hit-stop holds for a moment.
      run.StepSeconds(c.gone - 0.1);
      EXPECT_TRUE(alive);
      // For a delay of 0.5 s the steps since the contact add up to 2 frames + 0.4 + 0.4 = 0.83 s.
      // Even if a 0.2 s stop holds the clock for its whole length, 0.63 s of scaled time remain,
      // enough for the removal.
      run.StepSeconds(0.4);
      EXPECT_FALSE(alive);
    }
  }
}

TEST_F(StrikeTest, TheLeftGloveBlocksAndTheLightLeftParryCallTheFighterBeforeTheirEffects) {
  // The first pass brings the left glove to the block box, the second the light left strike to the
  // upper parry box.
  for (auto make : {Template<AttackGloveL>, Template<BagLightAttackR>}) {
    run.StepSeconds(1.2);
    engine::Object* strike = world.Instantiate(make(), engine::Vec3{50, 50, 0});
    ClearCalls();
    const bool left = strike->GetComponent<BagLightAttackR>() != nullptr;
    strike->GetComponent<BagStrike>()->OnTriggerEnter2D(Target(left ? PlayerBoxTag::kLeftParryBox : PlayerBoxTag::kBlockBox));
    // Each object keeps its own call list, so the order between fighter and effects can be read
    // only from the shared log. No frame is stepped after the contact, so this is the order within
    // the contact call.
    EXPECT_LT(LogIndex(left ? "Player.SuccesfullParry" : "Player.SuccesfullBlock"),
              LogIndex(left ? "FXManager.ParrySpark" : "FXManager.FreezeFrame"));
  }
}

// The pooled light strike reads the difficulty when it calls the fighter, a frame after contact.
TEST_F(StrikeTest, TheLightStrikesKnockDownByTheDifficultyOfTheNextFrame) {
  // A row holds the difficulty at contact, the one set right after it, whether time is stopped,
  // and the expected call. From 4 to 5 the fighter gets KOmethod1, from 5 to 4 LightKOmethod. The
  // paused rows show that the wait counts frames: the call comes at time scale 0 as well.
  for (const auto& [atContact, later, pause, call] :
       {std::tuple{4, 4, false, "LightKOmethod"}, std::tuple{4, 5, false, "KOmethod1"},
        std::tuple{4, 5, true, "KOmethod1"}, std::tuple{5, 4, true, "LightKOmethod"}}) {
    SCOPED_TRACE(std::to_string(atContact) + " then " + std::to_string(later));
    run.StepSeconds(1.2);
    engine::Object* strike = world.Instantiate(Template<BagAttackLight>(), engine::Vec3{50, 50, 0});
    ClearCalls();
    bag->bagDifficulty = atContact;
    strike->GetComponent<BagStrike>()->OnTriggerEnter2D(Target(PlayerBoxTag::kPlayerHurtBoxR));
    // Nothing may reach the fighter during the contact call, or the difficulty set below would
    // come too late to matter.
    EXPECT_TRUE(player->calls.empty());
    bag->bagDifficulty = later;
    if (pause) world.time().SetTimeScale(0);
    run.StepFrame();
    EXPECT_EQ(Calls(player->calls, call), 1);
    world.time().SetTimeScale(1);
    world.Destroy(*strike);
  }
}

TEST_F(StrikeTest, ThePooledStrikeIsLiveForItsWindowOnly) {
  engine::Object* strike = world.Instantiate(Template<BagAttackLight>(), engine::Vec3{50, 50, 0});
  auto* box = strike->GetComponent<engine::BoxCollider2D>();
  // This call opens the window. The box is on at 0.15 s and off at 0.25 s, so the window ends
  // between the two.
  strike->GetComponent<BagAttackLight>()->InstantiateCollider();
  EXPECT_TRUE(box->enabled());
  run.StepSeconds(0.15);
  EXPECT_TRUE(box->enabled());
  run.StepSeconds(0.1);
  EXPECT_FALSE(box->enabled());
}

TEST_F(StrikeTest, TheArrivalBoxCopiesItsTemplatesAtTheAnchorAndAStrayOneGoes) {
  auto* check = world.Find(BagStrikeSceneName::kBagStrikeArrival)->GetComponent<BagAttackingCheck>();
  const engine::Vec3 anchor = world.Find(BagStrikeSceneName::kStrikeAnchorL)->transform().position();
  // drop is the distance of the copy below the anchor: 0 for kAttackingH, 1.69 units for the two
  // low tags.
  for (const auto& [tag, copy, drop] :
       {std::tuple{BagStrikeTag::kAttackingH, "bagHitPrefabH(Clone)", 0.0f},
        std::tuple{BagStrikeTag::kAttackingLow, "bagHitPrefabLow(Clone)", 1.69f},
        std::tuple{BagStrikeTag::kAttackingLowLight, "bagHitPrefabLowLight(Clone)", 1.69f}}) {
    SCOPED_TRACE(std::string(tag));
    check->OnTriggerEnter2D(Target(tag));
    engine::Object* made = world.Find(copy);
    ASSERT_NE(made, nullptr);
    EXPECT_NEAR(made->transform().position().x, anchor.x, 1e-4);
    EXPECT_NEAR(made->transform().position().y, anchor.y - drop, 1e-4);
    // Moved away from the fighter, it meets nothing and its lifetime removes it.
    made->transform().SetPosition({60, 60, 0});
    engine::Ref<engine::Object> alive = made;
    // The two steps place the end of the copy's lifetime between 0.2 s and 0.3 s.
    run.StepSeconds(0.2);
    EXPECT_TRUE(alive);
    run.StepSeconds(0.1);
    EXPECT_FALSE(alive);
  }
}

// The strike that enters the raised block box and the hurt box in one check is blocked only.
TEST_F(StrikeTest, ABlockAndAHurtBoxEnteredTogetherGiveOneBlock) {
  // The block box is looked up by its path under the fighter and, if that finds nothing, by its
  // tag, where the last object found is taken.
  auto* blockBox = player->transform().Find("Player_Sprite/BlockBox");
  if (blockBox == nullptr) {
    for (auto* o : world.FindAllWithTag(PlayerBoxTag::kBlockBox)) blockBox = &o->transform();
  }
  ASSERT_NE(blockBox, nullptr);
  blockBox->gameObject().GetComponent<engine::BoxCollider2D>()->SetEnabled(true);
  auto* check = world.Find(BagStrikeSceneName::kBagStrikeArrival)->GetComponent<BagAttackingCheck>();
  ClearCalls();
  // The copy is left at the anchor here, so physics reports its contacts with the fighter during
  // the three frames. One block and no KOmethod1 mean that the block settles the strike.
  check->OnTriggerEnter2D(Target(BagStrikeTag::kAttackingH));
  run.StepFrames(3);
  EXPECT_EQ(Calls(player->calls, "SuccesfullBlock(2)"), 1);
  EXPECT_EQ(Calls(player->calls, "KOmethod1"), 0);
}

// The left companion once declared the fighter knocked out on any hurt contact.
TEST_F(StrikeTest, TheLeftCompanionLeavesTheKnockOutToTheFighter) {
  engine::Object* made = world.Instantiate(
      {"companion", [](engine::Object& root) { root.AddComponent<HitCheckBagL>(); }}, engine::Vec3{50, 50, 0});
  auto* left = made->GetComponent<HitCheckBagL>();
  left->OnTriggerEnter2D(Target(PlayerBoxTag::kPlayerHurtBoxL));
  // KO rises on the contact and falls within two frames, as on the strikes. KnockOutBool still
  // false and a time scale of 1 show that the contact neither ended the fight nor stopped time.
  EXPECT_TRUE(left->KO);
  run.StepFrames(2);
  EXPECT_FALSE(left->KO);
  EXPECT_FALSE(player->KnockOutBool);
  EXPECT_FLOAT_EQ(world.time().timeScale(), 1);
}

}  // namespace
