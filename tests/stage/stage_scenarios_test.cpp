// Headless runs of the obstacle phase and the exam crate in the real fight scene.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/scripted_touches.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/ui/rect_transform.h"
#include "fight/ui_manager.h"
#include "fighter/touch_target.h"
#include "obstacle_fixture.h"
#include "opponent/attack_state2.h"
#include "opponent/obstacle_state.h"
#include "opponent/state_pattern_enemy.h"
#include "progression/player_stats.h"
#include "stage/barrel.h"
#include "stage/crate.h"
#include "stage/drop.h"
#include "stage/drop_pickups.h"
#include "stage/dropping_obj.h"
#include "stage/falling_tree.h"
#include "stage/loot_table.h"

namespace {
// Warnings written by the obstacle run's own classes.
std::vector<std::string> StageWarnings() {
  std::vector<std::string> out;
  for (const engine::Log::Line& line : engine::Log::Lines()) {
    if (line.level != engine::Log::Level::Warn) continue;
    for (const char* owner :
         {"Barrel", "DroppingObj", "FallingTree", "Crate", "RocketPhaseManager", "Drop"}) {
      if (line.text.rfind(owner, 0) == 0) out.push_back(line.text);
    }
  }
  return out;
}

long Count(const std::vector<std::string>& calls, const std::string& entry) {
  return std::count(calls.begin(), calls.end(), entry);
}
}  // namespace

// A seeded run of 16 as the bag's obstacle state starts it: every object on the beat, one
// hand-back, the stage clean 10 s later and no warning from the run's classes.
TEST_F(ObstacleTest, StageRunInTheFightScene) {
  world.random().InitState(20);
  auto* enemy = world.FindWithTag(ObjectTag::kBag)->GetComponent<StatePatternEnemy>();
  const std::size_t callsFrom = director->calls.size(), enemyFrom = enemy->calls.size();
  engine::Log::Clear();
  director->SpawnXAmount(16);
  std::vector<long> streamFrames;
  long handBack = -1;
  std::vector<std::string> warnings;
  std::size_t seen = callsFrom + 1;  // past SpawnXAmount itself
  for (long frame = 1; frame <= 60 * 40; ++frame) {
    run.StepFrame();
    for (; seen < director->calls.size(); ++seen) {
      const std::string& call = director->calls[seen];
      // Stream objects are the first thing in their frame; a pattern's rows come later.
      if (streamFrames.size() < 16 && (streamFrames.empty() || streamFrames.back() != frame) &&
          (call.rfind("Spawn(", 0) == 0 || call.rfind("RocketModeWarning", 0) == 0))
        streamFrames.push_back(frame);
    }
    if (handBack < 0 && Count(Since(enemy->calls, enemyFrom), "DoneSpawningBarrels") > 0) handBack = frame;
    if (frame % 60 == 0) {
      for (const std::string& w : StageWarnings()) warnings.push_back(w);
      engine::Log::Clear();
    }
  }
  ASSERT_EQ(streamFrames.size(), 16u);
  for (long k = 0; k < 16; ++k) EXPECT_EQ(streamFrames[static_cast<std::size_t>(k)], 60 + 66 * k) << k;
  EXPECT_EQ(Count(Since(enemy->calls, enemyFrom), "DoneSpawningBarrels"), 1);
  EXPECT_GE(handBack, 60 + 66 * 16 + 204);
  EXPECT_LE(handBack, 60 + 66 * 16 + 312);
  EXPECT_LE(handBack + 600, 60 * 40);
  EXPECT_TRUE(world.FindAllWithTag("obstacle").empty());
  EXPECT_EQ(warnings, std::vector<std::string>{});
}

// Belt exam 2 at belt 2: the crate from SpawnCrate, four punches tapped on their zone.
TEST(CrateScenarioTest, FourTappedPunchesBreakTheExamCrateOnce) {
  engine::World world{engine::WorldOptions{}.WithCallRecords()};
  engine::HeadlessRunner run{world};
  world.prefs().SetInt(SaveKeys::kCurrentExam, 2);
  world.prefs().SetInt(SaveKeys::kCurrentBelt, 2);
  RegisterGameScenes(world.sceneManager());
  world.sceneManager().LoadNow(SceneIndex::kFight);
  RunWithTheBagAtRest(world, run, 5);
  auto* director = world.Find(SceneName::kBarrelManager)->GetComponent<RocketPhaseManager>();
  auto* hub = world.FindWithTag(ObjectTag::kUIManager)->GetComponent<UIManager>();
  auto* player = world.FindWithTag(ObjectTag::kPlayer)->GetComponent<Player>();
  director->StartRoutine(director->SpawnCrate());
  run.StepSeconds(1.1);
  ASSERT_NE(world.FindObjectOfType<Crate>(), nullptr);
  const std::size_t hubFrom = hub->calls.size(), playerFrom = player->calls.size();
  Crate* crate = world.FindObjectOfType<Crate>();
  for (int punch = 0; punch < 3; ++punch) {
    engine::TapAt(run, {837, 1152});  // the punch zone
    run.StepSeconds(0.8);
  }
  EXPECT_EQ(crate->crateHealth, 1);
  EXPECT_FALSE(crate->breaking);
  engine::TapAt(run, {837, 1152});
  run.StepSeconds(2);
  EXPECT_EQ(world.FindObjectOfType<Crate>(), nullptr);
  const std::vector<std::string> hubCalls = ObstacleTest::Since(hub->calls, hubFrom);
  EXPECT_EQ(Count(hubCalls, "ZoomInCamera"), 1);
  EXPECT_EQ(Count(hubCalls, "SetAchievableBeltColor(3)"), 1);
  EXPECT_EQ(Count(hubCalls, "QueueCelebrationScreen"), 1);
  EXPECT_EQ(Count(ObstacleTest::Since(player->calls, playerFrom), "Celebrate"), 1);
}

