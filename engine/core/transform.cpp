/*
 * Turns each transform's local position, angles and scale into matrices, and keeps the parent and
 * child links that those matrices depend on. World reads go up the chain: LocalToWorld combines
 * the cached local matrices, and points are mapped through the result or its inverse. World writes
 * go the other way, converting the value with the parent's world state and storing it as a local
 * one. Any change of a local value or of the parent must pass through MarkWorldStale, or the
 * subtree keeps reading old matrices.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace engine {
namespace {

Affine Rotation(Vec3 eulerDeg) {
  // Most of the scene is unrotated: cos 0 and sin 0 are exact, so the identity is the same result.
  if (eulerDeg.x == 0 && eulerDeg.y == 0 && eulerDeg.z == 0) return Affine{};
  const float k = std::numbers::pi_v<float> / 180.0f;
  const float cx = std::cos(eulerDeg.x * k), sx = std::sin(eulerDeg.x * k);
  const float cy = std::cos(eulerDeg.y * k), sy = std::sin(eulerDeg.y * k);
  const float cz = std::cos(eulerDeg.z * k), sz = std::sin(eulerDeg.z * k);
  Affine rz, rx, ry;
  rz.m[0][0] = cz; rz.m[0][1] = -sz; rz.m[1][0] = sz; rz.m[1][1] = cz;
  rx.m[1][1] = cx; rx.m[1][2] = -sx; rx.m[2][1] = sx; rx.m[2][2] = cx;
  ry.m[0][0] = cy; ry.m[0][2] = sy; ry.m[2][0] = -sy; ry.m[2][2] = cy;
  // The rightmost factor acts first. With Z 90 and Y 180, the point (1,0,0) turns to (0,1,0) and
  // the Y turn leaves it there; the opposite order would give (0,-1,0).
  Affine r = ry * (rx * rz);
  // Snap the tiny residues of cos(180°) so mirrored positions stay exact.
  for (auto& row : r.m) {
    for (float& v : row) {
      if (std::fabs(v) < 1e-6f) v = 0;
      if (std::fabs(v - 1) < 1e-6f) v = 1;
      if (std::fabs(v + 1) < 1e-6f) v = -1;
    }
  }
  return r;
}

}  // namespace

Vec3 Affine::ApplyLinear(Vec3 v) const {
  return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
          m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Vec3 Affine::Apply(Vec3 p) const { return ApplyLinear(p) + t; }

Affine Affine::operator*(const Affine& o) const {
  Affine r;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
    }
  }
  r.t = ApplyLinear(o.t) + t;
  return r;
}

Affine Affine::Inverse() const {
  const float det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                    m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                    m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
  Affine r;
  if (std::fabs(det) < 1e-12f) {
    // A zero scale has no inverse; treat it as the identity rather than spread inf.
    r.t = -t;
    return r;
  }
  const float inv = 1.0f / det;
  r.m[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) * inv;
  r.m[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) * inv;
  r.m[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) * inv;
  r.m[1][0] = (m[1][2] * m[2][0] - m[1][0] * m[2][2]) * inv;
  r.m[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) * inv;
  r.m[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) * inv;
  r.m[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) * inv;
  r.m[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) * inv;
  r.m[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) * inv;
  // Solving y = Mx + t for x gives the offset -inverse(M) * t: scale 2 with offset 6 inverts to
  // scale 0.5 with offset -3, taking 10 back to 2.
  r.t = -r.ApplyLinear(t);
  return r;
}

Affine Transform::LocalMatrix() const {
  if (!localStale_) return local_;
  Affine r = Rotation(localEuler_);
  for (int i = 0; i < 3; ++i) {
    // Scaling the columns, not the rows, makes the scale act before the rotation, along the
    // object's own axes.
    r.m[i][0] *= localScale_.x;
    r.m[i][1] *= localScale_.y;
    r.m[i][2] *= localScale_.z;
  }
  r.t = localPosition_;
  local_ = r;
  localStale_ = false;
  return r;
}

Affine Transform::LocalToWorld() const {
  if (!worldStale_) return world_;
  // The parent is brought up to date first, so a fresh transform never sits under a stale one
  // (MarkWorldStale relies on it).
  if (parent_ != nullptr) parent_->LocalToWorld();
  Affine m = LocalMatrix();
  // Groups the product as G * (P * L) for grandparent G, parent P and own L; the parent's cached
  // world matrix would give (G * P) * L, which can round differently.
  for (const Transform* p = parent_; p != nullptr; p = p->parent_) m = p->LocalMatrix() * m;
  world_ = m;
  worldStale_ = false;
  return m;
}

void Transform::MarkWorldStale() {
  if (worldStale_) return;
  worldStale_ = true;
  for (Transform* child : children_) child->MarkWorldStale();
}

Vec3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(Vec3 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

Vec3 Transform::eulerAngles() const {
  Vec3 e = localEuler_;
  // Angles are summed per axis and not wrapped: 180 under a parent at 180 reads 360.
  // SetEulerAngles subtracts the parent's sum, so the two undo each other.
  for (const Transform* p = parent_; p != nullptr; p = p->parent_) e += p->localEuler_;
  return e;
}

void Transform::SetEulerAngles(Vec3 e) { SetLocalEulerAngles(parent_ ? e - parent_->eulerAngles() : e); }

Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  for (const Transform* p = parent_; p != nullptr; p = p->parent_) {
    s = {s.x * p->localScale_.x, s.y * p->localScale_.y, s.z * p->localScale_.z};
  }
  return s;
}

bool Transform::mirroredX() const { return LocalToWorld().m[0][0] < 0; }

void Transform::DetachFromParent() {
  if (parent_ == nullptr) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
  MarkWorldStale();
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) {
    // Re-parenting to the same parent still moves the child last, as a new child would be.
    if (parent_ != nullptr) SetAsLastSibling();
    return;
  }
  // A cycle would keep walks up parent_, such as those in LocalToWorld and root, from ever ending.
  if (newParent != nullptr && (newParent == this || newParent->IsChildOf(*this))) {
    Log::Warn("SetParent: '" + owner_->name + "' cannot become a child of its own descendant");
    return;
  }
  // World values depend on the old parent chain, so they are read before the link is cut.
  const Vec3 worldPos = position();
  const Vec3 worldEuler = eulerAngles();
  const Vec3 worldScale = lossyScale();
  DetachFromParent();
  parent_ = newParent;
  if (parent_ != nullptr) parent_->children_.push_back(this);
  // DetachFromParent returns early for a root, so this call is what marks a root stale when it
  // gains a parent.
  MarkWorldStale();
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetEulerAngles(worldEuler);
    const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
    // A world scale of 3 under a parent scale of 2 is stored as 1.5; on an axis where the parent
    // scale is 0, the world value is stored as it is.
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
  }
  owner_->OnParentChanged();
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) {
    Log::Warn("GetChild: index " + std::to_string(index) + " out of range on '" + owner_->name + "' (" +
              std::to_string(childCount()) + " children)");
    return nullptr;
  }
  return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  if (parent_ == nullptr) return 0;
  const auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (parent_ == nullptr) return;
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  // The limit is taken after the erase, when size() is the last valid insert place. For A, B, C,
  // moving A to index 2 or 3 gives B, C, A.
  const int clamped = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + clamped, this);
}

void Transform::SetAsLastSibling() {
  if (parent_ != nullptr) SetSiblingIndex(parent_->childCount());
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    const Transform* next = nullptr;
    // The first child with the name is taken and the search does not back up: with two children
    // "a", the path "a/b" gives null if only the second has a "b".
    for (Transform* c : cur->children_) {
      if (c->owner_->name == step) {
        next = c;
        break;
      }
    }
    if (next == nullptr) return nullptr;
    cur = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<Transform*>(cur);
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* p = this; p != nullptr; p = p->parent_) {
    if (p == &other) return true;
  }
  return false;
}

Transform* Transform::root() {
  Transform* r = this;
  while (r->parent_ != nullptr) r = r->parent_;
  return r;
}

}  // namespace engine
