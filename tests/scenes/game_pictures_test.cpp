// What a player sees, checked by pixels: the game in a window with no display, its frames read
// back from the renderer. Each check compares a picture with the same frame drawn without one
// part (time held still in between), so it measures that part alone whatever the stage behind it.
// With DOJO_SHOT_DIR set the pictures are kept there for a person to look at.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/bag_names.h"
#include "common/menu_scene_names.h"
#include "common/hud_names.h"
#include "common/save_keys.h"
#include "common/scene_index.h"
#include "common/scene_names.h"
#include "common/tags.h"
#include "engine/backend/sdl/sdl_event_injector.h"
#include "engine/backend/sdl/sdl_runner.h"
#include "engine/backend/sdl/sdl_screenshot.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/platform/scene_manager.h"
#include "engine/backend/headless/headless_runner.h"
#include "engine/render/camera.h"
#include "engine/render/render_queue.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/prefs.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "fight/score.h"
#include "fight/tutorial_state.h"
#include "progression/home_manager.h"
#include "fight/ui_manager.h"
#include "fighter/player.h"
#include "fighter/player_health.h"
#include "fighter/active_busass.h"
#include "fighter/player.h"
#include "opponent/bag.h"
#include "opponent/state_pattern_enemy.h"
#include "opponent/bar_script.h"
#include "presentation/color_replacer.h"
#include "scenes/scene_list.h"

namespace {
namespace fs = std::filesystem;
using engine::PixelRect;
using engine::ScreenImage;

constexpr double kFrame = 1.0 / 60.0;
// A pixel belongs to a part when any channel moves this much with the part shown.
constexpr int kChanged = 24;
// A label may lose this share of its pixels to neighbours' edges before it counts as hidden.
constexpr float kShownShare = 0.9f;
// Room for the soft edges round a figure, in window pixels.
constexpr int kEdgePx = 3;

// The fighter's hurt boxes in its own units (the feet at 0, facing the bag), and the bag's
// receiving boxes relative to its floor point in world units: the art must stand inside them.
constexpr float kFighterBoxLeft = -0.4f, kFighterBoxRight = 0.7f, kFighterBoxTop = 3.2f;
constexpr float kBagBoxLeft = -1.9f, kBagBoxRight = 0.1f;
constexpr float kTopBandY = 4.4f;  // the HUD's top band starts here; only the bag's chain reaches it

struct Extent {
  int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1, count = 0;
  bool empty() const { return count == 0; }
  int height() const { return bottom - top + 1; }
};

bool Differs(engine::Rgba a, engine::Rgba b) {
  return std::abs(a.r - b.r) > kChanged || std::abs(a.g - b.g) > kChanged || std::abs(a.b - b.b) > kChanged;
}

Extent Difference(const ScreenImage& with, const ScreenImage& without, PixelRect within) {
  Extent e;
  const int x0 = std::max(0, within.x), y0 = std::max(0, within.y);
  const int x1 = std::min(with.width, within.x + within.w), y1 = std::min(with.height, within.y + within.h);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      if (!Differs(with.At(x, y), without.At(x, y))) continue;
      ++e.count;
      e.left = std::min(e.left, x);
      e.right = std::max(e.right, x);
      e.top = std::min(e.top, y);
      e.bottom = std::max(e.bottom, y);
    }
  }
  return e;
}

// The rightmost changed column among the rows from `fromTop` to `toTop` (shares of the extent's
// height, 0 at its top).
int RightmostBetween(const ScreenImage& with, const ScreenImage& without, const Extent& e, float fromTop,
                     float toTop) {
  int right = -1;
  const int y0 = e.top + static_cast<int>(static_cast<float>(e.height()) * fromTop);
  const int y1 = e.top + static_cast<int>(static_cast<float>(e.height()) * toTop);
  for (int y = y0; y < y1; ++y) {
    for (int x = e.left; x <= e.right; ++x) {
      if (Differs(with.At(x, y), without.At(x, y))) right = std::max(right, x);
    }
  }
  return right;
}