namespace {
// The headless build draws a labelled box where a picture is not painted yet.
bool MissingPicture(const std::string& text) {
  return text.find("showing a labelled box") != std::string::npos;
}

// The fight as a player meets it: seeded, the bag's own machine running, nobody scripting it.
struct RealBagRun {
  static constexpr std::uint64_t kSeed = 12;  // the bag's own draws reach its obstacle special
  static engine::WorldOptions Seeded(std::uint64_t seed) {
    engine::WorldOptions options = engine::WorldOptions{}.WithCallRecords();
    options.seed = seed;
    return options;
  }
  engine::World world;
  engine::HeadlessRunner run{world};
  engine::ScriptedTouches touches{world};
  StatePatternEnemy* enemy = nullptr;
  std::vector<std::string> warnings;  // every warning line of the run, but missing pictures

  // `shellLevel` above 0: the store holds that shell level with one shell charge, and one flask.
  explicit RealBagRun(int mode, int belt = -1, std::uint64_t seed = kSeed, int shellLevel = 0)
      : world{Seeded(seed)} {
    engine::Log::Clear();
    world.prefs().SetInt(SaveKeys::kCurrentExam, mode);
    if (belt >= 0) world.prefs().SetInt(SaveKeys::kCurrentBelt, belt);
    if (shellLevel > 0) {
      world.prefs().SetInt(SaveKeys::kShieldLevel, shellLevel);
      world.prefs().SetInt(SaveKeys::kShieldAmount, 1);
      world.prefs().SetInt(SaveKeys::kFlaskLevel, 1);
      world.prefs().SetInt(SaveKeys::kFlaskAmount, 1);
    }
    RegisterGameScenes(world.sceneManager());
    world.sceneManager().LoadNow(SceneIndex::kFight);
    enemy = world.FindWithTag(ObjectTag::kBag)->GetComponent<StatePatternEnemy>();
    fighter = world.FindWithTag(ObjectTag::kPlayer)->GetComponent<Player>();
  }
  static constexpr int kFullHealth = 6;
  double Now() { return world.time().time; }
  // A tap from the next frame on: down on it, up on the one after.
  void Tap(engine::Vec2 at, int finger = 0) { touches.At(touches.framesPlayed()).Tap(at, finger); }
  // Nobody defends the fighter, so his health is held full: a knock-out would end the fight
  // before the bag's own draws reach its obstacle special.
  bool holdHealth = false;
  Player* fighter = nullptr;
  void Step() {
    if (holdHealth && fighter != nullptr) fighter->PlayerHealth(kFullHealth);
    touches.Step(run);
    if (world.time().frameCount % 60 != 0) return;
    Collect();
  }
  void Collect() {
    for (const engine::Log::Line& line : engine::Log::Lines()) {
      if (line.level == engine::Log::Level::Warn && !MissingPicture(line.text)) warnings.push_back(line.text);
    }
    engine::Log::Clear();
  }
  template <class Pred>
  bool RunUntil(Pred done, double limit) {  // NOLINT
    while (Now() < limit) {
      if (done()) return true;
      Step();
    }
    return done();
  }
};

constexpr double kFrame = 1.0 / 60;
bool Falls(const std::string& spawn) { return spawn == "Spawn(IceDrop)" || spawn == "Spawn(VaseDrop)"; }

// Screen points of the touch zones (1080 x 1920, y up).
constexpr engine::Vec2 kPunchAt{837, 1152};  // also the high heavy zone
constexpr engine::Vec2 kKickAt{837, 528};    // also the low heavy zone
constexpr engine::Vec2 kParryAt{270, 1152};
constexpr int kHeavyFinger = 2;
constexpr long kItemSettled = 30;  // frames from the first tap on an item to the look at its taps

engine::BoxCollider2D* FighterBox(engine::World& world, std::string_view name) {
  for (const auto& o : world.activeScene()->objects()) {
    if (o->name != name) continue;
    if (auto* box = o->GetComponent<engine::BoxCollider2D>()) return box;
  }
  return nullptr;
}
bool Live(const engine::BoxCollider2D* box) {
  return box != nullptr && box->enabled() && box->gameObject().activeInHierarchy();
}
bool Overlap(engine::Rect a, engine::Rect b) {
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}
engine::Vec2 ButtonCentre(engine::World& world, std::string_view name) {
  engine::Object* button = world.Find(name);
  if (button == nullptr || button->GetComponent<engine::RectTransform>() == nullptr) return {-1, -1};
  const engine::Rect r = button->GetComponent<engine::RectTransform>()->WorldRect();
  return {r.x + r.width / 2, r.y + r.height / 2};
}

// The fighter's side of the run, played as a player would: each frame it looks at what the stage
// actually sent and taps for what is in reach. A punch for what flies on the mid and high lanes,
// a kick for what rolls on the ground, the left parry for dodge balls and slippers, a tap on a
// parried ball when something comes at it, the shell for what falls on his head, the low heavy
// held through a quiet beat and let go on what comes next, and a tap on the first item that
// becomes tappable. A flask drunk as the run starts lets a single light blow break what it meets:
// at normal damage the second light blow cannot come before the object is on the fighter.
struct RunFighter {
  RealBagRun& r;
  Player& p;
  RocketPhaseManager& director;
  engine::BoxCollider2D *hitLP, *hitLK, *sweep, *parry, *hurt, *block;

  // What the fighter did, as the stage saw it.
  std::vector<std::string> breaks;    // "<template>:<what broke it>"
  engine::Ref<Barrel> ball;           // the parried dodge ball
  const void* parriedBall = nullptr;  // set once a ball was parried
  bool ballKicked = false;
  std::string kickedInto;  // what the kicked ball broke
  bool shellRaised = false, flaskDrunk = false;
  std::vector<std::string> trace;
  int blocked = 0;
  engine::Ref<Drop> item;  // the item tapped
  int itemKind = -1;
  long itemTapFrame = -1;

