/*
 * Start launches a routine that suspends through the delay, so frames keep running until the load.
 */
#include "progression/scene_change.h"

#include "engine/platform/scene_manager.h"

void sceneChange::Start() { StartRoutine(WaitAndLoad()); }

engine::Routine sceneChange::WaitAndLoad() {
  co_await engine::Wait(static_cast<float>(waitingTime));
  sceneManager().LoadScene(levelNumber);
}
