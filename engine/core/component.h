#pragma once
// The base of every behaviour attached to a scene object.
//
// Hooks are optional; the world calls them in the fixed order of the frame loop:
// Awake (creation), OnEnable, Start (before the first Update), Update, LateUpdate, OnDisable,
// OnDestroy, OnTriggerEnter2D, OnApplicationPause, OnApplicationQuit.
// A component can be switched off on its own (SetEnabled); its routines stop only when its
// object is deactivated or destroyed.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/animation_event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"

namespace engine {

class BoxCollider2D;
class Object;
class Transform;
class World;
class Time;
class Random;
class Clock;
class Prefs;
class Input;
class SceneManager;
struct Prefab;

class Component : public Trackable {
 public:
  Component() = default;
  ~Component() override;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter2D(BoxCollider2D& /*other*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  Object& gameObject() const { return *object_; }
  Transform& transform() const;
  World& world() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // Timed sequences hosted by this component.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  // Calls delayed by name, on scaled time.
  void Invoke(std::string name, std::function<void()> fn, float delay);
  void InvokeRepeating(std::string name, std::function<void()> fn, float delay, float rate);
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;

  // Animation events of the animator on this component's object, dispatched by function name.
  void OnAnimationEvent(std::string function, std::function<void(const AnimationEvent&)> handler);
  void OnAnimationEvent(std::string function, std::function<void()> handler);

  // The world's services.
  Time& time() const;
  Random& random() const;
  Clock& clock() const;
  Prefs& prefs() const;
  Input& input() const;
  SceneManager& sceneManager() const;

  // Scene lookups across the loaded scenes and object life.
  Object* Find(std::string_view name) const;
  Object* FindWithTag(std::string_view tag) const;
  std::vector<Object*> FindAllWithTag(std::string_view tag) const;
  template <class T>
  T* FindObjectOfType() const;  // defined in world.h
  Object* Instantiate(const Prefab& prefab, Vec3 position, Vec3 eulerAngles = {},
                      Transform* parent = nullptr, const std::function<void(Object&)>& init = {}) const;
  Object* Instantiate(const Prefab& prefab, Transform* parent = nullptr) const;
  void Destroy(Object& target, float delay = 0) const;
  void Destroy(Component& target) const;

  std::uint64_t creationIndex() const { return creationIndex_; }
  bool started() const { return started_; }
  // Destroy was called on it (or its object); it goes at the end of the frame.
  bool destroyPending() const { return destroyPending_; }

 protected:
  // For engine components that register with a system when attached (colliders, animators).
  virtual void OnAttached() {}
  virtual void OnDetaching() {}

 private:
  friend class Object;
  friend class World;
  friend class RoutineScheduler;
  Object* object_ = nullptr;
  int liveRoutines_ = 0;  // lets stopping a host's routines skip the scan when it has none
  bool enabled_ = true;
  bool awakened_ = false;
  bool enableDelivered_ = false;  // OnEnable given, OnDisable not yet
  bool started_ = false;
  bool destroyPending_ = false;
  std::uint64_t creationIndex_ = 0;
};

}  // namespace engine

#include "engine/core/object.h"
#include "engine/core/world.h"
