#pragma once
// The opponent part of the fight scene, split by area.
#include "engine/core/prefab.h"

namespace engine {
class Scene;
}

// The bag body template "Body_prime": sprite, controller, flash, skins, relay and receiving boxes.
engine::Prefab BagBodyTemplate();
// The bag's HUD health bar "BagHealth".
void BuildBagHealth(engine::Scene& scene);