  std::vector<engine::Ref<engine::Component>> acted, seenBroken;  // what was answered, what broke
  long holdFrom = -1, treeSeen = -1, lastTap = 0;
  std::size_t heldOver = 0;  // the director's calls when the heavy was first held
  static constexpr long kLongestHold = 180;
  static constexpr long kFullCharge = 70;   // frames of holding that fill the heavy's ball
  static constexpr long kQuiet = 30;        // frames without a tap before the heavy is held
  static constexpr long kTreeInReach = 24;  // frames from the tree's spawn to its reach
  // Gaps (world units) from an object's front to a box's front at which the tap goes in: the
  // box comes on 6 to 9 frames after the tap, and objects close in about 0.2 a frame.
  static constexpr float kParryGap = 1.2f, kLightGap = 1.3f, kSweepGap = 1.6f;
  static constexpr float kKickBackReach = 4.5f;  // how near what comes must be before the ball is kicked
  static constexpr float kGroundLaneTop = 1.5f;  // above the feet: the lowest lane starts below it
  bool heavyDone = false;
  int treeHealth = 4;

  RunFighter(RealBagRun& run, Player& fighter, RocketPhaseManager& stage)
      : r(run),
        p(fighter),
        director(stage),
        hitLP(FighterBox(r.world, "HitLP")),
        hitLK(FighterBox(r.world, "HitLK")),
        sweep(FighterBox(r.world, "SweepBox")),
        parry(FighterBox(r.world, "leftParryBox")),
        hurt(FighterBox(r.world, "playerHurtBoxR")),
        block(FighterBox(r.world, "BlockBox")) {}

  long frame() const { return r.world.time().frameCount; }
  static bool In(const std::vector<engine::Ref<engine::Component>>& list, const engine::Component* c) {
    return std::any_of(list.begin(), list.end(), [&](const auto& ref) { return ref.get() == c; });
  }
  bool Acted(const engine::Component* c) const { return In(acted, c); }
  float Feet() const { return hurt->WorldBox().y; }
  bool OnGround(engine::Rect box) const { return box.y - Feet() < kGroundLaneTop; }

  // Before the frame: the taps for what is in reach.
  void Act() {
    if (!p.controlsBool || p.KnockOutBool) return;
    Flask();
    Heavy();
    if (p.shielded) return;  // the shell takes whatever comes
    Shell();
    KickBack();
    for (Barrel* b : r.world.FindObjectsOfType<Barrel>()) {
      if (b->broken || b->parrydDodgeBallBl || !Live(b->collider.get()) || Acted(b)) continue;
      if (b->type == Barrel::kHealing) continue;  // it heals: let it come
      const engine::Rect box = b->collider->WorldBox();
      if (b->type == Barrel::kDodgeBall || b->type == Barrel::kSlipper) {
        if (box.x - parry->WorldBox().xMax() < kParryGap) Do(b, kParryAt);
      } else if (OnGround(box)) {
        if (holdFrom >= 0 && !heavyDone) continue;  // the held heavy is for it
        if (box.x - hitLK->WorldBox().xMax() < kLightGap) Do(b, kKickAt);
      } else if (box.x - hitLP->WorldBox().xMax() < kLightGap) {
        Do(b, kPunchAt);
      }
    }
    Collect();
  }
  void Note(const std::string& what) {
    char at[16];
    std::snprintf(at, sizeof at, "%.2f ", r.Now());
    trace.push_back(at + what);
  }
  // A flask as the run starts: for its 12 s a single punch or kick breaks what it meets.
  void Flask() {
    if (flaskDrunk) return;
    flaskDrunk = true;
    Note("flask");
    r.Tap(ButtonCentre(r.world, "PowerUpPanelBtn"));
    r.touches.At(r.touches.framesPlayed() + 3).Tap(ButtonCentre(r.world, SceneName::kPowerUp5Btn));
  }
  void Do(engine::Component* c, engine::Vec2 at) {
    Note(c->gameObject().name +
         (at == kPunchAt  ? " punch"
          : at == kKickAt ? " kick"
                          : " parry") +
         " dmg " + std::to_string(p.playerDmg));
    lastTap = frame();
    acted.emplace_back(c);
    r.Tap(at);
  }

  // The low heavy: held from a quiet beat (nothing in front, only a parachute or a far column
  // falling), let go when a ground object or the tree is in its reach, or after 3 s.
  void Heavy() {
    if (heavyDone) return;
    const std::string newest = NewestSpawn();
    if (holdFrom < 0) {
      // A quiet beat: nothing in front, and what came last passes the fighter by.
      if (p.shielded || Threats() > 0 || frame() - lastTap < kQuiet) return;
      if (newest != "Spawn(ParachuteEdamame)" && newest != "Spawn(FallingTree)" && !FarColumn()) return;
      holdFrom = frame();
      heldOver = director.calls.size();
      Note("heavy held");
      r.world.input().QueueFingerDown(kHeavyFinger, kKickAt);
      return;
    }
    const long held = frame() - holdFrom;
    bool release = held > kLongestHold;
    // Something for the punches came next: let the heavy go now and try again later.
    const bool punchesNext = director.calls.size() > heldOver && newest != "Spawn(Barrel)" &&
                             newest != "Spawn(ParachuteEdamame)" && newest != "Spawn(FallingTree)";
    if (held > kFullCharge) {
      for (Barrel* b : r.world.FindObjectsOfType<Barrel>()) {
        if (b->broken || b->parrydDodgeBallBl || !Live(b->collider.get())) continue;
        const engine::Rect box = b->collider->WorldBox();
        if (OnGround(box) && box.x - sweep->WorldBox().xMax() < kSweepGap) release = true;
      }
      if (treeSeen >= 0 && frame() - treeSeen >= kTreeInReach) release = true;
    }
    if (!release && !punchesNext) return;
    Note("heavy let go");
    r.world.input().QueueFingerUp(kHeavyFinger, kKickAt);
    if (punchesNext) {
      holdFrom = -1;
      lastTap = frame();
      return;
    }
    heavyDone = true;
  }
  // The run is over: a heavy still held is let go.
  void LetGo() {
    if (holdFrom < 0 || heavyDone) return;
    r.world.input().QueueFingerUp(kHeavyFinger, kKickAt);
    heavyDone = true;
  }
  std::string NewestSpawn() const {
    for (auto it = director.calls.rbegin(); it != director.calls.rend(); ++it)
      if (it->rfind("Spawn(", 0) == 0) return *it;
    return {};
  }
  // A falling object in a column clear of the fighter.
  bool FarColumn() const {
    const std::string newest = NewestSpawn();
    if (newest != "Spawn(IceDrop)" && newest != "Spawn(VaseDrop)") return false;
    for (DroppingObj* d : r.world.FindObjectsOfType<DroppingObj>()) {
      if (Live(d->collider.get()) && d->collider->WorldBox().x < hurt->WorldBox().xMax() + 1) return false;
    }
    return true;
  }
  int Threats() const {
    int n = 0;
    for (Barrel* b : r.world.FindObjectsOfType<Barrel>()) {
      if (!b->broken && !b->parrydDodgeBallBl && b->type != Barrel::kHealing && Live(b->collider.get())) ++n;
    }
    for (DroppingObj* d : r.world.FindObjectsOfType<DroppingObj>()) {
      if (Live(d->collider.get()) && d->collider->WorldBox().x < hurt->WorldBox().xMax()) ++n;
    }
    return n;
  }

