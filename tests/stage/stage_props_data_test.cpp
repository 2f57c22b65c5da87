// The props and impacts as the shipped scenes and assets carry them: every name they rely on
// exists where the code looks for it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/save_keys.h"
#include "common/scene_index.h"
#include "common/scene_names.h"
#include "common/sound_names.h"
#include "common/stage_prop_names.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/backend/headless/headless_runner.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/platform/scene_manager.h"
#include "engine/store/prefs.h"
#include "engine/ui/image.h"
#include "presentation/audio_manager.h"
#include "presentation/fx_manager.h"
#include "scenes/scene_list.h"
#include "stage/bottom_fx_check.h"
#include "stage/chicken.h"
#include "stage/level_manager.h"
#include "stage/mu_ren_zhuang.h"
#include "stage/ring_girl.h"
#include "stage/wall_break.h"

namespace {
// Opens the registered game scenes in place of a hand-built one, so the tests below read the real
// objects, prefabs and animation assets.
struct ShippedScene : ::testing::Test {
  engine::World world;
  engine::HeadlessRunner run{world};

  void Open(int index) {
    // Written before the scene loads, so whatever reads the exam number during loading finds 0.
    world.prefs().SetInt(SaveKeys::kCurrentExam, 0);
    // LoadNow picks a scene by its index, so the list has to be registered first.
    RegisterGameScenes(world.sceneManager());
    world.sceneManager().LoadNow(index);
    // One frame gives the components their first update, in which they may look up their partners.
    run.StepFrame();
  }

  // Placed far from the origin, so a copy does not overlap the scene's own colliders near it.
  engine::Object* Copy(const engine::Prefab& prefab) { return world.Instantiate(prefab, {100, 100, 0}); }
};

// The events of a controller's default clip, as (function, time) pairs.
std::vector<std::pair<std::string, double>> Events(const std::string& asset) {
  std::vector<std::pair<std::string, double>> out;
  auto controller = engine::AnimatorController::Load(asset);
  // A controller that does not load, or has no default state, gives an empty list and not a crash.
  if (!controller || !controller->defaultState()) return out;
  // The default state is held as an optional index into the states, hence the dereference inside
  // the brackets.
  for (const auto& key : controller->clipOf(controller->states()[*controller->defaultState()]).events()) {
    out.emplace_back(key.event.function, key.time);
  }
  return out;
}
}  // namespace

TEST_F(ShippedScene, TheFightCarriesTheWallTheFloorAndThePlanksBreak) {
  Open(SceneIndex::kFight);
  engine::Object* wall = world.Find(StagePropName::kWall);
  ASSERT_NE(wall, nullptr);
  EXPECT_EQ(wall->transform().parent(), nullptr);
  // Broken walls become children of this object. At the origin and without a parent, a child's
  // local position is the same as its world position.
  EXPECT_EQ(wall->transform().position(), (engine::Vec3{0, 0, 0}));

  engine::Object* floor = world.Find(StagePropName::kFloorFX);
  ASSERT_NE(floor, nullptr);
  ASSERT_NE(floor->transform().parent(), nullptr);
  EXPECT_EQ(floor->transform().parent()->gameObject().name, SceneName::kCameraDolly);
  const auto* box = floor->GetComponent<engine::BoxCollider2D>();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isTrigger);
  // The trigger's centre is the object's local position plus the box offset, so it is the sum that
  // counts. At -4.43 with a height of 0.3 the trigger spans -4.58 to -4.28 in the dolly's space.
  const engine::Vec3 centre = floor->transform().localPosition() + engine::Vec3{box->offset.x, box->offset.y, 0};
  EXPECT_EQ(centre, (engine::Vec3{0, -4.43f, 0}));
  EXPECT_EQ(box->size, (engine::Vec2{16, 0.3f}));
  auto* smoke = floor->GetComponent<BottomFXCheck>();
  ASSERT_NE(smoke, nullptr);
  EXPECT_EQ(smoke->smokePrefab.name, "groundSmoke");
  EXPECT_TRUE(smoke->audioManager);
  // The bag brings its floor marker; once it does, the floor has found it.
  if (engine::Object* marker = world.Find(StagePropName::kBagFloorPosition)) {
    EXPECT_EQ(smoke->bagFloorPositionGO.get(), marker);
  }
  const auto* audio = world.Find(SceneName::kAudioManager)->GetComponent<AudioManager>();
  EXPECT_EQ(audio->floorClip, SoundName::kFloor);
  EXPECT_EQ(audio->floorPlayerClip, SoundName::kFloorPlayer);

  const auto* fx = world.Find(SceneName::kFXManager)->GetComponent<FXManager>();
  // Copied from the effects manager's own prefab, so the check covers the planks that the fight
  // really throws.
  engine::Object* planks = Copy(fx->planksForWallBreak);
  ASSERT_NE(planks, nullptr);
  auto* breaker = planks->GetComponent<WallBreak>();
  ASSERT_NE(breaker, nullptr);
  EXPECT_EQ(breaker->wallBreakPrefab.name, "brokenWall");
  EXPECT_FALSE(breaker->endMarker);
  // The clip calls these functions by name, so the names must match the methods of WallBreak.
  // Times are clip seconds: slow motion begins at 0 and ends at 0.3, which lasts longer in real
  // time because the clip itself is slowed down.
  EXPECT_EQ(Events("anim/fx_planks.json"), (std::vector<std::pair<std::string, double>>{
                                               {"TurnBreakWallOn", 0}, {"slowMo", 0}, {"endSlowMo", 0.3}}));
  EXPECT_TRUE(Events("anim/fx_ground_smoke.json").empty());  // nothing calls GroundSmoke
}

