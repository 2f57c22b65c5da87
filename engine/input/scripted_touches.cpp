/*
 * Gestures are broken down into events stamped with a timeline frame, and each Step queues one
 * frame's events into Input before the runner runs that frame. Layout (cursor_) and playback
 * (nextFrame_) advance independently, so gestures can overlap, and more can be added between
 * steps. An event placed on a frame already played is never sent.
 */
#include "engine/input/scripted_touches.h"

#include <algorithm>

#include "engine/backend/headless/headless_runner.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace engine {

int ScriptedTouches::AtLeastOne(int frames) {
  if (frames >= 1) return frames;
  Log::Warn("ScriptedTouches: " + std::to_string(frames) + " frames taken as 1");
  return 1;
}

void ScriptedTouches::Add(int frame, Kind kind, int finger, Vec2 at) {
  events_.push_back({frame, kind, finger, at, nextOrder_++});
}

ScriptedTouches& ScriptedTouches::Tap(Vec2 at, int finger) { return Hold(at, 1, finger); }

ScriptedTouches& ScriptedTouches::Hold(Vec2 at, int frames, int finger) {
  frames = AtLeastOne(frames);
  Add(cursor_, Kind::Down, finger, at);
  Add(cursor_ + frames, Kind::Up, finger, at);
  // A hold of 40 frames from frame 0 goes down at 0 and up at 40, leaving the cursor at 41.
  cursor_ += frames + 1;
  return *this;
}

ScriptedTouches& ScriptedTouches::Swipe(Vec2 from, Vec2 to, int frames, int finger) {
  frames = AtLeastOne(frames);
  Add(cursor_, Kind::Down, finger, from);
  // Only the frames strictly between get a move. With 5 frames, moves on frames 1 to 4 cover 0.2
  // to 0.8 of the way, and the up on frame 5 brings the finger to the end point.
  for (int i = 1; i < frames; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(frames);
    Add(cursor_ + i, Kind::Move, finger, from + (to - from) * t);
  }
  Add(cursor_ + frames, Kind::Up, finger, to);
  cursor_ += frames + 1;
  return *this;
}

ScriptedTouches& ScriptedTouches::HoldThenCancel(Vec2 at, int frames, int finger) {
  frames = AtLeastOne(frames);
  Add(cursor_, Kind::Down, finger, at);
  Add(cursor_ + frames, Kind::Cancel, finger, at);
  cursor_ += frames + 1;
  return *this;
}

ScriptedTouches& ScriptedTouches::At(int frame) {
  cursor_ = std::max(frame, 0);
  return *this;
}

ScriptedTouches& ScriptedTouches::Then() {
  cursor_ = lastFrame() + 1;
  return *this;
}

ScriptedTouches& ScriptedTouches::Wait(int frames) {
  // A negative count moves the cursor back, though not before frame 0.
  cursor_ = std::max(cursor_ + frames, 0);
  return *this;
}

int ScriptedTouches::lastFrame() const {
  // With no events the result is -1, so Then starts at frame 0 and done is true at once.
  int last = -1;
  for (const Event& e : events_) last = std::max(last, e.frame);
  return last;
}

void ScriptedTouches::QueueFrame(int frame) {
  std::vector<const Event*> due;
  for (const Event& e : events_) {
    if (e.frame == frame) due.push_back(&e);
  }
  // Releases first, so a finger lifted and pressed again on one frame is seen as two touches.
  std::stable_sort(due.begin(), due.end(), [](const Event* a, const Event* b) {
    // Equal ranks keep the order in which they were added. Input still holds a down back to the
    // next frame when the same finger was released in this one.
    auto rank = [](Kind k) { return (k == Kind::Up || k == Kind::Cancel) ? 0 : 1; };
    return rank(a->kind) < rank(b->kind);
  });
  Input& input = world_.input();
  for (const Event* e : due) {
    switch (e->kind) {
      case Kind::Down: input.QueueFingerDown(e->finger, e->at); break;
      case Kind::Move: input.QueueFingerMove(e->finger, e->at); break;
      case Kind::Up: input.QueueFingerUp(e->finger, e->at); break;
      case Kind::Cancel: input.QueueFingerCancel(e->finger); break;
    }
  }
}

void ScriptedTouches::Step(HeadlessRunner& runner) {
  // Queued before the step because the frame's input phase consumes the queue.
  QueueFrame(nextFrame_++);
  runner.StepFrame();
}

void ScriptedTouches::Run(HeadlessRunner& runner) {
  while (!done() && !world_.quitRequested()) Step(runner);
}

void TapAt(HeadlessRunner& runner, Vec2 screen, int finger) {
  // A fresh script starts at its own frame 0, whatever frame the runner has reached; a tap then
  // steps two frames.
  ScriptedTouches script(runner.world());
  script.Tap(screen, finger).Run(runner);
}

void SwipeAcross(HeadlessRunner& runner, Vec2 from, Vec2 to, int frames, int finger) {
  ScriptedTouches script(runner.world());
  script.Swipe(from, to, frames, finger).Run(runner);
}

Vec2 ScreenPointOf(World& world, Vec3 worldPoint) {
  Camera* camera = Camera::main(world);
  if (camera == nullptr) return worldPoint.xy();
  return camera->WorldToScreenPoint(worldPoint).xy();
}

}  // namespace engine
