#include "engine/core/world.h"

#include <algorithm>

#include "engine/anim/animation_system.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/input/input.h"
#include "engine/physics/physics2d.h"
#include "engine/platform/clock.h"
#include "engine/platform/random.h"
#include "engine/platform/scene_manager.h"
#include "engine/platform/services.h"
#include "engine/store/prefs.h"
#include "engine/time/delayed_calls.h"
#include "engine/time/routine.h"
#include "engine/time/time.h"

namespace engine {

World::World(WorldOptions options)
    : options_(std::move(options)),
      time_(std::make_unique<Time>()),
      random_(std::make_unique<Random>(options_.seed)),
      clock_(std::make_unique<Clock>()),
      prefs_(options_.prefsPath.empty() ? Prefs::InMemory() : Prefs::Open(options_.prefsPath)),
      routines_(std::make_unique<RoutineScheduler>(*time_)),
      delayedCalls_(std::make_unique<DelayedCalls>(*time_)),
      physics_(std::make_unique<Physics2D>(*this)),
      animation_(std::make_unique<AnimationSystem>(*this)),
      input_(std::make_unique<Input>(*this)),
      sceneManager_(std::make_unique<SceneManager>(*this)),
      services_(std::make_unique<Services>(*this)),
      audio_(std::make_unique<AudioSystem>(*time_)) {}

World::~World() {
  // Sequences first: their frames may hold references into components.
  routines_->StopEverything();
  prefs_->Flush();
  services_.reset();
  for (auto& scene : scenes_) scene->unloading_ = true;
  for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it) {
    auto& objects = (*it)->objects_;
    for (auto& o : objects) {
      for (auto& c : o->components_) c->OnDetaching();
    }
  }
  components_.clear();
  scenes_.clear();
}

std::int64_t World::frameCount() const { return time_->frameCount; }

void World::Step(double realDt) {
  time_->BeginFrame(realDt);
  services_->Dispatch();
  input_->BeginFrame();
  RunStarts();
  if (time_->deltaTime > 0) physics_->Step();
  RunUpdates();
  routines_->ResumeDue();
  delayedCalls_->RunDue();
  animation_->Update(time_->deltaTime);
  RunLateUpdates();
  routines_->ResumeEndOfFrame();
  ProcessDestroys();
  sceneManager_->EndOfFrame();
  ProcessDestroys();
  input_->EndFrame();
  prefs_->EndFrame();
}

// --- components and life cycle ------------------------------------------------------------------

void World::RegisterComponent(Component& component) { components_.push_back(&component); }

void World::OnComponentAttached(Component& c) {
  if (building() || !c.gameObject().activeInHierarchy()) return;
  c.awakened_ = true;
  c.Awake();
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
  std::sort(list.begin(), list.end(),
            [](const Component* a, const Component* b) { return a->creationIndex_ < b->creationIndex_; });
  std::vector<Ref<Component>> refs(list.begin(), list.end());
  for (auto& r : refs) {
    Component* c = r.get();
    if (c == nullptr || c->awakened_ || c->destroyPending_ || !c->gameObject().activeInHierarchy()) continue;
    c->awakened_ = true;
    c->Awake();
  }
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
  if (!nowInactive.empty()) DisableObjects(nowInactive);
  if (!nowActive.empty()) AwakeAndEnable(nowActive);
}

void World::OnComponentEnabledChanged(Component& c) {
  if (building() || !c.awakened_ || !c.gameObject().activeInHierarchy() || c.destroyPending_) return;
  if (c.enabled_ && !c.enableDelivered_) {
    c.enableDelivered_ = true;
    c.OnEnable();
  } else if (!c.enabled_ && c.enableDelivered_) {
    c.enableDelivered_ = false;
    c.OnDisable();
  }
}

namespace {
bool Live(const Component* c) {
  return c != nullptr && c->enabled() && !c->destroyPending() && c->gameObject().activeInHierarchy();
}
}  // namespace

// Components made during a pass wait for the next one: the walk covers the list as it stood.
template <class Fn>
void World::ForEachComponent(Fn&& fn) {
  const std::size_t n = components_.size();
  for (std::size_t i = 0; i < n; ++i) fn(components_[i]);
}

void World::RunStarts() {
  ForEachComponent([](Component* c) {
    if (!Live(c) || c->started_ || !c->awakened_) return;
    c->started_ = true;
    c->Start();
  });
}

void World::RunUpdates() {
  ForEachComponent([](Component* c) {
    if (Live(c) && c->started_) c->Update();
  });
}

