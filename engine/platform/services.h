#pragma once
// The platform services of a world (ads, games service, consent), dispatched at frame start.
namespace engine {
class World;
class Services {
 public:
  explicit Services(World& world) : world_(world) {}
  void Dispatch() {}

 private:
  World& world_;
};
}  // namespace engine
