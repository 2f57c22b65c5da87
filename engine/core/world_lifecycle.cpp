/*
 * Drives components through Awake, OnEnable, Start, the frame passes, OnDisable and OnDestroy.
 * Flags on each component record what has been delivered and are set before the callback runs, so
 * a nested change cannot deliver it twice. Destroy only marks and queues its target;
 * ProcessDestroys later runs the callbacks and frees the memory. Removal leaves nulls in
 * components_, which CompactComponents sweeps out without disturbing creation order, because the
 * binary searches depend on that order.
 */
#include "engine/core/world.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/time/delayed_calls.h"
#include "engine/time/routine.h"
#include "engine/time/time.h"

// The life cycle of components (creation, enabling, the per-frame passes) and destruction.
namespace engine {
// --- components and life cycle ------------------------------------------------------------------

void World::RegisterComponent(Component& component) {
  // Appended to both lists, so components must be registered in rising creationIndex_ order for
  // the binary searches to find them.
  components_.push_back(&component);
  unstarted_.push_back({component.creationIndex_, &component});
}

void World::ForgetUnstarted(const Component& component) {
  // Searched even when started: one started in the last pass keeps its entry until the next.
  auto pos = std::lower_bound(unstarted_.begin(), unstarted_.end(), component.creationIndex_,
                              [](const Unstarted& u, std::uint64_t idx) { return u.creationIndex < idx; });
  // The entry is nulled, not erased, and RunStarts drops it at the start of its next pass. The
  // search still works across nulled entries because the index is stored in the entry itself.
  if (pos != unstarted_.end() && pos->component == &component) pos->component = nullptr;
}

void World::OnComponentAttached(Component& c) {
  // A component attached under an inactive object gets its Awake later, when OnActivityChanged
  // reaches AwakeAndEnable.
  if (building() || !c.gameObject().activeInHierarchy()) return;
  c.awakened_ = true;
  c.Awake();
  // Everything is tested again because Awake is free to disable, destroy or deactivate its own
  // component, or to cause OnEnable through OnComponentEnabledChanged.
  if (c.enabled_ && !c.destroyPending_ && c.gameObject().activeInHierarchy() && !c.enableDelivered_) {
    c.enableDelivered_ = true;
    c.OnEnable();
  }
}

void World::AwakeAndEnable(const std::vector<Object*>& objects) {
  std::vector<Component*> list;
  for (Object* o : objects) {
    for (auto& c : o->components_) list.push_back(c.get());
  }
  // Callbacks run in creation order across the whole batch, whatever order the objects were passed
  // in.
  std::sort(list.begin(), list.end(),
            [](const Component* a, const Component* b) { return a->creationIndex_ < b->creationIndex_; });
  // Held as Refs and read again at each step, since callbacks run in between and a component may
  // be gone by its turn.
  std::vector<Ref<Component>> refs(list.begin(), list.end());
  for (auto& r : refs) {
    Component* c = r.get();
    if (c == nullptr || c->awakened_ || c->destroyPending_ || !c->gameObject().activeInHierarchy()) continue;
    c->awakened_ = true;
    c->Awake();
  }
  // OnEnable waits for a second loop so that the Awakes of the whole batch come first. The
  // conditions are read afresh because any of those Awakes may have changed them.
  for (auto& r : refs) {
    Component* c = r.get();
    if (c == nullptr || !c->awakened_ || c->enableDelivered_ || !c->enabled_ || c->destroyPending_ ||
        !c->gameObject().activeInHierarchy()) {
      continue;
    }
    c->enableDelivered_ = true;
    c->OnEnable();
  }
}

void World::DisableObjects(const std::vector<Object*>& objects) {
  std::vector<Ref<Component>> refs;
  for (Object* o : objects) {
    for (auto& c : o->components_) refs.emplace_back(c.get());
  }
  for (auto& r : refs) {
    Component* c = r.get();
    if (c == nullptr) continue;
    // Routines stop even for a component that never got OnEnable. Delayed calls are left alone
    // here; only destruction cancels them.
    routines_->StopAll(*c);
    if (c->enableDelivered_) {
      c->enableDelivered_ = false;
      c->OnDisable();
    }
  }
}

void World::OnActivityChanged(const std::vector<Object*>& changed) {
  if (building()) return;
  std::vector<Object*> nowActive, nowInactive;
  for (Object* o : changed) (o->activeInHierarchy() ? nowActive : nowInactive).push_back(o);
  // Both groups are fixed before any callback runs, and deactivation is delivered first. If an
  // OnDisable switches off an object in nowActive, AwakeAndEnable notices and skips it.
  if (!nowInactive.empty()) DisableObjects(nowInactive);
  if (!nowActive.empty()) AwakeAndEnable(nowActive);
}

void World::OnComponentEnabledChanged(Component& c) {
  // A change made before Awake needs no callback now: AwakeAndEnable reads enabled_ when the
  // component's turn comes.
  if (building() || !c.awakened_ || !c.gameObject().activeInHierarchy() || c.destroyPending_) return;
  // Comparing with enableDelivered_ rather than the old value keeps OnEnable and OnDisable
  // strictly paired; setting the same value twice delivers nothing.
  if (c.enabled_ && !c.enableDelivered_) {
    c.enableDelivered_ = true;
    c.OnEnable();
  } else if (!c.enabled_ && c.enableDelivered_) {
    c.enableDelivered_ = false;
    c.OnDisable();
  }
}

namespace {
// Asked right before each call, not once per pass, because an earlier component's callback can
// disable or destroy a later one. Null covers the holes left by removal.
bool Live(const Component* c) {
  return c != nullptr && c->enabled() && !c->destroyPending() && c->gameObject().activeInHierarchy();
}
}  // namespace

// Components made during a pass wait for the next one: the walk covers the list as it stood.
template <class Fn>
void World::ForEachComponent(Fn&& fn) {
  // The count is fixed but entries are read by index, so the list may grow during the walk. It
  // must not shrink, so CompactComponents must not run inside a pass.
  const std::size_t n = components_.size();
  for (std::size_t i = 0; i < n; ++i) fn(components_[i]);
}

void World::RunStarts() {
  std::erase_if(unstarted_, [](const Unstarted& u) { return u.component == nullptr || u.component->started_; });
  // Components made during the pass wait for the next one, as in the other passes; the list may
  // grow under the walk, so it is read by index.
  const std::size_t n = unstarted_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = unstarted_[i].component;
    // A component that is disabled, inactive or not yet awake keeps its entry and is tried again
    // in the next pass.
    if (!Live(c) || c->started_ || !c->awakened_) continue;
    c->started_ = true;
    c->Start();
  }
}

