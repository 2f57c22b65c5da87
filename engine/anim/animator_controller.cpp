/*
 * Turns a path or JSON text into a shared, read-only controller and finds its parameters and
 * states by name. Load resolves the path, looks in the cache and only then reads and parses the
 * file, while FromJson goes straight to the parser.
 */
#include "engine/anim/animator_controller.h"

#include <fstream>
#include <sstream>
#include <unordered_map>

#include "engine/anim/controller_loader.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Failed loads are cached too, so a broken file is reported once, not once per animator.
std::unordered_map<std::string, std::shared_ptr<const AnimatorController>>& Cache() {
  // Being local to the function, the map is built on first use, whatever order other statics start
  // in.
  static std::unordered_map<std::string, std::shared_ptr<const AnimatorController>> cache;
  return cache;
}

std::shared_ptr<const AnimatorController> ReadFile(const std::string& resolved, const std::string& shown) {
  std::ifstream in(resolved, std::ios::binary);
  if (!in) {
    Log::Warn("AnimatorController: cannot open '" + shown + "' (" + resolved + ")");
    return nullptr;
  }
  std::ostringstream text;
  text << in.rdbuf();
  // The parser gets the path as the caller wrote it, for its log lines; the resolved one only
  // opens the file.
  return ControllerLoader(shown).Parse(text.str());
}

}  // namespace

std::string AnimatorController::ResolvePath(const std::string& path) {
  // The empty test comes first because front() on an empty string is undefined.
  if (!path.empty() && path.front() == '/') return path;
  return std::string(DOJO_SOURCE_DIR) + "/assets/" + path;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& path) {
  const std::string resolved = ResolvePath(path);
  auto& cache = Cache();
  // A hit can be null: a file that failed to load stays null until ClearCache, even if it has
  // since changed on disk. Keys are resolved paths, so a relative path and its absolute form share
  // an entry.
  if (auto it = cache.find(resolved); it != cache.end()) return it->second;
  auto controller = ReadFile(resolved, path);
  cache.emplace(resolved, controller);
  return controller;
}

std::shared_ptr<const AnimatorController> AnimatorController::FromJson(std::string_view text,
                                                                       const std::string& sourceName) {
  return ControllerLoader(sourceName).Parse(text);
}

void AnimatorController::ClearCache() { Cache().clear(); }

std::optional<std::size_t> AnimatorController::FindParameter(std::string_view name) const {
  auto it = parameterIndex_.find(name);
  if (it == parameterIndex_.end()) return std::nullopt;
  return it->second;
}

std::optional<std::size_t> AnimatorController::FindState(std::string_view name) const {
  auto it = stateIndex_.find(name);
  if (it == stateIndex_.end()) return std::nullopt;
  return it->second;
}

}  // namespace engine
