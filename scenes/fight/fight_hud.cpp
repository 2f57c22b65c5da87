#include "scenes/fight/fight_parts.h"

void BuildFightHud(engine::Scene& /*scene*/) {}
