/*
 * Forwards a component's requests to its object, or through that object to the services of the
 * world. The link to the object is null until Object::AttachComponent sets it, so these calls must
 * not be made from a component's constructor. Delayed calls, routines and event handlers are
 * registered with the component as their owner, which lets StopAllRoutines and CancelInvoke reach
 * them without the caller keeping a list.
 */
#include "engine/core/component.h"

#include "engine/core/prefab.h"
#include "engine/time/delayed_calls.h"
#include "engine/time/routine.h"

namespace engine {

// The derived class's destructor and members are already finished when this body runs. Refs to the
// component turn false here at the latest, before its memory goes.
Component::~Component() { KillToken(); }

Transform& Component::transform() const { return object_->transform(); }
World& Component::world() const { return object_->world(); }

// Setting the value it already has returns early, so the world hears of real changes only. The
// flag is stored before the world is told, so whatever runs in response reads the new state.
void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  world().OnComponentEnabledChanged(*this);
}

// The object's half is its cached hierarchy flag: an inactive ancestor makes this false while
// enabled_ stays true.
bool Component::isActiveAndEnabled() const { return enabled_ && object_->activeInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) { return world().routines().Start(*this, std::move(routine)); }
void Component::StopRoutine(const RoutineHandle& handle) { world().routines().Stop(handle); }
void Component::StopAllRoutines() { world().routines().StopAll(*this); }

void Component::Invoke(std::string name, std::function<void()> fn, float delay) {
  world().delayedCalls().Invoke(*this, std::move(name), std::move(fn), delay);
}
void Component::InvokeRepeating(std::string name, std::function<void()> fn, float delay, float rate) {
  world().delayedCalls().Invoke(*this, std::move(name), std::move(fn), delay, rate);
}
void Component::CancelInvoke(std::string_view name) { world().delayedCalls().Cancel(*this, name); }
void Component::CancelInvoke() { world().delayedCalls().CancelAll(*this); }
bool Component::IsInvoking(std::string_view name) const { return world().delayedCalls().IsInvoking(*this, name); }

void Component::OnAnimationEvent(std::string function, std::function<void(const AnimationEvent&)> handler) {
  object_->AddAnimationEventHandler(*this, std::move(function), std::move(handler));
}
void Component::OnAnimationEvent(std::string function, std::function<void()> handler) {
  // Wrapping the handler in one that ignores the event lets both forms share a single list and
  // dispatch path.
  object_->AddAnimationEventHandler(*this, std::move(function),
                                    [h = std::move(handler)](const AnimationEvent&) { h(); });
}

Time& Component::time() const { return world().time(); }
Random& Component::random() const { return world().random(); }
Clock& Component::clock() const { return world().clock(); }
Prefs& Component::prefs() const { return world().prefs(); }
Input& Component::input() const { return world().input(); }
SceneManager& Component::sceneManager() const { return world().sceneManager(); }

Object* Component::Find(std::string_view name) const { return world().Find(name); }
Object* Component::FindWithTag(std::string_view tag) const { return world().FindWithTag(tag); }
std::vector<Object*> Component::FindAllWithTag(std::string_view tag) const { return world().FindAllWithTag(tag); }

Object* Component::Instantiate(const Prefab& prefab, Vec3 position, Vec3 eulerAngles, Transform* parent,
                               const std::function<void(Object&)>& init) const {
  return world().Instantiate(prefab, position, eulerAngles, parent, init);
}
Object* Component::Instantiate(const Prefab& prefab, Transform* parent) const {
  return world().Instantiate(prefab, parent);
}
void Component::Destroy(Object& target, float delay) const { world().Destroy(target, delay); }
void Component::Destroy(Component& target) const { world().Destroy(target); }

}  // namespace engine
