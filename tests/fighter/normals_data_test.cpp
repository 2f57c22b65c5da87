// The shipped controllers of the fighter's body, head and belt: one graph, one timeline, events
// the relay takes, windows in the order the chain needs, and hitboxes that exist and land once.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/tags.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider_2d.h"
#include "fighter/player_anim_events.h"
#include "tests/fighter/normals_fixture.h"

namespace {
using Controller = std::shared_ptr<const engine::AnimatorController>;

constexpr double kEarliestEvent = 0.05;  // s: nothing but the idle event before this
constexpr double kLateTapWindow = 0.1;   // s between a release point and its phase 3
constexpr double kTolerance = 1e-6;

const char* const kMoveStates[] = {"P_LP", "P_2LP", "P_LK", "P_2LK", "P_MP", "P_MK", "P_HP", "P_HK"};

Controller Load(const char* part) {
  return engine::AnimatorController::Load(std::string("anim/fighter_") + part + ".json");
}

const engine::AnimationClip& ClipOf(const Controller& c, std::string_view state) {
  return c->clipOf(c->states()[*c->FindState(state)]);
}

std::optional<int> Phase(const engine::AnimationEvent& e) {
  if (e.arg == engine::AnimationEvent::Arg::Int) return e.intParameter;
  return std::nullopt;
}

// The graph and the timeline in words, so two controllers compare by name, not by index.
std::vector<std::string> Describe(const Controller& c) {
  // The lines keep the controller's own order, so two graphs match only if states, transitions and
  // conditions also come in the same order. Times go through std::to_string, which writes six
  // decimals, so smaller differences do not show.
  std::vector<std::string> out;
  auto param = [&](std::size_t i) { return c->parameters()[i].name; };
  for (const auto& s : c->states()) {
    std::string line = "state " + s.name + (s.loop ? " loop " : " ") + std::to_string(c->clipOf(s).length());
    for (const auto& e : c->clipOf(s).events()) {
      line += " " + e.event.function + "@" + std::to_string(e.time);
      if (auto p = Phase(e.event)) line += "(" + std::to_string(*p) + ")";
    }
    out.push_back(line);
  }
  for (const auto& t : c->transitions()) {
    std::string line = "transition " + (t.from < 0 ? std::string("Any") : c->states()[t.from].name) + ">" +
                       c->states()[t.to].name;
    for (const auto& cond : t.conditions)
      line += " " + param(cond.parameter) + ":" + std::to_string(int(cond.mode));
    if (t.exitTime) line += " exit " + std::to_string(*t.exitTime);
    out.push_back(line);
  }
  return out;
}

TEST(NormalsDataTest, BodyHeadAndBeltShareOneGraphAndOneTimeline) {
  const auto body = Describe(Load("body"));
  EXPECT_EQ(Describe(Load("head")), body);
  EXPECT_EQ(Describe(Load("belt")), body);
  // Describe leaves toggles out, so they get a check of their own: only the body's clips may
  // switch hitboxes on and off.
  for (const char* part : {"head", "belt"}) {
    const Controller c = Load(part);
    for (const auto& s : c->states()) EXPECT_TRUE(c->clipOf(s).toggles().empty()) << part << " " << s.name;
  }
}

TEST(NormalsDataTest, EveryEventIsOneTheRelayTakes) {
  // Walking the body's clips is enough, since the test above holds the head and belt to the same
  // events.
  const Controller c = Load("body");
  for (const auto& s : c->states()) {
    for (const auto& e : c->clipOf(s).events()) {
      EXPECT_TRUE(PlayerAnimEvents::Accepts(e.event.function, Phase(e.event)))
          << s.name << " " << e.event.function;
    }
  }
}

TEST(NormalsDataTest, IdleLoopsAndRaisesIdleOnEntry) {
  const Controller c = Load("body");
  const auto& idle = c->states()[*c->FindState("Pidle")];
  EXPECT_TRUE(idle.loop);
  const auto& events = c->clipOf(idle).events();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.front().event.function, "Idle");
  EXPECT_NEAR(events.front().time, 0, kTolerance);
}

// A restart on a trigger (the intro skip while idle) is deliberate; a bool held true would loop
// a state on itself every update.
TEST(NormalsDataTest, NoBoolTakesAStateToItself) {
  const Controller c = Load("body");
  for (const auto& t : c->transitions()) {
    if (t.from < 0 || static_cast<std::size_t>(t.from) != t.to) continue;
    for (const auto& cond : t.conditions) {
      EXPECT_EQ(c->parameters()[cond.parameter].type, engine::ParameterType::Trigger)
          << c->states()[t.to].name;
    }
  }
}

struct Timeline {
  std::map<int, double> phase;  // phase -> time, for the move's own event
  // Far beyond a clip's length, so the first event read replaces it; a clip without events keeps
  // it and passes the check for early events.
  double firstEvent = 1e9;
  std::string lastEvent;
};

// The own argument filters only the phase map; firstEvent and lastEvent take in every event of the
// clip. lastEvent is the last in list order, with its phase joined on, such as LP3. If a phase
// occurs twice, the later one in the list wins.
Timeline Read(const engine::AnimationClip& clip, std::string_view own) {
  Timeline t;
  for (const auto& e : clip.events()) {
    t.firstEvent = std::min(t.firstEvent, e.time);
    t.lastEvent = e.event.function + (Phase(e.event) ? std::to_string(*Phase(e.event)) : "");
    if (e.event.function == own && Phase(e.event)) t.phase[*Phase(e.event)] = e.time;
  }
  return t;
}

