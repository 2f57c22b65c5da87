#include "scenes/scene_list.h"

void BuildBoardExamScene(engine::Scene& /*scene*/) {}
