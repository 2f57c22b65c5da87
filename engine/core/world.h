#pragma once
// The world: the loaded scenes, the frame loop and the services every component reaches through
// it (time, random, clock, settings store, input, scenes, platform services). Two worlds can run
// side by side in one process.
//
// One frame (Step), in this order:
//   0. platform service dispatch (ads, games service, consent results)
//   1. input: finger and key events, gestures to subscribers
//   2. Start of components that have not started
//   3. trigger contacts, when scaled time advances
//   4. Update
//   5. routines whose wait ended (start order), then due delayed calls
//   6. animation
//   7. LateUpdate, then routines waiting for the end of the frame
//   8. deferred destruction, pending scene load, settings store flush
// Rendering, when there is a window, follows Step.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/call_recording.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class AnimationSystem;
class AudioSystem;
class Camera;
class Canvas;
class Clock;
class Component;
class DelayedCalls;
class Input;
class Object;
class Physics2D;
class Prefs;
class Random;
class RoutineScheduler;
class Scene;
class SceneManager;
class Services;
class Time;
class Transform;
struct Prefab;

struct Screen {
  int width = 1080;
  int height = 1920;
  float dpi = 200;
};

struct WorldOptions {
  std::uint64_t seed = 1;
  // Empty: an in-memory settings store (tests). Otherwise the SQLite file.
  std::string prefsPath;
  Screen screen;
  bool developerBuild = false;
  // Tests that read owners' `calls` turn this on; see engine/core/call_recording.h.
  bool recordCalls = false;
  // These options with call records on: `World world{WorldOptions{}.WithCallRecords()}`.
  WorldOptions WithCallRecords() const {
    WorldOptions copy = *this;
    copy.recordCalls = true;
    return copy;
  }
};

