#pragma once
// An axis-aligned box attached to a scene object; the trigger boxes of the fight (hit boxes,
// hurt boxes, parry boxes, walls) are all of this kind.
//
// Contract:
// - The world box is centred on transform().TransformPoint(offset), so a 180° turn about the
//   vertical axis mirrors the offset in x; other rotations are ignored. Its size is
//   size × |lossyScale| (negative sizes count as their magnitude).
// - A box takes part in contacts and point tests only while it is enabled, its object is active
//   in the hierarchy and neither is being destroyed ("contactable").
// - Switching a box off (or deactivating its object) forgets its contacts, so switching it on
//   again while it overlaps something gives a fresh OnTriggerEnter2D.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class BoxCollider2D : public Component {
 public:
  Vec2 offset;
  Vec2 size{1, 1};
  bool isTrigger = true;
  // Contacts are delivered higher priority first (a parry box can beat a hurt box).
  int priority = 0;

  // The box in world units; its coordinates may be non-finite if the transform is.
  Rect WorldBox() const;
  bool OverlapPoint(Vec2 point) const;
  bool contactable() const;

 protected:
  void OnAttached() override;
  void OnDetaching() override;
  void OnDisable() override;

 private:
  friend class Physics2D;
  // The contact check during or after which the box was last switched off (0: never).
  std::uint64_t forgottenAt_ = 0;
};

}  // namespace engine
