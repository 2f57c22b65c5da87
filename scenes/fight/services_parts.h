#pragma once
// The service objects of the fight scene built apart from the camera rig.
namespace engine {
class Object;
class Scene;
}  // namespace engine

// "AudioManager" with one source per sound.
void BuildServicesSound(engine::Scene& scene);
// "RhythmBarPrime" with its nine segment images.
void BuildRhythmMeter(engine::Scene& scene);
// "FXManager" with its anchors and templates under `rig`; the board exam puts it under a still parent.
void BuildEffects(engine::Scene& scene, engine::Object& rig);
