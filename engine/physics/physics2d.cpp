#include "engine/physics/physics2d.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/box_collider_2d.h"

namespace engine {
namespace {

bool Finite(const Rect& r) {
  return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}

bool PointOrder(const BoxCollider2D* a, const BoxCollider2D* b) {
  if (a->priority != b->priority) return a->priority > b->priority;
  return a->creationIndex() < b->creationIndex();
}

}  // namespace

void Physics2D::Register(BoxCollider2D& box) {
  // Creation indexes only grow, so appending keeps the list in creation order.
  if (std::find(colliders_.begin(), colliders_.end(), &box) == colliders_.end()) colliders_.push_back(&box);
}

void Physics2D::Unregister(BoxCollider2D& box) {
  std::erase(colliders_, &box);
  Forget(box);
}

void Physics2D::Forget(const BoxCollider2D& box) {
  const std::uint64_t id = box.creationIndex();
  std::erase_if(touching_, [id](const PairKey& k) { return k.first == id || k.second == id; });
}

std::vector<Physics2D::Placed> Physics2D::PlaceContactable() {
  std::vector<Placed> placed;
  placed.reserve(colliders_.size());
  for (BoxCollider2D* box : colliders_) {
    if (!box->contactable()) continue;
    const Rect rect = box->WorldBox();
    if (!Finite(rect)) {
      // A NaN box would break the sort below; it simply touches nothing.
      const std::uint64_t id = box->creationIndex();
      if (std::find(nonFiniteLogged_.begin(), nonFiniteLogged_.end(), id) == nonFiniteLogged_.end()) {
        nonFiniteLogged_.push_back(id);
        Log::Warn("Physics2D: box on '" + box->gameObject().name + "' has a non-finite position or size; ignored");
      }
      continue;
    }
    placed.push_back({box, rect});
  }
  return placed;
}

std::vector<Physics2D::Enter> Physics2D::FindOverlaps(std::vector<Placed>& placed) const {
  // Sweep along x: only boxes whose x ranges overlap are compared.
  std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.rect.x < b.rect.x; });
  std::vector<Enter> found;
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const Placed& a = placed[i];
    for (std::size_t j = i + 1; j < placed.size() && placed[j].rect.x < a.rect.xMax(); ++j) {
      const Placed& b = placed[j];
      if (!a.rect.Overlaps(b.rect) || !(a.box->isTrigger || b.box->isTrigger)) continue;
      if (&a.box->gameObject() == &b.box->gameObject()) continue;  // an object does not touch itself
      BoxCollider2D* first = a.box->creationIndex() < b.box->creationIndex() ? a.box : b.box;
      BoxCollider2D* second = first == a.box ? b.box : a.box;
      found.push_back({first, second, std::max(first->priority, second->priority),
                       {first->creationIndex(), second->creationIndex()}});
    }
  }
  return found;
}

void Physics2D::Step() {
  std::vector<Placed> placed = PlaceContactable();
  std::vector<Enter> overlaps = FindOverlaps(placed);

  std::vector<PairKey> now;
  now.reserve(overlaps.size());
  for (const Enter& e : overlaps) now.push_back(e.key);
  std::sort(now.begin(), now.end());

  std::vector<Enter> enters;
  for (Enter& e : overlaps) {
    if (!std::binary_search(touching_.begin(), touching_.end(), e.key)) enters.push_back(std::move(e));
  }
  std::sort(enters.begin(), enters.end(), [](const Enter& a, const Enter& b) {
    if (a.priority != b.priority) return a.priority > b.priority;
    return a.key < b.key;
  });
  touching_ = std::move(now);
  for (const Enter& e : enters) Deliver(e);
}

void Physics2D::Deliver(const Enter& enter) {
  // Each side is checked again before it is told: a callback may have switched a box off,
  // deactivated or destroyed its object.
  for (const auto& [receiver, other] : {std::pair(enter.first, enter.second), std::pair(enter.second, enter.first)}) {
    BoxCollider2D* r = receiver.get();
    BoxCollider2D* o = other.get();
    if (r == nullptr || o == nullptr || !r->contactable() || !o->contactable()) return;
    if (!Tell(*r, other)) return;
  }
}

bool Physics2D::Tell(BoxCollider2D& receiver, const Ref<BoxCollider2D>& other) {
  Object& object = receiver.gameObject();
  std::vector<Ref<Component>> targets;
  targets.reserve(object.components().size());
  for (const auto& c : object.components()) targets.emplace_back(c.get());
  Ref<Object> alive(object);
  for (const Ref<Component>& target : targets) {
    if (!alive || !object.activeInHierarchy()) return false;
    if (!other) return false;
    if (Component* c = target.get()) c->OnTriggerEnter2D(*other);
  }
  return true;
}

BoxCollider2D* Physics2D::OverlapPoint(Vec2 point) const {
  BoxCollider2D* best = nullptr;
  for (BoxCollider2D* box : colliders_) {
    if (box->OverlapPoint(point) && (best == nullptr || PointOrder(box, best))) best = box;
  }
  return best;
}

std::vector<BoxCollider2D*> Physics2D::OverlapPointAll(Vec2 point) const {
  std::vector<BoxCollider2D*> hits;
  for (BoxCollider2D* box : colliders_) {
    if (box->OverlapPoint(point)) hits.push_back(box);
  }
  std::stable_sort(hits.begin(), hits.end(), PointOrder);
  return hits;
}

}  // namespace engine
