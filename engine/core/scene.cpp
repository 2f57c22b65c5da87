/*
 * Creates a scene's objects and looks them up by name or tag. Objects sit in one vector in
 * creation order and every search walks it from the front, so that order decides which duplicate
 * wins. Callers get borrowed pointers; ownership stays in the vector.
 */
#include "engine/core/scene.h"

#include "engine/core/object.h"
#include "engine/core/world.h"

namespace engine {

Scene::Scene(World& world, int buildIndex, std::string name)
    : world_(&world), buildIndex_(buildIndex), name_(std::move(name)) {}

Scene::~Scene() = default;

Object& Scene::CreateObject(std::string name, Transform* parent) {
  objects_.push_back(std::make_unique<Object>(*this, std::move(name), world_->NextCreationIndex()));
  Object& obj = *objects_.back();
  if (parent != nullptr) obj.transform().SetParent(parent, false);
  return obj;
}

namespace {
template <class Pred>
Object* FirstPreferActive(const std::vector<std::unique_ptr<Object>>& objects, Pred pred) {
  // The first inactive match is only a fallback: with a matching inactive object followed by a
  // matching active one, the active one is returned.
  Object* inactive = nullptr;
  for (const auto& o : objects) {
    if (o->destroyPending() || !pred(*o)) continue;
    if (o->activeInHierarchy()) return o.get();
    if (inactive == nullptr) inactive = o.get();
  }
  return inactive;
}
}  // namespace

Object* Scene::Find(std::string_view name) const {
  return FirstPreferActive(objects_, [&](const Object& o) { return o.name == name; });
}

Object* Scene::FindWithTag(std::string_view tag) const {
  return FirstPreferActive(objects_, [&](const Object& o) { return o.tag == tag; });
}

std::vector<Object*> Scene::FindAllWithTag(std::string_view tag) const {
  std::vector<Object*> out;
  for (const auto& o : objects_) {
    if (!o->destroyPending() && o->tag == tag) out.push_back(o.get());
  }
  return out;
}

}  // namespace engine
