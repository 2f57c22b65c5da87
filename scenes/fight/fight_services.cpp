#include "scenes/fight/fight_parts.h"

void BuildFightServices(engine::Scene& /*scene*/) {}