void World::RunLateUpdates() {
  ForEachComponent([](Component* c) {
    if (Live(c) && c->started_) c->LateUpdate();
  });
}

// --- scenes ---------------------------------------------------------------------------------------

Scene& World::LoadSceneNow(int buildIndex, const std::string& name, const std::function<void(Scene&)>& build,
                           bool additive) {
  if (!additive) UnloadAllScenes();
  scenes_.push_back(std::make_unique<Scene>(*this, buildIndex, name));
  Scene& scene = *scenes_.back();
  if (!additive || activeScene_ == nullptr) {
    activeScene_ = &scene;
    time_->ResetSceneTime();
  }
  BeginBuild();
  if (build) build(scene);
  EndBuild();
  std::vector<Object*> active;
  for (auto& o : scene.objects_) {
    if (o->activeInHierarchy()) active.push_back(o.get());
  }
  AwakeAndEnable(active);
  RunStarts();
  return scene;
}

void World::UnloadAllScenes() {
  std::vector<Scene*> doomed;
  for (auto& s : scenes_) {
    if (s.get() != persistentScene_) doomed.push_back(s.get());
  }
  for (Scene* s : doomed) UnloadScene(*s);
}

void World::UnloadScene(Scene& scene) {
  if (&scene == persistentScene_) return;
  // Service panels that belong to the scene go first, while their owners still live.
  services_->OnSceneUnloading(scene);
  scene.unloading_ = true;
  // Roots first, in reverse creation order; each takes its subtree with it.
  std::vector<Ref<Object>> roots;
  for (auto& o : scene.objects_) {
    if (o->transform().parent() == nullptr) roots.emplace_back(o.get());
  }
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
    if (Object* o = it->get()) DestroyNow(*o);
  }
  RemoveScene(scene);
}

void World::RemoveScene(Scene& scene) {
  if (activeScene_ == &scene) activeScene_ = nullptr;
  std::erase_if(scenes_, [&](const std::unique_ptr<Scene>& s) { return s.get() == &scene; });
  if (activeScene_ == nullptr) {
    for (auto& s : scenes_) {
      if (s.get() != persistentScene_) {
        activeScene_ = s.get();
        break;
      }
    }
  }
  CompactComponents();
}

void World::DontDestroyOnLoad(Object& root) {
  if (root.transform().parent() != nullptr) {
    Log::Warn("DontDestroyOnLoad: '" + root.name + "' is not a root object");
    return;
  }
  if (persistentScene_ == nullptr) {
    scenes_.push_back(std::make_unique<Scene>(*this, -1, "DontDestroyOnLoad"));
    persistentScene_ = scenes_.back().get();
  }
  if (&root.scene() == persistentScene_) return;
  std::vector<Object*> subtree;
  root.CollectSubtree(subtree);
  Scene& from = root.scene();
  for (Object* o : subtree) {
    auto it = std::find_if(from.objects_.begin(), from.objects_.end(),
                           [&](const std::unique_ptr<Object>& p) { return p.get() == o; });
    if (it == from.objects_.end()) continue;
    persistentScene_->objects_.push_back(std::move(*it));
    from.objects_.erase(it);
    o->scene_ = persistentScene_;
  }
  std::sort(persistentScene_->objects_.begin(), persistentScene_->objects_.end(),
            [](const auto& x, const auto& y) { return x->creationIndex() < y->creationIndex(); });
}

// --- lookups --------------------------------------------------------------------------------------

Object* World::Find(std::string_view name) const {
  Object* inactive = nullptr;
  for (auto& s : scenes_) {
    if (Object* o = s->Find(name)) {
      if (o->activeInHierarchy()) return o;
      if (inactive == nullptr) inactive = o;
    }
  }
  return inactive;
}

Object* World::FindWithTag(std::string_view tag) const {
  Object* inactive = nullptr;
  for (auto& s : scenes_) {
    if (Object* o = s->FindWithTag(tag)) {
      if (o->activeInHierarchy()) return o;
      if (inactive == nullptr) inactive = o;
    }
  }
  return inactive;
}

std::vector<Object*> World::FindAllWithTag(std::string_view tag) const {
  std::vector<Object*> out;
  for (auto& s : scenes_) {
    auto part = s->FindAllWithTag(tag);
    out.insert(out.end(), part.begin(), part.end());
  }
  return out;
}

// --- object life ----------------------------------------------------------------------------------

