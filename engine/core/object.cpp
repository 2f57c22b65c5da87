/*
 * Keeps an object's components, its cached activity in the hierarchy and its animation event
 * handlers. SetActive and a change of parent both run RefreshActivity down the subtree, which
 * updates the flags and lists what changed; the world is then told once, with the whole list. A
 * handler lapses with the life token of the component that registered it.
 */
#include "engine/core/object.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"

namespace engine {

Object::Object(Scene& scene, std::string objectName, std::uint64_t creationIndex)
    : name(std::move(objectName)), scene_(&scene), transform_(*this), creationIndex_(creationIndex) {}

// The token dies before the members do, so a Ref to this object already gives null while its
// components are being destroyed.
Object::~Object() { KillToken(); }

World& Object::world() const { return scene_->world(); }

void Object::AttachComponent(std::unique_ptr<Component> component) {
  // The reference stays good when the vector grows, since only the unique_ptr moves. Owner and
  // index are set before the world or OnAttached sees the component.
  Component& c = *component;
  c.object_ = this;
  c.creationIndex_ = world().NextCreationIndex();
  components_.push_back(std::move(component));
  world().RegisterComponent(c);
  c.OnAttached();
  world().OnComponentAttached(c);
}

void Object::CollectSubtree(std::vector<Object*>& out) {
  out.push_back(this);
  for (Transform* child : transform_.children()) child->gameObject().CollectSubtree(out);
}

// Children read their parent's cached flag, so a parent must be settled first, and it precedes
// them in the list. Turning on a root whose child A is on and child B is off by its own flag lists
// the root and A, not B.
void Object::RefreshActivity(std::vector<Object*>& changed) {
  const Transform* parent = transform_.parent();
  const bool now = activeSelf_ && (parent == nullptr || parent->gameObject().activeInHierarchy_);
  if (now != activeInHierarchy_) {
    activeInHierarchy_ = now;
    changed.push_back(this);
  }
  for (Transform* child : transform_.children()) child->gameObject().RefreshActivity(changed);
}

void Object::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  std::vector<Object*> changed;
  RefreshActivity(changed);
  // The list is empty when an inactive ancestor already kept the subtree off.
  if (!changed.empty()) world().OnActivityChanged(changed);
}

void Object::OnParentChanged() {
  std::vector<Object*> changed;
  RefreshActivity(changed);
  if (!changed.empty()) world().OnActivityChanged(changed);
}

void Object::AddAnimationEventHandler(Component& owner, std::string function,
                                      std::function<void(const AnimationEvent&)> handler) {
  eventHandlers_.push_back({&owner, owner.lifeToken(), std::move(function), std::move(handler)});
}

// Expired handlers stay in the list until a dispatch removes them, so the token is checked too.
bool Object::HasAnimationEventHandler(std::string_view function) const {
  return std::any_of(eventHandlers_.begin(), eventHandlers_.end(), [&](const EventHandler& h) {
    return h.function == function && !h.token.expired();
  });
}

void Object::DispatchAnimationEvent(const AnimationEvent& event) {
  // A handler may register more handlers; only those present when the event fired are called.
  const std::size_t n = eventHandlers_.size();
  // Indexing survives a reallocation when a handler registers another; the second bound covers a
  // nested dispatch that shortened the list.
  for (std::size_t i = 0; i < n && i < eventHandlers_.size(); ++i) {
    if (eventHandlers_[i].function != event.function || eventHandlers_[i].token.expired()) continue;
    // The copy keeps the callable alive if the list changes during the call.
    auto fn = eventHandlers_[i].fn;
    fn(event);
  }
  std::erase_if(eventHandlers_, [](const EventHandler& h) { return h.token.expired(); });
}

}  // namespace engine
