#include "scenes/scene_list.h"

void BuildMenuScene(engine::Scene& /*scene*/) {}
