/*
 * Checks sprite loading, sprite renderers, the camera, draw order and run-time textures by their
 * returned values and log messages, with nothing drawn to a window. Sprites come from fixture
 * folders through static Resources calls, and the tests that use those folders first point the
 * asset root at them. Messages are read back from the static Log, which is cleared beforehand so
 * that counts such as "logged once" cover one test. Scene tests build objects in a World, then ask
 * the renderer, camera or RenderQueue what it would show. The plain TEST cases need no folders
 * because they make their sprites and textures in code.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/render_queue.h"
#include "engine/render/resources.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

using namespace engine;

namespace {

// DOJO_SOURCE_DIR comes from the build, so the fixtures are found whatever directory the tests run
// from.
const std::string kFixtures = std::string(DOJO_SOURCE_DIR) + "/tests/engine/fixtures";

// Keeps list order and repeats, so comparing the result checks the order and duplicates as well as
// which sprites are there.
std::vector<std::string> Names(const Resources::SpriteList& list) {
  std::vector<std::string> out;
  for (const auto& s : list) out.push_back(s->name);
  return out;
}

// The asset root and the log are static state that outlives a test. SetUp must run before the
// first load, and TearDown replaces the fixture path so that it does not carry over into tests
// that use no fixtures.
struct ResourcesTest : ::testing::Test {
  void SetUp() override {
    Resources::SetAssetRoot(kFixtures);
    Log::Clear();
  }
  void TearDown() override { Resources::SetAssetRoot(""); }
};

TEST_F(ResourcesTest, LoadsManifestInOrderWithSizesPivotsAndImages) {
  const auto bag = Resources::LoadAll("bag");
  ASSERT_EQ(Names(bag), (std::vector<std::string>{"bag_0", "bag_1", "bag_2"}));
  EXPECT_EQ(bag[0]->size, Vec2(1.5f, 3.0f));
  // The pivot is a fraction of the sprite's size, so (0.5, 1) is the middle of the top edge.
  EXPECT_EQ(bag[0]->pivot, Vec2(0.5f, 1.0f));
  EXPECT_EQ(bag[0]->imagePath, kFixtures + "/sprites/bag/bag_0.png");
  EXPECT_EQ(bag[0]->folder, "bag");
  // Size from pixels over the folder's pixels per unit, or the entry's own.
  EXPECT_EQ(bag[1]->size, Vec2(1.5f, 3.0f));
  EXPECT_EQ(bag[1]->pivot, Vec2(0.5f, 0.5f));
  EXPECT_EQ(bag[2]->size, Vec2(2.0f, 1.0f));
  // An image that is not there is reported and the sprite kept as a box.
  EXPECT_TRUE(bag[2]->imagePath.empty());
  EXPECT_TRUE(Log::Contains("missing.png"));
}

TEST_F(ResourcesTest, CachesPerFolderUntilCleared) {
  const auto first = Resources::LoadAll("bag");
  const auto again = Resources::LoadAll("bag");
  ASSERT_EQ(first.size(), again.size());
  // Comparing addresses, not contents, shows that the second load handed out the same sprite
  // objects. Find must agree with LoadAll on this too.
  EXPECT_EQ(first[0].get(), again[0].get());
  EXPECT_EQ(Resources::Find("bag", "bag_1").get(), first[1].get());
  Resources::ClearCache();
  // The list in first still holds the old sprites, so a newly loaded one cannot reuse their
  // address and make this comparison fail by chance.
  EXPECT_NE(Resources::LoadAll("bag")[0].get(), first[0].get());
}

TEST_F(ResourcesTest, MissingFolderGivesEmptyListAndOneLogLine) {
  EXPECT_TRUE(Resources::LoadAll("NoSuchFolder").empty());
  // The trailing slash makes this another spelling of the same folder. The single log line shows
  // that the miss is remembered under the normalised name.
  EXPECT_TRUE(Resources::LoadAll("NoSuchFolder/").empty());
  EXPECT_EQ(Log::Count("no sprite folder 'NoSuchFolder'"), 1u);
}

TEST_F(ResourcesTest, BadEntriesAreLocatedAndSkipped) {
  const auto list = Resources::LoadAll("broken");
  // The duplicate name is kept in the list; lookups by name use the first.
  EXPECT_EQ(Names(list), (std::vector<std::string>{"good_a", "good_b", "good_a"}));
  EXPECT_EQ(Resources::Find("broken", "good_a")->size, Vec2(1, 1));
  // Entries 1 to 5 are each wrong in a different way, and entry 7 is still read, so a bad entry
  // does not end the load. The file path and entry index are part of the expected text because
  // they are how a manifest's author finds the mistake.
  for (const char* place : {"entry 1 needs a non-empty", "entry 2 \"size\"", "entry 3 \"pivot\"",
                            "entry 4 is not an object", "entry 5 needs \"size\" or \"pixels\""}) {
    EXPECT_TRUE(Log::Contains(std::string("sprites/broken/sprites.json ") + place)) << place;
  }
  EXPECT_TRUE(Log::Contains("entry 7: a second sprite named 'good_a'"));
}

TEST_F(ResourcesTest, InvalidJsonIsReportedAndGivesNothing) {
  EXPECT_TRUE(Resources::LoadAll("invalid_json").empty());
  EXPECT_TRUE(Log::Contains("sprites/invalid_json/sprites.json is not valid JSON"));
}

TEST_F(ResourcesTest, FolderNamesAreNormalisedAndSubfoldersFollowTheFolder) {
  const auto head = Resources::LoadAll("CostumeTest/Head/");
  EXPECT_EQ(Names(head), (std::vector<std::string>{"Head_0", "Head_1"}));
  // The spellings cover a missing trailing slash, leading and doubled slashes, and backslashes.
  // Getting the same sprite object back means they share one cache entry instead of loading the
  // folder again.
  for (const char* spelling : {"CostumeTest/Head", "/CostumeTest//Head", "CostumeTest\\Head\\"}) {
    EXPECT_EQ(Resources::LoadAll(spelling)[0].get(), head[0].get()) << spelling;
  }
  EXPECT_EQ(head[0]->folder, "CostumeTest/Head");
  // The folder's own sprite comes first and those of its subfolder follow. The subfolder's sprites
  // can also be loaded alone, as above.
  EXPECT_EQ(Names(Resources::LoadAll("CostumeTest")), (std::vector<std::string>{"Body", "Head_0", "Head_1"}));
}

TEST_F(ResourcesTest, FoldersOutsideTheSpriteRootAreRefused) {
  // A path that climbs out with ".." gives an empty list and its own message, distinct from the
  // one for a missing folder.
  EXPECT_TRUE(Resources::LoadAll("../video").empty());
  EXPECT_TRUE(Log::Contains("refused sprite folder '../video'"));
}

TEST_F(ResourcesTest, LoadFindsOneSpriteByPath) {
  ASSERT_NE(Resources::Load("bag/bag_1"), nullptr);
  // The last slash divides folder from name, so "CostumeTest/Head/Head_1" is sprite "Head_1" in
  // folder "CostumeTest/Head".
  EXPECT_EQ(Resources::Load("CostumeTest/Head/Head_1")->folder, "CostumeTest/Head");
  EXPECT_EQ(Resources::Load("bag/nothing"), nullptr);
  EXPECT_TRUE(Log::Contains("no sprite 'bag/nothing'"));
}

// --- sprite renderer --------------------------------------------------------------------------------

struct RenderWorld : ::testing::Test {
  World world;
  HeadlessRunner run{world};
  Scene* scene = nullptr;
  void SetUp() override {
    Resources::SetAssetRoot(kFixtures);
    Log::Clear();
    scene = &world.LoadSceneNow(0, "s", [](Scene&) {});
  }
  void TearDown() override { Resources::SetAssetRoot(""); }
  // Makes a new object holding one renderer. The renderer has no sprite yet, and the returned
  // reference points into the scene.
  SpriteRenderer& Renderer(const std::string& name) { return scene->CreateObject(name).AddComponent<SpriteRenderer>(); }
};

TEST_F(RenderWorld, ShowFrameLooksInTheCurrentSpritesFolderOrTheSetFolder) {
  SpriteRenderer& r = Renderer("fighter");
  // A sprite remembers the folder it came from, and that is where ShowFrame looks while
  // spriteFolder has not been set.
  r.sprite = Resources::Load("fighter/Pidle_0");
  r.ShowFrame("Punch_0");
  ASSERT_NE(r.sprite, nullptr);
  EXPECT_EQ(r.sprite.get(), Resources::Find("fighter", "Punch_0").get());
  // Both folders hold a "Pidle_0"; the set folder wins.
  r.spriteFolder = "fx";
  r.ShowFrame("Pidle_0");
  // The size tells the two sprites of that name apart: 9 x 9 is the one in "fx".
  EXPECT_EQ(r.sprite->size, Vec2(9, 9));
}

TEST_F(RenderWorld, ShowFrameOfAMissingNameShowsAPlaceholderOfTheCurrentSize) {
  SpriteRenderer& r = Renderer("fighter");
  r.sprite = Resources::Load("fighter/Punch_0");
  // Switches between a missing and a present name to show that the miss is logged once per name,
  // not once per call. The loop ends on "Punch_0", so the next miss starts from a real sprite's
  // size and pivot.
  for (int i = 0; i < 3; ++i) {
    r.ShowFrame("Kick_7");
    r.ShowFrame("Punch_0");
  }
  r.ShowFrame("Kick_7");
  EXPECT_TRUE(r.sprite->placeholder);
  EXPECT_EQ(r.sprite->name, "Kick_7");
  // Size and pivot are those of "Punch_0", the sprite showing just before the miss, so a missing
  // frame keeps the figure's extent and anchor.
  EXPECT_EQ(r.sprite->size, Vec2(3, 4));
  EXPECT_EQ(r.sprite->pivot, Vec2(0.25f, 0));
  EXPECT_EQ(Log::Count("no sprite 'Kick_7'"), 1u);

  // With no current sprite there is no size to copy, and the placeholder falls back to one unit
  // square.
  SpriteRenderer& bare = Renderer("bare");
  bare.ShowFrame("Anything");
  ASSERT_NE(bare.sprite, nullptr);
  EXPECT_EQ(bare.sprite->size, Vec2(1, 1));
}

TEST_F(RenderWorld, MaterialPropertiesArePerRendererWithDefaults) {
  SpriteRenderer& a = Renderer("a");
  SpriteRenderer& b = Renderer("b");
  EXPECT_EQ(a.material().GetFloat("_FlashAmount"), 0);
  EXPECT_EQ(a.material().GetColor("_Color"), Color::white());
  // The two reads above returned defaults without storing them; a property exists only once it has
  // been set.
  EXPECT_FALSE(a.material().HasProperty("_FlashAmount"));
  a.material().SetFloat("_FlashAmount", 0.75f);
  a.material().SetColor("_Color", Color::red());
  // NaN is refused and the earlier 0.75 stays, which the next check confirms.
  a.material().SetFloat("_FlashAmount", std::nanf(""));
  EXPECT_EQ(a.material().GetFloat("_FlashAmount"), 0.75f);
  EXPECT_EQ(a.material().GetColor("_Color"), Color::red());
  EXPECT_TRUE(a.material().HasProperty("_Color"));
  EXPECT_FALSE(b.material().HasProperty("_FlashAmount"));
  EXPECT_TRUE(Log::Contains("refused non-finite value for '_FlashAmount'"));
}

TEST_F(RenderWorld, WorldBoundsFollowPivotScaleAndMirroring) {
  SpriteRenderer& r = Renderer("fighter");
  r.sprite = Resources::Load("fighter/Punch_0");  // 3 x 4, pivot (0.25, 0)
  r.transform().SetPosition({10, 1, 0});
  r.transform().SetLocalScale({2, 0.5f, 1});
  // The size is 3 * 2 = 6 by 4 * 0.5 = 2. The pivot sits a quarter of the way along, so the left
  // edge is 10 - 0.25 * 6 = 8.5, and with pivot y at 0 the bottom stays at 1.
  EXPECT_EQ(r.WorldBounds(), Rect(8.5f, 1, 6, 2));
  r.flipX = true;
  // Mirroring turns about the pivot, not the sprite's middle. Three quarters of the width now lies
  // to the left: 10 - 0.75 * 6 = 5.5.
  EXPECT_EQ(r.WorldBounds(), Rect(5.5f, 1, 6, 2));
  // A half turn about y mirrors too, and undoes flipX.
  r.transform().SetEulerAngles({0, 180, 0});
  EXPECT_FALSE(r.drawnMirroredX());
  EXPECT_EQ(r.WorldBounds(), Rect(8.5f, 1, 6, 2));
}

// --- camera -----------------------------------------------------------------------------------------

struct CameraTest : RenderWorld {
  // Places the camera ten units back on z, with an orthographic size of 8.8, which is half the
  // height it sees. Tests that need another position move it afterwards.
  Camera& MakeCamera(const std::string& name, const std::string& tag = "Untagged") {
    Object& o = scene->CreateObject(name);
    o.tag = tag;
    o.transform().SetPosition({0, 0, -10});
    Camera& c = o.AddComponent<Camera>();
    c.orthographicSize = 8.8f;
    return c;
  }
};

TEST_F(CameraTest, ScreenToWorldAtDepthOneWithTheFightCamera) {
  Camera& cam = MakeCamera("Main Camera", "MainCamera");
  cam.transform().SetPosition({2, 1, -10});
  // 1080 x 1920: half height 8.8, half width 8.8 * 9 / 16 = 4.95.
  struct Case {
    Vec2 screen;
    Vec2 world;
  };
  // Screen points are pixels from the bottom left. For (270, 1440): x is 2 + (270 / 540 - 1) *
  // 4.95 = -0.475 and y is 1 + (1440 / 960 - 1) * 8.8 = 5.4.
  const Case cases[] = {
      {{540, 960}, {2, 1}}, {{0, 0}, {-2.95f, -7.8f}}, {{1080, 1920}, {6.95f, 9.8f}}, {{270, 1440}, {-0.475f, 5.4f}}};
  for (const Case& c : cases) {
    const Vec3 w = cam.ScreenToWorldPoint({c.screen.x, c.screen.y, 1});
    EXPECT_NEAR(w.x, c.world.x, 1e-4) << c.screen.x << "," << c.screen.y;
    EXPECT_NEAR(w.y, c.world.y, 1e-4) << c.screen.x << "," << c.screen.y;
    // The third screen coordinate is the distance in front of the camera, so depth 1 from z -10
    // lands at -9.
    EXPECT_FLOAT_EQ(w.z, -9);
    const Vec3 back = cam.WorldToScreenPoint(w);
    // The tolerance is wider on the way back because one world unit covers about 109 pixels (1920
    // / 17.6), which enlarges a small world error.
    EXPECT_NEAR(back.x, c.screen.x, 1e-2);
    EXPECT_NEAR(back.y, c.screen.y, 1e-2);
    EXPECT_FLOAT_EQ(back.z, 1);
  }
  EXPECT_NEAR(cam.aspect(), 0.5625f, 1e-6);
}

TEST_F(CameraTest, ViewportRectNarrowsTheView) {
  Camera& cam = MakeCamera("cam");
  cam.rect = {0.5f, 0, 0.5f, 1};  // right half of the screen
  // The view is 540 x 1920 pixels, so its aspect is 540 / 1920 = 0.28125. Its centre lies at 540 +
  // 270 = 810, which must map to the camera's own x of 0.
  EXPECT_NEAR(cam.aspect(), 0.28125f, 1e-6);
  const Vec3 centre = cam.ScreenToWorldPoint({810, 960, 1});
  EXPECT_NEAR(centre.x, 0, 1e-4);
  EXPECT_NEAR(cam.ScreenToWorldPoint({1080, 960, 1}).x, 8.8f * 0.28125f, 1e-4);
}

TEST_F(CameraTest, UnusableSizeOrScreenStaysFiniteAndIsLoggedOnce) {
  Camera& cam = MakeCamera("cam");
  // Both divisors are made zero at once, and the three calls must still give finite points. Each
  // problem has its own message, and each is logged once, not once per call.
  cam.orthographicSize = 0;
  world.screen().width = 0;
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(cam.WorldToScreenPoint({1, 1, 0}).isFinite());
  EXPECT_EQ(Log::Count("orthographic size"), 1u);
  EXPECT_EQ(Log::Count("viewport has no area"), 1u);
}

TEST_F(CameraTest, MainPrefersTheTaggedActiveEnabledCamera) {
  EXPECT_EQ(Camera::main(world), nullptr);
  Camera& plain = MakeCamera("plain");
  EXPECT_EQ(Camera::main(world), &plain);
  // Two cameras with the right tag are passed over, one because its object is inactive and one
  // because the component is disabled. The untagged camera stays the answer until a usable tagged
  // one exists.
  Camera& hidden = MakeCamera("hidden", "MainCamera");
  hidden.gameObject().SetActive(false);
  Camera& off = MakeCamera("off", "MainCamera");
  off.SetEnabled(false);
  EXPECT_EQ(Camera::main(world), &plain);
  Camera& tagged = MakeCamera("tagged", "MainCamera");
  EXPECT_EQ(Camera::main(world), &tagged);
}

// --- render order -------------------------------------------------------------------------------------

TEST_F(RenderWorld, SpritesSortByLayerThenOrderThenCreation) {
  const auto sprite = Resources::Load("fighter/Pidle_0");
  struct Layered {
    const char* name;
    const char* layer;
    int order;
  };
  // The orders pull against the layers: "bg" has the highest order and "fg" the lowest, yet layer
  // decides first. "def0a" and "def0b" tie on both, so creation order separates them.
  const Layered layered[] = {{"fg", "Foreground", -5}, {"def2", "Default", 2},  {"bg", "Background", 10},
                        {"def0a", "Default", 0},  {"unknown", "Nope", 1},   {"def0b", "Default", 0}};
  for (const Layered& s : layered) {
    SpriteRenderer& r = Renderer(s.name);
    r.sprite = sprite;
    r.sortingLayer = s.layer;
    r.sortingOrder = s.order;
  }
  // This renderer and the next two must be left out of the queue: one has no sprite, one is
  // disabled and one sits on an inactive object.
  Renderer("no sprite");
  SpriteRenderer& disabled = Renderer("disabled");
  disabled.sprite = sprite;
  disabled.SetEnabled(false);
  SpriteRenderer& inactive = Renderer("inactive");
  inactive.sprite = sprite;
  inactive.gameObject().SetActive(false);

  // Layers are listed from back to front. "Nope" is not among them and is treated as "Default", so
  // its order of 1 puts "unknown" between the zeros and "def2".
  const RenderQueue queue({"Background", "Default", "Foreground"});
  std::vector<std::string> order;
  for (SpriteRenderer* r : queue.CollectSprites(world)) order.push_back(r->gameObject().name);
  EXPECT_EQ(order, (std::vector<std::string>{"bg", "def0a", "def0b", "unknown", "def2", "fg"}));
}

TEST_F(RenderWorld, UiIsCollectedPerCanvasInHierarchyOrderWithGroupAlpha) {
  auto makeCanvas = [&](const std::string& name, int order) -> Object& {
    Object& o = scene->CreateObject(name);
    o.AddComponent<Canvas>().sortingOrder = order;
    return o;
  };
  // Created before "bottom" but with the higher sorting order, so it must come second in the list.
  Object& top = makeCanvas("top", 5);
  Object& bottom = makeCanvas("bottom", 0);
  Object& panel = scene->CreateObject("panel", &bottom.transform());
  panel.AddComponent<CanvasGroup>().SetAlpha(0.5f);
  panel.AddComponent<Image>().color.a = 0.5f;
  scene->CreateObject("label", &panel.transform()).AddComponent<Text>();
  scene->CreateObject("hidden", &panel.transform()).AddComponent<Image>().gameObject().SetActive(false);
  Object& later = scene->CreateObject("later", &bottom.transform());
  later.AddComponent<Image>();
  // Moves "later" ahead of "panel" although it was created after it, which shows that the UI
  // follows sibling order and not creation order.
  later.transform().SetAsFirstSibling();
  scene->CreateObject("badge", &top.transform()).AddComponent<Image>();

  const RenderList list = RenderQueue().Collect(world);
  ASSERT_EQ(list.canvases.size(), 2u);
  EXPECT_EQ(list.canvases[0].canvas->gameObject().name, "bottom");
  std::vector<std::string> names;
  for (const UiDraw& d : list.canvases[0].elements) names.push_back(d.graphic->gameObject().name);
  EXPECT_EQ(names, (std::vector<std::string>{"later", "panel", "label"}));
  // The group's 0.5 times the image's own 0.5 gives 0.25. The label below the panel takes the
  // group's 0.5 but not the image's colour alpha, so it stays at 0.5.
  EXPECT_FLOAT_EQ(list.canvases[0].elements[1].alpha, 0.25f);
  EXPECT_FLOAT_EQ(list.canvases[0].elements[2].alpha, 0.5f);
  EXPECT_EQ(list.canvases[1].elements.size(), 1u);
}

}  // namespace

namespace {

// Uses the queue's default layers, where "Background" lies behind the layer a renderer starts
// with. An order of 50 against 0 would put "back" in front if order were compared first.
TEST(GameLayersTest, StageBackgroundsDrawBehindTheFightWhateverTheirOrder) {
  engine::World world;
  world.LoadSceneNow(0, "s", [](engine::Scene& s) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = "box";
    auto& back = s.CreateObject("back").AddComponent<engine::SpriteRenderer>();
    back.sprite = sprite;
    back.sortingLayer = "Background";
    back.sortingOrder = 50;
    auto& fighter = s.CreateObject("fighter").AddComponent<engine::SpriteRenderer>();
    fighter.sprite = sprite;
    fighter.sortingOrder = 0;
  });
  const auto sprites = engine::RenderQueue().CollectSprites(world);
  ASSERT_EQ(sprites.size(), 2u);
  EXPECT_EQ(sprites.front()->gameObject().name, "back");
}

}  // namespace

namespace {

// Run-time textures: pixels from the bottom row, a version that moves on Apply, the sprite made
// over part of one, and the part of it a renderer's "_MainTex" selects.
TEST(TextureTest, PixelsRunFromTheBottomRowAndApplyMovesTheVersion) {
  Log::Clear();
  Texture2D texture(3, 2);
  ASSERT_EQ(texture.GetPixels32().size(), 6u);
  EXPECT_EQ(texture.GetPixels32()[0], Color32{}) << "a new texture is clear";
  texture.SetPixel32(2, 1, {10, 20, 30, 255});
  // Pixels are stored row by row, so (2, 1) in a texture 3 wide is index 2 + 1 * 3 = 5, the last
  // of six.
  EXPECT_EQ(texture.GetPixels32()[2 + 1 * 3], (Color32{10, 20, 30, 255}));
  EXPECT_EQ(texture.GetPixels()[5], Color::FromBytes(10, 20, 30, 255));
  EXPECT_EQ(texture.GetPixel32(3, 0), Color32{}) << "outside reads clear";
  // Read after the pixel was written, so the single step up comes from Apply alone.
  const auto before = texture.version();
  texture.Apply();
  EXPECT_EQ(texture.version(), before + 1);

  // Five colours cannot fill six pixels, so the whole call is refused and the pixel set earlier
  // survives.
  texture.SetPixels32(std::vector<Color32>(5, Color32{1, 1, 1, 1}));
  EXPECT_TRUE(Log::Contains("kept the old pixels"));
  EXPECT_EQ(texture.GetPixels32()[5], (Color32{10, 20, 30, 255}));

  // Sides are clamped instead of refused: 0 becomes 1, and one above the limit becomes the limit.
  Texture2D huge(0, Texture2D::kMaxSide + 1);
  EXPECT_EQ(huge.width(), 1);
  EXPECT_EQ(huge.height(), Texture2D::kMaxSide);
  EXPECT_NE(Texture2D(1, 1).id(), Texture2D(1, 1).id());
}

TEST(TextureTest, ASpritesTextureIsItsOwnElseItsDecodedImageElseItsPlaceholderColour) {
  Sprite boxed;
  boxed.size = {0.4f, 0.2f};
  boxed.placeholderColor = {1, 0, 0, 1};
  auto block = Texture2D::OfSprite(boxed);
  // Placeholder blocks have 100 pixels per unit, so 0.4 x 0.2 units becomes 40 x 20. Index 799
  // below is the last of those 800 pixels.
  EXPECT_EQ(block->width(), 40);
  EXPECT_EQ(block->height(), 20);
  EXPECT_EQ(block->GetPixels32()[799], (Color32{255, 0, 0, 255}));

  // The rectangle is in texture pixels, and 20 pixels at 100 per unit gives 0.2 units.
  auto made = Sprite::Create(block, {10, 0, 20, 20}, {0.5f, 0.5f});
  ASSERT_TRUE(made);
  EXPECT_EQ(made->size, Vec2(0.2f, 0.2f));
  EXPECT_EQ(Texture2D::OfSprite(*made), block) << "a sprite made over a texture gives that texture";
  // The block is 40 wide, so a part starting at 30 keeps only 10 of its 50 columns. One starting
  // at 50 has nothing left and gives no sprite.
  EXPECT_EQ(Sprite::Create(block, {30, 0, 50, 20}, {0.5f, 0.5f})->textureRect, Rect(30, 0, 10, 20)) << "clipped";
  EXPECT_FALSE(Sprite::Create(block, {50, 0, 5, 5}, {0.5f, 0.5f}));
  EXPECT_FALSE(Sprite::Create(nullptr, {0, 0, 1, 1}, {0.5f, 0.5f}));

  // The window backend's decoder turns the image file's top row into the texture's last row.
  Sprite filed = boxed;
  filed.imagePath = "picture.png";
  // The decoder is static and shared by later tests, so it is removed again as soon as the one
  // decode is done. Its pixels are listed from the top row, so the nines belong at y = 1.
  Texture2D::SetDecoder([](const std::string&) {
    return std::optional<DecodedImage>(DecodedImage{1, 2, {{9, 9, 9, 255}, {1, 1, 1, 255}}});
  });
  auto decoded = Texture2D::OfSprite(filed);
  Texture2D::SetDecoder(nullptr);
  ASSERT_EQ(decoded->height(), 2);
  EXPECT_EQ(decoded->GetPixel32(0, 1), (Color32{9, 9, 9, 255}));
  EXPECT_EQ(decoded->GetPixel32(0, 0), (Color32{1, 1, 1, 255}));
  EXPECT_EQ(Texture2D::OfSprite(filed)->width(), 40) << "no decoder (headless): the placeholder block";
}

TEST_F(RenderWorld, MainTexScaleAndOffsetSelectThePartDrawn) {
  SpriteRenderer* r = nullptr;
  world.LoadSceneNow(0, "texture", [&](Scene& s) { r = &s.CreateObject("Sheet").AddComponent<SpriteRenderer>(); });
  auto sheet = std::make_shared<Texture2D>(90, 60);
  EXPECT_FALSE(r->DrawnTexturePart().texture) << "no sprite, no texture";
  r->sprite = Sprite::Create(sheet, {0, 0, 90, 60}, {0.5f, 0.5f});
  EXPECT_EQ(r->DrawnTexturePart().pixels, Rect(0, 0, 90, 60));
  // Scale and offset are fractions of the texture: a third of 90 x 60 is 30 x 20, for the size and
  // the starting corner alike. This picks the middle cell of a 3 x 3 sheet.
  r->material().SetTextureScale(SpriteRenderer::kMainTexture, {1.0f / 3, 1.0f / 3});
  r->material().SetTextureOffset(SpriteRenderer::kMainTexture, {1.0f / 3, 1.0f / 3});
  const Rect part = r->DrawnTexturePart().pixels;
  EXPECT_NEAR(part.x, 30, 1e-3);
  EXPECT_NEAR(part.y, 20, 1e-3);
  EXPECT_NEAR(part.width, 30, 1e-3);
  EXPECT_NEAR(part.height, 20, 1e-3);
  auto other = std::make_shared<Texture2D>(10, 10);
  r->material().SetTexture(SpriteRenderer::kMainTexture, other);
  EXPECT_EQ(r->DrawnTexturePart().texture, other) << "\"_MainTex\" is drawn in place of the sprite's";
  // The scale of a third is still set, so the part would run from 9 for 3.33 pixels. The 10-pixel
  // texture ends after one of them.
  r->material().SetTextureOffset(SpriteRenderer::kMainTexture, {0.9f, 0});
  EXPECT_NEAR(r->DrawnTexturePart().pixels.width, 1, 1e-3) << "clipped at the texture's edge";
}

}  // namespace