  // The shell for the first object falling on the fighter's head.
  void Shell() {
    if (shellRaised || p.ShellAmount() <= 0) return;
    if (ball && !ballKicked) return;  // the ball first
    for (DroppingObj* d : r.world.FindObjectsOfType<DroppingObj>()) {
      if (!Live(d->collider.get())) continue;
      const engine::Rect box = d->collider->WorldBox();
      if (box.xMax() < hurt->WorldBox().x || box.x > hurt->WorldBox().xMax()) continue;
      shellRaised = true;
      Note("shell");
      r.Tap(ButtonCentre(r.world, "PowerUpPanelBtn"));
      r.touches.At(r.touches.framesPlayed() + 3).Tap(ButtonCentre(r.world, SceneName::kPowerUp2Btn));
      return;
    }
  }

  // A parried ball in front of the fighter is tapped when something comes at it on its lane.
  void KickBack() {
    if (!ball || ballKicked || !Live(ball->collider.get())) return;
    if (ball->tapTarget == nullptr ||
        ball->tapTarget->GetComponent<TouchTarget>()->TypePlank() != TouchTarget::kKickBack)
      return;
    const engine::Rect at = ball->collider->WorldBox();
    for (Barrel* b : r.world.FindObjectsOfType<Barrel>()) {
      if (b == ball.get() || b->broken || b->parrydDodgeBallBl || !Live(b->collider.get())) continue;
      const engine::Rect other = b->collider->WorldBox();
      if (other.y >= at.yMax() || other.yMax() <= at.y) continue;
      if (other.x < at.xMax() || other.x - at.xMax() > kKickBackReach) continue;
      acted.emplace_back(ball.get());
      ballKicked = true;
      Note("kick back");
      r.Tap(engine::ScreenPointOf(r.world, ball->transform().position()));
      return;
    }
  }

  // The first item that becomes tappable: tapped twice, two frames apart.
  void Collect() {
    if (itemTapFrame >= 0) return;
    for (Drop* drop : r.world.FindObjectsOfType<Drop>()) {
      if (!drop->clickable) continue;
      item = drop;
      itemKind = drop->itemType;
      itemTapFrame = frame();
      Note("item");
      const engine::Vec2 at = engine::ScreenPointOf(r.world, drop->transform().position());
      r.Tap(at, 1);
      r.touches.At(r.touches.framesPlayed() + 3).Tap(at, 1);
      return;
    }
  }

  // After the frame: what broke, and by what.
  void Look() {
    for (Barrel* b : r.world.FindObjectsOfType<Barrel>()) {
      if (!b->collider) continue;  // not set up yet
      if (b->type == Barrel::kDodgeBall && b->parrydDodgeBallBl && parriedBall == nullptr && !b->broken) {
        ball = b;
        parriedBall = b;
      }
      if (!b->broken || In(seenBroken, b)) continue;
      seenBroken.emplace_back(b);
      Broke(*b, b->collider->WorldBox());
    }
    for (DroppingObj* d : r.world.FindObjectsOfType<DroppingObj>()) {
      if (!d->collider || Live(d->collider.get()) || In(seenBroken, d)) continue;
      seenBroken.emplace_back(d);
      Broke(*d, d->collider->WorldBox());
    }
    for (FallingTree* tree : r.world.FindObjectsOfType<FallingTree>()) {
      if (treeSeen < 0) treeSeen = frame();
      if (tree->treeHealth >= treeHealth) continue;
      treeHealth = tree->treeHealth;
      std::string by;
      for (auto* box : {hitLP, hitLK, sweep})
        if (Live(box)) by += box->gameObject().tag;
      breaks.push_back("FallingTree hit:" + by);
      Note(breaks.back());
    }
  }
  void Broke(const engine::Component& c, engine::Rect at) {
    std::string by;
    if (ball && &c != ball.get() && ball->gameObject().tag == "Heavy" &&
        Overlap(ball->collider->WorldBox(), at)) {
      by = "ball";
      kickedInto = c.gameObject().name;
    }
    for (auto* box : {hitLP, hitLK, sweep, block}) {
      if (Live(box) && Overlap(box->WorldBox(), at))
        by += (by.empty() ? "" : "+") + std::string(box->gameObject().tag);
    }
    if (Live(block) && Overlap(block->WorldBox(), at)) ++blocked;
    breaks.push_back(c.gameObject().name + ":" + by);
    Note("broke " + breaks.back());
  }
};
}  // namespace

