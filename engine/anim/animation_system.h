#pragma once
// Advances every enabled animator once a frame. (Filled in with Animator.)
namespace engine {
class World;
class AnimationSystem {
 public:
  explicit AnimationSystem(World& world) : world_(world) {}
  void Update(float /*scaledDt*/) {}

 private:
  World& world_;
};
}  // namespace engine
