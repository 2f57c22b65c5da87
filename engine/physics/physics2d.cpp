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

namespace {
// The list is in creation order, so a box's place is found by its index.
std::vector<BoxCollider2D*>::iterator PlaceOf(std::vector<BoxCollider2D*>& list, const BoxCollider2D& box) {
  return std::lower_bound(list.begin(), list.end(), box.creationIndex(),
                          [](const BoxCollider2D* b, std::uint64_t idx) { return b->creationIndex() < idx; });
}
}  // namespace

void Physics2D::Register(BoxCollider2D& box) {
  // Creation indexes only grow, so inserting at the place keeps the list in creation order.
  auto at = PlaceOf(colliders_, box);
  if (at == colliders_.end() || *at != &box) colliders_.insert(at, &box);
}

void Physics2D::Unregister(BoxCollider2D& box) {
  auto at = PlaceOf(colliders_, box);
  if (at != colliders_.end() && *at == &box) colliders_.erase(at);
  Forget(box);
}

// The box's pairs stay in the previous check's list; the stamp alone makes them count as new
// at the next check, so switching many boxes off costs nothing per pair.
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
  order_.clear();
  for (std::size_t i = 0; i < placed_.size(); ++i) {
    const Rect& r = placed_[i].rect;
    order_.emplace_back(sweepAlongY_ ? r.y : r.x, static_cast<std::uint32_t>(i));
  }
  std::sort(order_.begin(), order_.end());
  sweep_.clear();
  for (const auto& [key, i] : order_) {
    const Placed& p = placed_[i];
    const Rect& r = p.rect;
    if (sweepAlongY_) {
      sweep_.push_back({r.y, r.yMax(), r.x, r.xMax(), p.object, i, p.trigger});
    } else {
      sweep_.push_back({r.x, r.xMax(), r.y, r.yMax(), p.object, i, p.trigger});
    }
  }
}

void Physics2D::FindOverlaps() {
  overlaps_.clear();
  const std::size_t n = sweep_.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Swept& a = sweep_[i];
    for (std::size_t j = i + 1; j < n && sweep_[j].lo < a.hi; ++j) {
      const Swept& b = sweep_[j];
      // The same strict test as Rect::Overlaps: touching edges do not count.
      if (!(a.lo < b.hi && b.acrossLo < a.acrossHi && a.acrossLo < b.acrossHi)) continue;
      if (!(a.trigger || b.trigger) || a.object == b.object) continue;
      // placed_ is in creation order, so the lower index is the earlier box.
      overlaps_.push_back(Packed(a.index, b.index));
    }
  }
}

void Physics2D::BucketByEarlierBox() {
  // A sweep over boxes in creation order (a stack, a row) gives the pairs in order already.
  if (std::is_sorted(overlaps_.begin(), overlaps_.end())) return;
  // Otherwise a counting sort on the earlier box, then each box's few partners in order: the
  // list comes out in pair order without sorting it as one.
  bucketStart_.assign(placed_.size() + 1, 0);
  for (const std::uint64_t pair : overlaps_) ++bucketStart_[(pair >> 32) + 1];
  for (std::size_t i = 1; i < bucketStart_.size(); ++i) bucketStart_[i] += bucketStart_[i - 1];
  partners_.resize(overlaps_.size());
  for (const std::uint64_t pair : overlaps_) partners_[bucketStart_[pair >> 32]++] = static_cast<std::uint32_t>(pair);
  std::size_t k = 0;
  std::uint32_t from = 0;
  for (std::size_t i = 0; i < placed_.size(); ++i) {
    const std::uint32_t to = bucketStart_[i];
    std::sort(partners_.begin() + from, partners_.begin() + to);
    for (std::uint32_t p = from; p < to; ++p) overlaps_[k++] = (std::uint64_t{static_cast<std::uint32_t>(i)} << 32) | partners_[p];
    from = to;
  }
}

