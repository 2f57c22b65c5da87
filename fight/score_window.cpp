/*
 * Ties two clip event names to this component's handlers as it wakes.
 */
#include "fight/score_window.h"

void ScoreWindow::Awake() {
  OnAnimationEvent("AnimateTextToExpBar", [this] { AnimateTextToExpBar(); });
  OnAnimationEvent("AnimateExpScrollsCollectedToExpBar", [this] { AnimateExpScrollsCollectedToExpBar(); });
}
