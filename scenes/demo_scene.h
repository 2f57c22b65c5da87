#pragma once
// A small scene that shows what the window backend draws, until the game's own scenes take over
// the start-up: a sprite without an image (placeholder box), one with an image, a text with a
// colour tag, a filled image and a button that answers a click.
namespace engine {
class Scene;
}  // namespace engine

void BuildDemoScene(engine::Scene& scene);
