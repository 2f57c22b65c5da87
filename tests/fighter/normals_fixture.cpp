/*
 * Builds a small world with a fighter, an audio manager, two hurt boxes and optional extras,
 * brings the fighter past the intro and then plays timed taps on it. Seconds become frames at 60 a
 * second. In each frame the taps go in first, the world steps, and AfterFrame then notes the
 * body's state, the frame of new bag calls and whether head and belt still match the body. The
 * hurt boxes add their entries during the step itself. Tests read these records after playing and
 * compare them with the expected codes and tags.
 */
#include "tests/fighter/normals_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>

#include "common/scene_names.h"
#include "common/sound_names.h"
#include "common/tags.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/input/scripted_touches.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/store/prefs.h"
#include "fighter/player.h"
#include "fighter/player_anim_events.h"
#include "opponent/bag.h"
#include "presentation/audio_manager.h"
#include "scenes/fight/fighter_parts.h"
#include "tests/fighter/touch_fixture.h"

namespace {
// Where the bag's hurt boxes will stand, from the fighter's feet.
const engine::Vec2 kTopHurtCentre{3.02f, 5.58f};
const engine::Vec2 kTopHurtSize{2.0f, 4.0f};
// The two boxes meet without overlapping: the bottom one reaches up to 1.78 + 1.8 = 3.58, where
// the top one begins, 5.58 - 2.0.
const engine::Vec2 kBottomHurtCentre{3.02f, 1.78f};
const engine::Vec2 kBottomHurtSize{2.0f, 3.6f};
constexpr double kIntroSkipAfter = 0.5;  // s: the intro takes a skip only after its lead-in

class HurtBoxRecorder : public engine::Component {
 public:
  std::function<void(const std::string&, const std::string&)> onEnter;
  void OnTriggerEnter2D(engine::BoxCollider2D& other) override {
    if (onEnter) onEnter(gameObject().tag, other.gameObject().tag);
  }
};

void AddHurtBox(engine::Scene& scene, std::string_view tag, engine::Vec3 feet, engine::Vec2 centre,
                engine::Vec2 size,
                const std::function<void(const std::string&, const std::string&)>& onEnter) {
  engine::Object& object = scene.CreateObject(std::string(tag));
  object.tag = std::string(tag);
  object.transform().SetPosition(feet + engine::Vec3{centre.x, centre.y, 0});
  object.AddComponent<engine::BoxCollider2D>().size = size;
  object.AddComponent<HurtBoxRecorder>().onEnter = onEnter;
}

engine::WorldOptions TestWorld() {
  engine::WorldOptions options;
  options.recordCalls = true;
  options.seed = 1;
  return options;
}

// A fighter whose body is all there is: no head, no belt, no hitboxes.
engine::Object& BuildBareFighter(engine::Scene& scene) {
  engine::Object& fighter = scene.CreateObject(std::string(SceneName::kPlayerPrime));
  fighter.tag = std::string(ObjectTag::kPlayer);
  engine::Object& body = scene.CreateObject(std::string(SceneName::kPlayerSprite), &fighter.transform());
  body.AddComponent<engine::Animator>().SetController(
      engine::AnimatorController::Load("anim/fighter_body.json"));
  body.AddComponent<PlayerAnimEvents>();
  fighter.AddComponent<Player>();
  return fighter;
}

// Null when the object is missing, as the head and belt of the bare fighter are; AfterFrame skips
// null ones.
engine::Animator* AnimatorOf(engine::Scene& scene, std::string_view name) {
  engine::Object* object = scene.Find(name);
  return object ? object->GetComponent<engine::Animator>() : nullptr;
}
}  // namespace

