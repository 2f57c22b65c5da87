/*
 * Builds and tears down the engine's systems, runs the frame, and takes objects from creation to
 * removal. Scene loading and Instantiate share one path: build the objects, collect the active
 * ones, then hand that list to AwakeAndEnable. Scenes own the objects while the world keeps plain
 * pointers to their components, so teardown destroys objects through DestroyNow before a scene's
 * memory goes. Component callbacks can create or destroy things midway, so the loops here that
 * call them work on copied lists, with Ref where an entry may vanish.
 */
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

// Members are built in declaration order, so options_ must come first, and time_ before the
// routines, delayed calls and audio that are given it.
World::World(WorldOptions options)
    : options_(std::move(options)),
      recording_(options_.recordCalls ? std::make_unique<CallRecording::Scope>() : nullptr),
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
  // The end of a world is the end of every scene in it: each component gets its OnDisable and
  // OnDestroy, so single instances and registrations let go before the memory does.
  std::vector<Scene*> all;
  for (auto& scene : scenes_) all.push_back(scene.get());
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    (*it)->unloading_ = true;
    std::vector<Ref<Object>> roots;
    for (auto& o : (*it)->objects_) {
      if (o->transform().parent() == nullptr) roots.emplace_back(o.get());
    }
    // Destroying one root may take another with it; its Ref then yields null and it is skipped.
    for (auto r = roots.rbegin(); r != roots.rend(); ++r) {
      if (Object* o = r->get()) DestroyNow(*o);
    }
  }
  // OnDisable and OnDestroy may have started new routines since the first stop.
  routines_->StopEverything();
  prefs_->Flush();
  services_.reset();
  components_.clear();
  // services_ is already null here, so object destructors must not reach for services().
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
  // Takes what was queued for destruction while sceneManager_->EndOfFrame() ran, which would
  // otherwise wait for the next frame.
  ProcessDestroys();
  input_->EndFrame();
  prefs_->EndFrame();
}

// --- scenes ---------------------------------------------------------------------------------------

Scene& World::LoadSceneNow(int buildIndex, const std::string& name, const std::function<void(Scene&)>& build,
                           bool additive) {
  // Must precede the push_back: the new scene would otherwise be among those unloaded.
  if (!additive) UnloadAllScenes();
  scenes_.push_back(std::make_unique<Scene>(*this, buildIndex, name));
  Scene& scene = *scenes_.back();
  // Set before the build, because an Instantiate without a parent puts its copy in activeScene_.
  // An additive load takes over too when no scene is active.
  if (!additive || activeScene_ == nullptr) {
    activeScene_ = &scene;
    time_->ResetSceneTime();
  }
  BeginBuild();
  if (build) build(scene);
  EndBuild();
  // Collected first, since an Awake may create objects and grow objects_ during the walk.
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
  // Cleared before the erase frees the scene, so activeScene_ is not left dangling; the scene
  // reference must not be used after that erase. The first remaining scene other than the
  // persistent one takes over, or none, and then an Instantiate without a parent returns null.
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
    // Only the unique_ptr moves; the object keeps its address, so pointers to it stay valid.
    persistentScene_->objects_.push_back(std::move(*it));
    from.objects_.erase(it);
    o->scene_ = persistentScene_;
  }
  // Searches rely on creation order, and moved objects were appended: object 3 joining 1 and 7
  // must end up between them.
  std::sort(persistentScene_->objects_.begin(), persistentScene_->objects_.end(),
            [](const auto& x, const auto& y) { return x->creationIndex() < y->creationIndex(); });
}

// --- lookups --------------------------------------------------------------------------------------

Object* World::Find(std::string_view name) const {
  // An inactive hit does not end the search: an active match in a later scene beats it.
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
  // Collected after init, so objects it adds or switches off are judged as they now stand.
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
  // Runs once the parent is set, so both values are converted to local ones: x 12 under an
  // unrotated, unscaled parent at x 10 is stored as 2. The caller's init comes last and can
  // override them.
  auto place = [&](Object& root) {
    root.transform().SetPosition(position);
    root.transform().SetEulerAngles(eulerAngles);
    if (init) init(root);
  };
  return Instantiate(prefab, parent, place);
}

// --- application notices --------------------------------------------------------------------------

void World::NotifyApplicationPause(bool paused) {
  std::vector<Ref<Component>> refs(components_.begin(), components_.end());
  for (auto& r : refs) {
    if (Component* c = r.get(); c && c->awakened_ && !c->destroyPending_) c->OnApplicationPause(paused);
  }
  // Written after the callbacks, so what they save is included; a paused app may be killed without
  // further notice.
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
