#include "scenes/scene_list.h"

void BuildStartupScene(engine::Scene& /*scene*/) {}
