/*
 * Queues scene loads and unloads during a frame and carries them out in EndOfFrame, in the order
 * they were queued. A plain load has no AsyncOperation and runs at the next EndOfFrame. A
 * background load goes back into the queue each frame until it has reached the gate and activation
 * is allowed, so later plain loads can overtake it. LoadNow is the shared last step, and can also
 * be called directly to skip the queue.
 */
#include "engine/platform/scene_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"

namespace engine {
namespace {
// A background load takes three frames to reach its activation gate.
constexpr float kProgressPerFrame = 0.3f;
constexpr float kActivationGate = 0.9f;
}  // namespace

int SceneManager::AddToBuild(std::string name, Builder builder) {
  build_.push_back({std::move(name), std::move(builder)});
  return sceneCountInBuildSettings() - 1;
}

int SceneManager::BuildIndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < build_.size(); ++i) {
    // With duplicate names the lowest index wins; later ones can be loaded by index alone.
    if (build_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

void SceneManager::LoadScene(int index, LoadSceneMode mode) {
  if (!IsValidIndex(index)) {
    Log::Warn("Can't load scene num " + std::to_string(index) + ": not in the build");
    return;
  }
  pending_.push_back({index, mode, nullptr});
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  const int index = BuildIndexOf(name);
  if (index < 0) {
    Log::Warn("Can't load scene '" + std::string(name) + "': not in the build");
    return;
  }
  LoadScene(index, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int index, LoadSceneMode mode) {
  if (!IsValidIndex(index)) {
    Log::Warn("Can't load scene num " + std::to_string(index) + ": not in the build");
    // Callers must expect null here, as no operation exists to wait on.
    return nullptr;
  }
  // Shared with the caller, who polls progress and isDone and may clear allowSceneActivation to
  // hold the load at the gate.
  auto op = std::make_shared<AsyncOperation>();
  pending_.push_back({index, mode, op});
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  const int index = BuildIndexOf(name);
  if (index < 0) {
    Log::Warn("Can't load scene '" + std::string(name) + "': not in the build");
    return nullptr;
  }
  return LoadSceneAsync(index, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int index) {
  auto op = std::make_shared<AsyncOperation>();
  // The index is not checked, and the mode is a filler that the unload branch never reads.
  pending_.push_back({index, LoadSceneMode::Additive, op, true});
  return op;
}

void SceneManager::LoadNow(int index, LoadSceneMode mode) {
  if (!IsValidIndex(index)) {
    Log::Warn("Can't load scene num " + std::to_string(index) + ": not in the build");
    return;
  }
  const Entry& e = build_[static_cast<std::size_t>(index)];
  world_.LoadSceneNow(index, e.name, e.builder, mode == LoadSceneMode::Additive);
}

int SceneManager::activeSceneIndex() const {
  const Scene* s = world_.activeScene();
  return s ? s->buildIndex() : -1;
}

bool SceneManager::IsLoaded(int index) const {
  return std::any_of(world_.scenes().begin(), world_.scenes().end(),
                     [&](const std::unique_ptr<Scene>& s) { return s->buildIndex() == index; });
}

void SceneManager::EndOfFrame() {
  if (pending_.empty()) return;
  // The batch is taken out first because a load may run code that queues more. Those requests land
  // in pending_ and wait for the next EndOfFrame instead of disturbing this loop.
  auto work = std::move(pending_);
  pending_.clear();
  for (auto& p : work) {
    if (p.unload) {
      for (auto& s : world_.scenes()) {
        if (s->buildIndex() == p.index) {
          world_.UnloadScene(*s);
          break;
        }
      }
      // Reached even when no loaded scene had the index, so a caller waiting for isDone is not
      // left hanging.
      p.op->progress = 1;
      p.op->isDone = true;
      continue;
    }
    if (p.op) {
      // Progress is tested before it is raised: calls one to three give 0.3, 0.6 and 0.9, and the
      // fourth activates the scene.
      const bool atGate = p.op->progress >= kActivationGate;
      if (!atGate || !p.op->allowSceneActivation) {
        p.op->progress = std::min(kActivationGate, p.op->progress + kProgressPerFrame);
        pending_.push_back(p);  // still loading, or held at the gate
        continue;
      }
    }
    LoadNow(p.index, p.mode);
    if (p.op) {
      // Marked done after LoadNow returns, so isDone is still false while the load runs.
      p.op->progress = 1;
      p.op->isDone = true;
    }
  }
}

}  // namespace engine