TEST_F(ShippedScene, TheChickensWalkAndTheDummyStandsWithTheSparringGirls) {
  Open(SceneIndex::kFight);
  auto* levels = world.Find(SceneName::kStages)->GetComponent<LevelManager>();
  for (const engine::Prefab* chicken : {&levels->Chickens1, &levels->chickenBG, &levels->chickenFG}) {
    SCOPED_TRACE(chicken->name);
    engine::Object* copy = Copy(*chicken);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->GetComponent<Chicken>(), nullptr);
  }
  engine::Object* girls = Copy(levels->sparringGirlsGO);
  ASSERT_NE(girls, nullptr);
  // The dummy is found by its child name inside the girls' prefab; a renamed child would give null
  // here.
  engine::Transform* dummy = girls->transform().Find("MuRenZhuang");
  ASSERT_NE(dummy, nullptr);
  EXPECT_EQ(dummy->localPosition(), (engine::Vec3{2.2f, 0, 0}));
  EXPECT_NE(dummy->gameObject().GetComponent<MuRenZhuang>(), nullptr);
  ASSERT_NE(dummy->gameObject().GetComponent<engine::Animator>(), nullptr);
  // The first event shows the parts and the second turns the leg. The behaviour test of the dummy
  // expects them about 6 and 60 frames after it appears.
  EXPECT_EQ(Events("anim/mu_ren_zhuang.json"),
            (std::vector<std::pair<std::string, double>>{{"ActivateCogs", 0.1}, {"SwitchDirection", 1.0}}));
  // Parts are addressed by their index, so the number of children and their order both matter.
  // Index 6 is the leg whose animator is checked next.
  ASSERT_EQ(dummy->childCount(), MuRenZhuang::kPartCount);
  auto* leg = dummy->GetChild(6)->gameObject().GetComponent<engine::Animator>();
  ASSERT_NE(leg, nullptr);
  ASSERT_NE(leg->controller(), nullptr);
  // Both states are needed: the leg turns in the rotate state and comes back to LIdle.
  EXPECT_TRUE(leg->controller()->FindState("LIdle"));
  EXPECT_TRUE(leg->controller()->FindState(StagePropName::kLRotate));
}

TEST_F(ShippedScene, TheLoadingScreenShowsARingCardUnderItsFrame) {
  // The remembered index is static and survives scene loads and tests, so it is set to a known
  // value first.
  ringGirl::lastRandomNumber = 0;
  Open(SceneIndex::kLoading);
  engine::Object* card = world.Find("RingCard");
  ASSERT_NE(card, nullptr);
  auto* girl = card->GetComponent<ringGirl>();
  ASSERT_NE(girl, nullptr);
  EXPECT_EQ(girl->girlSprites.size(), 3u);
  // Back, shadow, picture and frame. Later siblings are drawn over earlier ones, so the picture
  // has to sit at index 2, below the frame.
  ASSERT_EQ(card->transform().childCount(), 4);
  EXPECT_EQ(card->transform().GetChild(0)->gameObject().name, "cardBack");
  EXPECT_EQ(card->transform().GetChild(1)->gameObject().name, "cardShadow");
  EXPECT_EQ(card->transform().GetChild(3)->gameObject().name, "cardFrame");
  const auto* picture = card->transform().GetChild(2)->gameObject().GetComponent<engine::Image>();
  ASSERT_NE(picture, nullptr);
  ASSERT_NE(picture->sprite, nullptr);
  EXPECT_EQ(picture->sprite->folder, "ring_cards");
  // Starting from 0, a card that differs from the last one must leave another index behind.
  EXPECT_NE(ringGirl::lastRandomNumber, 0);
  // The fade still covers everything.
  engine::Transform* canvas = card->transform().parent();
  // As the last sibling, the fade is drawn on top of the card.
  EXPECT_EQ(canvas->GetChild(canvas->childCount() - 1)->gameObject().name, "FadeOverlay");
  // Put back so that a later test does not inherit this card's index.
  ringGirl::lastRandomNumber = 0;
}