class World {
 public:
  explicit World(WorldOptions options = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // Runs one frame of `realDt` real seconds.
  void Step(double realDt);

  Time& time() { return *time_; }
  Random& random() { return *random_; }
  Clock& clock() { return *clock_; }
  Prefs& prefs() { return *prefs_; }
  Input& input() { return *input_; }
  Physics2D& physics() { return *physics_; }
  AnimationSystem& animation() { return *animation_; }
  SceneManager& sceneManager() { return *sceneManager_; }
  RoutineScheduler& routines() { return *routines_; }
  DelayedCalls& delayedCalls() { return *delayedCalls_; }
  Services& services() { return *services_; }
  AudioSystem& audio() { return *audio_; }
  Screen& screen() { return options_.screen; }
  bool developerBuild() const { return options_.developerBuild; }
  std::uint64_t seed() const { return options_.seed; }

  // --- scenes ---
  // Builds a scene now and runs its start-up (all Awake, all OnEnable, all Start). The scene
  // becomes the active one unless `additive` keeps the current active scene.
  Scene& LoadSceneNow(int buildIndex, const std::string& name, const std::function<void(Scene&)>& build,
                      bool additive = false);
  // Unloads every scene but the persistent one (objects kept with DontDestroyOnLoad).
  void UnloadAllScenes();
  void UnloadScene(Scene& scene);
  Scene* activeScene() const { return activeScene_; }
  void SetActiveScene(Scene& scene) { activeScene_ = &scene; }
  const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
  void DontDestroyOnLoad(Object& root);

  // --- lookups over every loaded scene ---
  Object* Find(std::string_view name) const;
  Object* FindWithTag(std::string_view tag) const;
  std::vector<Object*> FindAllWithTag(std::string_view tag) const;
  template <class T>
  T* FindObjectOfType() const;
  template <class T>
  std::vector<T*> FindObjectsOfType() const;

  // --- object life ---
  // Builds a copy of the template, runs `init` on it before its creation step, then Awake and
  // OnEnable at once (if active); Start follows at the start of the next frame. With a parent and
  // no position, the copy keeps the template's local values under the parent.
  Object* Instantiate(const Prefab& prefab, Vec3 position, Vec3 eulerAngles = {}, Transform* parent = nullptr,
                      const std::function<void(Object&)>& init = {});
  Object* Instantiate(const Prefab& prefab, Transform* parent = nullptr,
                      const std::function<void(Object&)>& init = {});
  // Removed at the end of the frame, or after `delay` scaled seconds.
  void Destroy(Object& object, float delay = 0);
  void Destroy(Component& component);

  // --- application notices ---
  void NotifyApplicationPause(bool paused);
  void NotifyApplicationQuit();
  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // --- engine internals used by Object, Component and the systems ---
  bool building() const { return buildDepth_ > 0; }
  void BeginBuild() { ++buildDepth_; }
  void EndBuild() { --buildDepth_; }
  std::uint64_t NextCreationIndex() { return nextCreationIndex_++; }
  void RegisterComponent(Component& component);
  void OnComponentAttached(Component& component);
  void OnActivityChanged(const std::vector<Object*>& changed);
  void OnComponentEnabledChanged(Component& component);
  const std::vector<Component*>& allComponents() const { return components_; }
  // Cameras and canvases announce themselves when attached and leave when detached, so the main
  // camera and the UI lookups walk a handful of entries, in creation order, instead of casting
  // every component of the scene.
  void RegisterCamera(Camera& camera) { cameras_.push_back(&camera); }
  void UnregisterCamera(Camera& camera) { std::erase(cameras_, &camera); }
  const std::vector<Camera*>& cameras() const { return cameras_; }
  void RegisterCanvas(Canvas& canvas) { canvases_.push_back(&canvas); }
  void UnregisterCanvas(Canvas& canvas) { std::erase(canvases_, &canvas); }
  const std::vector<Canvas*>& canvases() const { return canvases_; }
  std::int64_t frameCount() const;

 private:
  void AwakeAndEnable(const std::vector<Object*>& objects);
  void DisableObjects(const std::vector<Object*>& objects);
  template <class Fn>
  void ForEachComponent(Fn&& fn);
  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  void ProcessDestroys();
  void DestroyNow(Object& object);
  void DestroyComponentNow(Component& component);
  void RemoveScene(Scene& scene);
  void CompactComponents();

  WorldOptions options_;
  // First member, so recording lasts through the OnDestroy calls of the world's end.
  std::unique_ptr<CallRecording::Scope> recording_;
  std::unique_ptr<Time> time_;
  std::unique_ptr<Random> random_;
  std::unique_ptr<Clock> clock_;
  std::unique_ptr<Prefs> prefs_;
  std::unique_ptr<RoutineScheduler> routines_;
  std::unique_ptr<DelayedCalls> delayedCalls_;
  std::unique_ptr<Physics2D> physics_;
  std::unique_ptr<AnimationSystem> animation_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<SceneManager> sceneManager_;
  std::unique_ptr<Services> services_;
  std::unique_ptr<AudioSystem> audio_;

  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* activeScene_ = nullptr;
  Scene* persistentScene_ = nullptr;
  std::vector<Component*> components_;
  bool componentsDirty_ = false;
  // Components not started yet, in creation order, so the start pass does not walk the whole
  // scene every frame. A destroyed one keeps its index with a null pointer until the next pass.
  struct Unstarted {
    std::uint64_t creationIndex;
    Component* component;
  };
  std::vector<Unstarted> unstarted_;
  std::vector<Camera*> cameras_;
  std::vector<Canvas*> canvases_;
  void ForgetUnstarted(const Component& component);

  struct DelayedDestroy {
    Ref<Object> target;
    double at;
  };
  std::vector<DelayedDestroy> delayedDestroys_;
  std::vector<Ref<Object>> pendingDestroys_;
  std::vector<Ref<Component>> pendingComponentDestroys_;

  int buildDepth_ = 0;
  std::uint64_t nextCreationIndex_ = 1;
  bool quitRequested_ = false;
};

}  // namespace engine

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace engine {

template <class T>
T* World::FindObjectOfType() const {
  for (Component* c : components_) {
    if (c == nullptr || c->destroyPending_ || !c->gameObject().activeInHierarchy()) continue;
    if (auto* t = dynamic_cast<T*>(c)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType() const {
  std::vector<T*> out;
  for (Component* c : components_) {
    if (c == nullptr || c->destroyPending_ || !c->gameObject().activeInHierarchy()) continue;
    if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
  }
  return out;
}

template <class T>
T* Component::FindObjectOfType() const {
  return world().template FindObjectOfType<T>();
}

}  // namespace engine
