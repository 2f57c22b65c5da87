// Costume re-skins: the fighter's head, outfit and belt in the real fight scene, the by-name swap
// on fixture folders, the two-sheet variant that follows its key, the keypad tint tester, and the
// shipped costume folders against the controllers they dress.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/save_keys.h"
#include "common/scene_index.h"
#include "common/scene_names.h"
#include "engine/backend/headless/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/resources.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/prefs.h"
#include "presentation/color_change.h"
#include "presentation/costume_base_script.h"
#include "presentation/costume_belt_script.h"
#include "presentation/costume_script.h"
#include "presentation/re_skin_animation.h"
#include "tests/progression/progression_fixture.h"

namespace {
namespace fs = std::filesystem;

// Loads the real fight scene with a chosen head folder in the store and keeps the renderer of the
// player's head, which the tests watch to see which folder its picture comes from.
struct CostumeFightTest : ProgressionTest {
  engine::SpriteRenderer* head = nullptr;
  // The folder is stored before the scene loads so that the costume script finds it at set-up.
  // With no argument the key stays unwritten and the scene has to supply its own default. The
  // extra frame lets the first swap happen before a test looks.
  void OpenFight(const std::string& headFolder = "") {
    prefs().SetInt(SaveKeys::kCurrentExam, 0);
    if (!headFolder.empty()) prefs().SetString(SaveKeys::kHeadFolderName, headFolder);
    Open(SceneIndex::kFight);
    Frames(1);
    head = Get<engine::SpriteRenderer>(SceneName::kPlayerHead);
    ASSERT_NE(head, nullptr);
  }
};

// With nothing stored, the costume scripts write "default" for head and outfit and load from those
// folders.
TEST_F(CostumeFightTest, AFreshStoreWearsTheDefaultFolders) {
  OpenFight();
  EXPECT_EQ(prefs().GetString(SaveKeys::kHeadFolderName), "default");
  EXPECT_EQ(prefs().GetString(SaveKeys::kAttireFolderName), "default");
  EXPECT_EQ(Get<CostumeScript>(SceneName::kPlayerHead)->path(), "CostumeTest/Head/default");
  EXPECT_EQ(Get<CostumeBaseScript>(SceneName::kPlayerSprite)->path(), "CostumeTest/Attire/default");
  EXPECT_FALSE(Get<CostumeScript>(SceneName::kPlayerHead)->spriteArray1.empty());
  EXPECT_EQ(head->sprite->folder, "CostumeTest/Head/default");
  EXPECT_EQ(Get<engine::SpriteRenderer>(SceneName::kPlayerSprite)->sprite->folder, "CostumeTest/Attire/default");
  // The swap changes the picture but not the folder the animation draws from, which is why a
  // costume picture is found by the name of the animation's picture.
  EXPECT_EQ(head->spriteFolder, "fighter_head");
}

// The animation keeps putting its own picture on the renderer, so the swap must win in each of the
// 400 frames. One frame showing the animation's folder would be a flicker for the player and fails
// here.
TEST_F(CostumeFightTest, EveryHeadFrameIsTheGreenMasksPictureOfThatName) {
  OpenFight("greenMask");
  std::set<std::string> seen;
  for (int frame = 0; frame < 400; ++frame) {
    Frames(1);
    ASSERT_TRUE(head->sprite);
    ASSERT_EQ(head->sprite->folder, "CostumeTest/Head/greenMask") << head->sprite->name;
    seen.insert(head->sprite->name);
  }
  // If a single still picture had been shown throughout, the loop above would have proved very
  // little.
  EXPECT_GT(seen.size(), 1u) << "the animation ran";
  auto* belt = Get<engine::SpriteRenderer>(SceneName::kPlayerBelt);
  EXPECT_EQ(belt->sprite->folder, "CostumeTest/Belt/belt");
  EXPECT_EQ(belt->color, engine::Color::white()) << "a white belt on a fresh store";
}

// A throwaway asset root with the folders a case needs; one per process, since the cases run
// side by side as separate processes.
struct FixtureRoot {
  fs::path root = fs::path(::testing::TempDir()) / ("costume_fixture_" + std::to_string(::getpid()));
  FixtureRoot() {
    // Clears whatever an earlier process with the same id may have left; a path that does not
    // exist is no error.
    fs::remove_all(root);
    engine::Log::Clear();
  }
  ~FixtureRoot() {
    // The asset root is set by a static call and outlives this object, so it is changed before the
    // files go. Otherwise a later test in this process would still look in the deleted folder.
    engine::Resources::SetAssetRoot("");
    fs::remove_all(root);
  }
  // Writes only the manifest, with a name and a size of 4 by 4 pixels per picture, since the cases
  // here need no image files. The stream is a temporary and closes at the end of its statement, so
  // the file is complete on return.
  void Folder(const std::string& folder, const std::vector<std::string>& names) {
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& n : names) rows.push_back({{"name", n}, {"pixels", {4, 4}}});
    fs::create_directories(root / "sprites" / folder);
    std::ofstream(root / "sprites" / folder / "sprites.json") << nlohmann::json{{"sprites", rows}}.dump();
  }
  void Use() { engine::Resources::SetAssetRoot(root.string()); }
};