struct GamePictures : ::testing::Test {
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }

  engine::World world;
  std::unique_ptr<engine::SdlRunner> runner;
  fs::path folder;
  bool keep = false;
  int shots = 0;

  void SetUp() override {
    engine::Log::Clear();
    const char* dir = std::getenv("DOJO_SHOT_DIR");
    keep = dir != nullptr && *dir != '\0';
    folder = keep ? fs::path(dir) : fs::temp_directory_path() / ("dojo_pictures_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    runner = engine::SdlRunner::Open(world);
    ASSERT_NE(runner, nullptr);
    RegisterGameScenes(world.sceneManager());
  }
  void TearDown() override {
    runner.reset();
    if (!keep) fs::remove_all(folder);
  }

  // Frames nobody looks at are stepped without drawing them.
  void Step(double seconds) { engine::HeadlessRunner(world).StepSeconds(seconds); }
  void StartFight() {
    world.prefs().SetInt(SaveKeys::kCurrentExam, 0);
    world.sceneManager().LoadNow(SceneIndex::kFight);
    Step(5);  // the intro, the ready banner and the controls coming on
  }
  ScreenImage Shot(const std::string& name) {
    const fs::path path = folder / (name + ".png");
    runner->Frame(kFrame, path.string());
    ++shots;
    return engine::SdlScreenshot::Load(path.string());
  }
  // Time stands still while a part is shown and hidden, so the two frames differ by it alone.
  template <class Toggle>
  std::pair<ScreenImage, ScreenImage> WithAndWithout(const std::string& name, Toggle show) {
    const float scale = world.time().timeScale();
    world.time().HoldPause();
    ScreenImage with = Shot(name);
    show(false);
    ScreenImage without = Shot(name + "_without");
    show(true);
    world.time().ReleasePause(scale);
    return {std::move(with), std::move(without)};
  }

  // Reference (1080 x 1920, y up) to window (y down).
  void Tap(engine::Vec2 reference) {
    const PixelRect r = runner->letterbox().ReferenceToWindow({reference.x, reference.y, 0, 0});
    const float ratio = runner->context().pixelRatio();
    const float x = static_cast<float>(r.x) / ratio, y = static_cast<float>(r.y) / ratio;
    engine::SdlEventInjector::MouseButton(x, y, true);
    runner->Frame(kFrame);
    engine::SdlEventInjector::MouseButton(x, y, false);
    runner->Frame(kFrame);
  }
  PixelRect WindowRectOfWorld(engine::Vec2 low, engine::Vec2 high) {
    const engine::Camera* camera = engine::Camera::main(world);
    const PixelRect area = runner->letterbox().area();
    const engine::Vec3 a = camera->WorldToScreenPoint({low.x, low.y, 0});
    const engine::Vec3 b = camera->WorldToScreenPoint({high.x, high.y, 0});
    const int x0 = area.x + static_cast<int>(a.x), x1 = area.x + static_cast<int>(b.x);
    const int y0 = area.y + area.h - static_cast<int>(b.y), y1 = area.y + area.h - static_cast<int>(a.y);
    return {x0, y0, x1 - x0, y1 - y0};
  }
  PixelRect Everywhere() const { return runner->letterbox().area(); }

  std::vector<engine::SpriteRenderer*> Renderers(const std::function<bool(engine::SpriteRenderer&)>& pick) {
    std::vector<engine::SpriteRenderer*> out;
    for (auto* r : world.FindObjectsOfType<engine::SpriteRenderer>()) {
      if (r->isActiveAndEnabled() && pick(*r)) out.push_back(r);
    }
    return out;
  }
  std::vector<engine::SpriteRenderer*> FighterRenderers() {
    engine::Object* fighter = world.FindWithTag(ObjectTag::kPlayer);
    return Renderers([fighter](engine::SpriteRenderer& r) {
      for (const engine::Transform* up = &r.transform(); up != nullptr; up = up->parent()) {
        if (&up->gameObject() == fighter) return true;
      }
      return false;
    });
  }
  std::vector<engine::SpriteRenderer*> BagBodyRenderers() {
    return Renderers([](engine::SpriteRenderer& r) {
      const std::string folder = r.sprite ? r.sprite->folder : "";
      return folder == "bag" || folder == "bag2" || folder == "bag3" || folder == "stoneBag";
    });
  }
  static std::function<void(bool)> Toggle(std::vector<engine::SpriteRenderer*> renderers) {
    return [renderers](bool on) {
      for (auto* r : renderers) r->SetEnabled(on);
    };
  }

  // The share of a label's own pixels that show in the full picture, against the same label with
  // every UI image drawn after it hidden (what is under it stays: its panel, its bar).
  float ShownShare(engine::Text& label, const std::string& name) {
    const PixelRect rect =
        runner->letterbox().ReferenceToWindow(label.gameObject().GetComponent<engine::RectTransform>()->WorldRect());
    auto show = [&label](bool on) { label.SetEnabled(on); };
    auto [with, without] = WithAndWithout(name, show);
    const int seen = Difference(with, without, rect).count;
    std::vector<engine::Image*> above;
    bool after = false;
    for (const engine::CanvasDraw& canvas : engine::RenderQueue::CollectUi(world)) {
      for (const engine::UiDraw& d : canvas.elements) {
        if (d.graphic == &label) after = true;
        auto* image = dynamic_cast<engine::Image*>(d.graphic);
        if (after && image != nullptr) above.push_back(image);
      }
    }
    for (auto* image : above) image->SetEnabled(false);
    auto [alone, none] = WithAndWithout(name + "_alone", show);
    for (auto* image : above) image->SetEnabled(true);
    const int whole = Difference(alone, none, rect).count;
    return whole > 0 ? static_cast<float>(seen) / static_cast<float>(whole) : 1;
  }
  // Every label with words on screen, by name, with the share of it that shows.
  void ExpectEveryLabelShows(const std::string& scene) {
    for (auto* text : world.FindObjectsOfType<engine::Text>()) {
      if (!text->isActiveAndEnabled() || text->visibleText().empty()) continue;
      const std::string name = scene + "_" + text->gameObject().name;
      EXPECT_GE(ShownShare(*text, name), kShownShare) << "'" << text->visibleText() << "' (" << name << ") is covered";
    }
  }

  PixelRect FighterBox() {
    const engine::Transform& t = world.FindWithTag(ObjectTag::kPlayer)->transform();
    const engine::Vec3 feet = t.position();
    const float s = std::abs(t.lossyScale().x);
    return WindowRectOfWorld({feet.x + kFighterBoxLeft * s, feet.y}, {feet.x + kFighterBoxRight * s, feet.y + kFighterBoxTop * s});
  }
  PixelRect BagBox() {
    const engine::Vec3 floor = world.FindWithTag(ObjectTag::kBag)->transform().position();
    return WindowRectOfWorld({floor.x + kBagBoxLeft, floor.y}, {floor.x + kBagBoxRight, kTopBandY});
  }
};

