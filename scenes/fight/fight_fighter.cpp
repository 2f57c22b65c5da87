#include "scenes/fight/fight_parts.h"

void BuildFighter(engine::Scene& /*scene*/) {}
