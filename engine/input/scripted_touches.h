#pragma once
// Scripted touches for tests: gestures laid out on a timeline of frames, played into a world's
// Input while a HeadlessRunner steps it.
//
//   ScriptedTouches touches(world);
//   touches.Hold({200, 300}, 40)              // finger 0 down now, released 40 frames later
//          .At(10).Tap({900, 300}, 1)         // meanwhile finger 1 taps at frame 10
//          .Then().Swipe({540, 500}, {540, 900});
//   touches.Run(runner);
//
// Each gesture starts at the cursor (frame 0 at first) and leaves the cursor on the frame after
// its release, so gestures added one after another happen one after another. At(frame) puts the
// cursor on a frame of the timeline; Then() on the frame after the last scripted event; Wait(n)
// moves it on by n frames. Frame k of the timeline is the k-th frame Step/Run steps: its events
// are queued just before that frame runs, so they are delivered in its input phase.
//
// Tap: down on one frame, up on the next. Hold(at, n): down, up n frames later (n set deliveries).
// Swipe(from, to, n): down at `from`, moved evenly on the frames between, up at `to` n frames later.
// Frame counts below 1 are taken as 1.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class HeadlessRunner;
class World;

class ScriptedTouches {
 public:
  static constexpr int kDefaultSwipeFrames = 5;

  explicit ScriptedTouches(World& world) : world_(world) {}

  ScriptedTouches& Tap(Vec2 at, int finger = 0);
  ScriptedTouches& Hold(Vec2 at, int frames, int finger = 0);
  ScriptedTouches& Swipe(Vec2 from, Vec2 to, int frames = kDefaultSwipeFrames, int finger = 0);
  // Down, then cancelled by the system `frames` frames later.
  ScriptedTouches& HoldThenCancel(Vec2 at, int frames, int finger = 0);
  ScriptedTouches& At(int frame);
  ScriptedTouches& Then();
  ScriptedTouches& Wait(int frames);

  // Steps one frame with its scripted events.
  void Step(HeadlessRunner& runner);
  // Steps until every scripted event has been delivered (the frame of the last one included).
  void Run(HeadlessRunner& runner);
  bool done() const { return nextFrame_ > lastFrame(); }
  // Frames of the timeline played so far.
  int framesPlayed() const { return nextFrame_; }

 private:
  enum class Kind { Down, Move, Up, Cancel };
  struct Event {
    int frame;
    Kind kind;
    int finger;
    Vec2 at;
    std::uint64_t order;
  };
  void Add(int frame, Kind kind, int finger, Vec2 at);
  void QueueFrame(int frame);
  int lastFrame() const;
  static int AtLeastOne(int frames);

  World& world_;
  std::vector<Event> events_;
  int cursor_ = 0;
  int nextFrame_ = 0;
  std::uint64_t nextOrder_ = 0;
};

// One-line helpers that play a single gesture at once.
void TapAt(HeadlessRunner& runner, Vec2 screen, int finger = 0);
void SwipeAcross(HeadlessRunner& runner, Vec2 from, Vec2 to, int frames = ScriptedTouches::kDefaultSwipeFrames,
                 int finger = 0);
// The screen point the main camera shows `world` at (the point itself when there is no camera),
// for tests that aim at objects.
Vec2 ScreenPointOf(World& world, Vec3 worldPoint);

}  // namespace engine