namespace {
// What one stage run showed, frame by frame.
struct StageRunLog {
  int objects = 0;
  struct Beat {
    long frame;
    double at;  // s of scaled time after SpawnXAmount: hit-stops from the tapped blows hold the beat
    std::vector<std::string> calls;
  };
  std::vector<Beat> beats;
  long handBack = -1, backInDuel = -1, end = -1;
  double handBackAt = -1;
  int doneSpawning = 0;
  bool bagInMainState = false;
  std::size_t copiesLeft = 0;
  std::vector<std::string> warnings;
  // The fighter's side.
  std::vector<std::string> breaks, trace;
  bool parried = false, ballKicked = false, ballHeavy = false, shellRaised = false;
  std::string kickedInto;
  int blocked = 0, successfulBlocks = 0, ballKickTaps = 0;
  int itemKind = -1, itemClicks = 0, clickSounds = 0;
  std::vector<std::string> itemEffects;  // the fighter's calls from the first tap on the item
  int moneyGained = 0, coinsGained = 0, ticketsGained = 0, scrollsGained = 0;
};

// An endless fight against the default bag until its own draws choose the obstacle special, then
// the run, its draws seeded with `runSeed`, played by `RunFighter` until 10 s after the hand-back.
void PlayStageRun(std::uint64_t runSeed, StageRunLog& log) {
  RealBagRun r{0, -1, RealBagRun::kSeed, 1};
  ASSERT_NE(r.enemy, nullptr);
  r.holdHealth = true;
  auto* director = r.world.Find(SceneName::kBarrelManager)->GetComponent<RocketPhaseManager>();
  auto* stats = r.world.Find(SceneName::kPlayerStats)->GetComponent<PlayerStats>();
  ASSERT_TRUE(r.RunUntil([&] { return r.enemy->currentState == r.enemy->obstacleState.get(); }, 120));
  // The bag rages out and the view zooms out before the run starts.
  ASSERT_TRUE(r.RunUntil([&] { return !director->calls.empty(); }, r.Now() + 3));
  ASSERT_EQ(std::sscanf(director->calls.back().c_str(), "SpawnXAmount(%d)", &log.objects), 1)
      << director->calls.back();
  // The run's own draws start from their own seed, so what comes does not hang on every draw of
  // the fight before it.
  r.world.random().InitState(runSeed);
  const long start = r.world.time().frameCount;
  const std::size_t enemyFrom = r.enemy->calls.size(), fighterFrom = r.fighter->calls.size();
  std::size_t seen = director->calls.size();
  const double startAt = r.Now();
  RunFighter fighter{r, *r.fighter, *director};
  ASSERT_TRUE(fighter.hitLP && fighter.hitLK && fighter.sweep && fighter.parry && fighter.hurt &&
              fighter.block);
  std::size_t itemFrom = 0;
  int money = 0, coins = 0, tickets = 0, scrolls = 0;
  while (r.Now() < 120 && (log.backInDuel < 0 || r.world.time().frameCount < log.handBack + 600)) {
    if (log.handBack < 0)
      fighter.Act();
    else if (!r.fighter->KnockOutBool)
      fighter.Collect();
    if (fighter.itemTapFrame == r.world.time().frameCount) {
      itemFrom = r.fighter->calls.size();
      money = stats->Money(), coins = stats->BlueCoins(), tickets = stats->ExamTickets();
      scrolls = stats->ExpScrollsCollected();
    }
    r.Step();
    fighter.Look();
    if (fighter.ball && fighter.ball->gameObject().tag == "Heavy" && !log.ballHeavy) {
      log.ballHeavy = true;
      const auto* tap =
          fighter.ball->tapTarget ? fighter.ball->tapTarget->GetComponent<TouchTarget>() : nullptr;
      log.ballKickTaps = tap != nullptr ? static_cast<int>(Count(tap->calls, "MediumKick")) : 0;
    }
    // Both taps have landed and the item is still rising (it goes 2 s after the first).
    if (fighter.item && r.world.time().frameCount == fighter.itemTapFrame + kItemSettled)
      log.itemClicks = static_cast<int>(Count(fighter.item->calls, "ItemClick"));
    const long frame = r.world.time().frameCount - start;
    for (; seen < director->calls.size(); ++seen) {
      if (log.beats.empty() || log.beats.back().frame != frame)
        log.beats.push_back({frame, r.Now() - startAt, {}});
      log.beats.back().calls.push_back(director->calls[seen]);
    }
    if (log.handBack < 0 &&
        Count(ObstacleTest::Since(r.enemy->calls, enemyFrom), "DoneSpawningBarrels") > 0) {
      log.handBack = r.world.time().frameCount;
      log.handBackAt = r.Now() - startAt;
      fighter.LetGo();
    }
    if (log.handBack >= 0 && log.backInDuel < 0 && r.enemy->currentState == r.enemy->attackState2.get())
      log.backInDuel = r.world.time().frameCount;
  }
  r.Collect();
  log.end = r.world.time().frameCount;
  log.doneSpawning =
      static_cast<int>(Count(ObstacleTest::Since(r.enemy->calls, enemyFrom), "DoneSpawningBarrels"));
  log.bagInMainState = r.enemy->currentState == r.enemy->attackState2.get();
  log.copiesLeft = r.world.FindAllWithTag("obstacle").size();
  log.warnings = r.warnings;
  log.breaks = fighter.breaks;
  log.trace = fighter.trace;
  log.parried = fighter.parriedBall != nullptr;
  log.ballKicked = fighter.ballKicked;
  log.kickedInto = fighter.kickedInto;
  log.shellRaised = fighter.shellRaised;
  log.blocked = fighter.blocked;
  log.successfulBlocks =
      static_cast<int>(Count(ObstacleTest::Since(r.fighter->calls, fighterFrom), "SuccesfullBlock(2)"));
  if (fighter.itemTapFrame >= 0) {
    log.itemKind = fighter.itemKind;
    log.itemEffects = ObstacleTest::Since(r.fighter->calls, itemFrom);
    log.clickSounds = static_cast<int>(Count(log.itemEffects, "ItemClickAudio"));
    log.moneyGained = stats->Money() - money;
    log.coinsGained = stats->BlueCoins() - coins;
    log.ticketsGained = stats->ExamTickets() - tickets;
    log.scrollsGained = stats->ExpScrollsCollected() - scrolls;
  }
}

// The tapped item's effect, applied exactly once.
void ExpectCreditedOnce(const StageRunLog& log) {
  SCOPED_TRACE("item kind " + std::to_string(log.itemKind));
  const std::vector<std::string>& fx = log.itemEffects;
  const auto once = [&](const std::string& entry) { EXPECT_EQ(Count(fx, entry), 1) << entry; };
  switch (log.itemKind) {
    case ItemKind::kMoney1:
      EXPECT_EQ(log.moneyGained, 2);
      break;
    case ItemKind::kMoney2:
      EXPECT_EQ(log.moneyGained, 5);
      break;
    case ItemKind::kMoney3:
      EXPECT_EQ(log.moneyGained, 20);
      break;
    case ItemKind::kFood1:
      once("AddHealth(1)");
      break;
    case ItemKind::kFood2:
      once("AddHealth(2)");
      break;
    case ItemKind::kFood3:
      once("AddHealth(3)");
      break;
    case ItemKind::kNunchaku:
      once("GetItem(1)");
      break;
    case ItemKind::kAssist:
      once("AddToSkill(assist,1)");
      break;
    case ItemKind::kShield:
      once("AddToSkill(shield,1)");
      break;
    case ItemKind::kWater:
      once("GainMeter(1.2)");
      break;
    case ItemKind::kDamageBuff:
      once("AddToSkill(damageBuff,1)");
      break;
    case ItemKind::kExp:
      EXPECT_EQ(log.scrollsGained, 1);
      break;
    case ItemKind::kBlueCoin:
      EXPECT_EQ(log.coinsGained, 1);
      break;
    case ItemKind::kExamTicket:
      EXPECT_EQ(log.ticketsGained, 1);
      break;
    default:
      ADD_FAILURE() << "no such item kind";
      break;
  }
}

// The run's draws, with the fighter's answers among them, bring a dodge ball with a barrel behind
// it, a barrel after a quiet beat, objects falling on the fighter's head and loot.
constexpr std::uint64_t kStageRunSeed = 199;

bool BrokenBy(const StageRunLog& log, std::string_view by) {
  return std::any_of(log.breaks.begin(), log.breaks.end(),
                     [&](const std::string& b) { return b.find(by, b.find(':')) != std::string::npos; });
}
}  // namespace

