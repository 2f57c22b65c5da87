#include "scenes/scene_list.h"

void BuildLoadingScene(engine::Scene& /*scene*/) {}
