// The shipped data the bag's attacks run on: its body controller's timeline and the boxes of the
// fight scene at the stage spots.
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/bag_names.h"
#include "common/tags.h"
#include "engine/physics/box_collider_2d.h"
#include "machine_fixture.h"
#include "opponent/attack_table.h"
#include "opponent/bag_attacking_check.h"
#include "presentation/object_pooler.h"
#include "scenes/fight/opponent_parts.h"

namespace {

using Json = nlohmann::json;

// Checks shipped data instead of behaviour, in two halves. The first reads the body controller's
// JSON and treats its transitions as a graph and its clips as timelines, to prove that attacks can
// start, end once and return to idle. The second loads the fight scene and compares the world
// boxes of strikes, hurt boxes and guards at the stage spots. The file is parsed anew at each
// call, and a missing or broken one throws, which fails the calling test.
Json Controller() {
  std::ifstream in(std::string(DOJO_SOURCE_DIR) + "/assets/anim/bag_body.controller.json");
  return Json::parse(in);
}

// Only the first layer is examined. The Json is const, so both keys must exist: a const lookup
// does not create them.
const Json& Layer(const Json& c) { return c["layers"][0]; }

// Gives the target of the first transition out of idle that needs this parameter and nothing else,
// or an empty string. A transition with a second condition is passed over, because raising the
// bool alone would not take it.
std::string EnteredFromIdleBy(const Json& c, const std::string& parameter) {
  for (const Json& t : Layer(c)["transitions"]) {
    // The contains test has to come before the lookup, since reading a missing key of a const Json
    // is not allowed.
    if (t["from"] != "bagBodyIdle" || !t.contains("conditions") || t["conditions"].size() != 1) continue;
    const Json& cond = t["conditions"][0];
    // A condition without "is" counts as waiting for true; one that waits for false does not enter
    // the blow.
    if (cond["parameter"] == parameter && cond.value("is", true)) return t["to"];
  }
  return "";
}

// Whether the state graph (state -> the states it leads to) takes `from` back to idle.
bool LeadsToIdle(std::map<std::string, std::set<std::string>>& next, const std::string& from) {
  // States already met are not queued again, so loops in the graph end the search instead of
  // running forever.
  std::set<std::string> seen{from};
  std::vector<std::string> todo{from};
  bool idle = from == "bagBodyIdle";
  while (!todo.empty() && !idle) {
    const std::string at = todo.back();
    todo.pop_back();
    // Looking up a state without exits adds an empty set to the map, which is why next is not
    // const.
    for (const std::string& to : next[at]) {
      idle = idle || to == "bagBodyIdle";
      if (seen.insert(to).second) todo.push_back(to);
    }
  }
  return idle;
}

TEST(BagBodyData, EveryAttackNameHasAStateItsBoolEnters) {
  const Json c = Controller();
  std::set<std::string> names;
  for (const AttackSequence& s : AttackTable::AllAttacks())
    for (const std::string* n : {&s.attack1, &s.attack2, &s.attack3}) names.insert(*n);
  // Row 0 lies outside the table and gives the default combination, so that one is covered too.
  for (int row = 0; row <= AttackTable::kLastMemoryRow; ++row) {
    const AttackSequence s = AttackTable::MemoryCombination(row);
    names.insert({s.attack1, s.attack2, s.attack3});
  }
  names.erase("");
  names.erase(std::string(BagAttackName::kSeqStart));  // only the dormant entry 10 raises it
  for (const std::string& name : names) EXPECT_NE(EnteredFromIdleBy(c, name), "") << name;
}

// One end-of-blow event per path through a blow, after its strike window.
TEST(BagBodyData, EachBlowEndsOnceAfterItsStrikeWindow) {
  const Json c = Controller();
  const Json& clips = c["clips"];
  const auto ends = [&](const std::string& clip) {
    std::vector<double> out;
    for (const Json& e : clips[clip].value("events", Json::array()))
      if (e["function"] == "SendAttackDone") out.push_back(e["time"]);
    return out;
  };
  // Gives the last moment a strike box is switched off, or 0 for a clip that switches none off;
  // the end event then only has to come after the start.
  const auto lastStrikeOff = [&](const std::string& clip) {
    double last = 0;
    for (const Json& t : clips[clip].value("toggles", Json::array()))
      if (std::string(t["path"]).rfind("BagStrikes/", 0) == 0 && !t["value"]) last = std::max(last, double(t["time"]));
    return last;
  };
  for (const char* clip : {"B_lowAtk", "B_overhead", "B_duffCity", "B_smugPunch", "B_smugPunchLow", "B_quessira",
                           "B_quessiraH", "B_slamAtk", "B_BlankerRollBl", "B_FakeOut", "B_grab", "B_grabThrow",
                           "B_uppercut"}) {
    SCOPED_TRACE(clip);
    const auto e = ends(clip);
    // A second event would raise the finish flag again, and a flag left standing ends the next
    // single attack inside its own call. Stopping here also guards the reads of e[0] below.
    ASSERT_EQ(e.size(), 1u);
    EXPECT_GT(e[0], lastStrikeOff(clip));
    EXPECT_LT(e[0], double(clips[clip]["length"]));
  }
  for (const char* clip : {"B_upRealStraight", "B_upRealTop", "B_upRealBot", "B_upFakeStraight", "BuppercutWindup"})
    EXPECT_TRUE(ends(clip).empty()) << clip;
}

TEST(BagBodyData, TheNamedStatesExistAndLeadBackToIdle) {
  const Json c = Controller();
  // Transitions from Any are left out, so a state has to find its way back through exits of its
  // own and not through a hurt that happens to interrupt it.
  std::map<std::string, std::set<std::string>> next;
  for (const Json& t : Layer(c)["transitions"])
    if (t["from"] != "Any") next[t["from"]].insert(t["to"]);
  for (const char* name : {"bagBodyIdle", "B_supPunch", "B_dropKick", "B_preSequence", "BuppercutWindup"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(LeadsToIdle(next, name));
  }
}

// The mode poses: the rage exit comes from any state after every hurt (a hurt only delays it),
// the out pose and the dash hold the bag untouchable, and every other mode pose returns to idle.
TEST(BagBodyData, ModePosesAreReachableAndComeBack) {
  const Json c = Controller();
  const Json& transitions = Layer(c)["transitions"];
  // These are positions in the transition list, where the earlier entry has priority. The -1 marks
  // a transition not found.
  long rage = -1, lastHurt = -1;
  std::map<std::string, std::set<std::string>> next;
  for (std::size_t k = 0; k < transitions.size(); ++k) {
    const Json& t = transitions[k];
    if (t["from"] == "Any" && t["to"] == "BRage") rage = static_cast<long>(k);
    // A hurt is recognised by being allowed to restart itself from any state; the last such
    // position is kept.
    if (t["from"] == "Any" && t.value("canTransitionToSelf", false)) lastHurt = static_cast<long>(k);
    if (t["from"] != "Any") next[t["from"]].insert(t["to"]);
  }
  ASSERT_GE(rage, 0);
  EXPECT_GT(rage, lastHurt);
  // The whole set is compared, so a second exit from the rage pose fails as well.
  EXPECT_EQ(next["BRage"], std::set<std::string>{"B_out"});
  EXPECT_TRUE(next["B_dashOut"].empty()) << "the exam's dash never comes back";
  for (const char* pose : {"B_out", "B_angry", "B_rockUp", "B_celebrationA", "B_celebrationB", "B_getUp"}) {
    SCOPED_TRACE(pose);
    EXPECT_TRUE(LeadsToIdle(next, pose));
  }
  // These are clip names, not state names: the dash's state is B_dashOut but its clip is dashOut.
  for (const char* untouchable : {"BRage", "B_out", "dashOut"}) {
    SCOPED_TRACE(untouchable);
    std::set<std::string> off;
    // Only switches at time 0 count, because a box turned off later would leave the pose open to
    // hits in its first moments.
    for (const Json& k : c["clips"][untouchable]["toggles"])
      if (k["value"] == false && k["time"] == 0) off.insert(k["path"]);
    EXPECT_EQ(off, (std::set<std::string>{"BagColliders/topHurtBox", "BagColliders/bottomHurtBox"}));
  }
}

TEST_F(MachineTest, EveryKeyedPathIsOnTheBody) {
  const Json c = Controller();
  // Clip paths are relative to this object, so renaming or moving a child breaks each toggle that
  // names it.
  engine::Transform& body = bag->bagBodyGO->transform();
  for (const auto& [name, clip] : c["clips"].items()) {
    for (const Json& t : clip.value("toggles", Json::array()))
      EXPECT_NE(body.Find(std::string(t["path"])), nullptr) << name << " keys " << t["path"];
  }
}

// At the stage spots, where the bag's strikes and the fighter's normals meet their boxes.
struct GeometryTest : MachineTest {
  // Other objects may carry the same tag, so only a box with a Player above it is taken. When none
  // is found the failure is recorded and an empty rectangle returned, and the test runs on.
  engine::Rect Fighter(std::string_view tag) {
    for (engine::Object* o : world.FindAllWithTag(tag)) {
      auto* box = o->GetComponent<engine::BoxCollider2D>();
      if (box != nullptr && box->GetComponentInParent<Player>() != nullptr) return box->WorldBox();
    }
    ADD_FAILURE() << "no fighter box " << tag;
    return {};
  }
  // Looks the box up by child name, which has to equal the tag's text.
  engine::Rect Bag(std::string_view tag) {
    return bag->bagBodyGO->transform().Find(std::string(BagSceneName::kBagColliders) + "/" + std::string(tag))
        ->gameObject().GetComponent<engine::BoxCollider2D>()->WorldBox();
  }
};

TEST_F(GeometryTest, EveryStrikeMeetsBothHurtBoxesTheBlockBoxAndItsParryBox) {
  using namespace PlayerBoxTag;
  auto* check = world.Find(BagStrikeSceneName::kBagStrikeArrival)->GetComponent<BagAttackingCheck>();
  struct Strike {
    const engine::Prefab* prefab;
    bool low;
    std::vector<std::string_view> parries;
  };
  const Strike strikes[] = {
      {&check->bagHitPrefabR, false, {kRightParryBox, kAirParryBox}},
      {&check->bagHitPrefabH, false, {kRightParryBox, kAirParryBox}},
      {&check->bagHitPrefabL, false, {kLeftParryBox, kAirParryBox}},
      {&check->bagHitPrefabLHeavy, false, {kLeftParryBox, kAirParryBox}},
      {&check->bagHitPrefabLow, true, {kParryLowColl}},
      {&check->bagHitPrefabLLight, false, {kLeftParryBox}},
      {&check->bagHitPrefabLowLight, true, {kParryLowColl}},
  };
  // Boxes are stored by value, since each strike's copy is destroyed before the hurt and block
  // boxes are compared below.
  std::vector<std::pair<std::string, engine::Rect>> boxes;
  for (const Strike& s : strikes) {
    // Low strikes are tested at the low spot and all others at the left parry spot, so moving
    // either spot in the scene can fail this test.
    engine::Object* copy = world.Instantiate(*s.prefab, s.low ? check->lowPosition : check->parryPositionL);
    boxes.emplace_back(s.prefab->name, copy->GetComponent<engine::BoxCollider2D>()->WorldBox());
    for (std::string_view parry : s.parries)
      EXPECT_TRUE(boxes.back().second.Overlaps(Fighter(parry))) << s.prefab->name << " " << parry;
    world.Destroy(*copy);
  }
  // The same offset from the bag at which the relay's Attack arms the pooled strike; the two have
  // to change together.
  engine::Object* pooled = world.Instantiate(ObjectPooler::Current()->bagHitPrefab,
                                             bag->transform().position() + engine::Vec3{-3.07f, 2.77f, 0});
  boxes.emplace_back("pooled", pooled->GetComponent<engine::BoxCollider2D>()->WorldBox());
  EXPECT_TRUE(boxes.back().second.Overlaps(Fighter(kRightParryBox)));
  for (const auto& [name, box] : boxes) {
    for (std::string_view tag : {kPlayerHurtBoxL, kPlayerHurtBoxR, kBlockBox})
      EXPECT_TRUE(box.Overlaps(Fighter(tag))) << name << " " << tag;
  }
}

TEST_F(GeometryTest, EachNormalMeetsOneHurtBoxAndTheGuardOfItsHeight) {
  struct Normal {
    const char* hitbox;
    bool high;
  };
  for (const Normal& n : {Normal{"HitLP", true}, Normal{"HitHP", true}, Normal{"HitHK", true}, Normal{"HitLK", false}}) {
    SCOPED_TRACE(n.hitbox);
    const engine::Rect hit = world.Find(n.hitbox)->GetComponent<engine::BoxCollider2D>()->WorldBox();
    // Both directions are checked: HitLK must reach the bottom hurt box and miss the top one, the
    // other three the reverse. A normal that touched both could land twice.
    EXPECT_EQ(hit.Overlaps(Bag(BagBoxTag::kTopHurtBox)), n.high);
    EXPECT_EQ(hit.Overlaps(Bag(BagBoxTag::kBottomHurtBox)), !n.high);
    EXPECT_TRUE(hit.Overlaps(Bag(n.high ? BagBoxTag::kBlockBox : BagBoxTag::kBottomBlockBox)));
  }
  // No receiving box of the fighter's reaches one of the bag's.
  for (std::string_view tag : {PlayerBoxTag::kPlayerHurtBoxL, PlayerBoxTag::kBlockBox, PlayerBoxTag::kLeftParryBox})
    EXPECT_FALSE(Fighter(tag).Overlaps(Bag(BagBoxTag::kBlockAllBox))) << tag;
}

}  // namespace