Object* World::Instantiate(const Prefab& prefab, Transform* parent, const std::function<void(Object&)>& init) {
  Scene* scene = parent ? &parent->gameObject().scene() : activeScene_;
  if (!prefab.valid() || scene == nullptr) {
    Log::Warn("Instantiate: template '" + prefab.name + "' is empty or no scene is loaded");
    return nullptr;
  }
  BeginBuild();
  Object& root = scene->CreateObject(prefab.name + "(Clone)");
  prefab.build(root);
  if (parent != nullptr) root.transform().SetParent(parent, false);
  EndBuild();
  if (init) init(root);
  std::vector<Object*> subtree, active;
  root.CollectSubtree(subtree);
  for (Object* o : subtree) {
    if (o->activeInHierarchy()) active.push_back(o);
  }
  AwakeAndEnable(active);
  return &root;
}

Object* World::Instantiate(const Prefab& prefab, Vec3 position, Vec3 eulerAngles, Transform* parent,
                           const std::function<void(Object&)>& init) {
  auto place = [&](Object& root) {
    root.transform().SetPosition(position);
    root.transform().SetEulerAngles(eulerAngles);
    if (init) init(root);
  };
  return Instantiate(prefab, parent, place);
}

void World::Destroy(Object& object, float delay) {
  if (object.destroyPending_) return;
  if (delay > 0) {
    delayedDestroys_.push_back({Ref<Object>(object), time_->scaledClock() + delay});
    return;
  }
  std::vector<Object*> subtree;
  object.CollectSubtree(subtree);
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
    if (time_->scaledClock() + 1e-6 >= delayedDestroys_[i].at) {
      Object* o = delayedDestroys_[i].target.get();
      delayedDestroys_[i].target.Reset();
      Destroy(*o);
    }
  }
  std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.target; });
  // OnDestroy may destroy more; keep going until nothing is pending.
  while (!pendingDestroys_.empty() || !pendingComponentDestroys_.empty()) {
    auto objects = std::move(pendingDestroys_);
    pendingDestroys_.clear();
    for (auto& r : objects) {
      if (Object* o = r.get()) DestroyNow(*o);
    }
    auto comps = std::move(pendingComponentDestroys_);
    pendingComponentDestroys_.clear();
    for (auto& r : comps) {
      if (Component* c = r.get()) DestroyComponentNow(*c);
    }
  }
  CompactComponents();
}

void World::DestroyNow(Object& object) {
  std::vector<Object*> subtree;
  object.CollectSubtree(subtree);
  for (Object* o : subtree) {
    o->destroyPending_ = true;
    for (auto& c : o->components_) c->destroyPending_ = true;
  }
  std::vector<Ref<Component>> comps;
  for (Object* o : subtree) {
    for (auto& c : o->components_) comps.emplace_back(c.get());
  }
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
    if (c->awakened_) c->OnDestroy();
    routines_->StopAll(*c);  // OnDestroy may have started one
    c->OnDetaching();
  }
  object.transform().DetachFromParent();
  // Both lists are in creation order, so each entry is found by binary search; the holes are
  // swept once at the end. Positions are all found before any entry is cleared.
  CompactComponents();
  std::vector<std::vector<Component*>::iterator> compSlots;
  std::vector<std::vector<std::unique_ptr<Object>>::iterator> objSlots;
  auto& list = object.scene().objects_;
  for (Object* o : subtree) {
    for (auto& c : o->components_) {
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
  auto pos = std::find(components_.begin(), components_.end(), &c);
  if (pos != components_.end()) *pos = nullptr;
  componentsDirty_ = true;
  auto& list = c.object_->components_;
  std::erase_if(list, [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
}

void World::CompactComponents() {
  if (!componentsDirty_) return;
  std::erase(components_, nullptr);
  componentsDirty_ = false;
}

// --- application notices --------------------------------------------------------------------------

void World::NotifyApplicationPause(bool paused) {
  std::vector<Ref<Component>> refs(components_.begin(), components_.end());
  for (auto& r : refs) {
    if (Component* c = r.get(); c && c->awakened_ && !c->destroyPending_) c->OnApplicationPause(paused);
  }
  if (paused) prefs_->Flush();
}

void World::NotifyApplicationQuit() {
  std::vector<Ref<Component>> refs(components_.begin(), components_.end());
  for (auto& r : refs) {
    if (Component* c = r.get(); c && c->awakened_ && !c->destroyPending_) c->OnApplicationQuit();
  }
  prefs_->Flush();
}

}  // namespace engine