void World::RunUpdates() {
  ForEachComponent([](Component* c) {
    // Requiring started_ means a component enabled after this frame's RunStarts gets no update
    // until its Start has run.
    if (Live(c) && c->started_) c->Update();
  });
}

void World::RunLateUpdates() {
  ForEachComponent([](Component* c) {
    if (Live(c) && c->started_) c->LateUpdate();
  });
}

// --- destruction -----------------------------------------------------------------------------------
void World::Destroy(Object& object, float delay) {
  if (object.destroyPending_) return;
  // A delayed target is not marked, so it stays live until its time comes. With the clock at 10
  // and a delay of 2.5 it falls due at 12.5; a zero or negative delay queues it at once.
  if (delay > 0) {
    delayedDestroys_.push_back({Ref<Object>(object), time_->scaledClock() + delay});
    return;
  }
  std::vector<Object*> subtree;
  object.CollectSubtree(subtree);
  // Marking the whole subtree now makes Live reject its components for the rest of the frame,
  // although OnDisable and OnDestroy come later. Only the root is queued, as DestroyNow collects
  // the subtree again.
  for (Object* o : subtree) {
    o->destroyPending_ = true;
    for (auto& c : o->components_) c->destroyPending_ = true;
  }
  pendingDestroys_.emplace_back(object);
}

void World::Destroy(Component& component) {
  if (component.destroyPending_) return;
  component.destroyPending_ = true;
  pendingComponentDestroys_.emplace_back(component);
}

void World::ProcessDestroys() {
  for (std::size_t i = 0; i < delayedDestroys_.size(); ++i) {
    if (!delayedDestroys_[i].target) continue;
    // The small tolerance absorbs rounding in the clock: an entry due at 12.5 already fires at
    // 12.4999995.
    if (time_->scaledClock() + 1e-6 >= delayedDestroys_[i].at) {
      Object* o = delayedDestroys_[i].target.get();
      // An empty target marks the entry as spent for the erase_if below.
      delayedDestroys_[i].target.Reset();
      Destroy(*o);
    }
  }
  std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.target; });
  // OnDestroy may destroy more; keep going until nothing is pending.
  while (!pendingDestroys_.empty() || !pendingComponentDestroys_.empty()) {
    // The batch is moved out so that callbacks can queue further destroys without disturbing this
    // loop; those are handled in the next round.
    auto objects = std::move(pendingDestroys_);
    pendingDestroys_.clear();
    for (auto& r : objects) {
      if (Object* o = r.get()) DestroyNow(*o);
    }
    auto comps = std::move(pendingComponentDestroys_);
    pendingComponentDestroys_.clear();
    for (auto& r : comps) {
      // A component queued on its own may already have gone with its object in the loop above.
      if (Component* c = r.get()) DestroyComponentNow(*c);
    }
  }
  CompactComponents();
}

