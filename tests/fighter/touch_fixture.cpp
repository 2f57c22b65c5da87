/*
 * Builds a headless fight scene for the touch tests and looks up the pieces they act on. The
 * constructor loads the scene with the HUD hub placed before the fighter's parts, then finds the
 * fighter and both zone components by tag or name. StartFight opens the controls, and CallsSince
 * cuts the fighter's call record from a mark.
 */
#include "tests/fighter/touch_fixture.h"

#include "common/scene_names.h"
#include "common/tags.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider_2d.h"
#include "fight/ui_manager.h"
#include "fighter/player.h"
#include "fighter/touch_examples.h"
#include "fighter/touch_examples2.h"
#include "scenes/fight/fight_parts.h"

namespace {
engine::WorldOptions Options(bool developer) {
  engine::WorldOptions options;
  options.recordCalls = true;
  options.seed = 1;
  options.developerBuild = developer;
  return options;
}
}  // namespace

TouchFixture::TouchFixture(bool withDriver) : world(Options(withDriver)) {
  engine::Log::SetEcho(false);
  world.LoadSceneNow(2, "touch fixture", [this](engine::Scene& scene) {
    engine::Object& hubObject = scene.CreateObject(std::string(SceneName::kUIManager));
    hubObject.tag = std::string(ObjectTag::kUIManager);
    hub = &hubObject.AddComponent<UIManager>();
    BuildFighter(scene);
  });
  player = world.FindWithTag(ObjectTag::kPlayer)->GetComponent<Player>();
  zones = world.Find(SceneName::kTouchExamples)->GetComponent<touchExamples>();
  taps = world.Find(SceneName::kTouchExamples2)->GetComponent<TouchExamples2>();
}

void TouchFixture::StartFight() {
  player->TurnOn(1);
  player->SkipReset();
  zones->movementCollider->SetEnabled(true);
  runner.StepFrame();
}

std::vector<std::string> TouchFixture::CallsSince(std::size_t from) const {
  const auto& calls = player->calls;
  // A mark at or past the end gives an empty list, so begin() + from cannot pass end().
  if (from >= calls.size()) return {};
  return {calls.begin() + static_cast<std::ptrdiff_t>(from), calls.end()};
}