// One sprite object carrying component T, shown `frame` from folder "base".
template <class T>
struct OneSprite {
  // The runner is built from a reference to the world, so the world has to be declared before it.
  engine::World world{engine::WorldOptions{}};
  engine::HeadlessRunner run{world};
  engine::SpriteRenderer* renderer = nullptr;
  T* component = nullptr;
  // The two callbacks run at different times: store before the scene loads, so that the component
  // can read its key at set-up, and setUp right after the component is added, to fill its fields.
  explicit OneSprite(const std::function<void(T&)>& setUp = {}, const std::function<void(engine::Prefs&)>& store = {}) {
    if (store) store(world.prefs());
    world.LoadSceneNow(SceneIndex::kFight, "costume", [&](engine::Scene& s) {
      engine::Object& o = s.CreateObject("Costumed");
      renderer = &o.AddComponent<engine::SpriteRenderer>();
      // A half grey that no test colour uses, so a component that leaves the tint alone can be
      // told from one that sets it.
      renderer->color = {0.5f, 0.5f, 0.5f, 1};
      component = &o.AddComponent<T>();
      if (setUp) setUp(*component);
    });
  }
  // Plays the part of the animation: puts a base picture on the renderer, then runs one frame in
  // which the component may replace it.
  void Show(const std::string& name) {
    renderer->sprite = engine::Resources::Find("base", name);
    run.StepFrame();
  }
};

TEST(CostumeSwapTest, AMissingNameKeepsTheAnimationsPicture) {
  // Declared first and so destroyed last: the world is gone before the folder it loaded from is
  // deleted.
  FixtureRoot fixture;
  fixture.Folder("base", {"idle", "punch"});
  fixture.Folder("CostumeTest/Head/mask", {"idle"});
  fixture.Use();
  OneSprite<CostumeScript> one({}, [](engine::Prefs& p) { p.SetString(SaveKeys::kHeadFolderName, "mask"); });
  one.Show("idle");
  EXPECT_EQ(one.renderer->sprite->folder, "CostumeTest/Head/mask");
  one.Show("punch");
  EXPECT_EQ(one.renderer->sprite->folder, "base");
}

