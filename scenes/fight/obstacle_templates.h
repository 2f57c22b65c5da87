#pragma once
// The obstacle run's scene data: the director's markers, the floor box and its thirteen templates.
namespace engine {
class Scene;
}
class RocketPhaseManager;

void BuildObstacles(engine::Scene& scene, RocketPhaseManager& director);