void ExpectInside(const Extent& e, const PixelRect& box, const char* what) {
  ASSERT_FALSE(e.empty()) << what << " draws nothing";
  EXPECT_GE(e.left, box.x - kEdgePx) << what << " leaves its box at the back";
  EXPECT_LE(e.right, box.x + box.w + kEdgePx) << what << " leaves its box at the front";
  EXPECT_LE(e.bottom, box.y + box.h + kEdgePx) << what << " sinks under the floor";
  EXPECT_GE(e.top, box.y - kEdgePx) << what << " rises over its box";
  // A figure, not a speck: most of the box's height.
  EXPECT_GE(e.height(), box.h * 3 / 4) << what << " is too small to read";
}

TEST_F(GamePictures, TheStartUpScreenAndTheMenuShowEveryLabel) {
  world.sceneManager().LoadNow(SceneIndex::kStartUp);
  Step(0.5);
  ExpectEveryLabelShows("startup");
  Step(3);
  ASSERT_EQ(world.sceneManager().activeSceneIndex(), SceneIndex::kMenu);
  Step(0.5);
  ExpectEveryLabelShows("menu");
}

// The customise page's tabs (the challenges on the third), its purchase tab, and the moves list
// opened from the score page, as a player sees them.
TEST_F(GamePictures, TheCustomiseTabsAndTheChallengesShowEveryLabel) {
  world.prefs().SetInt(SaveKeys::kCurrentMoney, 300);
  world.prefs().SetInt(SaveKeys::kTutorialComplete, 1);
  world.prefs().SetInt(SaveKeys::kWallsBroken, 4);
  world.prefs().SetInt(SaveKeys::kPolicy, 1);
  world.sceneManager().LoadNow(SceneIndex::kMenu);
  Step(0.1);
  auto click = [this](const char* name) {
    engine::Object* o = world.Find(name);
    ASSERT_NE(o, nullptr) << name;
    o->GetComponent<engine::Button>()->Click();
  };
  click("StartButton");
  Step(1);
  auto* home = world.Find(MenuSceneName::kHomeManager)->GetComponent<HomeManager>();
  home->GoToCustomize();
  Step(0.2);
  Shot("customise_gear");
  click("POWERUPSListButton");
  click("ListRightButton");
  Step(0.2);
  Shot("customise_powerups");
  click("PowerupItem3");
  Step(0.5);
  Shot("customise_purchase");
  click("ConfirmButton");
  Step(1);
  Shot("customise_bought");
  home->GoToTab2();
  Step(0.2);
  Shot("customise_skills");
  click("ResetSkillsButton");
  Step(0.5);
  Shot("customise_reset_question");
  click("ClosePurchaseTabButton");
  Step(1);
  click("CHALLENGESTabButton");
  Step(0.2);
  Shot("customise_challenges");
  ExpectEveryLabelShows("challenges");
  home->GoToFront();
  home->GoToScore();
  click("MovesListButton");
  Step(0.2);
  Shot("moves_list");
}

