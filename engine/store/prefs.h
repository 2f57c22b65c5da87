#pragma once
// Key-value settings store. (Filled in with the SQLite file.)
#include <map>
#include <memory>
#include <string>
namespace engine {
class Prefs {
 public:
  static std::unique_ptr<Prefs> InMemory() { return std::make_unique<Prefs>(); }
  static std::unique_ptr<Prefs> Open(const std::string&) { return std::make_unique<Prefs>(); }
  void EndFrame() {}
  void Flush() {}
};
}  // namespace engine
