/*
 * Schedules one check, lifetime seconds after Awake(), and destroys the object if its box is still
 * enabled.
 */
#include "opponent/strike_lifetime.h"

#include "engine/physics/box_collider_2d.h"

void StrikeLifetime::Awake() {
  Invoke(
      "StrikeLifetime",
      [this] {
        auto* box = GetComponent<engine::BoxCollider2D>();
        if (box != nullptr && box->enabled() && !gameObject().destroyPending()) Destroy(gameObject());
      },
      lifetime);
}