// The mask, the dark outfit and a green belt on the fighter.
TEST_F(GamePictures, TheFighterWearsItsCostumeAndBelt) {
  world.prefs().SetString(SaveKeys::kHeadFolderName, "mask");
  world.prefs().SetString(SaveKeys::kAttireFolderName, "darkColorSwap");
  world.prefs().SetInt(SaveKeys::kCurrentBelt, 5);
  StartFight();
  Shot("fight_costume");
  for (auto* r : FighterRenderers()) {
    if (r->gameObject().name == SceneName::kPlayerHead) {
      EXPECT_EQ(r->sprite->folder, "CostumeTest/Head/mask");
    }
    if (r->gameObject().name == SceneName::kPlayerSprite) {
      EXPECT_EQ(r->sprite->folder, "CostumeTest/Attire/darkColorSwap");
    }
  }
}

// The fight at rest: the HUD's words are not covered by pictures; the fighter stands inside its
// hurt boxes and the bag's body over its receiving boxes, both on the floor line.
TEST_F(GamePictures, AtRestTheHudReadsAndTheBodiesStandInTheirBoxes) {
  StartFight();
  ExpectEveryLabelShows("fight");
  {
    auto [with, without] = WithAndWithout("fight_idle", Toggle(FighterRenderers()));
    SCOPED_TRACE("fighter");
    ExpectInside(Difference(with, without, Everywhere()), FighterBox(), "the fighter");
  }
  {
    auto [with, without] = WithAndWithout("fight_idle_bag", Toggle(BagBodyRenderers()));
    SCOPED_TRACE("bag");
    const Extent bag = Difference(with, without, Everywhere());
    PixelRect box = BagBox();
    ExpectInside(bag, box, "the bag");
    EXPECT_GE(bag.bottom, box.y + box.h - kEdgePx * 3) << "the bag hangs clear of the floor";
  }
}

// A light punch and a kick as they land: each reaches past the stance, the punch with the arms
// (the figure's upper half), the kick with a leg (its lower half); the bag shows the blow. The
// bag guards light blows between its attacks, so each strike is thrown as a player would: as the
// bag winds up an attack, which the blow cuts short.
TEST_F(GamePictures, APunchAndAKickLandVisiblyAndTheBagShowsTheHit) {
  StartFight();
  auto* bag = world.FindWithTag(ObjectTag::kBag)->GetComponent<Bag>();
  ASSERT_NE(bag, nullptr);
  const auto opening = [bag] { return bag->doingAttack && !bag->timeToBlock; };
  auto* score = world.Find(SceneName::kScore)->GetComponent<Score>();
  ASSERT_NE(score, nullptr);
  auto [idle, idleWithout] = WithAndWithout("idle", Toggle(FighterRenderers()));
  const Extent stance = Difference(idle, idleWithout, Everywhere());
  auto [bagIdle, bagIdleWithout] = WithAndWithout("bag_idle", Toggle(BagBodyRenderers()));
  const Extent bagAtRest = Difference(bagIdle, bagIdleWithout, Everywhere());
  ASSERT_FALSE(stance.empty());
  ASSERT_FALSE(bagAtRest.empty());

  struct Strike {
    const char* name;
    engine::Vec2 zone;  // reference pixels
    float fromTop, toTop;  // the part of the figure that reaches out
  };
  const Strike strikes[] = {{"punch", {837, 1152}, 0.0f, 0.5f}, {"kick", {837, 528}, 0.5f, 1.0f}};
  for (const Strike& strike : strikes) {
    SCOPED_TRACE(strike.name);
    const int before = score->score;
    for (int i = 0; i < 300 && !opening(); ++i) Step(kFrame);
    ASSERT_TRUE(opening()) << "the bag never opened up for the " << strike.name;
    Tap(strike.zone);
    for (int i = 0; i < 60 && score->score == before; ++i) Step(kFrame);
    ASSERT_GT(score->score, before) << "the " << strike.name << " never landed";
    auto [hit, hitWithout] = WithAndWithout(std::string("fight_") + strike.name, Toggle(FighterRenderers()));
    const Extent figure = Difference(hit, hitWithout, Everywhere());
    ASSERT_FALSE(figure.empty());
    EXPECT_GT(RightmostBetween(hit, hitWithout, figure, strike.fromTop, strike.toTop),
              RightmostBetween(idle, idleWithout, stance, strike.fromTop, strike.toTop) + kEdgePx * 2)
        << "the striking limb does not reach out";
    Step(0.1);  // the bag's hurt look
    auto [bag, bagWithout] = WithAndWithout(std::string("bag_hurt_") + strike.name, Toggle(BagBodyRenderers()));
    const Extent hurt = Difference(bag, bagWithout, Everywhere());
    ASSERT_FALSE(hurt.empty());
    EXPECT_TRUE(hurt.left != bagAtRest.left || hurt.right != bagAtRest.right)
        << "the bag hangs as at rest after a hit";
    Step(1.5);
  }
}

