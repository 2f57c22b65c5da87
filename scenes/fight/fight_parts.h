#pragma once
// The fight scene is built in parts, one per area, in this order (creation order is update order).
#include <string_view>

#include "engine/core/math.h"

namespace engine {
class Object;
class Scene;
}  // namespace engine

// The stage marker of that name, made at `at` when the scene has none yet: the rig, the fighter
// and the bag share one pair, whichever part of the scene is built first.
engine::Object& FindOrMakeMarker(engine::Scene& scene, std::string_view name, engine::Vec3 at);

// Camera rig, effects, pools, sound, shadows, rhythm meter.
void BuildFightServices(engine::Scene& scene);
// HUD hub, score, exam rules, progress holder, end screen.
void BuildFightHud(engine::Scene& scene);
// Stage backgrounds, item drops and the obstacle director.
void BuildStage(engine::Scene& scene);
// "Stages": the background builder with its templates, for any scene with a stage strip.
engine::Object& BuildStageBackgrounds(engine::Scene& scene);
// The fighter, its touch zones and its HUD pieces.
void BuildFighter(engine::Scene& scene);
// The bag, its state machine, stages, drops and obstacle director.
void BuildOpponent(engine::Scene& scene);
