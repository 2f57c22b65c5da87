#pragma once
// What the frame loop asks of every platform service, local or real.
namespace engine {

class ModalOverlay;
class Scene;

class PlatformService {
 public:
  virtual ~PlatformService() = default;
  // The service-dispatch phase at the start of a frame: the only place notices reach the game.
  virtual void Dispatch() = 0;
  // The panel the service shows above every scene, or null.
  virtual ModalOverlay* overlay() { return nullptr; }
  // Called before a scene's objects are destroyed.
  virtual void OnSceneUnloading(Scene& /*scene*/) {}
};

}  // namespace engine
