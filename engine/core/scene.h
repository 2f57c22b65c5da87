#pragma once
// One loaded scene: the objects it owns, in creation order.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;
class Transform;
class World;

class Scene {
 public:
  Scene(World& world, int buildIndex, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // The new object goes last among its parent's children, at local origin.
  Object& CreateObject(std::string name, Transform* parent = nullptr);

  // First match in creation order, active objects preferred; objects being destroyed are skipped.
  Object* Find(std::string_view name) const;
  Object* FindWithTag(std::string_view tag) const;
  std::vector<Object*> FindAllWithTag(std::string_view tag) const;

  const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }
  World& world() const { return *world_; }
  int buildIndex() const { return buildIndex_; }
  const std::string& name() const { return name_; }

 private:
  friend class World;
  World* world_;
  int buildIndex_;
  std::string name_;
  std::vector<std::unique_ptr<Object>> objects_;
  bool unloading_ = false;
};

}  // namespace engine
