#pragma once
// Position, rotation and scale of a scene object, and its place in the hierarchy.
//
// Rotation is kept as Euler angles in degrees, applied Z, then X, then Y. The 2D game uses two
// of them: a turn about Z, and the 180° turn about the vertical (Y) axis that mirrors x.
//
// The local and world matrices are cached: a change of local values or of the parent marks the
// transform and its whole subtree stale, and the next read recomputes them exactly as an uncached
// read would (the world matrix is still composed from the transform upwards, so no result moves
// by a rounding). Every box, sprite and touch test of a frame thus reads a matrix, not sin/cos.
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Object;

// Affine map: 3x3 linear part (row-major) plus translation.
struct Affine {
  float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  Vec3 t;
  Vec3 Apply(Vec3 p) const;
  Vec3 ApplyLinear(Vec3 v) const;
  Affine operator*(const Affine& o) const;
  Affine Inverse() const;
};

class Transform {
 public:
  explicit Transform(Object& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  Object& gameObject() const { return *owner_; }

  // Local values, relative to the parent.
  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    Changed();
  }
  Vec3 localEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vec3 e) {
    localEuler_ = e;
    Changed();
  }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) {
    localScale_ = s;
    Changed();
  }

  // World values.
  Vec3 position() const;
  void SetPosition(Vec3 p);
  Vec3 eulerAngles() const;
  void SetEulerAngles(Vec3 e);
  Vec3 lossyScale() const;
  void Translate(Vec3 delta) { SetPosition(position() + delta); }

  Vec3 TransformPoint(Vec3 local) const { return LocalToWorld().Apply(local); }
  Vec3 InverseTransformPoint(Vec3 world) const { return LocalToWorld().Inverse().Apply(world); }
  Affine LocalToWorld() const;
  Affine LocalMatrix() const;
  // True when the world transform mirrors x (an odd number of half turns about Y or negative x scale).
  bool mirroredX() const;

  // Hierarchy. A new or re-parented child goes last among its siblings.
  Transform* parent() const { return parent_; }
  // Keeps the world position by default; pass false to keep the local values instead.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  // Logs and returns null for an index outside 0..childCount-1.
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // Path lookup among descendants, "a/b/c"; null when any step is missing.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& other) const;
  Transform* root();

 private:
  friend class Object;
  friend class World;
  void DetachFromParent();
  void Changed() {
    localStale_ = true;
    MarkWorldStale();
  }
  // A stale transform's descendants are all stale too, so the walk stops at the first one.
  void MarkWorldStale();

  Object* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_;
  Vec3 localEuler_;
  Vec3 localScale_{1, 1, 1};
  mutable Affine local_;
  mutable Affine world_;
  mutable bool localStale_ = true;
  mutable bool worldStale_ = true;
};

}  // namespace engine
