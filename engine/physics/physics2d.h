#pragma once
// Trigger contacts between box colliders, and point tests.
//
// Step() is one contact check; the world calls it once a frame, only when scaled time advances,
// so nothing is reported at time scale 0 and a contact made meanwhile arrives on the first frame
// after. A check:
//  1. finds every pair of contactable boxes (see BoxCollider2D) on different objects, at least
//     one a trigger, whose boxes overlap (touching edges do not count);
//  2. keeps the pairs that were not overlapping at the previous check (or that were forgotten
//     since, because a box was switched off or its object deactivated): these are the enters;
//  3. orders them by the higher priority of the pair (descending), then by the creation order
//     of the pair's boxes (earlier box first, then the other);
//  4. delivers each: OnTriggerEnter2D(other) on every component of the earlier box's object,
//     then on every component of the later box's object (disabled components included, as the
//     game relies on). Enters are computed for the whole check before any is delivered; a pair
//     whose box stopped being contactable in a callback is dropped.
// The step length (Time::fixedDeltaTime) plays no part: every frame is one check.
//
// Cost: the candidates come from a sweep along the axis on which the boxes spread more, so a
// column or a row of boxes is not compared whole. The pairs of a check are put in creation
// order (box by box, each box's partners bucketed then sorted, nearly always already sorted),
// and compared with the previous check's list in one merge, so a pair that keeps touching costs
// a step along two arrays. Switching a box off only stamps it, and its pairs stop counting at
// once. Nothing is allocated while the scene keeps its size.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class BoxCollider2D;
class Component;
class Object;
class World;

class Physics2D {
 public:
  explicit Physics2D(World& world) : world_(world) {}
  Physics2D(const Physics2D&) = delete;
  Physics2D& operator=(const Physics2D&) = delete;

  void Step();

  // The contactable box containing the point (edges included) with the highest priority, the
  // earliest made among equals; null when none does.
  BoxCollider2D* OverlapPoint(Vec2 point) const;
  // Every contactable box containing the point, in the order OverlapPoint would pick them.
  std::vector<BoxCollider2D*> OverlapPointAll(Vec2 point) const;

  // Called by BoxCollider2D: attached boxes are known in creation order.
  void Register(BoxCollider2D& box);
  void Unregister(BoxCollider2D& box);
  // Drops the box's current contacts, so its next overlap is a new enter.
  void Forget(BoxCollider2D& box);
  std::size_t colliderCount() const { return colliders_.size(); }

 private:
  struct Placed {
    BoxCollider2D* box;
    const Object* object;
    Rect rect;
    std::uint64_t id;
    std::uint64_t forgottenAt;
    int priority;
    bool trigger;
  };
  // A box as the sweep reads it: its extent along the sweep axis and across it.
  struct Swept {
    float lo, hi, acrossLo, acrossHi;
    const Object* object;
    std::uint32_t index;  // into placed_
    bool trigger;
  };
  struct Enter {
    std::uint32_t first;  // into placed_; made earlier: told first
    std::uint32_t second;
    int priority;
  };

  void PlaceContactable();
  void SortForSweep();
  void FindOverlaps();
  void BucketByEarlierBox();
  void CarryPreviousPairs();
  void FindEnters();
  void Deliver(const Enter& enter);
  bool Tell(const Ref<BoxCollider2D>& receiver, const Ref<BoxCollider2D>& other);
  static std::uint64_t Packed(std::uint32_t a, std::uint32_t b) {
    return a < b ? (std::uint64_t{a} << 32) | b : (std::uint64_t{b} << 32) | a;
  }

  World& world_;
  std::vector<BoxCollider2D*> colliders_;
  std::vector<std::uint64_t> nonFiniteLogged_;
  // The overlaps of the previous check as places in its placed_ list (earlier box in the high
  // half), sorted, and the creation indexes of those places.
  std::vector<std::uint64_t> touching_;
  std::vector<std::uint64_t> previousIds_;
  std::uint64_t check_ = 0;  // checks run so far; the current one while Step runs
  bool sweepAlongY_ = false;
  // Scratch reused from check to check, so a steady scene allocates nothing.
  std::vector<Placed> placed_;
  std::vector<std::pair<float, std::uint32_t>> order_;
  std::vector<Swept> sweep_;
  std::vector<std::uint64_t> overlaps_;  // indexes into placed_, earlier in the high half
  std::vector<std::uint32_t> bucketStart_;
  std::vector<std::uint32_t> partners_;
  std::vector<std::uint64_t> ids_;
  std::vector<std::uint32_t> renumber_;
  std::vector<std::uint8_t> switchedOff_;
  std::vector<Enter> enters_;
  // Handles on the placed boxes, made only on a check that delivers something: a callback may
  // destroy what a later enter names.
  std::vector<Ref<BoxCollider2D>> handles_;
  std::vector<Component*> told_;
};

}  // namespace engine
