/*
 * Builds the HUD hub, whose second child must be the panel, then passes either one to the
 * remaining builders.
 */
#include "engine/core/object.h"
#include "fight/ui_manager.h"
#include "scenes/fight/fight_parts.h"
#include "scenes/fight/hud_parts.h"

void BuildFightHud(engine::Scene& scene) {
  UIManager& hub = BuildHudHub(scene);
  engine::Transform& panel = *hub.transform().GetChild(1);
  BuildHudPanel(scene, panel);
  BuildEndScreen(scene, hub.transform());
  BuildScoreAndRules(scene, panel);
  BuildTutorialParts(scene, hub);
}