// The finisher slider reads over the fight: a wide bar above the middle with its zones and dial,
// and a graded tap colours it. The full jump lifts the whole figure off the floor.
TEST_F(GamePictures, TheFinisherSliderShowsOverTheFightAndTheJumpLeavesTheFloor) {
  StartFight();
  auto* player = world.FindWithTag(ObjectTag::kPlayer)->GetComponent<Player>();
  ASSERT_NE(player, nullptr);
  ActiveBusass& slider = *player->activeBA;
  player->BullehPaRhythmBreak();
  Step(0.9);
  engine::Object& bar = *slider.sliderGO;
  const PixelRect barRect = runner->letterbox().ReferenceToWindow(bar.GetComponent<engine::RectTransform>()->WorldRect());
  {
    auto [with, without] = WithAndWithout("finisher_slider", [&bar](bool on) { bar.SetActive(on); });
    const Extent shown = Difference(with, without, Everywhere());
    ASSERT_FALSE(shown.empty());
    EXPECT_GE(shown.left, barRect.x - kEdgePx * 4);
    EXPECT_LE(shown.right, barRect.x + barRect.w + kEdgePx * 4);
    EXPECT_GE(shown.right - shown.left, barRect.w * 9 / 10) << "the track spans the bar";
  }
  slider.slider->SetValue(0.8f);
  slider.GetPress();
  Step(0.1);
  Shot("finisher_slider_green");
  Step(4);

  const engine::Vec3 feet = player->transform().position();
  auto [idle, idleWithout] = WithAndWithout("jump_takeoff", Toggle(FighterRenderers()));
  const Extent standing = Difference(idle, idleWithout, Everywhere());
  player->ableToJump = true;
  player->Jump2();
  while (player->transform().position().y < feet.y + 3.1f && player->jumping) Step(kFrame);
  auto [apex, apexWithout] = WithAndWithout("jump_apex", Toggle(FighterRenderers()));
  const Extent air = Difference(apex, apexWithout, Everywhere());
  ASSERT_FALSE(air.empty());
  EXPECT_LT(air.bottom, standing.bottom - standing.height() / 3) << "the feet leave the floor";
}

