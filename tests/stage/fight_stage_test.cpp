/*
 * Checks what the fight scene and its templates must supply for the stage code to run: valid
 * templates, components on the right objects, and starting positions. One test loads the scene
 * directly, while the other two go through the fixture's Load(). Several children are looked up by
 * index, so reordering a template's children fails here even when nothing is missing.
 */
#include <string>

#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "fighter/item_touch.h"
#include "fighter/touch_target.h"
#include "scenes/scene_list.h"
#include "stage/drop.h"
#include "stage/drop_pickups.h"
#include "stage_fixture.h"

TEST_F(StageTest, FightSceneCarriesTheStageObjects) {
  scene = &world.LoadSceneNow(SceneIndex::kFight, "fight", BuildFightScene);
  engine::Object* stages = world.Find("Stages");
  ASSERT_NE(stages, nullptr);
  auto* builder = stages->GetComponent<LevelManager>();
  ASSERT_NE(builder, nullptr);
  EXPECT_EQ(stages->transform().position(), (engine::Vec3{0, 0, 0}));
  // One sprite for each background kind, 0 to 6; any other kind gets a background without a
  // sprite.
  EXPECT_EQ(builder->sprites.size(), 7u);
  for (const engine::Prefab* prop :
       {&builder->Chickens1, &builder->chickenBG, &builder->chickenFG, &builder->grassGO, &builder->sakuraGO,
        &builder->bambooFGGO, &builder->waterStreamGO, &builder->redPandaGO, &builder->pandaGO,
        &builder->fireFliesGO, &builder->turtleGO, &builder->drawingGuyGO, &builder->sleepingDogGO,
        &builder->sparringGirlsGO, &builder->portraitGO}) {
    EXPECT_TRUE(prop->valid());
  }
  // ASSERT ends the test on null, because the next line dereferences the same lookup.
  ASSERT_NE(world.Find("DropManager"), nullptr);
  ASSERT_NE(world.Find("DropManager")->GetComponent<DropManager>(), nullptr);
  ASSERT_NE(world.Find("BarrelManager"), nullptr);
  EXPECT_NE(world.Find("BarrelManager")->GetComponent<RocketPhaseManager>(), nullptr);
}

TEST_F(StageTest, DropTemplateHasTheLayoutTheSpawnerAndDropRelyOn) {
  Load();
  drops->SpawnSpecificItem(1);
  drops->SpawnInteractableItem();
  engine::Object* item = Copies("Drop").at(0);
  EXPECT_EQ(item->transform().position(), (engine::Vec3{2.8f, -5.4f, 0}));
  // The collider, renderer, Drop and ItemTouch sit together on the root's first child, not on the
  // root whose position was just checked.
  engine::Object& body = item->transform().GetChild(0)->gameObject();
  EXPECT_NE(body.GetComponent<engine::BoxCollider2D>(), nullptr);
  EXPECT_NE(body.GetComponent<engine::SpriteRenderer>(), nullptr);
  EXPECT_EQ(body.GetComponent<Drop>()->allSprites.size(), 14u);
  EXPECT_NE(item->transform().Find("Shadow"), nullptr);
  engine::Object* pickup = Copies("StickPrime").at(0);
  EXPECT_EQ(pickup->transform().position(), (engine::Vec3{-0.5f, -4.0f, 0}));
  EXPECT_NE(body.GetComponent<ItemTouch>(), nullptr);
  // The stick's tap target holds the pickup as its first child.
  engine::Object& target = pickup->transform().GetChild(0)->gameObject();
  EXPECT_EQ(target.name, "StickTarget");
  EXPECT_NE(target.GetComponent<TouchTarget>(), nullptr);
  EXPECT_NE(target.GetComponent<engine::BoxCollider2D>(), nullptr);
  // The nesting is root, StickTarget, then the object with DropPickups.
  EXPECT_NE(target.transform().GetChild(0)->gameObject().GetComponent<DropPickups>(), nullptr);
  EXPECT_EQ(pickup->transform().GetChild(1)->gameObject().name, "Shadow");
  EXPECT_EQ(target.GetComponent<engine::BoxCollider2D>()->size, (engine::Vec2{1.2f, 1.2f}));
}

TEST_F(StageTest, StageSetsUpWithoutComplaint) {
  Load();
  for (const auto& line : engine::Log::Lines()) {
    // EXPECT rather than ASSERT, so one run reports every warning with its text.
    EXPECT_NE(line.level, engine::Log::Level::Warn) << line.text;
  }
}