NormalsFixture::NormalsFixture(NormalsSceneOptions options) : world_(TestWorld()), runner_(world_) {
  engine::Log::SetEcho(false);
  for (const auto& [key, value] : options.prefs) world_.prefs().SetInt(key, value);
  world_.LoadSceneNow(options.sceneIndex, "normals fixture", [&](engine::Scene& scene) {
    engine::Object& audio = scene.CreateObject(std::string(SceneName::kAudioManager));
    audio_ = &audio.AddComponent<AudioManager>();
    audio_->SetClips(SoundName::kFight);
    engine::Object& fighter = options.withHeadAndBelt ? BuildFighterBody(scene) : BuildBareFighter(scene);
    if (options.withTouchZones) {
      BuildFighterHud(scene);
      fighter.GetComponent<Player>()->introCollider = BuildFighterTouchZones(scene);
    }
    player_ = fighter.GetComponent<Player>();
    body_ = AnimatorOf(scene, SceneName::kPlayerSprite);
    head_ = AnimatorOf(scene, SceneName::kPlayerHead);
    belt_ = AnimatorOf(scene, SceneName::kPlayerBelt);
    if (options.withBag) {
      engine::Object& bag = scene.CreateObject("Bag");
      bag.tag = std::string(ObjectTag::kBag);
      bag_ = &bag.AddComponent<Bag>();
    }
    const engine::Vec3 feet = fighter.transform().position();
    // The lambda keeps this, so the fixture must not move to another address while its world
    // lives. frame_ is read at the moment of entry and advanced only after the step, so an entry
    // carries the frame it happened in.
    auto record = [this](const std::string& box, const std::string& tag) {
      enters_.push_back({box, tag, frame_});
    };
    AddHurtBox(scene, "topHurtBox", feet, kTopHurtCentre, kTopHurtSize, record);
    AddHurtBox(scene, "bottomHurtBox", feet, kBottomHurtCentre, kBottomHurtSize, record);
  });
  // These frames go to the runner directly and not through StepFrame, so neither frame_ nor the
  // trace counts them and a test's first frame comes after the set-up.
  runner_.StepSeconds(kIntroSkipAfter);
  player_->SkipIntro();
  runner_.StepFrames(2);
  player_->TurnOn(1);
  // As at the end of the intro: the full-screen skip zone goes, or every tap would also skip.
  if (options.withTouchZones) player_->SkipReset();
  player_->calls.clear();
  enters_.clear();
}

void NormalsFixture::StepFrame() {
  runner_.StepFrame();
  AfterFrame();
}

void NormalsFixture::AfterFrame() {
  // resize keeps the stamps already there and gives calls added in this frame the current number.
  // There is one stamp for each bag call, of whatever kind, so these indexes match those of
  // Codes() only while the bag receives start and done calls alone.
  if (bag_) codeFrames_.resize(bag_->calls.size(), frame_);
  const std::string& state = body_->currentStateName();
  trace_.push_back(state);
  for (engine::Animator* other : {head_, belt_}) {
    if (other && other->currentStateName() != state) lockstep_ = false;
  }
  ++frame_;
  // Runs after the count has advanced, so inside the hook frame_ is already the next frame's
  // number.
  if (everyFrame) everyFrame();
}

void NormalsFixture::StepFrames(int n) {
  for (int i = 0; i < n; ++i) StepFrame();
}

// Tap times count from the frame at which Play is called, so several calls follow on from each
// other. Taps at 0, 0.25 and 0.52 s fall on frames 0, 15 and 31 (31.2 rounded); with a tail of 1 s
// the loop ends after 92 frames.
void NormalsFixture::Play(const std::vector<Tap>& taps, double tail) {
  const std::int64_t start = frame_;
  std::int64_t last = start;
  for (const Tap& tap : taps)
    last = std::max(last, start + static_cast<std::int64_t>(std::llround(tap.at * 60)));
  const std::int64_t end = last + 1 + static_cast<std::int64_t>(std::llround(tail * 60));
  while (frame_ < end) {
    // The list need not be sorted, and two taps rounded to one frame are both pressed before it
    // steps, in list order. Any limb but 'P' is a kick.
    for (const Tap& tap : taps) {
      if (start + static_cast<std::int64_t>(std::llround(tap.at * 60)) != frame_) continue;
      if (tap.limb == 'P')
        player_->pressPunch();
      else
        player_->pressKick();
    }
    StepFrame();
  }
}

// Sends touches to the punch and kick points in place of direct presses, so the zones of
// withTouchZones must be there. ScriptedTouches steps the runner itself, which is why AfterFrame
// is called here and not StepFrame.
void NormalsFixture::PlayOnZones(const std::vector<Tap>& taps, double tail) {
  engine::ScriptedTouches touches(world_);
  std::int64_t last = 0;
  for (const Tap& tap : taps) {
    const auto at = static_cast<int>(std::llround(tap.at * 60));
    last = std::max<std::int64_t>(last, at);
    touches.At(at).Tap(tap.limb == 'P' ? screen_point::kPunch : screen_point::kKick);
  }
  const std::int64_t end = frame_ + last + 2 + static_cast<std::int64_t>(std::llround(tail * 60));
  while (frame_ < end) {
    touches.Step(runner_);
    AfterFrame();
  }
}

