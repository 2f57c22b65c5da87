/*
 * Exercises how LevelManager builds and removes backgrounds in a loaded stage. In CreateLevel the
 * third argument is the kind, which picks the sprite and props, and the fourth is the slot, which
 * sets the x position. Each call adds one entry to levelsList even when something is missing, and
 * removal empties an entry without erasing it, so indexes held by a caller stay good.
 */
#include <string>
#include <vector>

#include "engine/platform/random.h"
#include "engine/render/sprite_renderer.h"
#include "stage_fixture.h"

namespace {
constexpr const char* kStages = "Stages";
constexpr const char* kTitle = "nameOfStage";

// Names come back in child order, so comparing them also checks the order in which the props were
// attached.
std::vector<std::string> PropNames(engine::Object& level) {
  std::vector<std::string> names;
  for (engine::Transform* child : level.transform().children()) names.push_back(child->gameObject().name);
  return names;
}

engine::SpriteRenderer& Renderer(engine::Object& o) { return *o.GetComponent<engine::SpriteRenderer>(); }
}  // namespace

TEST_F(StageTest, SlotsStandSideBySideEachNewerOneSortedBehind) {
  Load();
  levels->CreateLevel(kStages, kTitle, 3, 0);
  levels->CreateLevel(kStages, kTitle, 3, 1);
  levels->CreateLevel(kStages, kTitle, 3, 5);
  ASSERT_EQ(levels->levelsList.size(), 3u);
  // Position follows the slot number at 13.3 per slot, while sorting follows the place in the
  // list, starting at 50 and dropping by one. Slot 5 is the third one created, so it stands at 5 *
  // 13.3 = 66.5 but sorts at 48, not 45.
  const float xs[] = {0, 13.3f, 66.5f};
  const int orders[] = {50, 49, 48};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    engine::Object& level = *levels->levelsList[i];
    EXPECT_FLOAT_EQ(level.transform().position().x, xs[i]);
    EXPECT_FLOAT_EQ(level.transform().position().y, 0);
    EXPECT_FLOAT_EQ(level.transform().position().z, 10);
    EXPECT_EQ(level.transform().localScale(), (engine::Vec3{2.1f, 2.1f, 1}));
    EXPECT_EQ(level.transform().parent(), &world.Find(kStages)->transform());
    EXPECT_EQ(Renderer(level).sortingOrder, orders[i]);
    ASSERT_NE(Renderer(level).sprite, nullptr);
    EXPECT_EQ(Renderer(level).sprite->name, "background3");
  }
}

TEST_F(StageTest, EachKindBringsItsProps) {
  struct Case {
    int kind;
    std::vector<std::string> props;
  };
  // Kind 1 is left out because its result depends on random draws; it has its own test. The order
  // within a row matters: the offset test below picks the stream and the panda of kind 4 by child
  // index.
  const std::vector<Case> cases = {
      {0, {"Chickens1(Clone)"}},
      {2, {"chickenBG(Clone)", "chickenFG(Clone)", "sakuraGO(Clone)"}},
      {3, {"grassGO(Clone)"}},
      {4, {"waterStreamGO(Clone)", "redPandaGO(Clone)", "pandaGO(Clone)", "bambooFGGO(Clone)"}},
      {5, {"fireFliesGO(Clone)", "turtleGO(Clone)"}},
      {6, {"drawingGuyGO(Clone)", "sleepingDogGO(Clone)"}},
  };
  Load();
  for (std::size_t slot = 0; slot < cases.size(); ++slot) {
    SCOPED_TRACE("kind " + std::to_string(cases[slot].kind));
    levels->CreateLevel(kStages, kTitle, cases[slot].kind, static_cast<int>(slot));
    EXPECT_EQ(PropNames(*levels->levelsList[slot]), cases[slot].props);
  }
  EXPECT_EQ(world.random().scriptedIntsLeft(), 0u);
}

TEST_F(StageTest, PropsSitAtTheirOffsetFromTheirOwnSlot) {
  Load();
  levels->CreateLevel(kStages, kTitle, 4, 0);
  levels->CreateLevel(kStages, kTitle, 4, 2);
  engine::Transform* stream = levels->levelsList[1]->transform().GetChild(0);
  // Slot 2 starts at 2 * 13.3 = 26.6, so the stream belongs at -9.25; measured from slot 0 it
  // would be at -35.85.
  EXPECT_FLOAT_EQ(stream->position().x, 26.6f - 35.85f);
  EXPECT_FLOAT_EQ(stream->position().y, -0.41f);
  EXPECT_FLOAT_EQ(stream->position().z, 10);
  EXPECT_EQ(stream->localScale(), (engine::Vec3{0.48f, 0.48f, 1}));
  // Without a listed scale a prop keeps the size its template has in the world.
  engine::Transform* panda = levels->levelsList[1]->transform().GetChild(2);
  // The background is scaled by 2.1, so the prop's local scale has to be smaller to cancel that
  // out.
  EXPECT_FLOAT_EQ(panda->lossyScale().x, 1);
}

