#include "tools/art/figure.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art {
namespace {
// Body proportions, in the fighter picture's units (1.6 wide, 3.4 tall).
constexpr float kThigh = 0.7f, kShin = 0.66f, kTorso = 0.96f, kUpperArm = 0.42f, kForearm = 0.38f;
constexpr float kNeck = 0.1f, kHeadRadius = 0.24f;
constexpr float kLimb = 0.11f, kTorsoWidth = 0.2f, kFist = 0.1f, kRim = 0.035f;
constexpr float kFootLength = 0.22f;
constexpr float kEdge = 0.05f;  // clear space kept round the figure
constexpr int kFitRounds = 6;

constexpr Rgba kGi{0.96f, 0.96f, 0.98f, 1};
constexpr Rgba kGiRear{0.74f, 0.76f, 0.82f, 1};
constexpr Rgba kSkin{0.95f, 0.76f, 0.58f, 1};
constexpr Rgba kSkinRear{0.8f, 0.62f, 0.46f, 1};
constexpr Rgba kHair{0.15f, 0.1f, 0.08f, 1};
constexpr Rgba kHeadband{0.85f, 0.12f, 0.12f, 1};
// Drawn white so the renderer's tint gives it the rank's colour.
constexpr Rgba kBelt{1, 1, 1, 1};

P Toward(P from, float degrees, float length) {
  const float r = degrees * kPi / 180;
  return {from.x + std::cos(r) * length, from.y + std::sin(r) * length};
}

struct Skeleton {
  P hip, neck, head;
  P leadElbow, leadHand, rearElbow, rearHand;
  P leadKnee, leadFoot, rearKnee, rearFoot;
};

Skeleton Build(const Pose& p, float centreX) {
  Skeleton s;
  s.hip = {centreX + p.hipX, p.hipY};
  s.neck = Toward(s.hip, 90 - p.lean, kTorso);
  s.head = Toward(s.neck, 90 - p.lean - p.headTilt, kNeck + kHeadRadius);
  const P shoulder = Toward(s.hip, 90 - p.lean, kTorso * 0.9f);
  s.leadElbow = Toward(shoulder, p.leadShoulder, kUpperArm);
  s.leadHand = Toward(s.leadElbow, p.leadShoulder + p.leadElbow, kForearm);
  s.rearElbow = Toward(shoulder, p.rearShoulder, kUpperArm);
  s.rearHand = Toward(s.rearElbow, p.rearShoulder + p.rearElbow, kForearm);
  s.leadKnee = Toward(s.hip, p.leadHip, kThigh);
  s.leadFoot = Toward(s.leadKnee, p.leadHip + p.leadKnee, kShin);
  s.rearKnee = Toward(s.hip, p.rearHip, kThigh);
  s.rearFoot = Toward(s.rearKnee, p.rearHip + p.rearKnee, kShin);
  return s;
}

// The roll turns every joint about the feet's midpoint.
Skeleton Rolled(Skeleton s, float degrees, P about) {
  if (degrees == 0) return s;
  const float r = -degrees * kPi / 180, c = std::cos(r), n = std::sin(r);
  auto turn = [&](P& q) {
    const P d = q - about;
    q = {about.x + d.x * c - d.y * n, about.y + d.x * n + d.y * c};
  };
  for (P* q : {&s.hip, &s.neck, &s.head, &s.leadElbow, &s.leadHand, &s.rearElbow, &s.rearHand, &s.leadKnee,
               &s.leadFoot, &s.rearKnee, &s.rearFoot}) {
    turn(*q);
  }
  return s;
}

// Lifts the figure so its lowest point stands on the picture's bottom edge.
Skeleton Grounded(Skeleton s) {
  float lowest = std::min({s.leadFoot.y, s.rearFoot.y, s.hip.y, s.head.y - kHeadRadius, s.leadHand.y, s.rearHand.y});
  const float lift = kLimb + kRim - lowest;
  for (P* q : {&s.hip, &s.neck, &s.head, &s.leadElbow, &s.leadHand, &s.rearElbow, &s.rearHand, &s.leadKnee,
               &s.leadFoot, &s.rearKnee, &s.rearFoot}) {
    q->y += lift;
  }
  return s;
}

std::vector<P*> Joints(Skeleton& s) {
  return {&s.hip, &s.neck, &s.head, &s.leadElbow, &s.leadHand, &s.rearElbow, &s.rearHand, &s.leadKnee,
          &s.leadFoot, &s.rearKnee, &s.rearFoot};
}

// A pose that reaches past its picture is drawn smaller and moved in, so no frame is ever cut at
// an edge: the stance fits as it is; a long kick or a fall is eased into the frame.
// How far the drawn parts stand out round each joint: back and front (x) and up.
struct Spread {
  float back, front, up;
};

Spread SpreadOf(const Skeleton& s, const P* q) {
  const float limb = kLimb * 1.15f + kRim;
  if (q == &s.head) return {kHeadRadius * 1.1f + kRim, kHeadRadius + kRim, kHeadRadius + kRim};
  if (q == &s.hip || q == &s.neck) return {kTorsoWidth + kRim, kTorsoWidth + kRim, kTorsoWidth + kRim};
  if (q == &s.leadHand || q == &s.rearHand) return {kFist + kRim, kFist + kRim, kFist + kRim};
  // The toes point forward and may turn up.
  if (q == &s.leadFoot || q == &s.rearFoot) return {limb, kFootLength + limb, kFootLength + limb};
  return {limb, limb, limb};
}

// A pose that reaches past its picture is drawn smaller and moved in, so no frame is ever cut at
// an edge: the stance fits as it is; a long kick or a fall is eased into the frame.
Skeleton Fitted(Skeleton s, float width, float height) {
  struct Bounds {
    float left = 1e9f, right = -1e9f, top = -1e9f;
  };
  auto measure = [](Skeleton& sk) {
    Bounds b;
    for (P* q : Joints(sk)) {
      const Spread d = SpreadOf(sk, q);
      b.left = std::min(b.left, q->x - d.back);
      b.right = std::max(b.right, q->x + d.front);
      b.top = std::max(b.top, q->y + d.up);
    }
    return b;
  };
  // The parts keep their thickness while the bones shrink, so the outline needs a few rounds.
  const float centre = width / 2;
  for (int round = 0; round < kFitRounds; ++round) {
    const Bounds b = measure(s);
    const float k = std::min({1.0f, (width - 2 * kEdge) / (b.right - b.left), (height - kEdge) / b.top});
    if (k >= 1) break;
    for (P* q : Joints(s)) *q = {centre + (q->x - centre) * k, q->y * k};
  }
  const Bounds after = measure(s);
  const float shift = after.left < kEdge ? kEdge - after.left : after.right > width - kEdge ? width - kEdge - after.right : 0;
  for (P* q : Joints(s)) q->x += shift;
  return s;
}

void Leg(Canvas& c, P hip, P knee, P foot, Rgba gi, Rgba skin) {
  c.Capsule(hip, knee, kLimb * 1.15f, gi, kRim);
  c.Capsule(knee, foot, kLimb, gi, kRim);
  const P dir = foot - knee;
  const float len = std::sqrt(dir.x * dir.x + dir.y * dir.y);
  // The foot points along the shin's forward side.
  const P toe = len > 0 ? foot + P{dir.y / len, -dir.x / len} * -kFootLength : foot + P{kFootLength, 0};
  c.Capsule(foot, toe.x < foot.x ? foot + P{kFootLength, 0} : toe, kLimb * 0.6f, skin, kRim);
}

void Arm(Canvas& c, P shoulder, P elbow, P hand, Rgba gi, Rgba skin) {
  c.Capsule(shoulder, elbow, kLimb, gi, kRim);
  c.Capsule(elbow, hand, kLimb * 0.9f, gi, kRim);
  c.Circle(hand, kFist, skin, kRim);
}
}  // namespace

