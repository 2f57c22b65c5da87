/*
 * Finds the object or collider that a path names and reads or writes its on/off flag. Resolve
 * fills only the reference that fits the kind, and the other methods pick theirs by the same kind.
 * Once the target is gone, Read gives false and Write does nothing, while the identity number
 * stays.
 */
#include "engine/anim/toggle_target.h"

#include "engine/core/object.h"
#include "engine/physics/box_collider_2d.h"

namespace engine {

ToggleTarget ToggleTarget::Resolve(Object& root, const ToggleTargetPath& where) {
  ToggleTarget t;
  t.kind_ = where.kind;
  Transform* found = root.transform().Find(where.path);
  if (found == nullptr) return t;
  Object& object = found->gameObject();
  if (where.kind == ToggleKind::Active) {
    t.object_ = &object;
    t.identity_ = object.creationIndex();
  } else if (BoxCollider2D* collider = object.GetComponent<BoxCollider2D>()) {
    t.collider_ = collider;
    t.identity_ = collider->creationIndex();
  }
  return t;
}

bool ToggleTarget::valid() const { return kind_ == ToggleKind::Active ? bool(object_) : bool(collider_); }

bool ToggleTarget::Read() const {
  if (kind_ == ToggleKind::Active) return object_ && object_->activeSelf();
  return collider_ && collider_->enabled();
}

void ToggleTarget::Write(bool value) const {
  if (kind_ == ToggleKind::Active) {
    if (Object* o = object_.get()) o->SetActive(value);
  } else if (BoxCollider2D* c = collider_.get()) {
    c->SetEnabled(value);
  }
}

bool ToggleTarget::SameAs(const ToggleTarget& other) const {
  // Needs a valid target, so two unresolved ones, whose references are both null, do not count as
  // the same.
  return valid() && kind_ == other.kind_ && object_ == other.object_ && collider_ == other.collider_;
}

}  // namespace engine
