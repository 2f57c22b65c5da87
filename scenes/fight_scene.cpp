#include "scenes/fight/fight_parts.h"
#include "scenes/scene_list.h"

void BuildFightScene(engine::Scene& scene) {
  BuildFightServices(scene);
  BuildFightHud(scene);
  BuildStage(scene);
  BuildFighter(scene);
  BuildOpponent(scene);
}
