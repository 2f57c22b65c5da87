#pragma once
// Fingers, gestures and keys. (Filled in with the gesture recogniser.)
namespace engine {
class World;
class Input {
 public:
  explicit Input(World& world) : world_(world) {}
  void BeginFrame() {}
  void EndFrame() {}

 private:
  World& world_;
};
}  // namespace engine
