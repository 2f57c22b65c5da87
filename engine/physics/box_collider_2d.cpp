/*
 * Derives the box from the transform on each call, so it holds no cached rectangle, and ties the
 * component's lifecycle to the physics world. A disabled box stays registered and is only stamped
 * through Forget.
 */
#include "engine/physics/box_collider_2d.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"

namespace engine {

Rect BoxCollider2D::WorldBox() const {
  const Vec3 centre = transform().TransformPoint(Vec3(offset));
  const Vec3 scale = transform().lossyScale();
  const float w = std::fabs(size.x * scale.x);
  const float h = std::fabs(size.y * scale.y);
  // Position is the minimum corner: centre x 5, size 2 and scale -3 give w 6, spanning 2 to 8.
  return {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
}

bool BoxCollider2D::contactable() const {
  return enabled() && !destroyPending() && gameObject().activeInHierarchy() && !gameObject().destroyPending();
}

bool BoxCollider2D::OverlapPoint(Vec2 point) const { return contactable() && WorldBox().Contains(point); }

void BoxCollider2D::OnAttached() { world().physics().Register(*this); }
void BoxCollider2D::OnDetaching() { world().physics().Unregister(*this); }
void BoxCollider2D::OnDisable() { world().physics().Forget(*this); }

}  // namespace engine