TEST(NormalsDataTest, WindowsComeInTheOrderTheChainNeeds) {
  const Controller c = Load("body");
  // The key is both the event's name and, after P_, the state's. Here the medium punch alone has a
  // phase 4, and it falls between 0 and 1, so its neighbours are checked as 0 before 4, 4 before
  // 1, 1 before 2 and 2 before 3.
  const std::map<std::string, std::vector<int>> order{{"LP", {0, 1, 2, 3}},    {"LK", {0, 1, 2, 3}},
                                                      {"MP", {0, 4, 1, 2, 3}}, {"MK", {0, 1, 2, 3}},
                                                      {"HP", {0, 1, 2, 3}},    {"HK", {0, 1, 2, 3}}};
  for (const auto& [move, phases] : order) {
    const Timeline t = Read(ClipOf(c, "P_" + move), move);
    for (std::size_t i = 0; i + 1 < phases.size(); ++i) {
      ASSERT_TRUE(t.phase.count(phases[i]) && t.phase.count(phases[i + 1])) << move;
      EXPECT_LT(t.phase.at(phases[i]), t.phase.at(phases[i + 1])) << move << " " << phases[i];
    }
    EXPECT_GE(t.firstEvent, kEarliestEvent - kTolerance) << move;
  }
  // A late tap needs room between the release point and phase 3, which withdraws the permission.
  for (const char* move : {"LP", "LK", "MP", "MK"}) {
    // Measured between phases 2 and 3, where 0.1 s is six frames at 60 a second. The hard moves
    // are not in the list: in the tap chains no move follows them.
    const Timeline t = Read(ClipOf(c, std::string("P_") + move), move);
    EXPECT_GE(t.phase.at(3) - t.phase.at(2), kLateTapWindow - kTolerance) << move;
  }
}

TEST(NormalsDataTest, SecondLightClipsCloseTheirOwnWindowAndEndTheirStartersFlag) {
  const Controller c = Load("body");
  for (const auto& [state, ending] : {std::pair{"P_2LP", "LP3"}, std::pair{"P_2LK", "LK3"}}) {
    const auto& clip = ClipOf(c, state);
    // With an empty own name no phases are gathered; only the first and last events matter here.
    // The last must be the starter's phase 3, LP3 or LK3.
    const Timeline t = Read(clip, "");
    EXPECT_EQ(t.lastEvent, ending) << state;
    EXPECT_GE(t.firstEvent, kEarliestEvent - kTolerance) << state;
    std::optional<double> opened, closed;
    for (const auto& e : clip.events()) {
      // Cancellable with a non-zero argument opens the window and with 0 closes it. If there are
      // several, the last of each kind is kept.
      if (e.event.function != "Cancellable") continue;
      if (e.event.intParameter != 0)
        opened = e.time;
      else
        closed = e.time;
    }
    ASSERT_TRUE(opened && closed) << state;
    EXPECT_LT(*opened, *closed) << state;
  }
}

// On before off inside the clip, and out of the way before the move's phase 1 opens the windows.
TEST(NormalsDataTest, EveryHitboxComesOutOnceBeforeTheWindowsOpen) {
  const Controller c = Load("body");
  const std::map<std::string, std::string> own{{"P_LP", "LP"}, {"P_LK", "LK"}, {"P_MP", "MP"},
                                               {"P_MK", "MK"}, {"P_HP", "HP"}, {"P_HK", "HK"}};
  for (const char* state : kMoveStates) {
    const auto& clip = ClipOf(c, state);
    // The next lines index toggles 0 and 1, so anything but exactly two stops the test here. A box
    // that came out twice in one clip would need four.
    ASSERT_EQ(clip.toggles().size(), 2u) << state;
    const auto& on = clip.toggles()[0];
    const auto& off = clip.toggles()[1];
    EXPECT_EQ(on.target, off.target) << state;
    EXPECT_TRUE(on.value && !off.value) << state;
    EXPECT_LT(on.time, off.time) << state;
    EXPECT_LE(off.time, clip.length()) << state;
    // The two second-light states have no entry in own, so they are held only to the order and
    // length checks above and not to a phase 1.
    if (own.count(state)) {
      EXPECT_LE(off.time, Read(clip, own.at(state)).phase.at(1) + kTolerance) << state;
    }
  }
}

TEST(NormalsDataTest, KeyedHitboxesAreTaggedTriggersOfTheBodyAtRestOff) {
  NormalsFixture f;
  const Controller c = Load("body");
  // Four tags serve eight moves: in the tap chains the medium moves report the light tags LP and
  // LK.
  const std::set<std::string_view> tags{PlayerAttackTag::kLP, PlayerAttackTag::kLK, PlayerAttackTag::kHP,
                                        PlayerAttackTag::kHK};
  for (const char* state : kMoveStates) {
    const auto& clip = ClipOf(c, state);
    // Looking at the first toggle is enough, because the test above holds the second to the same
    // target.
    const std::string& path = clip.targets()[clip.toggles()[0].target].path;
    engine::Transform* child = f.body().transform().Find(path);
    ASSERT_NE(child, nullptr) << path;
    auto* box = child->gameObject().GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(box, nullptr) << path;
    EXPECT_TRUE(box->isTrigger);
    // Read after the fixture's set-up frames, with no move played, so a box that is on here would
    // be out while the fighter stands idle.
    EXPECT_FALSE(box->enabled()) << path;
    EXPECT_TRUE(tags.count(child->gameObject().tag)) << path;
  }
}
}  // namespace
