#pragma once
// A template (editor-made prefab): a name and a builder that fills a fresh root object with its
// components and children. Copies are named "<name>(Clone)".
#include <functional>
#include <string>

namespace engine {

class Object;

struct Prefab {
  std::string name;
  std::function<void(Object& root)> build;
  bool valid() const { return static_cast<bool>(build); }
};

}  // namespace engine