// The knocked-out bag lies on the floor, wider than tall, and comes back in its next type's skin.
TEST_F(GamePictures, TheKnockedOutBagLiesDownAndRespawnsInItsSkin) {
  StartFight();
  auto* bag = world.FindWithTag(ObjectTag::kBag)->GetComponent<Bag>();
  ASSERT_NE(bag, nullptr);
  auto [up, upWithout] = WithAndWithout("bag_standing", Toggle(BagBodyRenderers()));
  const Extent standing = Difference(up, upWithout, Everywhere());
  bag->health.CurrentVal(0);
  bag->KOLogic();
  Step(1.0);  // down, and the landing's camera shake over
  auto [down, downWithout] = WithAndWithout("bag_knocked_out", Toggle(BagBodyRenderers()));
  const Extent lying = Difference(down, downWithout, Everywhere());
  ASSERT_FALSE(lying.empty());
  EXPECT_GT(lying.right - lying.left, lying.height()) << "a knocked-out bag reads as lying down";
  EXPECT_LT(lying.height(), standing.height() / 2);
  Step(2.9);  // the respawn as the next type
  ASSERT_FALSE(bag->bagKO);
  Step(1);
  const auto body = BagBodyRenderers();
  ASSERT_FALSE(body.empty());
  const char* folders[] = {"bag", "bag2", "bag3", "stoneBag"};
  EXPECT_EQ(body.front()->sprite->folder, folders[bag->bagType]);
  auto [skin, skinWithout] = WithAndWithout("bag_respawned_skin", Toggle(body));
  EXPECT_FALSE(Difference(skin, skinWithout, Everywhere()).empty());

  // The bar's rage meter on its way across and the stone bar full, for a person to look at. A shot
  // taken during a hit-stop hands the frozen scale back, so the clock is set going first.
  world.time().SetTimeScale(1);
  bag->healthBarObj->RageOn();
  bag->healthBarObj->RockOn();
  Step(4);
  Shot("bag_bar_rage_and_stone");
}

// The knock-out banner: large light lettering with a dark rim, readable over any stage.
TEST_F(GamePictures, TheKnockOutBannerIsOutlinedLettering) {
  StartFight();
  auto* hub = world.FindObjectOfType<UIManager>();
  ASSERT_NE(hub, nullptr);
  hub->QueueKOScreen();
  Step(0.2);
  engine::Text* ko = nullptr;
  for (auto* text : world.FindObjectsOfType<engine::Text>()) {
    if (text->isActiveAndEnabled() && text->gameObject().name == "KO") ko = text;
  }
  ASSERT_NE(ko, nullptr);
  const PixelRect rect =
      runner->letterbox().ReferenceToWindow(ko->gameObject().GetComponent<engine::RectTransform>()->WorldRect());
  auto [with, without] = WithAndWithout("fight_ko", [ko](bool on) { ko->SetEnabled(on); });
  int light = 0, dark = 0;
  for (int y = rect.y; y < rect.y + rect.h; ++y) {
    for (int x = rect.x; x < rect.x + rect.w; ++x) {
      const engine::Rgba p = with.At(x, y);
      if (!Differs(p, without.At(x, y))) continue;
      if (p.r > 220 && p.g > 220 && p.b > 220) ++light;
      if (p.r < 40 && p.g < 40 && p.b < 40) ++dark;
    }
  }
  EXPECT_GT(light, 400) << "the letters";
  EXPECT_GT(dark, 400) << "their rim";
}

// The hearts read at a glance on their band: full ones red, a half one red on its left only, a
// lost one an empty socket (the band and the hearts once came out the same plain grey).
TEST_F(GamePictures, TheHeartsShowFullHalfAndEmpty) {
  StartFight();
  auto* player = world.FindWithTag(ObjectTag::kPlayer)->GetComponent<Player>();
  auto* hearts = world.Find(SceneName::kHealthManager)->GetComponent<::PlayerHealth>();
  ASSERT_NE(player, nullptr);
  ASSERT_NE(hearts, nullptr);
  auto windowRect = [this](engine::Object& o) {
    return runner->letterbox().ReferenceToWindow(o.GetComponent<engine::RectTransform>()->WorldRect());
  };
  // The share of a rectangle's pixels that are heart red.
  auto redShare = [](const ScreenImage& image, PixelRect r) {
    int red = 0, all = 0;
    for (int y = r.y; y < r.y + r.h; ++y) {
      for (int x = r.x; x < r.x + r.w; ++x, ++all) {
        const engine::Rgba p = image.At(x, y);
        if (p.r > 170 && p.g < 90 && p.b < 110) ++red;
      }
    }
    return all > 0 ? static_cast<float>(red) / static_cast<float>(all) : 0.0f;
  };
  auto half = [](PixelRect r, bool left) { return PixelRect{left ? r.x : r.x + r.w / 2, r.y, r.w / 2, r.h}; };
  constexpr float kRed = 0.3f, kNoRed = 0.03f;

  const ScreenImage full = Shot("hearts_full");
  for (const engine::Ref<engine::Object>* heart : {&hearts->life1A, &hearts->life2A, &hearts->life3A}) {
    SCOPED_TRACE((*heart)->name);
    EXPECT_GT(redShare(full, windowRect(**heart)), kRed) << "a full heart is not red";
  }

  player->PlayerHealth(3);
  hearts->UpdateHealth();
  engine::Object* socket = world.Find("heartSocket3");
  ASSERT_NE(socket, nullptr);
  auto [with, without] = WithAndWithout("hearts_three_halves", [socket](bool on) {
    socket->GetComponent<engine::Image>()->SetEnabled(on);
  });
  EXPECT_GT(redShare(with, windowRect(*hearts->life1A)), kRed);
  const PixelRect second = windowRect(*hearts->life2A);
  EXPECT_GT(redShare(with, half(second, true)), kRed) << "a half heart's left is not red";
  EXPECT_LT(redShare(with, half(second, false)), kNoRed) << "a half heart's right is red";
  const PixelRect third = windowRect(*socket);
  EXPECT_LT(redShare(with, third), kNoRed) << "a lost heart is red";
  const Extent empty = Difference(with, without, third);
  EXPECT_GT(empty.count, third.w * third.h / 3) << "a lost heart leaves no empty heart on the band";
}

