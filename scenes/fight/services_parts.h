#pragma once
// The service objects of the fight scene built apart from the camera rig.
namespace engine {
class Scene;
}

// "AudioManager" with one source per sound.
void BuildServicesSound(engine::Scene& scene);
// "RhythmBarPrime" with its nine segment images.
void BuildRhythmMeter(engine::Scene& scene);