std::vector<std::string> NormalsFixture::Codes(std::size_t from) const {
  std::vector<std::string> out;
  if (!bag_) return out;
  for (std::size_t i = from; i < bag_->calls.size(); ++i) {
    const std::string& call = bag_->calls[i];
    const auto open = call.find('(');
    const std::string op = call.substr(0, open);
    // Drops the name and both brackets: in "PlayerDoingAtkType(10)" the bracket is at 18 and the
    // length is 22, so two characters, "10", remain and the code is s10. A call without a bracket
    // gives an empty argument.
    const std::string arg = open == std::string::npos ? "" : call.substr(open + 1, call.size() - open - 2);
    if (op == "PlayerDoingAtkType")
      out.push_back("s" + arg);
    else if (op == "PlayerAtkTypeDone")
      out.push_back("e" + arg);
  }
  return out;
}

std::vector<std::string> NormalsFixture::EnterTags() const {
  std::vector<std::string> out;
  for (const Enter& e : enters_) out.push_back(e.tag);
  return out;
}

// Sets the fighter's fields directly in place of a landed hit. Requests and second-light flags
// such as queueMP and doing2LP are left as they are, and nothing here lowers hurtBool again, so a
// test that plays on does that itself.
void NormalsFixture::Hurt() {
  Player& p = *player_;
  p.hurtBool = true;
  p.doingLP = p.doingLK = p.doingMP = p.doingMK = p.doingHP = p.doingHK = false;
  p.startersDone = 0;
}

std::string Join(const std::vector<std::string>& items) {
  std::ostringstream out;
  for (std::size_t i = 0; i < items.size(); ++i) out << (i ? " " : "") << items[i];
  return out.str();
}

void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.name; }

const std::vector<ChainCase>& TapChains() {
  // Each row gives name, taps, codes, hurt box tags and the growth of kicksPracticed. In
  // KickMediumHardKick that growth is 2, since the hard kick is not counted. In KickIntoPunch the
  // punch at 0.08 s (frame 5) comes before the light kick reaches a hurt box: the tags are LP LP,
  // though the kick is counted and its e2 still follows s1.
  static const std::vector<ChainCase> chains{
      ChainCase{"LightPunch", {{'P', 0}}, "s1 e1", "LP", 0},
      ChainCase{"SecondLightPunch", {{'P', 0}, {'P', 0.10}}, "s1 s10 e1 e1", "LP LP", 0},
      ChainCase{"SecondLightKick", {{'K', 0}, {'K', 0.10}}, "s2 s12 e2 e2", "LK LK", 2},
      ChainCase{"PunchMediumHardPunch", {{'P', 0}, {'P', 0.25}, {'P', 0.52}}, "s1 s3 s5 e5", "LP LP HP", 0},
      ChainCase{"PunchMediumHardKick", {{'P', 0}, {'P', 0.25}, {'K', 0.52}}, "s1 s3 s6 e6", "LP LP HK", 0},
      ChainCase{"KickMediumHardKick", {{'K', 0}, {'K', 0.25}, {'K', 0.62}}, "s2 s4 s6 e6", "LK LK HK", 2},
      ChainCase{"KickMediumHardPunch", {{'K', 0}, {'K', 0.25}, {'P', 0.62}}, "s2 s4 s5 e5", "LK LK HP", 2},
      // One kick tap in the medium punch starts one light kick, however many steps see it.
      ChainCase{"PunchIntoKick",
                {{'P', 0}, {'P', 0.25}, {'K', 0.40}, {'K', 0.65}, {'K', 1.02}},
                "s1 s3 s2 s4 s6 e6",
                "LP LK LK HK",
                2},
      ChainCase{"KickIntoPunch", {{'K', 0}, {'P', 0.08}, {'P', 0.35}}, "s2 s1 e2 s3 e3", "LP LP", 1}};
  return chains;
}
