#pragma once
// The "not enough" flash of a count the player cannot pay with (blue coins at the machine, gold
// in the shop): red 0.2 s, black 0.1 s, three times, ending black. Flashes may overlap; each
// ends black. Start it on the screen's own component: `StartRoutine(NotEnoughRedtoBlack(label))`.
#include "engine/core/ref.h"
#include "engine/time/routine.h"

namespace engine {
class Text;
}

engine::Routine NotEnoughRedtoBlack(engine::Ref<engine::Text> label);
