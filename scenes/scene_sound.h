#pragma once
// Sound objects that the menu and the fight scene share.
namespace engine {
class Scene;
}

// "Music": the soundtrack player with its source.
void BuildMusic(engine::Scene& scene);
