/*
 * Builds a seeded, call-recording fight world and steps it past the intro, so that a test starts
 * with the fighter under control. Preferences are written and the scenes registered before the
 * fight scene loads; the object lookups come after the load because they search that scene. The
 * opponent's state machine can be parked on the way. The stepping and counting helpers then work
 * on the same world and its recorded calls.
 */
#include "tests/fighter/damage_fixture.h"

#include <algorithm>

#include "common/save_keys.h"
#include "common/scene_index.h"
#include "common/scene_names.h"
#include "common/tags.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/platform/scene_manager.h"
#include "engine/store/prefs.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "fight/score.h"
#include "fight/tutorial_state.h"
#include "fight/ui_manager.h"
#include "fighter/player.h"
#include "fighter/player_health.h"
#include "opponent/bag.h"
#include "opponent/state_pattern_enemy.h"
#include "presentation/audio_manager.h"
#include "scenes/scene_list.h"

namespace {
engine::WorldOptions Options(bool developer) {
  engine::WorldOptions options;
  options.recordCalls = true;
  options.seed = 1;
  options.developerBuild = developer;
  return options;
}
constexpr double kIntroOver = 5;  // s: the intro, the ready banner and the controls coming on
constexpr int kIntroFrames = static_cast<int>(kIntroOver * 60);
}  // namespace

DamageFixture::DamageFixture(DamageOptions options) : world(Options(options.developerBuild)) {
  engine::Log::SetEcho(false);
  world.prefs().SetInt(SaveKeys::kCurrentExam, 0);
  // Written after the default above, so a test's own entry for that key replaces it.
  for (const auto& [key, value] : options.prefs) world.prefs().SetInt(key, value);
  RegisterGameScenes(world.sceneManager());
  world.sceneManager().LoadNow(SceneIndex::kFight);
  p = world.FindWithTag(ObjectTag::kPlayer)->GetComponent<Player>();
  hub = world.FindWithTag(ObjectTag::kUIManager)->GetComponent<UIManager>();
  engine::Object* bagObject = world.FindWithTag(ObjectTag::kBag);
  bag = bagObject->GetComponent<Bag>();
  enemy = bagObject->GetComponent<StatePatternEnemy>();
  int frames = 0;
  if (options.parkedBag && enemy != nullptr) {
    // The intro hands over to the attacking state in the frame the controls come on; the bag is
    // parked before that state's first step, its boxes on.
    while (!p->controlsBool && frames < kIntroFrames) {
      run.StepFrame();
      ++frames;
    }
    enemy->currentState = enemy->tutorialState.get();
  }
  // Frames spent waiting for the controls come off the total, so parked and unparked runs both
  // start 300 frames in: if the wait took 250, 50 remain.
  run.StepFrames(kIntroFrames - frames);
  audio = world.Find(SceneName::kAudioManager)->GetComponent<AudioManager>();
  score = world.Find(SceneName::kScore)->GetComponent<Score>();
  body = p->playerAnimator.get();
  hearts = world.Find(SceneName::kHealthManager)->GetComponent<PlayerHealth>();
}

// Matches whole entries, so a recorded argument must be part of `op`, as in "HurtX(1)". A mark
// past the end gives 0 before an iterator could be formed beyond the vector.
int DamageFixture::Count(const std::vector<std::string>& calls, std::string_view op, std::size_t from) {
  if (from >= calls.size()) return 0;
  return static_cast<int>(std::count(calls.begin() + static_cast<std::ptrdiff_t>(from), calls.end(), op));
}

bool DamageFixture::HurtBoxesUp() const { return p->playerHurtboxL->activeSelf() && p->playerHurtboxR->activeSelf(); }

// The name must belong to an object that carries an image, since both lookups are dereferenced
// unchecked.
engine::Image& DamageFixture::Ball(std::string_view name) const {
  return *world.Find(name)->GetComponent<engine::Image>();
}

double DamageFixture::now() { return world.time().time; }

void DamageFixture::RunTo(double since, double seconds) {
  // Half a frame of slack absorbs rounding in the summed time. For 0.5 s the loop ends at 30
  // frames even if the clock reads a hair less, as the threshold is about 0.4917 and frame 29
  // stands at 0.4833.
  constexpr double kHalfFrame = 0.5 / 60;
  while (now() - since < seconds - kHalfFrame) run.StepFrame();
}