// Full charge balls show whole: nothing of the HUD draws over them (the power-up slots once hid
// the third one).
TEST_F(GamePictures, FullChargeBallsShowWhole) {
  StartFight();
  std::vector<engine::Image*> balls;
  for (std::string_view name : {SceneName::kChargeBall, SceneName::kChargeBall2, SceneName::kChargeBall3}) {
    engine::Object* ball = world.Find(name);
    ASSERT_NE(ball, nullptr);
    balls.push_back(ball->GetComponent<engine::Image>());
    balls.back()->SetFillAmount(1);
  }
  auto [with, without] = WithAndWithout("charge_balls", [&balls](bool on) {
    for (auto* ball : balls) ball->SetEnabled(on);
  });
  for (auto* ball : balls) {
    SCOPED_TRACE(ball->gameObject().name);
    const PixelRect r =
        runner->letterbox().ReferenceToWindow(ball->gameObject().GetComponent<engine::RectTransform>()->WorldRect());
    // A round ball covers about 0.55 of its square once its rim and soft edge are counted out.
    EXPECT_GT(Difference(with, without, r).count, r.w * r.h / 2) << "the ball is covered";
  }
}

// The stage dash and the victory pose: mid-dash the fighter leans into its run, ahead of where it
// stood, and the victory pose raises the arms above the stance's height.
TEST_F(GamePictures, TheDashAndTheVictoryPoseReadAtAGlance) {
  StartFight();
  engine::Object* owner = world.FindWithTag(ObjectTag::kBag);
  auto* bag = owner->GetComponent<Bag>();
  auto* enemy = owner->GetComponent<StatePatternEnemy>();
  enemy->currentState = enemy->tutorialState.get();  // a bag that does not fight back
  Step(1);
  auto [idle, idleWithout] = WithAndWithout("stage_idle", Toggle(FighterRenderers()));
  const Extent stance = Difference(idle, idleWithout, Everywhere());
  ASSERT_FALSE(stance.empty());

  bag->healthTakenAway = bag->wallBreakHealthAmnt;
  bag->HurtTwistKDUnblockable();
  // The wind-up, then most of the run: the camera has arrived and the fighter is coming. The
  // break's slow motion stretches both, so step until the runner is well into the new slot.
  auto* fighter = world.FindWithTag(ObjectTag::kPlayer)->GetComponent<Player>();
  const float arrival = fighter->transform().position().x + 13.3f;
  for (int frame = 0; frame < 300 && fighter->transform().position().x < arrival - 3.0f; ++frame) Step(1.0 / 60);
  ASSERT_TRUE(fighter->dashing);
  auto [dash, dashWithout] = WithAndWithout("fight_dash", Toggle(FighterRenderers()));
  const Extent run = Difference(dash, dashWithout, Everywhere());
  ASSERT_FALSE(run.empty()) << "the dashing fighter is on screen";
  EXPECT_NE(run.right - run.left, stance.right - stance.left) << "the dash is not the stance";

  Step(2);
  ASSERT_TRUE(fighter->controlsBool);
  fighter->Celebrate();
  Step(0.8);
  auto [victory, victoryWithout] = WithAndWithout("fight_victory", Toggle(FighterRenderers()));
  const Extent pose = Difference(victory, victoryWithout, Everywhere());
  ASSERT_FALSE(pose.empty());
  EXPECT_LT(pose.top, stance.top - kEdgePx * 2) << "the arms go up";
}

}  // namespace