TEST_F(StageTest, SparringGirlsTakeBothDrawsWhateverComesOfThem) {
  struct Case {
    int mirrorDraw;
    int portraitDraw;
    bool mirrored;
    bool portrait;
  };
  const Case cases[] = {{0, 0, true, true}, {1, 0, false, true}, {0, 2, true, false}, {1, 1, false, false}};
  Load();
  int slot = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mirrorDraw) + "," + std::to_string(c.portraitDraw));
    // The first draw mirrors the girls on 0 and the second adds the portrait on 0. The trailing 7
    // is never meant to be used: exactly one value left proves that both draws were taken, even
    // when the first gave no mirroring or the second no portrait.
    world.random().ScriptInts({c.mirrorDraw, c.portraitDraw, 7});
    levels->CreateLevel(kStages, kTitle, 1, slot);
    EXPECT_EQ(world.random().scriptedIntsLeft(), 1u);
    // Drops the leftover 7, so that it can't be counted in the next case.
    world.random().ClearScript();
    engine::Object& level = *levels->levelsList[slot++];
    engine::Transform* girls = level.transform().GetChild(0);
    ASSERT_NE(girls, nullptr);
    EXPECT_EQ(girls->gameObject().name, "sparringGirlsGO(Clone)");
    EXPECT_EQ(girls->localScale(), (engine::Vec3{0.54f, 0.54f, 1}));
    EXPECT_EQ(girls->mirroredX(), c.mirrored);
    EXPECT_EQ(level.transform().childCount(), c.portrait ? 2 : 1);
    if (c.portrait) {
      engine::Transform* picture = level.transform().GetChild(1);
      EXPECT_EQ(picture->localScale(), (engine::Vec3{0.3f, 0.34f, 1}));
      EXPECT_FLOAT_EQ(picture->position().x, level.transform().position().x + 3.04f);
      // Mirroring applies to the girls alone; in the {0, 0} case they are flipped and the picture
      // is not.
      EXPECT_FALSE(picture->mirroredX());
    }
  }
}

TEST_F(StageTest, RemovedBackgroundLeavesADeadHandleAtItsIndex) {
  Load();
  for (int slot = 0; slot < 3; ++slot) levels->CreateLevel(kStages, kTitle, 2, slot);
  levels->RemoveLevel(levels->levelsList[0]);
  levels->RemoveLevel(levels->levelsList[0]);  // the same frame: already on its way out
  run.StepFrame();
  ASSERT_EQ(levels->levelsList.size(), 3u);
  // The handle reads as false once the object is gone, but its entry remains, so index 1 still
  // means the background at 13.3.
  EXPECT_FALSE(levels->levelsList[0]);
  EXPECT_TRUE(Copies("chickenBG").size() == 2u);
  EXPECT_FLOAT_EQ(levels->levelsList[1]->transform().position().x, 13.3f);
  levels->RemoveLevel(levels->levelsList[0]);
  levels->RemoveLevel(nullptr);
  run.StepFrame();
  // The first removal is silent. The three messages come from the repeat in the same frame, the
  // dead handle and the null.
  EXPECT_EQ(engine::Log::Count("LevelManager: that background is already gone"), 3u);
  EXPECT_TRUE(levels->levelsList[1]);
  EXPECT_TRUE(levels->levelsList[2]);
}

// Kinds 7 and -1 lie just outside 0 to 6 and give a bare background with no sprite or props. A
// wrong parent name leaves the background unparented, yet still at its slot position, 26.6 for
// slot 2.
TEST_F(StageTest, BadKindOrParentStillFillsTheSlot) {
  Load();
  levels->CreateLevel(kStages, kTitle, 7, 0);
  levels->CreateLevel(kStages, kTitle, -1, 1);
  levels->CreateLevel("NoSuchParent", kTitle, 2, 2);
  ASSERT_EQ(levels->levelsList.size(), 3u);
  EXPECT_EQ(levels->levelsList[0]->transform().childCount(), 0);
  EXPECT_EQ(Renderer(*levels->levelsList[0]).sprite, nullptr);
  EXPECT_EQ(engine::Log::Count("LevelManager: no background sprite"), 2u);
  engine::Object& orphan = *levels->levelsList[2];
  EXPECT_EQ(orphan.transform().parent(), nullptr);
  EXPECT_FLOAT_EQ(orphan.transform().position().x, 26.6f);
  EXPECT_TRUE(engine::Log::Contains("no scene object 'NoSuchParent'"));
}

TEST_F(StageTest, MissingBackgroundTemplateKeepsSlotIndexes) {
  Load();
  levels->levelPrefab = {};
  levels->CreateLevel(kStages, kTitle, 0, 0);
  ASSERT_EQ(levels->levelsList.size(), 1u);
  // An empty handle takes the entry, so later backgrounds keep their expected indexes, and
  // RemoveLevel has to accept it.
  EXPECT_FALSE(levels->levelsList[0]);
  levels->RemoveLevel(levels->levelsList[0]);
  EXPECT_TRUE(engine::Log::Contains("LevelManager: no background template"));
}