// Of several same-named pictures in a costume folder and its subfolders the last loaded is worn,
// and it stays worn frame after frame.
TEST(CostumeSwapTest, OfSameNamedPicturesTheLastLoadedWins) {
  FixtureRoot fixture;
  fixture.Folder("base", {"idle", "punch"});
  // Creating the subfolder also creates the mask folder above it, which the stream below needs
  // because it makes no directories itself.
  fixture.Folder("CostumeTest/Head/mask/later", {"punch"});
  const fs::path mask = fixture.root / "sprites" / "CostumeTest/Head/mask";
  // Written by hand because Folder gives every picture the same size. The two idles, 4 and 8
  // pixels wide, can be told apart only by their size.
  std::ofstream(mask / "sprites.json") << nlohmann::json{
      {"sprites",
       {{{"name", "idle"}, {"pixels", {4, 4}}}, {{"name", "idle"}, {"pixels", {8, 8}}}, {{"name", "punch"}, {"pixels", {4, 4}}}}}}
                                              .dump();
  fixture.Use();
  OneSprite<CostumeScript> one({}, [](engine::Prefs& p) { p.SetString(SaveKeys::kHeadFolderName, "mask"); });
  one.Show("idle");
  // The limit lies between the two widths, the second picture being twice as wide as the first.
  EXPECT_GT(one.renderer->sprite->size.x, 0.06f) << "the second idle of the manifest";
  // This time the renderer already holds the costume's picture. Looking its name up again must end
  // at the same one and not switch to the first idle.
  one.run.StepFrame();
  EXPECT_GT(one.renderer->sprite->size.x, 0.06f);
  one.Show("punch");
  EXPECT_EQ(one.renderer->sprite->folder, "CostumeTest/Head/mask/later") << "a subfolder loads after the folder";
}

// From CostumeTest/Head the stored path climbs two levels and would land in the base folder, which
// does exist and holds an idle. The empty array therefore shows that the path was refused and not
// merely that nothing was found.
TEST(CostumeSwapTest, AStoredFolderThatLeavesTheSpriteRootLoadsNothing) {
  FixtureRoot fixture;
  fixture.Folder("base", {"idle"});
  fixture.Use();
  OneSprite<CostumeScript> one({}, [](engine::Prefs& p) { p.SetString(SaveKeys::kHeadFolderName, "../../base"); });
  one.Show("idle");
  EXPECT_EQ(one.renderer->sprite->folder, "base");
  EXPECT_TRUE(one.component->spriteArray1.empty());
}

TEST(CostumeBeltTest, TheHeldBeltTintsTheBelt) {
  // Belt 1 takes the white field, 2 the grey one, 10 and 11 the black one. Belts 0 and 12 lie
  // outside the range and keep the grey set by OneSprite.
  const std::vector<std::pair<int, engine::Color>> rows = {
      {1, {1, 0, 0, 1}}, {2, {0, 1, 0, 1}}, {10, {0, 0, 1, 1}}, {11, {0, 0, 1, 1}}, {0, {0.5f, 0.5f, 0.5f, 1}},
      {12, {0.5f, 0.5f, 0.5f, 1}}};
  for (const auto& [beltHeld, colour] : rows) {
    SCOPED_TRACE(beltHeld);
    // Emptied for each row, or the message logged for belt 0 would still be found when belt 12 is
    // tested.
    engine::Log::Clear();
    OneSprite<CostumeBeltScript> one(
        [](CostumeBeltScript& b) {
          // Red, green and blue stand for the three fields, so taking the wrong one cannot go
          // unnoticed.
          b.whiteColor = {1, 0, 0, 1};
          b.greyColor = {0, 1, 0, 1};
          b.blackColor = {0, 0, 1, 1};
        },
        [b = beltHeld](engine::Prefs& p) { p.SetInt(SaveKeys::kCurrentBelt, b); });
    EXPECT_EQ(one.renderer->color, colour);
    EXPECT_EQ(engine::Log::Contains("has no colour"), beltHeld < 1 || beltHeld > 11);
  }
  OneSprite<CostumeBeltScript> fresh;
  EXPECT_EQ(fresh.world.prefs().GetInt(SaveKeys::kCurrentBelt, -1), 1) << "the first reader writes belt 1";
}

