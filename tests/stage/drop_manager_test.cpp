/*
 * Checks which loot the stage offers, how a draw turns into an item, where that item appears and
 * when it goes. Stored belt and skill levels, and the skills' flags, are set before or during
 * Load, because the table is filled by the time Load returns. Tests then script the integer draws,
 * call the spawn methods and find the results by object name through Copies. Frames are stepped
 * where the result needs them, as with a drop's picture or its lifetime.
 */
#include <string>
#include <vector>

#include "common/save_keys.h"
#include "engine/platform/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/prefs.h"
#include "stage/drop.h"
#include "stage_fixture.h"

namespace {
// Weight of the eleven ungated entries together, so their draws run from 0 to 151.
constexpr int kRegularTotal = 152;
constexpr int kNunchaku = 6;

// Stands in for the skills' own loading, which happens when the fighter is created.
struct LuckyCatAtCreation : engine::Component {
  // Needs a PlayerSkills on the same object, as the result is used without a null check.
  void Awake() override { GetComponent<PlayerSkills>()->luckyCatActive = true; }
};

// The Drop component sits on the copy's first child, not on the copy that Copies returns.
Drop& DropOf(engine::Object& item) {
  return *item.transform().GetChild(0)->gameObject().GetComponent<Drop>();
}
}  // namespace

TEST_F(StageTest, LootTableFollowsSkillsLuckAndBelt) {
  struct Case {
    std::string name;
    bool lucky;
    int skillLevel;  // assist, flask and shield alike
    int belt;        // -1: no stored key
    std::size_t entries;
    int total;
  };
  // Belt 1 adds one entry of weight 10, and the skill levels add four entries weighing 40
  // together: 152 + 10 + 40 = 202. Luck adds 2 to the total but no entry, and higher levels or
  // belts add nothing more.
  const std::vector<Case> cases = {
      {"plain", false, 0, -1, 11, 152}, {"belt 0", false, 0, 0, 11, 152},
      {"belt 1", false, 0, 1, 12, 162}, {"all gates", false, 1, 1, 16, 202},
      {"lucky", true, 0, -1, 11, 154},  {"lucky, all gates", true, 2, 3, 16, 204},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one store, so a belt key left by an earlier case would spoil those with belt
    // -1.
    world.prefs().DeleteAll();
    if (c.belt >= 0) world.prefs().SetInt(SaveKeys::kCurrentBelt, c.belt);
    // The skills read their levels from the store when the fighter is created.
    for (const char* key : {"AssistLevel", "FlaskLevel", "ShieldLevel"}) world.prefs().SetInt(key, c.skillLevel);
    // No hub: it creates the belt key itself, and this table is about what the drops read.
    Load({.hub = false, .skills = [&c](PlayerSkills& s) { s.luckyCatActive = c.lucky; }});
    EXPECT_EQ(drops->loot.size(), c.entries);
    EXPECT_EQ(drops->totalWeight, c.total);
    // The stored total has to match the summed weights, or some draws would miss the table or some
    // entries would lose part of their chance.
    int sum = 0;
    for (const auto& entry : drops->loot) sum += entry.ItemWeight;
    EXPECT_EQ(sum, c.total);
    EXPECT_EQ(world.prefs().HasKey(SaveKeys::kCurrentBelt), c.belt >= 0);
  }
}

TEST_F(StageTest, GatedEntriesFollowTheBaseTableInOrder) {
  world.prefs().SetInt(SaveKeys::kCurrentBelt, 1);
  for (const char* key : {"AssistLevel", "FlaskLevel", "ShieldLevel"}) world.prefs().SetInt(key, 1);
  Load();
  std::vector<std::string> tail;
  // Index 11 is the first place after the ungated entries.
  for (std::size_t i = 11; i < drops->loot.size(); ++i) tail.push_back(drops->loot[i].ItemSlug);
  EXPECT_EQ(tail, (std::vector<std::string>{"assist", "damageBuff", "shield", "damageBuff", "examTicket"}));
  EXPECT_EQ(drops->loot.front().ItemSlug, "stickPickup");
}

TEST_F(StageTest, RollPicksTheFirstEntryWhoseRunningSumPassesTheDraw) {
  world.prefs().SetInt(SaveKeys::kCurrentBelt, 1);
  Load();
  struct Case {
    int r;
    std::string slug;
  };
  // Draws sit on both sides of a boundary: stickPickup weighs 25 and owns 0 to 24, so 25 already
  // gives money1. The belt's ticket owns 152 to 161.
  const Case cases[] = {{0, "stickPickup"}, {24, "stickPickup"}, {25, "money1"},      {49, "money1"},
                        {50, "money2"},     {151, "blueCoin"},   {152, "examTicket"}, {161, "examTicket"}};
  for (const Case& c : cases) {
    world.random().ScriptInts({c.r});
    EXPECT_EQ(drops->ReturnDrop(), c.slug) << "r " << c.r;
  }
}

