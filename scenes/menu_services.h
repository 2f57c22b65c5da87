#pragma once
// The menu's sound, music, ad buttons, consent dialog and games service, under `root`.
namespace engine {
class Scene;
class Transform;
}  // namespace engine

void BuildMenuServices(engine::Scene& scene, engine::Transform& root);