void World::DestroyNow(Object& object) {
  std::vector<Object*> subtree;
  object.CollectSubtree(subtree);
  // Marked again because objects may have joined the subtree since Destroy was called.
  for (Object* o : subtree) {
    o->destroyPending_ = true;
    for (auto& c : o->components_) c->destroyPending_ = true;
  }
  std::vector<Ref<Component>> comps;
  for (Object* o : subtree) {
    for (auto& c : o->components_) comps.emplace_back(c.get());
  }
  // The whole subtree gets OnDisable before the first OnDestroy, so OnDestroy never meets a
  // sibling still enabled from before.
  for (auto& r : comps) {
    Component* c = r.get();
    if (c == nullptr) continue;
    routines_->StopAll(*c);
    delayedCalls_->CancelAll(*c);
    if (c->enableDelivered_) {
      c->enableDelivered_ = false;
      c->OnDisable();
    }
  }
  for (auto& r : comps) {
    Component* c = r.get();
    if (c == nullptr) continue;
    // OnDestroy is paired with Awake: a component that never awoke gets only OnDetaching.
    if (c->awakened_) c->OnDestroy();
    routines_->StopAll(*c);  // OnDestroy may have started one
    c->OnDetaching();
  }
  object.transform().DetachFromParent();
  // Both lists are in creation order, so each entry is found by binary search; the holes are
  // swept once at the end. Positions are all found before any entry is cleared.
  CompactComponents();
  // The search below dereferences the entries it probes, so a null left by an earlier removal, or
  // by clearing one slot too soon, would crash it.
  std::vector<std::vector<Component*>::iterator> compSlots;
  std::vector<std::vector<std::unique_ptr<Object>>::iterator> objSlots;
  auto& list = object.scene().objects_;
  for (Object* o : subtree) {
    for (auto& c : o->components_) {
      ForgetUnstarted(*c);
      auto pos = std::lower_bound(components_.begin(), components_.end(), c->creationIndex_,
                                  [](const Component* p, std::uint64_t idx) { return p->creationIndex_ < idx; });
      if (pos != components_.end() && *pos == c.get()) compSlots.push_back(pos);
    }
    auto found = std::lower_bound(list.begin(), list.end(), o->creationIndex(),
                                  [](const std::unique_ptr<Object>& p, std::uint64_t idx) {
                                    return p->creationIndex() < idx;
                                  });
    if (found != list.end() && found->get() == o) objSlots.push_back(found);
  }
  for (auto pos : compSlots) *pos = nullptr;
  // Ownership moves here first, so the objects are destroyed only after the scene's list has been
  // swept.
  std::vector<std::unique_ptr<Object>> doomed;
  for (auto pos : objSlots) doomed.push_back(std::move(*pos));
  componentsDirty_ = true;
  std::erase_if(list, [](const std::unique_ptr<Object>& p) { return p == nullptr; });
  // Children go first so that no object outlives the parent it points at.
  for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
    (*it)->transform_.children_.clear();
    (*it)->transform_.parent_ = nullptr;
    it->reset();
  }
}

void World::DestroyComponentNow(Component& c) {
  routines_->StopAll(c);
  delayedCalls_->CancelAll(c);
  if (c.enableDelivered_) {
    c.enableDelivered_ = false;
    c.OnDisable();
  }
  if (c.awakened_) c.OnDestroy();
  routines_->StopAll(c);
  c.OnDetaching();
  ForgetUnstarted(c);
  // A linear search, because earlier removals in the same batch may have left nulls that a binary
  // search would dereference.
  auto pos = std::find(components_.begin(), components_.end(), &c);
  if (pos != components_.end()) *pos = nullptr;
  componentsDirty_ = true;
  auto& list = c.object_->components_;
  // This frees the component, so c must not be used afterwards.
  std::erase_if(list, [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
}

void World::CompactComponents() {
  if (!componentsDirty_) return;
  std::erase(components_, nullptr);
  componentsDirty_ = false;
}

}  // namespace engine
