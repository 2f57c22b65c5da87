/*
 * Turns one seed into a stream of finger events, a frame at a time. QueueFrame first moves or
 * lifts the fingers in down_, then may add junk, and then either counts down the rest between
 * gestures or starts new ones. Every choice draws from the one generator, random_, so adding,
 * dropping or reordering a draw changes all that follows for a given seed. Junk goes straight to
 * the input and is not recorded in down_.
 */
#include "tests/soak/soak_gestures.h"

#include <algorithm>
#include <limits>

#include "engine/input/input.h"

namespace {
// A player's hands: a new gesture every few frames, now and then a pause of a second or two.
constexpr int kMaxFingers = 5;
constexpr int kMaxIdleFrames = 90;
// Rolled on every QueueFrame, rests included: at 60 frames a second that is about 2.4 junk events
// a second.
constexpr double kJunkShare = 0.04;
constexpr double kSecondFingerShare = 0.2;
constexpr int kMaxHoldFrames = 120;
constexpr int kMaxSwipeFrames = 20;
}  // namespace

SoakGestures::SoakGestures(std::uint64_t seed, float screenWidth, float screenHeight)
    : random_(seed), width_(screenWidth), height_(screenHeight) {}

engine::Vec2 SoakGestures::RandomPoint() {
  std::uniform_real_distribution<float> x(0, width_), y(0, height_);
  // Braces evaluate left to right, so x is drawn before y.
  return {x(random_), y(random_)};
}

engine::Vec2 SoakGestures::JunkPoint() {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  const engine::Vec2 points[] = {{nan, nan}, {inf, -inf}, {-1e30f, 1e30f}, {nan, 500}, {-5, -5},
                                 {width_ * 3, height_ * 3}, {0, 0}, {width_, height_}};
  return points[std::uniform_int_distribution<std::size_t>(0, std::size(points) - 1)(random_)];
}

// Gives the lowest index not in down_: with 0 and 2 held it returns 1, and with all five held, -1.
// Fingers pressed by QueueJunk are not seen here.
int SoakGestures::FreeFinger() {
  for (int f = 0; f < kMaxFingers; ++f) {
    if (std::none_of(down_.begin(), down_.end(), [f](const Finger& d) { return d.index == f; })) return f;
  }
  return -1;
}

void SoakGestures::StartGesture(engine::Input& input) {
  const int index = FreeFinger();
  if (index < 0) return;
  Finger finger;
  finger.index = index;
  finger.at = RandomPoint();
  // Taps and holds keep this target, so their moves stay on the spot; only a swipe replaces it.
  finger.to = finger.at;
  // Ten equal draws: 0 to 4 tap, 5 and 6 hold, 7 to 9 swipe.
  const int kind = std::uniform_int_distribution<int>(0, 9)(random_);
  if (kind < 5) {
    finger.frames = 1;  // a tap
  } else if (kind < 7) {
    finger.frames = std::uniform_int_distribution<int>(10, kMaxHoldFrames)(random_);  // a hold
  } else {
    finger.frames = std::uniform_int_distribution<int>(2, kMaxSwipeFrames)(random_);  // a swipe
    std::uniform_real_distribution<float> d(-700, 700);
    finger.to = {finger.at.x + d(random_), finger.at.y + d(random_)};
  }
  finger.framesLeft = finger.frames;
  input.QueueFingerDown(finger.index, finger.at);
  down_.push_back(finger);
}

void SoakGestures::QueueJunk(engine::Input& input) {
  std::uniform_int_distribution<int> anyFinger(-2, 12);
  switch (std::uniform_int_distribution<int>(0, 5)(random_)) {
    case 0: input.QueueFingerUp(anyFinger(random_), JunkPoint()); break;  // often a finger not down
    case 1: input.QueueFingerMove(anyFinger(random_), JunkPoint()); break;
    case 2: input.QueueFingerCancel(anyFinger(random_)); break;
    case 3: input.QueueFingerDown(anyFinger(random_), JunkPoint()); break;
    case 4:
      // Reuses a finger that is really held, so the input gets a second down with no up between;
      // with no finger held, nothing is sent.
      if (!down_.empty()) input.QueueFingerDown(down_.front().index, RandomPoint());  // down twice
      break;
    default: {
      const int f = anyFinger(random_);  // a finger down and up in the same frame
      input.QueueFingerDown(f, RandomPoint());
      input.QueueFingerUp(f, RandomPoint());
    }
  }
}

bool SoakGestures::QueueFrame(engine::Input& input) {
  bool queued = false;
  // Runs before new gestures start, so a finger put down in this call first moves or lifts in the
  // next one. A tap, with one frame, therefore goes down in one call and up in the following one.
  for (auto it = down_.begin(); it != down_.end();) {
    Finger& f = *it;
    --f.framesLeft;
    // The share of the path covered: a four-frame swipe has 3 frames left after its first pass, so
    // done is 0.25, and the last pass lifts the finger at its target.
    const float done = 1.0f - static_cast<float>(f.framesLeft) / static_cast<float>(f.frames);
    const engine::Vec2 now{f.at.x + (f.to.x - f.at.x) * done, f.at.y + (f.to.y - f.at.y) * done};
    queued = true;
    if (f.framesLeft <= 0) {
      input.QueueFingerUp(f.index, f.to);
      it = down_.erase(it);
    } else {
      input.QueueFingerMove(f.index, now);
      ++it;
    }
  }
  std::uniform_real_distribution<double> share(0, 1);
  if (share(random_) < kJunkShare) {
    QueueJunk(input);
    queued = true;
  }
  // A rest only holds back new gestures; fingers already down have moved above.
  if (idleFrames_ > 0) {
    --idleFrames_;
    return queued;
  }
  StartGesture(input);
  if (share(random_) < kSecondFingerShare) StartGesture(input);
  // Gaps of a few frames between gestures, and now and then a rest.
  idleFrames_ = share(random_) < 0.03 ? std::uniform_int_distribution<int>(30, kMaxIdleFrames)(random_)
                                      : std::uniform_int_distribution<int>(2, 14)(random_);
  return true;
}
