#include "scenes/fight/fight_parts.h"

void BuildOpponent(engine::Scene& /*scene*/) {}
