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

// The box's pairs stay in the table until the next sweep of it; the stamp alone makes them
// count as ended, so switching many boxes off costs nothing per pair.
void Physics2D::Forget(BoxCollider2D& box) { box.forgottenAt_ = check_; }

void Physics2D::PlaceContactable() {
  placed_.clear();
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
    placed_.push_back({box, &box->gameObject(), rect, box->creationIndex(), box->forgottenAt_, box->priority,
                       box->isTrigger});
  }
}

void Physics2D::SortForSweep() {
  // Sweep along the axis on which the box centres spread more, so a tall column or a wide row
  // is not compared whole.
  float lo[2] = {0, 0}, hi[2] = {0, 0};
  for (std::size_t i = 0; i < placed_.size(); ++i) {
    const Rect& r = placed_[i].rect;
    const float c[2] = {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    for (int k = 0; k < 2; ++k) {
      if (i == 0 || c[k] < lo[k]) lo[k] = c[k];
      if (i == 0 || c[k] > hi[k]) hi[k] = c[k];
    }
  }
  sweepAlongY_ = hi[1] - lo[1] > hi[0] - lo[0];
  sweep_.clear();
  for (std::size_t i = 0; i < placed_.size(); ++i) {
    const Rect& r = placed_[i].rect;
    sweep_.emplace_back(sweepAlongY_ ? r.y : r.x, static_cast<std::uint32_t>(i));
  }
  std::sort(sweep_.begin(), sweep_.end());
}

void Physics2D::Consider(const Placed& a, const Placed& b) {
  if (!a.rect.Overlaps(b.rect) || !(a.trigger || b.trigger) || a.object == b.object) return;
  const Placed& first = a.id < b.id ? a : b;
  const Placed& second = a.id < b.id ? b : a;
  const std::uint64_t before = touching_.Touch(first.id, second.id, check_);
  // Touching at the previous check, and neither box switched off since it, is no news.
  const std::uint64_t previous = check_ - 1;
  if (before == previous && first.forgottenAt < previous && second.forgottenAt < previous) return;
  enters_.push_back({first.box, second.box, std::max(first.priority, second.priority), first.id, second.id});
}

void Physics2D::FindEnters() {
  enters_.clear();
  for (std::size_t i = 0; i < sweep_.size(); ++i) {
    const Placed& a = placed_[sweep_[i].second];
    const float end = sweepAlongY_ ? a.rect.yMax() : a.rect.xMax();
    for (std::size_t j = i + 1; j < sweep_.size() && sweep_[j].first < end; ++j) {
      Consider(a, placed_[sweep_[j].second]);
    }
  }
  std::sort(enters_.begin(), enters_.end(), [](const Enter& a, const Enter& b) {
    if (a.priority != b.priority) return a.priority > b.priority;
    if (a.firstId != b.firstId) return a.firstId < b.firstId;
    return a.secondId < b.secondId;
  });
}

void Physics2D::Step() {
  ++check_;
  PlaceContactable();
  SortForSweep();
  FindEnters();
  // Moved out first: a callback may start nothing that steps again, but the list must not be
  // reused under the walk.
  std::vector<Enter> enters = std::move(enters_);
  for (const Enter& e : enters) Deliver(e);
  enters.clear();
  enters_ = std::move(enters);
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
  // The components as they are now: one added by a callback hears of the next contact.
  told_.clear();
  for (const auto& c : object.components()) told_.emplace_back(c.get());
  Ref<Object> alive(object);
  for (std::size_t i = 0; i < told_.size(); ++i) {
    if (!alive || !object.activeInHierarchy()) return false;
    if (!other) return false;
    if (Component* c = told_[i].get()) c->OnTriggerEnter2D(*other);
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
