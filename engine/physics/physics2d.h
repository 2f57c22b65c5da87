#pragma once
// Trigger boxes and their contacts. (Filled in with BoxCollider2D.)
namespace engine {
class World;
class Physics2D {
 public:
  explicit Physics2D(World& world) : world_(world) {}
  // Trigger contacts of this frame; the world calls it only when scaled time advances.
  void Step() {}

 private:
  World& world_;
};
}  // namespace engine