// The picture "both" is in the idle and the tired sheet, so it shows which one is preferred;
// "tiredOnly" shows the fall back to the second. The key is then changed with the scene still
// running, and the next frame must already use the new folder.
TEST(ReSkinSheetsTest, TheIdleSheetWinsAndAKeyChangeShowsTheNextFrame) {
  FixtureRoot fixture;
  fixture.Folder("base", {"both", "tiredOnly"});
  fixture.Folder("Characters/Base/sheetIdle1", {"both"});
  fixture.Folder("Characters/Base/tired", {"both", "tiredOnly"});
  fixture.Folder("Characters/Base/blue/sheetIdle1", {"both"});
  fixture.Use();
  OneSprite<ReSkinAnimation> one;
  one.Show("both");
  EXPECT_EQ(one.component->sheetPath(), "Characters/Base//sheetIdle1") << "no key: an empty folder part";
  EXPECT_EQ(one.renderer->sprite->folder, "Characters/Base/sheetIdle1");
  one.Show("tiredOnly");
  EXPECT_EQ(one.renderer->sprite->folder, "Characters/Base/tired");
  one.world.prefs().SetString(SaveKeys::kBaseFolderName, "blue");
  one.Show("both");
  EXPECT_EQ(one.renderer->sprite->folder, "Characters/Base/blue/sheetIdle1");
}

TEST(ColorChangeTest, KeypadFourTintsInADeveloperBuildOnly) {
  for (bool developer : {true, false}) {
    SCOPED_TRACE(developer);
    // The build kind is an option of the world, so each kind needs a world of its own.
    engine::WorldOptions options;
    options.developerBuild = developer;
    engine::World world{options};
    engine::HeadlessRunner run{world};
    engine::SpriteRenderer* renderer = nullptr;
    world.LoadSceneNow(SceneIndex::kFight, "tint", [&](engine::Scene& s) {
      engine::Object& o = s.CreateObject("Tinted");
      renderer = &o.AddComponent<engine::SpriteRenderer>();
      o.AddComponent<ColorChange>();
    });
    // One frame passes before the key is touched, then press and release get a frame each. Without
    // the developer option the renderer stays white.
    run.StepFrame();
    world.input().QueueKeyDown(engine::Key::Keypad4);
    run.StepFrame();
    world.input().QueueKeyUp(engine::Key::Keypad4);
    run.StepFrame();
    EXPECT_EQ(renderer->color, developer ? engine::Color(0.4f, 0, 1, 1) : engine::Color::white());
  }
}

// Every costume folder must dress every frame its controller shows, or the fighter would lose
// that frame's picture in the costume.
TEST(CostumeFoldersTest, EachFolderHoldsEveryFrameOfItsController) {
  const fs::path source(DOJO_SOURCE_DIR);
  // Pairs a sprite folder with the controller whose frames it must cover. The first two are the
  // folders the controllers are named after, so the base pictures are checked as well as the
  // costumes.
  const std::vector<std::pair<std::string, std::string>> folders = {
      {"fighter_head", "fighter_head"},
      {"fighter_belt", "fighter_belt"},
      {"CostumeTest/Head/default", "fighter_head"},
      {"CostumeTest/Head/mask", "fighter_head"},
      {"CostumeTest/Head/greenMask", "fighter_head"},
      {"CostumeTest/Attire/default", "fighter_body"},
      {"CostumeTest/Attire/darkColorSwap", "fighter_body"},
      {"CostumeTest/Belt/belt", "fighter_belt"}};
  for (const auto& [folder, controller] : folders) {
    std::ifstream in(source / "assets" / "anim" / (controller + ".json"));
    // The last argument turns exceptions off: a missing or broken file gives a discarded value,
    // and the assertion can then name the controller.
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(doc.is_discarded()) << controller;
    std::set<std::string> have;
    for (const auto& sprite : engine::Resources::LoadAll(folder)) have.insert(sprite->name);
    for (const auto& [clip, body] : doc["clips"].items()) {
      // A clip without frames gives an empty list and a frame without a sprite gives an empty
      // name; neither asks anything of the folder.
      for (const auto& frame : body.value("frames", nlohmann::json::array())) {
        const std::string name = frame.value("sprite", "");
        EXPECT_TRUE(name.empty() || have.count(name))
            << folder << " has no '" << name << "' (" << controller << " " << clip
            << "): run python3 scripts/make_costume_sprites.py";
      }
    }
  }
}

}  // namespace
