/*
 * Builds a small scene around one fighter in a seeded, call-recording world and steps it
 * headlessly for tests. The constructor wires everything inside the scene load and keeps raw
 * pointers to the components; those of the hub and the bag stay null when the options leave them
 * out. A test can then call ReadyToFight, move the body with BodyTo and read what the fighter
 * recorded through CallsSince.
 */
#include "tests/fighter/fighter_fixture.h"

#include "common/scene_names.h"
#include "common/tags.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/log.h"
#include "engine/store/prefs.h"
#include "fight/ui_manager.h"
#include "fighter/player.h"
#include "fighter/player_anim_names.h"
#include "fighter/player_damage_names.h"
#include "fighter/player_skills.h"
#include "opponent/bag.h"

namespace {
engine::WorldOptions TestWorld() {
  engine::WorldOptions options;
  options.recordCalls = true;
  options.seed = 1;
  options.developerBuild = true;
  return options;
}
constexpr const char* kBodyController = "anim/fighter_body.json";
}  // namespace

// This replaces the default initialiser world_ has in the class. The runner is built from the
// world, so world_ must stay declared before runner_.
FighterFixture::FighterFixture(FighterSceneOptions options) : world_(TestWorld()), runner_(world_) {
  engine::Log::SetEcho(false);
  for (const auto& [key, value] : options.prefs) world_.prefs().SetInt(key, value);
  world_.LoadSceneNow(options.sceneIndex, "fighter fixture", [&](engine::Scene& scene) {
    if (options.withHub) {
      engine::Object& hub = scene.CreateObject(std::string(SceneName::kUIManager));
      hub.tag = std::string(ObjectTag::kUIManager);
      hub_ = &hub.AddComponent<UIManager>();
    }
    engine::Object& fighter = scene.CreateObject(std::string(SceneName::kPlayerPrime));
    fighter.tag = std::string(ObjectTag::kPlayer);
    engine::Object& sprite = scene.CreateObject(std::string(SceneName::kPlayerSprite), &fighter.transform());
    body_ = &sprite.AddComponent<engine::Animator>();
    body_->SetController(engine::AnimatorController::Load(kBodyController));
    player_ = &fighter.AddComponent<Player>();
    skills_ = &fighter.AddComponent<PlayerSkills>();
    if (options.withBag) {
      engine::Object& bag = scene.CreateObject("Bag");
      bag.tag = std::string(ObjectTag::kBag);
      bag_ = &bag.AddComponent<Bag>();
    }
    // Runs last in the load, after the fighter and the bag exist. An empty std::function must not
    // be called, hence the test.
    if (options.extra) options.extra(scene);
  });
}

void FighterFixture::BodyTo(std::string_view state) {
  // The shell's two guards hold only while the shell is up; any other state takes it down.
  player_->SetAnimBool(DamageAnim::kShielded, state == FighterAnim::kPShielded || state == FighterAnim::kPshieldUp);
  body_->Play(state);
  // The body takes the state in this frame's animation phase; waiters see it in the next frame.
  runner_.StepFrames(2);
}

// Returns copies, so later calls do not change the result; a mark at or past the end gives an
// empty list.
std::vector<std::string> FighterFixture::CallsSince(std::size_t from) const {
  const auto& calls = player_->calls;
  if (from >= calls.size()) return {};
  return {calls.begin() + static_cast<std::ptrdiff_t>(from), calls.end()};
}

// BodyTo steps two frames, so scene time has moved on when this returns.
void FighterFixture::ReadyToFight() {
  player_->TurnOn(1);
  BodyTo("Pidle");
}