void Physics2D::CarryPreviousPairs() {
  ids_.clear();
  for (const Placed& p : placed_) ids_.push_back(p.id);
  if (ids_ == previousIds_) return;
  // The boxes in play changed: renumber the previous pairs to this check's places (both lists
  // are in creation order, so the renumbering keeps the pairs sorted) and drop those of boxes
  // that are out.
  constexpr std::uint32_t kGone = 0xFFFFFFFFu;
  renumber_.assign(previousIds_.size(), kGone);
  for (std::size_t was = 0, now = 0; was < previousIds_.size() && now < ids_.size();) {
    if (previousIds_[was] < ids_[now]) {
      ++was;
    } else if (ids_[now] < previousIds_[was]) {
      ++now;
    } else {
      renumber_[was++] = static_cast<std::uint32_t>(now++);
    }
  }
  std::size_t kept = 0;
  for (const std::uint64_t pair : touching_) {
    const std::uint32_t first = renumber_[pair >> 32];
    const std::uint32_t second = renumber_[static_cast<std::uint32_t>(pair)];
    if (first != kGone && second != kGone) touching_[kept++] = (std::uint64_t{first} << 32) | second;
  }
  touching_.resize(kept);
}

void Physics2D::FindEnters() {
  enters_.clear();
  const std::uint64_t previous = check_ - 1;
  // Boxes switched off since the previous check: their pairs are news even if kept.
  switchedOff_.clear();
  for (const Placed& p : placed_) switchedOff_.push_back(p.forgottenAt >= previous ? 1 : 0);
  bool anySwitchedOff = false;
  for (const std::uint8_t off : switchedOff_) anySwitchedOff |= off != 0;
  // The same pairs as before and nobody switched off: a settled scene, nothing to tell.
  if (!anySwitchedOff && overlaps_ == touching_) {
    previousIds_.swap(ids_);
    return;
  }
  std::size_t known = 0;  // walks touching_ beside the new list
  bool onePriority = true;
  for (const std::uint64_t pair : overlaps_) {
    while (known < touching_.size() && touching_[known] < pair) ++known;
    const std::uint32_t first = static_cast<std::uint32_t>(pair >> 32);
    const std::uint32_t second = static_cast<std::uint32_t>(pair);
    // Touching at the previous check, and neither box switched off since it, is no news.
    if (known < touching_.size() && touching_[known] == pair && (switchedOff_[first] | switchedOff_[second]) == 0) {
      continue;
    }
    const int priority = std::max(placed_[first].priority, placed_[second].priority);
    if (!enters_.empty() && priority != enters_.front().priority) onePriority = false;
    enters_.push_back({first, second, priority});
  }
  touching_.swap(overlaps_);
  previousIds_.swap(ids_);
  // Already in creation order; only a mix of priorities needs reordering.
  if (!onePriority) {
    std::stable_sort(enters_.begin(), enters_.end(),
                     [](const Enter& a, const Enter& b) { return a.priority > b.priority; });
  }
}

void Physics2D::Step() {
  ++check_;
  PlaceContactable();
  SortForSweep();
  FindOverlaps();
  BucketByEarlierBox();
  CarryPreviousPairs();
  FindEnters();
  // Moved out first: a callback may start nothing that steps again, but the list must not be
  // reused under the walk.
  if (enters_.empty()) return;
  handles_.clear();
  for (const Placed& p : placed_) handles_.emplace_back(p.box);
  std::vector<Enter> enters = std::move(enters_);
  for (const Enter& e : enters) Deliver(e);
  enters.clear();
  enters_ = std::move(enters);
}

void Physics2D::Deliver(const Enter& enter) {
  // Each side is checked again before it is told: a callback may have switched a box off,
  // deactivated or destroyed its object.
  const Ref<BoxCollider2D>& first = handles_[enter.first];
  const Ref<BoxCollider2D>& second = handles_[enter.second];
  const auto live = [](const Ref<BoxCollider2D>& box) { return box && box->contactable(); };
  if (!live(first) || !live(second) || !Tell(first, second)) return;
  if (!live(first) || !live(second)) return;
  Tell(second, first);
}

bool Physics2D::Tell(const Ref<BoxCollider2D>& receiver, const Ref<BoxCollider2D>& other) {
  Object& object = receiver->gameObject();
  // The components as they are now: one added by a callback hears of the next contact. Plain
  // pointers are safe while the object lives: a component's removal waits for the frame's end.
  told_.clear();
  for (const auto& c : object.components()) told_.push_back(c.get());
  // The box goes with its object, so its handle tells whether the object is still there.
  for (std::size_t i = 0; i < told_.size(); ++i) {
    if (!receiver || !object.activeInHierarchy()) return false;
    if (!other) return false;
    told_[i]->OnTriggerEnter2D(*other);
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
