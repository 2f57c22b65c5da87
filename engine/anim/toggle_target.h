#pragma once
// What one keyed toggle switches: the BoxCollider2D on an object (its enabled flag) or the
// object itself (its active flag). Held by reference, so a destroyed target simply stops
// being valid.
#include <cstdint>

#include "engine/anim/animation_clip.h"
#include "engine/core/ref.h"

namespace engine {

class BoxCollider2D;
class Object;

class ToggleTarget {
 public:
  ToggleTarget() = default;
  // Looks `where.path` up below `root` ("" = root itself); invalid when the object, or for a
  // collider toggle its BoxCollider2D, is missing.
  static ToggleTarget Resolve(Object& root, const ToggleTargetPath& where);

  bool valid() const;
  bool Read() const;
  void Write(bool value) const;
  bool SameAs(const ToggleTarget& other) const;
  // The creation index of the switched object or collider: a target's lasting identity, never
  // shared with another (0 when the target was never found).
  std::uint64_t identity() const { return identity_; }

 private:
  ToggleKind kind_ = ToggleKind::Active;
  Ref<Object> object_;
  Ref<BoxCollider2D> collider_;
  std::uint64_t identity_ = 0;
};

}  // namespace engine
