#pragma once
// Fades and gates a whole UI subtree.
//
// An element's effective alpha is its own colour's alpha times the alpha of every enabled group on
// its object and its ancestors, up to and including the first group with ignoreParentGroups.
// Raycasts reach an element only when every such group blocksRaycasts; buttons under a group that
// is not interactable do not click. A disabled group has no effect.
#include "engine/core/component.h"

namespace engine {

class Object;

class CanvasGroup : public Component {
 public:
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  float alpha() const { return alpha_; }
  // Clamped to 0..1; a non-finite value is refused with a log line.
  void SetAlpha(float alpha);

  // The combined values over the groups that govern `object`.
  static float AlphaOf(const Object& object);
  static bool RaycastsAllowed(const Object& object);
  static bool InteractionAllowed(const Object& object);

 private:
  float alpha_ = 1;
};

}  // namespace engine