// The seeded endless fight: the bag's own draws choose its obstacle special, and the fighter
// answers what comes with taps on the zones and on the objects. Every object comes on the 1.1 s
// beat of scaled time with its lane's warning and the finishing pattern on the next beat; punches,
// kicks and a heavy break obstacles, a parried dodge ball kicked back breaks what it meets, the
// shell blocks, and one tapped item is credited once; one hand-back, the bag back in its main
// state after its roll-in, the stage clean 10 s later and no warning anywhere in the log.
TEST(StageRunScenarioTest, TheBagsOwnObstacleSpecialRunsTheStageAndHandsBack) {
  StageRunLog log;
  PlayStageRun(kStageRunSeed, log);
  if (HasFatalFailure()) return;
  EXPECT_GE(log.objects, 14);
  EXPECT_LE(log.objects, 18);
  ASSERT_GT(static_cast<long>(log.beats.size()), log.objects);
  for (int k = 0; k < log.objects; ++k) {
    const StageRunLog::Beat& beat = log.beats[static_cast<std::size_t>(k)];
    SCOPED_TRACE(k);
    EXPECT_NEAR(beat.at, 1.0 + 1.1 * k, kFrame);
    ASSERT_FALSE(beat.calls.empty());
    const auto spawn = std::find_if(beat.calls.begin(), beat.calls.end(),
                                    [](const std::string& c) { return c.rfind("Spawn(", 0) == 0; });
    ASSERT_NE(spawn, beat.calls.end());
    const bool warned = std::any_of(beat.calls.begin(), beat.calls.end(), [](const std::string& c) {
      return c.rfind("RocketModeWarning", 0) == 0;
    });
    EXPECT_EQ(warned, !Falls(*spawn) && *spawn != "Spawn(ParachuteEdamame)") << *spawn;
  }
  // The finisher starts on the next beat; its first row comes 1.0 s later, the tree's 1.1 s later.
  const StageRunLog::Beat& finisher = log.beats[static_cast<std::size_t>(log.objects)];
  const bool tree = finisher.calls.front() == "Spawn(FallingTree)";
  EXPECT_NEAR(finisher.at, 1.0 + 1.1 * log.objects + (tree ? 1.1 : 1.0), kFrame) << finisher.calls.front();
  EXPECT_EQ(log.doneSpawning, 1);
  ASSERT_GE(log.handBack, 0);
  EXPECT_GE(log.handBackAt, 1.0 + 1.1 * log.objects + 3.4 - kFrame);
  EXPECT_LE(log.handBackAt, 1.0 + 1.1 * log.objects + 5.2 + kFrame);
  ASSERT_GE(log.backInDuel, 0) << "the bag never came back to its main state";
  EXPECT_TRUE(log.bagInMainState);
  EXPECT_GE(log.end, log.handBack + 600);
  EXPECT_EQ(log.copiesLeft, 0u);
  EXPECT_EQ(log.warnings, std::vector<std::string>{});

  // The fighter's side.
  std::string trace;
  for (const std::string& t : log.trace) trace += t + "\n";
  SCOPED_TRACE(trace);
  EXPECT_TRUE(BrokenBy(log, "LP")) << "a punch broke an obstacle";
  EXPECT_TRUE(BrokenBy(log, "LK")) << "a kick broke an obstacle";
  EXPECT_TRUE(BrokenBy(log, "Sweep")) << "the heavy broke an obstacle";
  EXPECT_TRUE(log.parried) << "the dodge ball was parried";
  EXPECT_TRUE(log.ballHeavy) << "the parried ball was kicked back";
  EXPECT_EQ(log.ballKickTaps, 1) << "by the tap on it";
  EXPECT_NE(log.kickedInto, "") << "the kicked ball broke what came at it";
  EXPECT_TRUE(log.shellRaised);
  EXPECT_GE(log.blocked, 1) << "the shell blocked";
  EXPECT_GE(log.successfulBlocks, log.blocked);
  ASSERT_GE(log.itemKind, 0) << "no item was tapped";
  EXPECT_EQ(log.itemClicks, 1) << "two taps, one collection";
  EXPECT_EQ(log.clickSounds, 1);
  ExpectCreditedOnce(log);
}

