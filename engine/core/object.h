#pragma once
// A scene object: a name, a tag, a transform in the hierarchy and its components.
//
// Objects are owned by their scene and components by their object. Activation is immediate
// (OnEnable / OnDisable run inside SetActive); destruction is deferred to the end of the frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/animation_event.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace engine {

class Component;
class Scene;
class World;

class Object : public Trackable {
 public:
  // Made only through Scene::CreateObject.
  Object(Scene& scene, std::string name, std::uint64_t creationIndex);
  ~Object() override;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return *scene_; }
  World& world() const;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool CompareTag(std::string_view t) const { return tag == t; }
  bool destroyPending() const { return destroyPending_; }
  std::uint64_t creationIndex() const { return creationIndex_; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // Self first, then descendants depth-first in child order.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // Self first, then each parent up to the root.
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls every handler registered under the event's function name by a component of this object.
  void DispatchAnimationEvent(const AnimationEvent& event);
  void AddAnimationEventHandler(Component& owner, std::string function,
                                std::function<void(const AnimationEvent&)> handler);
  bool HasAnimationEventHandler(std::string_view function) const;

 private:
  friend class Transform;
  friend class World;
  friend class Scene;
  void AttachComponent(std::unique_ptr<Component> component);
  void OnParentChanged();
  // Recomputes the cached hierarchy activity of this subtree; collects objects whose value changed.
  void RefreshActivity(std::vector<Object*>& changed);
  void CollectSubtree(std::vector<Object*>& out);

  struct EventHandler {
    Component* owner;
    std::weak_ptr<void> token;
    std::string function;
    std::function<void(const AnimationEvent&)> fn;
  };

  Scene* scene_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<EventHandler> eventHandlers_;
  std::uint64_t creationIndex_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyPending_ = false;
};

}  // namespace engine

#include "engine/core/component.h"

namespace engine {

template <class T, class... Args>
T& Object::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
  auto owned = std::make_unique<T>(std::forward<Args>(args)...);
  T& ref = *owned;
  AttachComponent(std::move(owned));
  return ref;
}

template <class T>
T* Object::GetComponent() const {
  for (const auto& c : components_) {
    if (c->destroyPending_) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_) {
    if (c->destroyPending_) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  return out;
}

template <class T>
T* Object::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (const Transform* child : transform_.children()) {
    if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy_) return out;
  for (T* t : GetComponents<T>()) out.push_back(t);
  for (const Transform* child : transform_.children()) {
    for (T* t : child->gameObject().GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  }
  return out;
}

template <class T>
T* Object::GetComponentInParent() const {
  for (const Transform* p = &transform_; p != nullptr; p = p->parent()) {
    if (T* t = p->gameObject().GetComponent<T>()) return t;
  }
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return object_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return object_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return object_->GetComponentInParent<T>();
}

}  // namespace engine
