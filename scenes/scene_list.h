#pragma once
// The one table of contents of the game's scenes: build index -> builder.
namespace engine {
class SceneManager;
class Scene;
}  // namespace engine

// Puts the game's five scenes in the build, in SceneIndex order.
void RegisterGameScenes(engine::SceneManager& scenes);

void BuildStartupScene(engine::Scene& scene);
void BuildMenuScene(engine::Scene& scene);
void BuildFightScene(engine::Scene& scene);
void BuildLoadingScene(engine::Scene& scene);
void BuildBoardExamScene(engine::Scene& scene);
