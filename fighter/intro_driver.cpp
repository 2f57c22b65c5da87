/*
 * Runs the opening of a fight as one routine begun in Start. The fighter and the UI hub are looked
 * up once; a missing fighter ends the routine at once, while a missing hub only drops its own
 * steps.
 */
#include "fighter/intro_driver.h"

#include "common/tags.h"
#include "engine/core/log.h"
#include "engine/time/time.h"
#include "fight/ui_manager.h"
#include "fighter/player.h"

namespace {
constexpr float kBannerDelay = 0.1f;    // seconds from the intro's end to the ready banner
constexpr float kControlsDelay = 1.8f;  // seconds from the intro's end to the controls
constexpr int kTurnOnFight = 1;

template <class T>
T* TaggedComponent(const engine::Component& self, std::string_view tag) {
  engine::Object* object = self.FindWithTag(tag);
  return object != nullptr ? object->GetComponent<T>() : nullptr;
}
}  // namespace

void IntroDriver::Start() { StartRoutine(RunIntro()); }

engine::Routine IntroDriver::RunIntro() {
  engine::Ref<Player> player = TaggedComponent<Player>(*this, ObjectTag::kPlayer);
  engine::Ref<UIManager> hub = TaggedComponent<UIManager>(*this, ObjectTag::kUIManager);
  if (!player) {
    engine::Log::Info("IntroDriver: no Player; the intro never ends");
    co_return;
  }
  const double start = time().time;
  // A fighter that disappears also ends this wait, which is why the reference is tested again
  // after it.
  co_await engine::Until([&] { return !player || player->skipIntro || time().time - start >= introTime; });
  co_await engine::Wait(kBannerDelay);
  if (hub) hub->ReadyFight();
  if (player) player->SkipReset();
  // The banner wait already used 0.1 s, so 1.7 s remain of the 1.8.
  co_await engine::Wait(kControlsDelay - kBannerDelay);
  if (player) player->TurnOn(kTurnOnFight);
  if (hub) hub->TurnMovementColliderON();
}