// Belt exam 2 at belt 2 against the real bag: its own exam hand-over, then the crate from
// SpawnCrate and four punches tapped on their zone promote the belt once, store the exam's stars
// and queue one celebration.
TEST(CrateScenarioTest, TheExamCratePromotesTheBeltAndCelebratesOnce) {
  RealBagRun r{2, 2};
  auto* director = r.world.Find(SceneName::kBarrelManager)->GetComponent<RocketPhaseManager>();
  auto* hub = r.world.FindWithTag(ObjectTag::kUIManager)->GetComponent<UIManager>();
  // The bag dashes out at once; 5.5 s after its set-up the obstacle state takes over and the
  // course is asked for.
  ASSERT_TRUE(r.RunUntil([&] { return Count(director->calls, "SpawnExam(0)") > 0; }, 7));
  EXPECT_NEAR(r.Now(), 5.5, 2 * kFrame);
  EXPECT_EQ(r.enemy->currentState, r.enemy->obstacleState.get());
  // The course itself stays out, so only the crate stands in the lane.
  director->StopAllRoutines();
  r.RunUntil([] { return false; }, r.Now() + 1);
  const std::size_t hubFrom = hub->calls.size();
  director->StartRoutine(director->SpawnCrate());
  r.RunUntil([] { return false; }, r.Now() + 1.1);
  ASSERT_NE(r.world.FindObjectOfType<Crate>(), nullptr);
  for (int punch = 0; punch < 4; ++punch) {
    engine::TapAt(r.run, {837, 1152});  // the punch zone
    r.RunUntil([] { return false; }, r.Now() + 0.8);
  }
  r.RunUntil([] { return false; }, r.Now() + 4);
  EXPECT_EQ(r.world.FindObjectOfType<Crate>(), nullptr);
  EXPECT_EQ(r.world.prefs().GetInt(SaveKeys::kCurrentBelt), 3);
  EXPECT_GE(r.world.prefs().GetInt(SaveKeys::kGreyStars, 0), 1);
  const std::vector<std::string> hubCalls = ObstacleTest::Since(hub->calls, hubFrom);
  EXPECT_EQ(Count(hubCalls, "SetAchievableBeltColor(3)"), 1);
  EXPECT_EQ(Count(hubCalls, "QueueCelebrationScreen"), 1);
  r.Collect();
  EXPECT_EQ(r.warnings, std::vector<std::string>{});
}

// Scenario "exam_courses": belt exams 2, 5 and 8 from the stored exam, through the bag's own
// hand-over. The course is asked for 5.5 s after the bag's set-up and runs its table on the
// scaled clock to one crate; nobody answers the course, so the fighter goes down, and four light
// punches from a test hitbox break the crate and show the next belt's colour.
TEST(ExamCoursesScenarioTest, EachBeltExamCourseRunsFromTheHandOverToItsCrate) {
  struct Case {
    int exam;
    int course;
    const char* first;
    std::vector<std::pair<std::string, double>> starts;
    double crate;
  };
  const std::vector<Case> cases = {
      {2,
       0,
       "SpawnExamPattern3",
       {{"SpawnExamPattern4", 14.7},
        {"SpawnExamPattern5", 28.55},
        {"SpawnRandomExam", 41.51},
        {"SpawnExamPattern1", 51.31},
        {"SpawnExamPattern9", 62.61},
        {"SpawnCrate", 70.91}},
       71.91},
      {5,
       1,
       "SpawnSecondExamPattern1",
       {{"SpawnExamPattern2", 20.1},
        {"SpawnDodgeBallPatternExam2", 27.5},
        {"SpawnRandomExam", 48.8},
        {"SpawnSecondExamPattern2", 60.8},
        {"SpawnCrate", 68.0}},
       69.0},
      {8,
       2,
       "SpawnThirdExamPattern1",
       {{"SpawnThirdExamPattern2", 13.3},
        {"SpawnRandomExam", 29.6},
        {"SpawnThirdExamPattern3", 57.0},
        {"SpawnCrate", 78.3}},
       79.3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exam);
    RealBagRun r{c.exam};
    auto* director = r.world.Find(SceneName::kBarrelManager)->GetComponent<RocketPhaseManager>();
    auto* hub = r.world.FindWithTag(ObjectTag::kUIManager)->GetComponent<UIManager>();
    const std::string spawnExam = "SpawnExam(" + std::to_string(c.course) + ")";
    ASSERT_TRUE(r.RunUntil([&] { return Count(director->calls, spawnExam) > 0; }, 7));
    EXPECT_NEAR(r.Now(), 5.5, 2 * kFrame);
    EXPECT_EQ(r.enemy->currentState, r.enemy->obstacleState.get());
    // The course's trace on the scaled clock, from SpawnExam on.
    const double origin = r.Now();
    std::size_t seen = director->calls.size();
    std::vector<std::pair<double, std::string>> trace;
    while (r.Now() < origin + c.crate + 0.5) {
      r.Step();
      for (; seen < director->calls.size(); ++seen)
        trace.emplace_back(r.Now() - origin, director->calls[seen]);
    }
    const auto first = [&](const std::string& what) {
      for (const auto& [at, call] : trace)
        if (call == what) return at;
      return -1.0;
    };
    EXPECT_NEAR(first(std::string("Start(") + c.first + ")"), 1.0, kFrame);
    for (const auto& [name, at] : c.starts) EXPECT_NEAR(first("Start(" + name + ")"), at, kFrame) << name;
    EXPECT_NEAR(first("Spawn(Crate)"), c.crate, kFrame);
    EXPECT_EQ(
        std::count_if(trace.begin(), trace.end(), [](const auto& t) { return t.second == "Spawn(Crate)"; }),
        1);
    EXPECT_EQ(Count(r.enemy->calls, "DoneSpawningBarrels"), 0) << "a course never hands back";
    EXPECT_GT(trace.size(), 40u);
    EXPECT_TRUE(r.fighter->KnockOutBool) << "nobody answered the course";
    Crate* crate = r.world.FindObjectOfType<Crate>();
    ASSERT_NE(crate, nullptr);

    // Four light punches from a test hitbox over the crate's box, each switched on anew.
    engine::Object& fist = r.world.activeScene()->CreateObject("TestFist");
    fist.tag = "LP";
    fist.transform().SetPosition(crate->transform().position() + engine::Vec3{0, 3, 0});
    auto& box = fist.AddComponent<engine::BoxCollider2D>();
    box.size = {0.5f, 0.5f};
    box.SetEnabled(false);
    const std::size_t hubFrom = hub->calls.size();
    for (int punch = 0; punch < 4; ++punch) {
      box.SetEnabled(true);
      r.RunUntil([] { return false; }, r.Now() + 0.1);
      box.SetEnabled(false);
      r.RunUntil([] { return false; }, r.Now() + 0.4);
    }
    r.RunUntil([] { return false; }, r.Now() + 2);
    const std::vector<std::string> hubCalls = ObstacleTest::Since(hub->calls, hubFrom);
    EXPECT_EQ(Count(hubCalls, "SetAchievableBeltColor(" + std::to_string(c.exam + 1) + ")"), 1);
  }
}