TEST_F(StageTest, DefeatRollSpawnsTheRolledItemAtTheSpawnPoint) {
  Load();
  world.random().ScriptInts({145});  // "blueCoin"
  drops->SpawnItem(0);
  std::vector<engine::Object*> items = Copies("Drop");
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0]->transform().position(), (engine::Vec3{2.8f, -5.4f, 0}));
  EXPECT_EQ(DropOf(*items[0]).itemType, 12);
  run.StepFrame();
  EXPECT_EQ(DropOf(*items[0]).GetComponent<engine::SpriteRenderer>()->sprite->name, "item12");

  world.random().ScriptInts({0});  // "stickPickup"
  drops->SpawnItem(0);
  ASSERT_EQ(Copies("StickPrime").size(), 1u);
  EXPECT_EQ(Copies("StickPrime")[0]->transform().position(), (engine::Vec3{-0.5f, -4.0f, 0}));
  // The stick is a separate object, so the count of drops stays at one.
  EXPECT_EQ(Copies("Drop").size(), 1u);
}

TEST_F(StageTest, LuckyCatRollsAgainOnlyAboveSeventyFive) {
  struct Case {
    bool lucky;
    std::vector<int> draws;
    std::size_t drops;
  };
  // Draws alternate between an item and the repeat check. In the first case 30 gives an item, 76
  // allows another, 60 gives it and 10 stops: two drops.
  const std::vector<Case> cases = {
      {true, {30, 76, 60, 10}, 2},
      {true, {30, 75}, 1},
      {true, {30, 99, 0, 80, 60, 0}, 3},  // a stick pickup repeats too
      {false, {30, 99}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.draws));
    Load({.skills = [&c](PlayerSkills& s) { s.luckyCatActive = c.lucky; }});
    world.random().ClearScript();
    for (int draw : c.draws) world.random().ScriptInts({draw});
    drops->SpawnItem(0);
    EXPECT_EQ(Copies("Drop").size() + Copies("StickPrime").size(), c.drops);
    // Without luck no repeat check is drawn, which leaves the 99 unused.
    EXPECT_EQ(world.random().scriptedIntsLeft(), c.lucky ? 0u : 1u);
  }
}

TEST_F(StageTest, OnlyTheRefillIsASpecificItem) {
  Load();
  drops->SpawnSpecificItem(2);
  drops->SpawnSpecificItem(0);
  EXPECT_TRUE(Copies("Drop").empty());
  drops->SpawnSpecificItem(1);
  ASSERT_EQ(Copies("Drop").size(), 1u);
  EXPECT_EQ(DropOf(*Copies("Drop")[0]).itemType, kNunchaku);
}

TEST_F(StageTest, DropsFollowTheFightAcrossWallBreaks) {
  Load();
  drops->ChangeOffsetForItems();
  drops->ChangeOffsetForItems();
  drops->SpawnSpecificItem(1);
  drops->SpawnInteractableItem();
  // Two wall breaks shift both spawn points by 26.6 in all, so the stick goes from -0.5 to 26.1.
  EXPECT_FLOAT_EQ(Copies("Drop")[0]->transform().position().x, 2.8f + 26.6f);
  EXPECT_FLOAT_EQ(Copies("StickPrime")[0]->transform().position().x, 26.1f);
}

TEST_F(StageTest, UntouchedDropGoesAfterTwentySeconds) {
  Load();
  drops->SpawnSpecificItem(1);
  run.StepSeconds(19.5);
  EXPECT_EQ(Copies("Drop").size(), 1u);
  run.StepSeconds(1);
  EXPECT_TRUE(Copies("Drop").empty());
  // Nothing named dropItem may outlive the removed copy either.
  for (const auto& o : scene->objects()) EXPECT_NE(o->name, "dropItem");
}

TEST_F(StageTest, DropPictureGuardsItsIndex) {
  Load();
  drops->SpawnSpecificItem(1);
  drops->SpawnSpecificItem(1);
  std::vector<engine::Object*> items = Copies("Drop");
  Drop& unknownKind = DropOf(*items[0]);
  unknownKind.itemType = 20;
  Drop& noPictures = DropOf(*items[1]);
  noPictures.allSprites.clear();
  // Both drops are altered before their first frame, since that is when the picture is chosen.
  run.StepFrame();
  EXPECT_EQ(unknownKind.GetComponent<engine::SpriteRenderer>()->sprite->name, "item0");
  EXPECT_EQ(noPictures.GetComponent<engine::SpriteRenderer>()->sprite->name, "item0");
  EXPECT_EQ(engine::Log::Count("Drop: no picture for item kind 6 among 0"), 1u);
}

TEST_F(StageTest, NoFighterMeansTheRegularTableAndNoRepeat) {
  Load({.fighter = false});
  EXPECT_EQ(drops->totalWeight, kRegularTotal);
  EXPECT_TRUE(engine::Log::Contains("DropManager: no PlayerSkills on 'Player_prime'"));
  // The 99 would pass the repeat check if luck were assumed without a fighter.
  world.random().ScriptInts({30, 99});
  drops->SpawnItem(0);
  EXPECT_EQ(Copies("Drop").size(), 1u);
}

TEST_F(StageTest, TableSeesSkillsLoadedWhenTheLaterBuiltFighterIsCreated) {
  // The flag is set in an Awake during the load, so a table filled before that would total 152,
  // not 154.
  Load({.skills = [](PlayerSkills& s) { s.gameObject().AddComponent<LuckyCatAtCreation>(); }});
  EXPECT_EQ(drops->totalWeight, 154);
}