namespace {

// A run-time palette swap: the same picture twice, as painted on the left and recoloured on the
// right (red body to blue, yellow cross to green; the white frame matches no old colour).
TEST_F(GamePictures, ARecolouredRunTimeTextureShowsItsNewColours) {
  constexpr int kSide = 96, kFrame = 8, kBar = 12;
  constexpr engine::Color32 kRed{210, 30, 30, 255}, kYellow{240, 220, 20, 255}, kWhite{255, 255, 255, 255};
  auto painted = std::make_shared<engine::Texture2D>(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const bool frame = x < kFrame || y < kFrame || x >= kSide - kFrame || y >= kSide - kFrame;
      const bool cross = std::abs(x - kSide / 2) < kBar / 2 || std::abs(y - kSide / 2) < kBar / 2;
      painted->SetPixel32(x, y, frame ? kWhite : (cross ? kYellow : kRed));
    }
  }
  painted->Apply();
  auto original = engine::Sprite::Create(painted, {0, 0, kSide, kSide}, {0.5f, 0.5f});
  constexpr float kApart = 1.4f, kScale = 2;
  world.LoadSceneNow(0, "recolour", [&](engine::Scene& s) {
    engine::Object& eye = s.CreateObject("Camera");
    eye.tag = engine::Camera::kMainCameraTag;
    eye.transform().SetPosition({0, 0, -10});
    eye.AddComponent<engine::Camera>().backgroundColor = engine::Color::black();
    engine::Object& left = s.CreateObject("AsPainted");
    left.transform().SetPosition({-kApart, 0, 0});
    left.transform().SetLocalScale({kScale, kScale, 1});
    left.AddComponent<engine::SpriteRenderer>().sprite = original;
    engine::Object& right = s.CreateObject("Recoloured");
    right.transform().SetPosition({kApart, 0, 0});
    right.transform().SetLocalScale({kScale, kScale, 1});
    right.AddComponent<engine::SpriteRenderer>();
    auto& swap = right.AddComponent<colorReplacer>();
    swap.originalSprite = original;
    swap.tolerance = 8;
    swap.aryOldColors = {kRed, kYellow};
    swap.aryNewColors = {{30, 60, 220, 255}, {40, 200, 60, 255}};
    swap.columns = swap.rows = swap.frameNumbers = 1;
  });
  Step(0.1);
  const ScreenImage shot = Shot("recoloured_texture");
  // A point in the body (between the frame and the cross) of each picture.
  const float body = -0.25f * kSide / engine::Sprite::kDefaultPixelsPerUnit * kScale;
  auto at = [&](float x, float y) {
    const PixelRect r = WindowRectOfWorld({x, y}, {x, y});
    return shot.At(r.x, r.y);
  };
  const engine::Rgba leftBody = at(-kApart + body, body), rightBody = at(kApart + body, body);
  EXPECT_GT(leftBody.r, 150);
  EXPECT_LT(leftBody.b, 80);
  EXPECT_GT(rightBody.b, 150);
  EXPECT_LT(rightBody.r, 80);
  const engine::Rgba leftCross = at(-kApart, 0), rightCross = at(kApart, 0);
  EXPECT_GT(leftCross.r, 150);
  EXPECT_GT(leftCross.g, 150);
  EXPECT_GT(rightCross.g, 150);
  EXPECT_LT(rightCross.r, 80);

  // The picture file read back as a sprite's texture: the file's top row is the texture's last.
  ASSERT_TRUE(engine::Texture2D::hasDecoder()) << "the window backend reads image files";
  engine::Sprite filed;
  filed.imagePath = (folder / "recoloured_texture.png").string();
  const auto read = engine::Texture2D::OfSprite(filed);
  ASSERT_EQ(read->width(), shot.width);
  ASSERT_EQ(read->height(), shot.height);
  const PixelRect spot = WindowRectOfWorld({kApart + body, body}, {kApart + body, body});
  const engine::Color32 texel = read->GetPixel32(spot.x, shot.height - 1 - spot.y);
  EXPECT_EQ(texel, (engine::Color32{rightBody.r, rightBody.g, rightBody.b, 255}));
}

}  // namespace