Pose Pose::Mix(const Pose& a, const Pose& b, float t) {
  auto m = [t](float x, float y) { return x + (y - x) * t; };
  Pose o;
  o.hipX = m(a.hipX, b.hipX);
  o.hipY = m(a.hipY, b.hipY);
  o.lean = m(a.lean, b.lean);
  o.headTilt = m(a.headTilt, b.headTilt);
  o.leadShoulder = m(a.leadShoulder, b.leadShoulder);
  o.leadElbow = m(a.leadElbow, b.leadElbow);
  o.rearShoulder = m(a.rearShoulder, b.rearShoulder);
  o.rearElbow = m(a.rearElbow, b.rearElbow);
  o.leadHip = m(a.leadHip, b.leadHip);
  o.leadKnee = m(a.leadKnee, b.leadKnee);
  o.rearHip = m(a.rearHip, b.rearHip);
  o.rearKnee = m(a.rearKnee, b.rearKnee);
  o.roll = m(a.roll, b.roll);
  o.twist = m(a.twist, b.twist);
  return o;
}

void DrawFigure(Canvas& c, const Pose& pose, FigureLayer layer) {
  const float centreX = c.widthUnits() / 2;
  Skeleton s = Build(pose, centreX);
  s = Fitted(Grounded(Rolled(s, pose.roll, {centreX, 0})), c.widthUnits(), c.heightUnits());
  const P shoulder = s.hip + (s.neck - s.hip) * 0.9f;
  if (layer == FigureLayer::Head) {
    c.Circle(s.head, kHeadRadius, kSkin, kRim);
    // Hair over the top and the back of the head, the face left bare towards the bag, and a
    // headband: the figure's facing reads at once.
    const P h = s.head;
    c.Fill(
        [h](P p) {
          const float dx = p.x - h.x, dy = p.y - h.y;
          const bool inside = dx * dx + dy * dy <= kHeadRadius * kHeadRadius;
          return inside && (dy > kHeadRadius * 0.3f || dx < -kHeadRadius * 0.3f) ? -1.0f : 1.0f;
        },
        h - P{kHeadRadius, kHeadRadius}, h + P{kHeadRadius, kHeadRadius}, kHair);
    c.Capsule(s.head + P{-kHeadRadius, kHeadRadius * 0.35f}, s.head + P{kHeadRadius * 0.9f, kHeadRadius * 0.45f},
              0.04f, kHeadband);
    c.Circle(s.head + P{kHeadRadius * 0.45f, kHeadRadius * 0.15f}, 0.035f, kInk);
    return;
  }
  const P waist = s.hip + (s.neck - s.hip) * 0.12f;
  if (layer == FigureLayer::Belt) {
    const P dir = s.neck - s.hip;
    const float len = std::sqrt(dir.x * dir.x + dir.y * dir.y);
    const P across = len > 0 ? P{dir.y / len, -dir.x / len} * (kTorsoWidth + 0.04f) : P{kTorsoWidth, 0};
    c.Capsule(waist - across, waist + across, 0.06f, kBelt, kRim);
    // The knot's tails hang in front.
    c.Capsule(waist + across * 0.6f, waist + across * 0.8f + P{0.05f, -0.28f}, 0.035f, kBelt, kRim * 0.6f);
    return;
  }
  Leg(c, s.hip, s.rearKnee, s.rearFoot, kGiRear, kSkinRear);
  const bool twisted = pose.twist >= 0.5f;
  if (!twisted) Arm(c, shoulder, s.rearElbow, s.rearHand, kGiRear, kSkinRear);
  c.Capsule(s.hip, s.neck, kTorsoWidth, kGi, kRim);
  // The gi's lapels cross on the chest.
  c.Capsule(s.neck + (s.hip - s.neck) * 0.1f, s.hip + (s.neck - s.hip) * 0.35f + P{0.08f, 0}, 0.02f,
            kGiRear);
  Leg(c, s.hip, s.leadKnee, s.leadFoot, kGi, kSkin);
  if (twisted) Arm(c, shoulder, s.rearElbow, s.rearHand, kGi, kSkin);
  Arm(c, shoulder, s.leadElbow, s.leadHand, kGi, kSkin);
}

}  // namespace art
