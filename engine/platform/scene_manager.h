#pragma once
// Scene loading by build index or name, at the end of the frame or in the background.
//
// The build list maps each index to a scene builder (one central list in scenes/). An unknown
// index or name is logged and nothing loads. A background load reports progress that stops at
// 0.9 until activation is allowed; activation happens at the end of a frame.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;
class World;

enum class LoadSceneMode { Single, Additive };

class AsyncOperation {
 public:
  float progress = 0;
  bool isDone = false;
  bool allowSceneActivation = true;
  // Background-load priority: stored for callers that set it; it changes nothing here.
  int priority = 0;
};

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;

  explicit SceneManager(World& world) : world_(world) {}

  // Appends a scene to the build list; its index is its place in the list.
  int AddToBuild(std::string name, Builder builder);
  int sceneCountInBuildSettings() const { return static_cast<int>(build_.size()); }
  // -1 when no such scene is in the build.
  int BuildIndexOf(std::string_view name) const;
  bool IsValidIndex(int index) const { return index >= 0 && index < sceneCountInBuildSettings(); }

  void LoadScene(int index, LoadSceneMode mode = LoadSceneMode::Single);
  void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int index, LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(int index);

  // Loads at once, outside the frame loop (application start, tests).
  void LoadNow(int index, LoadSceneMode mode = LoadSceneMode::Single);

  // Build index of the active scene, -1 when none is loaded.
  int activeSceneIndex() const;
  bool IsLoaded(int index) const;

  // The world's end-of-frame step: pending loads and background progress.
  void EndOfFrame();

 private:
  struct Entry {
    std::string name;
    Builder builder;
  };
  struct Pending {
    int index;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> op;  // null for a plain load
    bool unload = false;
  };

  World& world_;
  std::vector<Entry> build_;
  std::vector<Pending> pending_;
};

}  // namespace engine
