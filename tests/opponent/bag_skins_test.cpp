// The bag's skins: the folder each type wears, the start of a body made for the stone form, and
// the late swap that shows the skin folder's picture of the animation's name.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/render/resources.h"
#include "engine/render/sprite_renderer.h"
#include "opponent/bag_sprite_change.h"
#include "opponent/body_bag_instantion.h"
#include "opponent_fixture.h"
#include "scenes/fight/opponent_parts.h"

namespace {

TEST_F(OpponentTest, ChangeSpritesPicksTheTypesFolderAndKeepsItForOtherValues) {
  Load({.ints = {0, 1, 1, 0, 30}});
  run.StepFrame();
  BagSpriteChange& skin = *bag->bagSprites;
  struct Row {
    int type;
    const char* folder;
  };
  for (const Row r : {Row{0, "bag"}, Row{1, "bag2"}, Row{2, "bag3"}, Row{3, "stoneBag"}, Row{7, "stoneBag"},
                      Row{-1, "stoneBag"}, Row{0, "bag"}}) {
    skin.ChangeSprites(r.type);
    EXPECT_EQ(skin.folderName, r.folder) << "type " << r.type;
  }
}

TEST_F(OpponentTest, TheLateStepShowsTheSkinsPictureOfTheAnimationsName) {
  Load({.ints = {2, 1, 1, 0, 30}});  // a rock bag
  run.StepFrames(2);
  auto* renderer = bag->bagBodyGO->GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(renderer, nullptr);
  ASSERT_TRUE(renderer->sprite);
  EXPECT_EQ(renderer->sprite->folder, "bag3");
  EXPECT_EQ(renderer->spriteFolder, "bag") << "the animation keeps its own folder";

  bag->bagSprites->ChangeSprites(1);
  run.StepFrame();
  EXPECT_EQ(renderer->sprite->folder, "bag2");
  const std::string shown = renderer->sprite->name;
  EXPECT_TRUE(engine::Resources::Find("bag", shown)) << shown << " is the animation's own name";

  // A picture the skin folder lacks stays as the animation set it.
  body().SetEnabled(false);
  renderer->sprite = engine::Resources::Find("bag_misc", "glove");
  ASSERT_TRUE(renderer->sprite);
  run.StepFrame();
  EXPECT_EQ(renderer->sprite->folder, "bag_misc");
  EXPECT_EQ(renderer->sprite->name, "glove");
  renderer->sprite = engine::Resources::Find("bag", "bag_KO");
  run.StepFrame();
  EXPECT_EQ(renderer->sprite->folder, "bag2");
  EXPECT_EQ(renderer->sprite->name, "bag_KO");
}

TEST_F(OpponentTest, ABodyMadeForTheStoneFormStartsPlainAndLacksGloveRenderers) {
  Load({.ints = {0, 1, 1, 0, 30}});
  run.StepFrame();
  engine::Object* body = world.Instantiate(BagBodyTemplate(), nullptr, [](engine::Object& o) {
    o.GetComponent<BagSpriteChange>()->bagType = 3;
  });
  ASSERT_NE(body, nullptr);
  auto* skin = body->GetComponent<BagSpriteChange>();
  skin->ChangeSprites(3);  // the set-up's call before the skin's own start is overwritten by it
  run.StepFrame();
  EXPECT_EQ(skin->folderName, "bag");
  EXPECT_FALSE(skin->spriteArray1.empty());
  EXPECT_EQ(skin->spriteArray1.front()->folder, "bag");
  run.StepSeconds(2.2);
  EXPECT_TRUE(skin->lateUpdateBl);

  auto* gloves = body->GetComponent<BodyBagInstantion>();
  ASSERT_NE(gloves, nullptr);
  EXPECT_FALSE(gloves->spRndr.empty());
  EXPECT_FALSE(gloves->spritesR);
  EXPECT_FALSE(gloves->spritesL);
}

TEST_F(OpponentTest, ANewBodyTakesTheNextTypeAndKeepsTheScenesGloves) {
  Load({.ints = {1, 1, 1, 0, 30}});  // a rage bag: the next is plain, with no draw
  run.StepFrame();
  const auto glove0 = bag->parryGloves[0];
  const auto* oldBody = bag->bagBodyGO.get();
  bag->SpawnNewBag();
  EXPECT_NE(bag->bagBodyGO.get(), oldBody);
  EXPECT_EQ(bag->bagType, 0);
  EXPECT_EQ(bag->previousEnemyType, 0);
  EXPECT_EQ(bag->bagSprites->bagType, 0);
  EXPECT_EQ(bag->bodyAnimator.get(), bag->bagBodyGO->GetComponent<engine::Animator>());
  EXPECT_EQ(bag->parryGloves[0].get(), glove0.get()) << "the template has no glove renderers";
  EXPECT_EQ(bag->moveList.back(), "def");
  EXPECT_EQ(bag->bagBodyGO->transform().parent(), &bag->bagSpawnerObjectParent->transform());
  run.StepFrames(3);
  EXPECT_TRUE(bag->bodyAnimator->IsInState(BagBodyState::kJumpIn));

  // The spare-body removal finds the second body under "emptyForPos" and logs when there is none.
  bag->DestroyBag();
  run.StepFrame();
  EXPECT_EQ(bag->bagSpawnerObjectParent->transform().childCount(), 1);
  bag->DestroyBag();
  EXPECT_TRUE(engine::Log::Contains("has no second child"));
}

}  // namespace
