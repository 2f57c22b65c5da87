// The shipped data of the bag's knock-out, jump-in and stun: its body states and their ways back
// to idle, the order of their transitions, the landing box keys, and the skin folders' pictures.
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/bag_names.h"
#include "common/stage_prop_names.h"
#include "engine/physics/box_collider_2d.h"
#include "opponent_fixture.h"

namespace {

using Json = nlohmann::json;

// The path is relative to the assets folder. A file that is missing or malformed makes parse()
// throw, which fails the calling test.
Json Load(const std::string& path) {
  std::ifstream in(std::string(DOJO_SOURCE_DIR) + "/assets/" + path);
  return Json::parse(in);
}
Json Controller() { return Load("anim/bag_body.controller.json"); }
// Returns a reference into `c`, so the caller must keep the controller in a variable for as long
// as the layer is used.
const Json& Layer(const Json& c) { return c["layers"][0]; }

// Gives the position of the first match, or -1 when there is none. Since -1 is smaller than every
// real position, callers that compare orders must also rule it out.
long IndexOf(const Json& transitions, const std::string& from, const std::string& to) {
  for (std::size_t i = 0; i < transitions.size(); ++i) {
    if (transitions[i]["from"] == from && transitions[i]["to"] == to) return static_cast<long>(i);
  }
  return -1;
}

TEST(BagLifecycleData, EveryNewStateButTheKnockOutPosesReachesIdle) {
  const Json c = Controller();
  std::map<std::string, std::set<std::string>> next;
  // Transitions from "Any" are left out, because they apply whatever the current state is and
  // would say nothing about a state's own way back.
  for (const Json& t : Layer(c)["transitions"])
    if (t["from"] != "Any") next[t["from"]].insert(t["to"]);
  // Searches the graph from `start`, following each transition. `seen` keeps a state from being
  // queued twice, so the search ends even when states lead round in a circle.
  const auto reachesIdle = [&](const std::string& start) {
    std::set<std::string> seen{start};
    std::vector<std::string> todo{start};
    while (!todo.empty()) {
      const std::string at = todo.back();
      todo.pop_back();
      for (const std::string& to : next[at]) {
        if (to == BagBodyState::kIdle) return true;
        if (seen.insert(to).second) todo.push_back(to);
      }
    }
    return false;
  };
  for (std::string_view s : {BagBodyState::kJumpIn, BagBodyState::kBroken, BagBodyState::kStunned})
    EXPECT_TRUE(reachesIdle(std::string(s))) << s;
  // The knock-out poses wait for the respawn's jump-in (or a hurt) instead.
  EXPECT_TRUE(next[std::string(BagBodyState::kKOExam)].empty());
  // Compares the whole set, so an added exit from the knock-out pose fails here as much as a lost
  // one.
  EXPECT_EQ(next[std::string(BagBodyState::kKO)],
            (std::set<std::string>{std::string(BagBodyState::kJumpIn), std::string(BagBodyState::kKOExam)}));
}

TEST(BagLifecycleData, TheKnockOutLeavesIdleFirstAndTheHurtsStayAheadOfTheBreak) {
  const Json c = Controller();
  const Json& ts = Layer(c)["transitions"];
  const std::string idle(BagBodyState::kIdle);
  long firstOutOfIdle = -1;
  // Stops at the first transition out of idle. The knock-out has to be that one, so that no other
  // exit from idle is listed ahead of it.
  for (std::size_t i = 0; i < ts.size() && firstOutOfIdle < 0; ++i)
    if (ts[i]["from"] == idle) firstOutOfIdle = static_cast<long>(i);
  EXPECT_EQ(IndexOf(ts, idle, std::string(BagBodyState::kKO)), firstOutOfIdle);

  long lastHurt = -1;
  for (std::size_t i = 0; i < ts.size(); ++i) {
    // A new "Any" transition counts as a hurt unless its target is named below, so a pose that is
    // not a hurt and is listed after the break must be added to this list.
    const std::string to = ts[i]["to"];
    // The break, jump-in and stun, and the mode hand-overs' poses after them, are not hurts.
    const bool mine = to == BagBodyState::kBroken || to == BagBodyState::kJumpIn || to == BagBodyState::kStunned ||
                      to == "BRage" || to == "B_dashOut" || to == "B_angry";
    if (ts[i]["from"] == "Any" && !mine) lastHurt = static_cast<long>(i);
  }
  const long broken = IndexOf(ts, "Any", std::string(BagBodyState::kBroken));
  const long jumpIn = IndexOf(ts, "Any", std::string(BagBodyState::kJumpIn));
  const long stunned = IndexOf(ts, "Any", std::string(BagBodyState::kStunned));
  EXPECT_LT(lastHurt, broken);
  EXPECT_LT(broken, jumpIn);
  EXPECT_LT(jumpIn, stunned);
  // The -1 of a missing transition would pass some of the comparisons above and then be used as an
  // index, so it is ruled out first.
  for (long i : {broken, jumpIn, stunned}) {
    ASSERT_GE(i, 0);
    // A missing key reads as true here, so the data must spell out false for these three.
    EXPECT_EQ(ts[static_cast<std::size_t>(i)].value("canTransitionToSelf", true), false);
  }

  struct Clip {
    std::string_view state;
    double length;
    bool loop;
  };
  std::map<std::string, Json> states;
  for (const Json& s : Layer(c)["states"]) states[s["name"]] = s;
  // The poses that are held, both knock-outs and the stun, must loop, while the jump-in and the
  // break play once. A state without a "loop" key counts as not looping.
  for (const Clip k : {Clip{BagBodyState::kKO, 1.0, true}, Clip{BagBodyState::kKOExam, 1.0, true},
                       Clip{BagBodyState::kJumpIn, 0.6, false}, Clip{BagBodyState::kBroken, 0.4, false},
                       Clip{BagBodyState::kStunned, 0.5, true}}) {
    const Json& st = states[std::string(k.state)];
    // The length is found in two steps: the state names its clip, and the clip holds the length.
    EXPECT_DOUBLE_EQ(c["clips"][st["clip"].get<std::string>()]["length"].get<double>(), k.length) << k.state;
    EXPECT_EQ(st.value("loop", false), k.loop) << k.state;
  }
}

TEST(BagLifecycleData, TheLandingsKeyTheBottomBoxForATenthOfASecond) {
  const Json c = Controller();
  std::map<std::string, std::string> clipOf;
  for (const Json& s : Layer(c)["states"]) clipOf[s["name"]] = s["clip"];
  struct Landing {
    const char* state;
    double at;
  };
  // `at` is when the box goes on, and it must go off 0.1 s later: the swept landing is on from
  // 0.25 s to 0.35 s.
  for (const Landing l : {Landing{"B_swept", 0.25}, Landing{"B_slammed", 0.3}, Landing{"B_twistKD", 0.3},
                          Landing{"B_KO", 0.2}}) {
    std::vector<std::pair<double, bool>> keys;
    // A clip without toggles yields an empty list, and keys for other paths are skipped. The size
    // check then fails before keys[0] is read.
    for (const Json& t : c["clips"][clipOf[l.state]].value("toggles", Json::array()))
      if (t["path"] == StagePropName::kBottomBag) keys.emplace_back(t["time"].get<double>(), t["value"].get<bool>());
    ASSERT_EQ(keys.size(), 2u) << l.state;
    EXPECT_DOUBLE_EQ(keys[0].first, l.at) << l.state;
    EXPECT_TRUE(keys[0].second);
    // Compared with a tolerance because adding 0.1 to the start time can round differently from
    // the number stored in the file.
    EXPECT_NEAR(keys[1].first, l.at + 0.1, 1e-9) << l.state;
    EXPECT_FALSE(keys[1].second);
  }
}

TEST(BagLifecycleData, EverySkinFolderHoldsEveryPictureTheBodyShows) {
  const Json c = Controller();
  // Collects the sprites of every clip in the controller, not just the knock-out's, so a new frame
  // in any animation needs its picture in all four folders.
  std::set<std::string> shown;
  for (const auto& [name, clip] : c["clips"].items())
    for (const Json& f : clip.value("frames", Json::array())) shown.insert(f["sprite"]);
  for (const char* folder : {"bag", "bag2", "bag3", "stoneBag"}) {
    std::set<std::string> has;
    const Json manifest = Load(std::string("sprites/") + folder + "/sprites.json");
    for (const Json& s : manifest["sprites"]) has.insert(s["name"].get<std::string>());
    // Only missing pictures fail. A folder may hold more than the body shows.
    for (const std::string& name : shown) EXPECT_TRUE(has.count(name)) << folder << " lacks " << name;
  }
}

TEST_F(OpponentTest, TheBodyCarriesItsLandingBoxAndTheBagItsFloorPoint) {
  Load({.ints = {0, 1, 1, 0, 30}});
  engine::Transform* bottom = bag->bagBodyGO->transform().Find(std::string(StagePropName::kBottomBag));
  ASSERT_NE(bottom, nullptr);
  EXPECT_EQ(bottom->gameObject().tag, StagePropTag::kBottomBag);
  auto* box = bottom->gameObject().GetComponent<engine::BoxCollider2D>();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isTrigger);
  EXPECT_FALSE(box->enabled()) << "off at rest";
  const engine::Rect world = box->WorldBox();
  EXPECT_NEAR(world.width, 1.0f, 1e-4);
  EXPECT_NEAR(world.height, 0.2f, 1e-4);
  // y is the box's lower edge, so half the height is added to get its middle. A box 0.2 high thus
  // reaches 0.1 above and 0.1 below the foot line.
  EXPECT_NEAR(world.y + world.height / 2, bag->transform().position().y, 1e-4) << "on the foot line";

  engine::Transform* floor = bag->transform().Find(std::string(StagePropName::kBagFloorPosition));
  ASSERT_NE(floor, nullptr);
  // The floor point sits exactly at the bag's own origin, the same height the landing box is
  // centred on.
  EXPECT_EQ(floor->localPosition(), (engine::Vec3{0, 0, 0}));

  // The swept landing keys the box on at 0.25 s and off 0.1 s later.
  run.StepSeconds(3.2);
  body().SetTrigger(BagBodyParam::kHitHeavyLow);
  // One frame lets the body take up the trigger, so the 0.25 s that follow are measured within the
  // swept clip.
  run.StepFrame();
  run.StepSeconds(0.25);
  EXPECT_TRUE(box->enabled());
  run.StepSeconds(0.1);
  EXPECT_FALSE(box->enabled());
}

}  // namespace