namespace {
Barrel* NewestCopy(const ObstacleTest& t, const char* templateName) {
  const std::vector<engine::Object*> copies = t.Copies(templateName);
  return copies.empty() ? nullptr : copies.back()->GetComponent<Barrel>();
}
constexpr engine::Vec2 kParryLeftZone{270, 1152};
template <class Pred>
bool RunFramesUntil(engine::HeadlessRunner& run, Pred done, int frames) {
  for (int f = 0; f < frames && !done(); ++f) run.StepFrame();
  return done();
}
}  // namespace

// The stage run's taps: the left parry zone tapped as a dodge ball comes parries it, a tap on the
// parried ball where it lands kicks it back as a heavy blow that breaks the barrel behind it, and
// a tap on what the barrel drops collects it once.
TEST_F(ObstacleTest, TapsParryADodgeBallKickItBackAndCollectTheLoot) {
  engine::Object* parryBox = world.Find("leftParryBox");
  ASSERT_NE(parryBox, nullptr);
  const float parryRight = parryBox->GetComponent<engine::BoxCollider2D>()->WorldBox().xMax();
  director->SpawnDodgeBall(3);
  Barrel* ball = NewestCopy(*this, "Dodgeball");
  ASSERT_NE(ball, nullptr);
  run.StepFrame();  // its set-up
  ASSERT_TRUE(ball->collider);
  bool tapped = false;
  for (int frame = 0; frame < 300 && !ball->parrydDodgeBallBl; ++frame) {
    const float gap = ball->collider->WorldBox().x - parryRight;
    if (!tapped && gap < 1.2f) {
      engine::TapAt(run, kParryLeftZone);
      tapped = true;
      continue;
    }
    run.StepFrame();
  }
  ASSERT_TRUE(ball->parrydDodgeBallBl) << "the tap on the ball parried it";
  run.StepSeconds(1.2);  // its flight back to the fighter's front
  auto* tap = ball->tapTarget->GetComponent<TouchTarget>();
  EXPECT_EQ(tap->TypePlank(), 15) << (tap->calls.empty() ? std::string("no SetType") : tap->calls.back());

  director->SpawnBarrel(1);
  Barrel* barrel = NewestCopy(*this, "Barrel");
  ASSERT_NE(barrel, nullptr);
  const std::size_t soundsFrom = audio->calls.size(), dropsFrom = drops->calls.size();
  run.StepSeconds(0.3);
  engine::TapAt(run, engine::ScreenPointOf(world, ball->transform().position()));
  ASSERT_TRUE(RunFramesUntil(
      run, [&] { return ball->gameObject().tag == "Heavy"; }, 60))
      << "the tap kicked the ball";
  ASSERT_TRUE(RunFramesUntil(
      run, [&] { return barrel->broken; }, 120))
      << "the kicked ball broke the barrel";
  EXPECT_EQ(Count(Since(audio->calls, soundsFrom), "PlayChairBreak"), 1);
  EXPECT_EQ(Count(Since(drops->calls, dropsFrom), "SpawnItem(1,2)"), 1);

  // The loot settles and becomes tappable; one tap on it takes it, once.
  run.StepSeconds(1.6);
  const std::vector<engine::Object*> loot = Copies("Drop");
  const std::vector<engine::Object*> sticks = Copies("StickPrime");
  ASSERT_EQ(loot.size() + sticks.size(), 1u);
  if (!loot.empty()) {
    Drop* drop = loot[0]->transform().GetChild(0)->gameObject().GetComponent<Drop>();
    engine::TapAt(run, engine::ScreenPointOf(world, drop->transform().position()));
    engine::TapAt(run, engine::ScreenPointOf(world, drop->transform().position()));
    EXPECT_EQ(Count(drop->calls, "ItemClick"), 1);
  } else {
    engine::Object& pickup = sticks[0]->transform().GetChild(0)->GetChild(0)->gameObject();
    engine::TapAt(run, engine::ScreenPointOf(world, pickup.transform().position()));
    EXPECT_EQ(Count(pickup.GetComponent<DropPickups>()->calls, "PickupStick"), 1);
  }
}
