#pragma once
// The opponent part of the fight scene, split by area.
#include "engine/core/prefab.h"

namespace engine {
class Object;
class Scene;
}

// The bag body template "Body_prime": sprite, controller, flash, skins, relay and receiving boxes.
engine::Prefab BagBodyTemplate();
// The bag's HUD health bar "BagHealth".
void BuildBagHealth(engine::Scene& scene);
// The bag's strike anchor and the arrival box that turns its attacking boxes into strikes.
void BuildBagStrikeArrival(engine::Object& bag);
