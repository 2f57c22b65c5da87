/*
 * Drives the UI components in a headless World and compares rectangles, alpha values, hits and
 * events with numbers worked out by hand. A test places elements on an overlay canvas with a 1080
 * by 1920 reference space whose origin is the lower left, changes fields or calls setters, and
 * reads the result back. Layout and raycasts are asked for directly, while cross-fades and finger
 * input need frames to be stepped. Many setters share one rule that is checked again and again:
 * out-of-range numbers are clamped, and non-finite ones leave the old value alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/backend/headless/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/scroll_rect.h"
#include "engine/time/time.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_raycaster.h"

using namespace engine;

namespace {

// A scene with one overlay canvas; helpers place UI elements on it.
struct UiTest : ::testing::Test {
  World world;
  // Declared after the world because it is built from it; members are constructed in declaration
  // order and destroyed in reverse.
  HeadlessRunner run{world};
  Scene* scene = nullptr;
  Object* canvas = nullptr;

  void SetUp() override {
    Log::Clear();
    // The scene starts out empty, so the elements in it are those a test creates.
    scene = &world.LoadSceneNow(0, "ui", [](Scene&) {});
    canvas = &MakeCanvas("Canvas", 0);
  }
  Object& MakeCanvas(const std::string& name, int order) {
    Object& o = scene->CreateObject(name);
    // A higher order lies on top in raycasts; the default canvas uses 0.
    o.AddComponent<Canvas>().sortingOrder = order;
    return o;
  }
  // A box with its lower-left corner at `at` in reference pixels, sized `size`, under `parent`.
  template <class T = Image>
  T& Box(const std::string& name, Vec2 at, Vec2 size, Object* parent = nullptr) {
    // Without a parent the element goes directly under the default canvas.
    Object& o = scene->CreateObject(name, &(parent ? parent : canvas)->transform());
    RectTransform& r = RectTransform::Of(o);
    // With both anchors on the parent's lower-left corner nothing stretches, so the size delta is
    // the full size and the position is the corner itself.
    r.anchorMin = r.anchorMax = {0, 0};
    r.pivot = {0, 0};
    r.anchoredPosition = at;
    r.sizeDelta = size;
    return o.AddComponent<T>();
  }
};

// --- RectTransform --------------------------------------------------------------------------------

TEST_F(UiTest, RectFromAnchorsPivotPositionAndSize) {
  // Input fields of a RectTransform and the rectangle they must give, as x, y, width and height.
  struct Case {
    Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    Rect expected;
  };
  const Case cases[] = {
      // Centred box.
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {440, 910, 200, 100}},
      // Top-right corner, pivot at its own top-right, pulled in by 20 px.
      {{1, 1}, {1, 1}, {1, 1}, {-20, -20}, {100, 50}, {960, 1850, 100, 50}},
      // Stretched across the bottom strip, 40 px in from each side, 300 tall.
      {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {-80, 300}, {40, 0, 1000, 300}},
      // Full stretch with a 10 px margin.
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {10, 10, 1060, 1900}},
  };
  // The size is the anchor span times the parent's size plus the size delta, and the pivot lies at
  // the anchor point plus the position. For the top-right case: x is 1080 - 20 - 100 = 960 and y
  // is 1920 - 20 - 50 = 1850. For the bottom strip: the width is 1080 - 80 = 1000, centred on 540,
  // so x is 40.
  for (const Case& c : cases) {
    RectTransform& r = RectTransform::Of(scene->CreateObject("e", &canvas->transform()));
    r.anchorMin = c.anchorMin;
    r.anchorMax = c.anchorMax;
    r.pivot = c.pivot;
    r.anchoredPosition = c.position;
    r.sizeDelta = c.sizeDelta;
    EXPECT_EQ(r.WorldRect(), c.expected) << c.expected.x << "," << c.expected.y;
  }
}

// The root canvas takes its rectangle from the reference size, so a stray size delta on it must
// not shift everything below.
TEST_F(UiTest, RootCanvasCoversTheReferenceWhateverItsFields) {
  RectTransform& root = RectTransform::Of(*canvas);
  root.sizeDelta = {5, 5};
  EXPECT_EQ(root.WorldRect(), Rect(0, 0, 1080, 1920));
}

// Without scale, the child's anchor is the middle of the panel's top edge, at (300, 800). Ten
// pixels down puts its top at 790, and its size of 100 by 50 gives the corner (250, 740).
TEST_F(UiTest, NestedRectsAndScaleFollowTheParentChain) {
  Image& panel = Box("panel", {100, 200}, {400, 600});
  Object& child = scene->CreateObject("child", &panel.transform());
  RectTransform& r = RectTransform::Of(child);
  r.anchorMin = {0.5f, 1};
  r.anchorMax = {0.5f, 1};
  r.pivot = {0.5f, 1};
  r.anchoredPosition = {0, -10};
  r.sizeDelta = {100, 50};
  EXPECT_EQ(r.WorldRect(), Rect(250, 740, 100, 50));
  // Scaling the panel about its lower-left pivot scales its child's place and size.
  panel.transform().SetLocalScale({0.5f, 0.5f, 1});
  // Relative to the panel the child's corner was (150, 540). Halved, that is (75, 270), and adding
  // the panel's own corner (100, 200) gives (175, 470).
  EXPECT_EQ(r.WorldRect(), Rect(175, 470, 50, 25));
}

// Two pivots are tried because the corner offsets must not depend on the pivot, though the
// position and size delta behind them do.
TEST_F(UiTest, OffsetSettersMoveOnlyTheirCorner) {
  for (Vec2 pivot : {Vec2{0.5f, 0.5f}, Vec2{0.2f, 0.9f}}) {
    RectTransform& r = RectTransform::Of(scene->CreateObject("e", &canvas->transform()));
    r.pivot = pivot;
    r.StretchToParent();
    r.SetOffsetMin({30, 40});
    r.SetOffsetMax({-10, -20});
    // The width is 1080 - 30 - 10 = 1040 and the height 1920 - 40 - 20 = 1860; the maximum offsets
    // are negative because they point inwards from the top right.
    EXPECT_EQ(r.WorldRect(), Rect(30, 40, 1040, 1860));
    EXPECT_EQ(r.offsetMin(), Vec2(30, 40));
    EXPECT_EQ(r.offsetMax(), Vec2(-10, -20));
    // Moving the lower-left corner back to 0 makes the box grow by 30 and 40, while the
    // upper-right corner keeps its inset.
    r.SetOffsetMin({0, 0});
    EXPECT_EQ(r.WorldRect(), Rect(0, 0, 1070, 1900));
    EXPECT_EQ(r.offsetMax(), Vec2(-10, -20));
  }
}

// --- Image ------------------------------------------------------------------------------------------

TEST_F(UiTest, FillAmountIsClampedAndNonFiniteRefused) {
  // Finite values are brought into the range 0 to 1, so -0.5 becomes 0 and 1.5 becomes 1.
  Image& bar = Box("bar", {0, 0}, {200, 20});
  const std::pair<float, float> cases[] = {{0.3f, 0.3f}, {-0.5f, 0}, {1.5f, 1}, {1, 1}, {0, 0}};
  for (auto [in, out] : cases) {
    bar.SetFillAmount(in);
    EXPECT_FLOAT_EQ(bar.fillAmount(), out) << in;
  }
  // The value 0.4 is set first so that a refusal can be told from a clamp: infinity must leave 0.4
  // and not turn into 1.
  bar.SetFillAmount(0.4f);
  bar.SetFillAmount(std::nanf(""));
  bar.SetFillAmount(INFINITY);
  EXPECT_FLOAT_EQ(bar.fillAmount(), 0.4f);
  EXPECT_EQ(Log::Count("non-finite fill amount"), 2u);
}

// A quarter of the 200-pixel bar is 50 pixels. From origin 0 it starts at the left edge, x = 100;
// from origin 1 it ends at the right edge, so it starts at 300 - 50 = 250.
TEST_F(UiTest, FilledRectShowsTheAmountFromTheOrigin) {
  Image& bar = Box("bar", {100, 50}, {200, 20});
  bar.type = Image::Type::Filled;
  bar.fillMethod = Image::FillMethod::Horizontal;
  bar.SetFillAmount(0.25f);
  EXPECT_EQ(bar.FilledRect(), Rect(100, 50, 50, 20));
  bar.SetFillOrigin(1);
  EXPECT_EQ(bar.FilledRect(), Rect(250, 50, 50, 20));
  // After an origin of 7 the bar still reports 1.
  bar.SetFillOrigin(7);
  EXPECT_EQ(bar.fillOrigin(), 1);
  bar.fillMethod = Image::FillMethod::Radial360;
  // A radial fill has no smaller rectangle to show, so the whole bar is returned even at a quarter
  // full.
  EXPECT_EQ(bar.FilledRect(), Rect(100, 50, 200, 20));
}

// --- Slider and cross-fade -----------------------------------------------------------------------

TEST_F(UiTest, SliderClampsItsValueRefusesNonFiniteAndMovesItsHandle) {
  // The slider moves its handle by setting both horizontal anchors to the value, which places the
  // handle as a share of the parent's width without knowing that width.
  Image& track = Box("track", {100, 100}, {160, 24});
  Slider& slider = track.gameObject().AddComponent<Slider>();
  Image& handle = Box("handle", {0, 0}, {10, 24}, &track.gameObject());
  slider.handleRect = handle.rectTransform();
  const std::pair<float, float> cases[] = {{0.25f, 0.25f}, {-1, 0}, {3, 1}, {1, 1}, {0.8f, 0.8f}};
  for (auto [in, out] : cases) {
    slider.SetValue(in);
    EXPECT_FLOAT_EQ(slider.value(), out) << in;
    EXPECT_FLOAT_EQ(handle.rectTransform().anchorMin.x, out) << in;
    EXPECT_FLOAT_EQ(handle.rectTransform().anchorMax.x, out) << in;
  }
  // The last good value is 0.8, so a refused -infinity cannot pass for one clamped to 0.
  slider.SetValue(std::nanf(""));
  slider.SetValue(-INFINITY);
  EXPECT_FLOAT_EQ(slider.value(), 0.8f);
  EXPECT_EQ(Log::Count("non-finite value refused"), 2u);
  // The handle stays on the track: at 0.8 its centre is 80 % across the 160-pixel parent.
  handle.rectTransform().pivot = {0.5f, 0};
  // With the pivot in the middle of the 10-pixel handle, its left edge plus 5 is the centre: 100 +
  // 0.8 * 160 = 228.
  EXPECT_NEAR(handle.rectTransform().WorldRect().x + 5, 100 + 0.8f * 160, 1e-3);
}

// The fade works on a separate factor that starts at 1 and is multiplied with the colour's alpha.
// Halfway through a fade to 0 the factor is about 0.5, and with a colour alpha of 0.5 the visible
// alpha is about 0.25.
TEST_F(UiTest, CrossFadeIsLinearFromTheCurrentFactorAndRestartsOnANewCall) {
  Image& img = Box("img", {0, 0}, {10, 10});
  img.color.a = 0.5f;
  img.CrossFadeAlpha(0, 1, false);
  run.StepFrames(30);  // half a second at 60 frames per second
  EXPECT_NEAR(img.CrossFadeFactor(), 0.5f, 0.02f);
  EXPECT_NEAR(img.EffectiveAlpha(), 0.25f, 0.01f);
  EXPECT_FLOAT_EQ(img.color.a, 0.5f);  // the colour keeps its own alpha
  // A new call starts from where the factor stands.
  const float now = img.CrossFadeFactor();
  img.CrossFadeAlpha(1, 1, false);
  // Starting the new fade must not make the image jump; the old factor is still there before the
  // next frame.
  EXPECT_NEAR(img.CrossFadeFactor(), now, 1e-5);
  run.StepFrames(60);
  EXPECT_FLOAT_EQ(img.CrossFadeFactor(), 1);
  // A duration of 0 sets the factor at once, without a frame.
  img.CrossFadeAlpha(0.2f, 0, false);
  EXPECT_FLOAT_EQ(img.CrossFadeFactor(), 0.2f);
  img.CrossFadeAlpha(NAN, 1, false);
  EXPECT_FLOAT_EQ(img.CrossFadeFactor(), 0.2f);
  EXPECT_EQ(Log::Count("non-finite cross-fade refused"), 1u);
}

// The last argument chooses the clock: true follows real time, false the scaled time. With the
// time scale at 0 the first image fades out during 60 frames and the second does not start.
TEST_F(UiTest, CrossFadeOnRealTimeRunsThroughAStoppedClockAndScaledTimeDoesNot) {
  Image& real = Box("real", {0, 0}, {10, 10});
  Image& scaled = Box("scaled", {20, 0}, {10, 10});
  world.time().SetTimeScale(0);
  real.CrossFadeAlpha(0, 1, true);
  scaled.CrossFadeAlpha(0, 1, false);
  run.StepFrames(60);
  EXPECT_NEAR(real.EffectiveAlpha(), 0, 0.02f);
  EXPECT_FLOAT_EQ(scaled.EffectiveAlpha(), 1);
  world.time().SetTimeScale(1);
}

// --- Text -------------------------------------------------------------------------------------------

struct RunCase {
  // Markup given to the parser.
  const char* markup;
  // Expected text and colour of the runs, in reading order.
  std::vector<std::pair<std::string, Color>> runs;
};

// Colours nest like a stack: a closing tag returns to the colour around it, which is why "r", "g",
// "r" come out red, green, red. A colour tag that cannot be read is kept as text, and so is its
// closing tag, since no colour was opened for it.
TEST(RichTextTest, ParsesColourTagsIntoRuns) {
  const Color base = Color::white();
  const Color red = Color::red();
  const Color green = Color::FromBytes(0x00, 0xff, 0x00);
  const RunCase cases[] = {
      {"plain", {{"plain", base}}},
      {"<color=#FF0000>red</color> rest", {{"red", red}, {" rest", base}}},
      {"a<color=#00FF0080>half</color>", {{"a", base}, {"half", Color::FromBytes(0, 0xff, 0, 0x80)}}},
      {"<color=red>r<color=lime>g</color>r</color>", {{"r", red}, {"g", green}, {"r", red}}},
      {"<color=\"red\">q</color>", {{"q", red}}},
      {"<color=red>open to the end", {{"open to the end", red}}},
      // Not understood: stays literal.
      {"<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>", base}}},
      {"<color=notacolour>x", {{"<color=notacolour>x", base}}},
      {"a</color>b", {{"a</color>b", base}}},
      {"1 < 2 > 0", {{"1 < 2 > 0", base}}},
      {"<b>bold</b>", {{"bold", base}}},
  };
  for (const RunCase& c : cases) {
    const auto runs = RichText::Parse(c.markup, base);
    // The sizes have to match before the loop indexes both lists; a mismatch ends the test here.
    ASSERT_EQ(runs.size(), c.runs.size()) << c.markup;
    for (std::size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].text, c.runs[i].first) << c.markup;
      EXPECT_EQ(runs[i].color, c.runs[i].second) << c.markup;
    }
  }
  // Bold and size tags vanish from the text as well, but leave their mark on the run.
  EXPECT_TRUE(RichText::Parse("<b>x</b>", base)[0].bold);
  EXPECT_EQ(RichText::Parse("<size=40>x</size>", base)[0].size, 40);
}

// The untagged part takes the label's own colour, so the line splits into a black "Score " and a
// coloured "120". With rich text off the same string stays one run with its tags showing.
TEST_F(UiTest, TextShowsTagsLiterallyWhenRichTextIsOff) {
  Text& label = Box<Text>("label", {0, 0}, {500, 100});
  label.text = "Score <color=#FFD700>120</color>";
  label.color = Color::black();
  EXPECT_EQ(label.visibleText(), "Score 120");
  ASSERT_EQ(label.runs().size(), 2u);
  EXPECT_EQ(label.runs()[0].color, Color::black());
  label.richText = false;
  EXPECT_EQ(label.visibleText(), label.text);
  ASSERT_EQ(label.runs().size(), 1u);
  EXPECT_EQ(label.runs()[0].text, label.text);
}

// The width is an estimate: characters in the longest line times the font size times a fixed
// share. Tags do not count while rich text is on.
TEST_F(UiTest, PreferredWidthCountsVisibleCharactersOfTheWidestLine) {
  Text& label = Box<Text>("label", {0, 0}, {500, 100});
  label.fontSize = 40;
  label.text = "<color=red>abcd</color>";
  const float perChar = 40 * Text::kGlyphWidthPerFontSize;
  EXPECT_FLOAT_EQ(label.preferredWidth(), 4 * perChar);
  // Lines of 2, 6 and 3 characters: the widest decides, not the sum.
  label.text = "ab\nabcdef\nabc";
  EXPECT_FLOAT_EQ(label.preferredWidth(), 6 * perChar);
  label.text = "çé€";  // three characters, six bytes
  EXPECT_FLOAT_EQ(label.preferredWidth(), 3 * perChar);
  label.richText = false;
  // With rich text off the tags are visible characters too: three for the opening tag, one for the
  // letter and four for the closing tag make 8.
  label.text = "<b>x</b>";
  EXPECT_FLOAT_EQ(label.preferredWidth(), 8 * perChar);
}

// --- Button -----------------------------------------------------------------------------------------

TEST_F(UiTest, ClickRunsHandlersOnlyWhenTheButtonCanBeUsed) {
  // `spoil` changes the button or the group around it before the click; `clicks` is how often the
  // handler must then have run.
  struct Case {
    const char* name;
    std::function<void(Button&, CanvasGroup&)> spoil;
    int clicks;
  };
  const Case cases[] = {
      {"usable", [](Button&, CanvasGroup&) {}, 1},
      {"not interactable", [](Button& b, CanvasGroup&) { b.interactable = false; }, 0},
      {"object inactive", [](Button& b, CanvasGroup&) { b.gameObject().SetActive(false); }, 0},
      {"component disabled", [](Button& b, CanvasGroup&) { b.SetEnabled(false); }, 0},
      {"group not interactable", [](Button&, CanvasGroup& g) { g.interactable = false; }, 0},
      {"group switched off", [](Button&, CanvasGroup& g) {
         g.interactable = false;
         g.SetEnabled(false);
       }, 1},
  };
  for (const Case& c : cases) {
    // A fresh panel, group and button per case, so that one case's change cannot reach the next.
    Object& panel = scene->CreateObject("panel", &canvas->transform());
    CanvasGroup& group = panel.AddComponent<CanvasGroup>();
    Button& button = Box("button", {0, 0}, {100, 100}, &panel).gameObject().AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    c.spoil(button, group);
    button.Click();
    EXPECT_EQ(clicks, c.clicks) << c.name;
  }
}

// Changing the list from inside a handler must not upset the click that is running. In the first
// click, "second" is removed before its turn and does not run, while "added" joins too late and
// waits for the next click.
TEST_F(UiTest, ClickListenersMayChangeTheListAndOwnedOnesDieWithTheirOwner) {
  Button& button = Box("button", {0, 0}, {100, 100}).gameObject().AddComponent<Button>();
  std::vector<std::string> calls;
  // Declared before the first handler, which captures it by reference; the real id is filled in
  // when the second listener is added, ahead of any click.
  UiEvent<>::ListenerId second = 0;
  button.onClick.AddListener([&] {
    calls.push_back("first");
    button.onClick.RemoveListener(second);
    button.onClick.AddListener([&] { calls.push_back("added"); });
  });
  second = button.onClick.AddListener([&] { calls.push_back("second"); });
  Object& owner = scene->CreateObject("owner");
  // This overload ties the listener to a component, so it goes away with the object that holds it.
  button.onClick.AddListener(owner.AddComponent<Text>(), [&] { calls.push_back("owned"); });
  button.Click();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "owned"}));
  world.Destroy(owner);
  run.StepFrame();
  calls.clear();
  button.Click();
  // The "added" here is the one from the first click. This click appends another, which does not
  // run yet.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
  button.onClick.RemoveAllListeners();
  EXPECT_EQ(button.onClick.listenerCount(), 0);
}

// --- raycasts ---------------------------------------------------------------------------------------

TEST_F(UiTest, RaycastFindsTheTopmostTargetUnderThePoint) {
  // Later siblings lie on top. At (120, 120) four boxes overlap, and the two made last are passed
  // over because one is no raycast target and the other is inactive, so `front` is hit.
  Image& back = Box("back", {0, 0}, {500, 500});
  Image& front = Box("front", {100, 100}, {200, 200});
  Box("ignored", {100, 100}, {50, 50}).raycastTarget = false;
  Box("hidden", {100, 100}, {50, 50}).gameObject().SetActive(false);
  EXPECT_EQ(UiRaycaster::Raycast(world, {120, 120}), &front);
  EXPECT_EQ(UiRaycaster::Raycast(world, {400, 400}), &back);
  EXPECT_EQ(UiRaycaster::Raycast(world, {600, 600}), nullptr);
  // Moving `front` to the first place among its siblings puts it underneath `back`.
  front.transform().SetAsFirstSibling();
  EXPECT_EQ(UiRaycaster::Raycast(world, {120, 120}), &back);

  // A canvas with a higher sorting order is on top even when made first... or last.
  Object& over = MakeCanvas("over", 3);
  Image& popup = Box("popup", {0, 0}, {150, 150}, &over);
  EXPECT_EQ(UiRaycaster::Raycast(world, {120, 120}), &popup);
  // At -1 the whole canvas falls below the default one at 0, whatever the order of creation.
  over.GetComponent<Canvas>()->sortingOrder = -1;
  EXPECT_EQ(UiRaycaster::Raycast(world, {120, 120}), &back);
}

// A group's setting covers the elements beneath it, so one switch on the dialog lets the point
// through its panel to the image behind.
TEST_F(UiTest, CanvasGroupsThatDoNotBlockRaycastsLetThemThrough) {
  Image& back = Box("back", {0, 0}, {500, 500});
  Object& dialog = scene->CreateObject("dialog", &canvas->transform());
  CanvasGroup& group = dialog.AddComponent<CanvasGroup>();
  Image& panel = Box("panel", {0, 0}, {300, 300}, &dialog);
  EXPECT_EQ(UiRaycaster::Raycast(world, {50, 50}), &panel);
  group.blocksRaycasts = false;
  EXPECT_EQ(UiRaycaster::Raycast(world, {50, 50}), &back);
  // A group that ignores its parents is still gated by its own setting only.
  CanvasGroup& inner = panel.gameObject().AddComponent<CanvasGroup>();
  // The inner group has its own blocking setting still on, so the panel is hit again although the
  // dialog around it lets points through.
  inner.ignoreParentGroups = true;
  EXPECT_EQ(UiRaycaster::Raycast(world, {50, 50}), &panel);
  // Fully transparent but blocking: still hit.
  group.blocksRaycasts = true;
  group.SetAlpha(0);
  EXPECT_EQ(UiRaycaster::Raycast(world, {50, 50}), &panel);
}

// On a screen of half the reference size, points are doubled before the test. (500, 920) becomes
// (1000, 1840), inside the box that starts at (980, 1820); (480, 900) becomes (960, 1800), just
// outside it.
TEST_F(UiTest, RaycastMapsTheScreenOntoTheReferenceCanvas) {
  world.screen() = {540, 960, 100};
  Image& corner = Box("corner", {980, 1820}, {100, 100});
  EXPECT_EQ(UiRaycaster::Raycast(world, {500, 920}), &corner);
  EXPECT_EQ(UiRaycaster::Raycast(world, {480, 900}), nullptr);
  EXPECT_EQ(Canvas::CanvasToScreen(world.screen(), {1080, 1920}), Vec2(540, 960));
}

// The caption covers the face and is the graphic that gets hit, yet it has no button; the search
// has to climb to its parent to find one.
TEST_F(UiTest, ButtonAtFindsTheButtonAboveTheHitGraphic) {
  Image& face = Box("face", {0, 0}, {300, 100});
  Button& button = face.gameObject().AddComponent<Button>();
  Box<Text>("caption", {0, 0}, {300, 100}, &face.gameObject());
  EXPECT_EQ(UiRaycaster::ButtonAt(world, {10, 10}), &button);
}

// --- CanvasGroup alpha ------------------------------------------------------------------------------

TEST_F(UiTest, GroupAlphaMultipliesThroughParentsUntilOneIgnoresThem) {
  // The visible alpha is the colour's alpha times that of the groups above it: 0.8 * 0.5 * 0.5 =
  // 0.2. Once the inner group ignores its parents the outer factor drops out, leaving 0.8 * 0.5 =
  // 0.4.
  Object& outer = scene->CreateObject("outer", &canvas->transform());
  outer.AddComponent<CanvasGroup>().SetAlpha(0.5f);
  Object& inner = scene->CreateObject("inner", &outer.transform());
  CanvasGroup& innerGroup = inner.AddComponent<CanvasGroup>();
  innerGroup.SetAlpha(0.5f);
  Image& image = Box("image", {0, 0}, {10, 10}, &inner);
  image.color.a = 0.8f;
  EXPECT_FLOAT_EQ(image.EffectiveAlpha(), 0.2f);
  innerGroup.ignoreParentGroups = true;
  EXPECT_FLOAT_EQ(image.EffectiveAlpha(), 0.4f);
  innerGroup.SetAlpha(3);
  EXPECT_FLOAT_EQ(innerGroup.alpha(), 1);
}

// --- ScrollRect -------------------------------------------------------------------------------------

TEST_F(UiTest, ScrollPositionsMoveTheContentWithinTheViewport) {
  // The view spans y from 100 to 600 and the content is 1500 tall, so there are 1000 pixels to
  // scroll. Position 1 lines up the top edges at 600, and 0 the bottom edges at 100.
  Image& view = Box("view", {100, 100}, {400, 500});
  ScrollRect& scroll = view.gameObject().AddComponent<ScrollRect>();
  Object& list = scene->CreateObject("content", &view.transform());
  RectTransform& content = RectTransform::Of(list);
  // Anchored and pivoted at the view's top left, as a list that grows downwards would be.
  content.anchorMin = content.anchorMax = {0, 1};
  content.pivot = {0, 1};
  content.sizeDelta = {400, 1500};
  scroll.content = content;
  scroll.horizontal = false;

  scroll.SetVerticalNormalizedPosition(1);
  EXPECT_EQ(content.WorldRect().yMax(), 600);
  scroll.SetVerticalNormalizedPosition(0);
  EXPECT_EQ(content.WorldRect().y, 100);
  scroll.SetVerticalNormalizedPosition(0.25f);
  // A quarter of the 1000 spare pixels lies below the view's bottom edge: 100 - 250 = -150.
  EXPECT_FLOAT_EQ(content.WorldRect().y, 100 - 250);
  EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0.25f);
  scroll.SetVerticalNormalizedPosition(7);
  EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1);
  // NaN is ignored and not clamped, so the 1 from the call before remains.
  scroll.SetVerticalNormalizedPosition(std::nanf(""));
  EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1);
  // Horizontal scrolling is off and the content fits across: the value is only kept.
  scroll.SetHorizontalNormalizedPosition(-3);
  EXPECT_FLOAT_EQ(scroll.horizontalNormalizedPosition(), 0);
  EXPECT_EQ(content.WorldRect().x, 100);
}

// --- InputField -------------------------------------------------------------------------------------

TEST_F(UiTest, InputFieldLimitsCharactersAndReportsEndOfEdit) {
  // The text under test lives in the field and is mirrored into the Text component, which here
  // sits on the same object.
  InputField& field = Box<Text>("field", {0, 0}, {500, 80}).gameObject().AddComponent<InputField>();
  Text& shown = *field.GetComponent<Text>();
  field.textComponent = shown;
  std::vector<std::string> ended, changed;
  field.onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });
  field.onValueChanged.AddListener([&](const std::string& t) { changed.push_back(t); });

  const std::pair<const char*, const char*> cases[] = {
      {"Bob", "Bob"}, {"Roberta", "Rober"}, {"Zoë Ångström", "Zoë Å"}, {"", ""}};
  // The limit counts characters and not bytes: "Zoë Å" is five characters long although its
  // accented letters take two bytes each in UTF-8.
  field.SetCharacterLimit(5);
  for (auto [typed, kept] : cases) {
    field.SetTextFromUser(typed);
    EXPECT_EQ(field.text(), kept) << typed;
  }
  // Cut to the limit this gives "Zoë Å", a change from the empty text before it, so it is
  // reported.
  field.SetTextFromUser("Zoë Ångström");
  field.SetTextFromUser("Zoë Å");  // same text after the limit: no change reported
  EXPECT_EQ(changed, (std::vector<std::string>{"Bob", "Rober", "Zoë Å", "", "Zoë Å"}));
  EXPECT_EQ(shown.text, "Zoë Å");
  field.EndEdit();
  EXPECT_EQ(ended, (std::vector<std::string>{"Zoë Å"}));

  // Lowering the limit also cuts text that is already there.
  field.SetCharacterLimit(2);
  EXPECT_EQ(field.text(), "Zo");
  // A negative limit becomes 0, and 0 means no limit, as the longer name below shows.
  field.SetCharacterLimit(-1);
  EXPECT_EQ(field.characterLimit(), 0);
  field.SetTextFromUser("A long enough name");
  EXPECT_EQ(field.text(), "A long enough name");
  // A field that is not interactable drops what the user types and keeps its text.
  field.interactable = false;
  field.SetTextFromUser("ignored");
  EXPECT_EQ(field.text(), "A long enough name");
}

// Adding a graphic creates the RectTransform it needs, and a second graphic on the same object
// shares that one instead of adding another.
TEST_F(UiTest, GraphicsBringTheirRectTransformAndRawImageKeepsItsTexture) {
  Object& o = scene->CreateObject("video", &canvas->transform());
  RawImage& raw = o.AddComponent<RawImage>();
  EXPECT_EQ(o.GetComponents<RectTransform>().size(), 1u);
  o.AddComponent<Text>();
  EXPECT_EQ(o.GetComponents<RectTransform>().size(), 1u);
  EXPECT_EQ(raw.uvRect, Rect(0, 0, 1, 1));
  EXPECT_EQ(raw.canvas(), canvas->GetComponent<Canvas>());
  // With no canvas above it an image reports null, so callers have to expect that.
  EXPECT_EQ(scene->CreateObject("loose").AddComponent<Image>().canvas(), nullptr);
}

}  // namespace

namespace {

// The menus place elements by their pivot from the canvas's lower-left corner, through scaled
// parents too.
TEST_F(UiTest, WorldPivotReadsAndMovesThePivotThroughScaledParents) {
  // The panel is scaled to a half about its corner at (100, 200). The child's pivot sits 10 right
  // of the panel's centre, at (210, 300) inside it, which becomes (105, 150) after scaling and
  // (205, 350) on the canvas.
  Image& panel = Box("panel", {100, 200}, {400, 600});
  panel.transform().SetLocalScale({0.5f, 0.5f, 1});
  Object& child = scene->CreateObject("child", &panel.transform());
  RectTransform& r = RectTransform::Of(child);
  r.pivot = {0, 0.5f};
  r.anchoredPosition = {10, 0};
  r.sizeDelta = {100, 50};
  EXPECT_EQ(r.worldPivot(), (Vec2{100 + (200 + 10) * 0.5f, 200 + 300 * 0.5f}));
  r.SetWorldPivot({181, 400});
  EXPECT_EQ(r.worldPivot(), (Vec2{181, 400}));
  // The move is undone through the scale: (181 - 100) / 0.5 = 162, less the anchor at 200, gives
  // -38; (400 - 200) / 0.5 = 400, less 300, gives 100.
  EXPECT_EQ(r.anchoredPosition, (Vec2{-38, 100}));
  RectTransform& root = RectTransform::Of(*canvas);
  // The root canvas has a fixed place, so the call must leave it where it is.
  root.SetWorldPivot({5, 5});
  EXPECT_EQ(root.WorldRect(), Rect(0, 0, 1080, 1920));
}

}  // namespace

namespace {

// A finger inside the view drags the content past the tap distance, kept over the view unless
// unrestricted; a finger that dragged clicks nothing, and one outside the view drags nothing.
TEST_F(UiTest, AFingerDragsTheScrollContentAndThenClicksNothing) {
  // The view is 400 wide and the content 800, with a button across all of the content. That leaves
  // 400 pixels of travel, and a finger on the content could mean a drag as well as a click.
  Image& view = Box("view", {100, 100}, {400, 400});
  Image& content = Box("content", {0, 0}, {800, 400}, &view.gameObject());
  auto& button = content.gameObject().AddComponent<Button>();
  int clicks = 0;
  button.onClick.AddListener([&clicks] { ++clicks; });
  auto& scroll = view.gameObject().AddComponent<ScrollRect>();
  scroll.content = &RectTransform::Of(content.gameObject());
  scroll.vertical = false;
  int begins = 0, ends = 0;
  scroll.onBeginDrag.AddListener([&begins] { ++begins; });
  scroll.onEndDrag.AddListener([&ends] { ++ends; });
  run.StepFrame();
  // Plays one whole gesture: down, a number of equal moves, up, with a frame stepped after each
  // event so that it is handled on its own. The step count starts at 1, so the last move reaches
  // the full distance.
  auto drag = [&](Vec2 from, float dx, int frames) {
    world.input().QueueFingerDown(0, from);
    run.StepFrame();
    for (int i = 1; i <= frames; ++i) {
      world.input().QueueFingerMove(0, {from.x + dx * static_cast<float>(i) / frames, from.y});
      run.StepFrame();
    }
    world.input().QueueFingerUp(0, {from.x + dx, from.y});
    run.StepFrame();
  };
  // Fingers are queued in screen pixels while the expectations are in canvas units, so positions
  // and distances are scaled by this factor.
  const float screenPerCanvas = world.screen().width / 1080.0f;
  drag({300 * screenPerCanvas, 300 * screenPerCanvas}, -150 * screenPerCanvas, 5);
  EXPECT_NEAR(scroll.content->anchoredPosition.x, -150, 0.5);
  EXPECT_EQ(begins, 1);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(clicks, 0) << "the finger that dragged clicks nothing";
  drag({300 * screenPerCanvas, 300 * screenPerCanvas}, -600 * screenPerCanvas, 5);
  // Starting at -150, another -600 would reach -750; the content stops at 400 - 800 = -400, where
  // its right edge meets the view's.
  EXPECT_NEAR(scroll.content->anchoredPosition.x, -400, 0.5) << "kept over the view";
  scroll.movementType = ScrollRect::MovementType::Unrestricted;
  // Unrestricted movement lets the content go past that stop, from -400 to -500.
  drag({300 * screenPerCanvas, 300 * screenPerCanvas}, -100 * screenPerCanvas, 5);
  EXPECT_NEAR(scroll.content->anchoredPosition.x, -500, 0.5);
  // The view ends at x = 500, so a finger starting at 700 is outside and the content stays put.
  drag({700 * screenPerCanvas, 300 * screenPerCanvas}, -100 * screenPerCanvas, 5);
  EXPECT_NEAR(scroll.content->anchoredPosition.x, -500, 0.5) << "a finger outside the view";
  // Down and up at the same place is a tap. The content now spans x from -400 to 400, so the
  // button still lies under the finger at 300.
  world.input().QueueFingerDown(0, {300 * screenPerCanvas, 300 * screenPerCanvas});
  run.StepFrame();
  world.input().QueueFingerUp(0, {300 * screenPerCanvas, 300 * screenPerCanvas});
  run.StepFrame();
  EXPECT_EQ(clicks, 1) << "a tap still clicks";
  // Three drags began: the two restricted ones and the unrestricted one. Neither the finger
  // outside the view nor the tap adds to the count.
  EXPECT_EQ(begins, 3);
}

}  // namespace
