#pragma once
// Fingers, gestures and keys of one world.
//
// Backends and tests queue raw events at any time; the world's frame turns them into state at its
// input phase (BeginFrame) and delivers, in this order:
//   1. finger down, for fingers that touched down this frame;
//   2. finger set, for every finger touching this frame (its down frame included; a finger pressed
//      and released within one frame gets one set too);
//   3. for each finger released this frame: finger up, then tap or swipe when it was one, then the
//      click of the button it tapped;
//   4. fingers done, once every frame, with this frame's fingers (released ones included).
// Fingers are handled in touch-down order throughout.
//
// Gesture rules: a tap or swipe ends within kGestureSeconds (real time) of touch-down; a swipe's
// release lies at least swipeThresholdPixels() from its touch-down point (kSwipePixels at
// kReferenceDpi, scaled by the screen's dpi), a tap's closer. A finger released later is only
// "up". A finger the system cancels is delivered as up at its last position, never as tap or swipe.
// A tap that starts and ends on the same interactable button clicks it; every finger still reaches
// gesture subscribers, marked startedOverUi when it came down on UI.
//
// A second down for a finger already touching is taken as a move; a down for a finger released
// earlier in the same frame waits, with the events behind it, for the next frame. Events with a
// non-finite position and keys outside Key are refused with a log line.
//
// EndFrame (the end of the world's frame) clears this frame's key downs and ups and forgets
// released fingers.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/finger.h"
#include "engine/input/input_subscription.h"
#include "engine/input/key.h"
#include "engine/input/subscriber_list.h"

namespace engine {

class Component;
class World;

class Input {
 public:
  static constexpr double kGestureSeconds = 0.5;
  static constexpr float kSwipePixels = 50;
  static constexpr float kReferenceDpi = 200;
  // The depth in front of the camera at which fingers meet the world.
  static constexpr float kFingerDepth = 1;

  using FingerHandler = std::function<void(const Finger&)>;
  using FingersDoneHandler = std::function<void(const std::vector<Finger>&)>;

  explicit Input(World& world);

  // --- the world's input phase ---
  void BeginFrame();
  void EndFrame();

  // --- raw events from backends and tests ---
  void QueueFingerDown(int finger, Vec2 screen);
  void QueueFingerMove(int finger, Vec2 screen);
  void QueueFingerUp(int finger, Vec2 screen);
  void QueueFingerCancel(int finger);
  void QueueKeyDown(Key key);
  void QueueKeyUp(Key key);

  // --- keys, for this frame ---
  bool GetKeyDown(Key key) const;
  bool GetKeyUp(Key key) const;
  bool GetKey(Key key) const;
  // GetKeyDown in a developer build; always false otherwise.
  bool GetDevKeyDown(Key key) const;
  // GetKeyUp in a developer build; always false otherwise.
  bool GetDevKeyUp(Key key) const;

  // --- fingers, for this frame ---
  // Fingers touching now (not those released this frame).
  int touchCount() const;
  // This frame's fingers in touch-down order, released ones included.
  const std::vector<Finger>& fingers() const { return fingers_; }
  const Finger* GetFinger(int index) const;
  float swipeThresholdPixels() const;

  // --- gesture subscribers ---
  InputSubscription SubscribeFingerDown(Component& owner, FingerHandler handler);
  InputSubscription SubscribeFingerSet(Component& owner, FingerHandler handler);
  InputSubscription SubscribeFingerUp(Component& owner, FingerHandler handler);
  InputSubscription SubscribeFingerTap(Component& owner, FingerHandler handler);
  InputSubscription SubscribeFingerSwipe(Component& owner, FingerHandler handler);
  InputSubscription SubscribeFingersDone(Component& owner, FingersDoneHandler handler);
  void Unsubscribe(InputSubscription token);
  // A scroll view dragging with this finger: its release clicks no button.
  void ClaimForDrag(int fingerIndex);

 private:
  enum class Gesture { Down, Set, Up, Tap, Swipe, Count };
  enum class RawKind { Down, Move, Up, Cancel, KeyDown, KeyUp };
  struct RawEvent {
    RawKind kind;
    int finger;
    Vec2 screen;
    Key key;
  };

  InputSubscription Subscribe(Gesture gesture, Component& owner, FingerHandler handler);
  bool Refuse(const char* what, Vec2 screen) const;
  Finger* Touching(int index);
  bool ReleasedThisFrame(int index) const;

  void ApplyQueue();
  void Apply(const RawEvent& event);
  void Press(int index, Vec2 screen);
  void Release(Finger& finger, bool cancelled);
  void ApplyKey(Key key, bool down);
  void RefreshFingers();
  void Deliver();
  void DeliverRelease(const Finger& finger);
  void ForgetReleased();
  SubscriberList<FingerHandler>& List(Gesture gesture) { return lists_[static_cast<std::size_t>(gesture)]; }

  World& world_;
  std::vector<RawEvent> queue_;
  std::vector<Finger> fingers_;
  std::array<SubscriberList<FingerHandler>, static_cast<std::size_t>(Gesture::Count)> lists_;
  SubscriberList<FingersDoneHandler> done_;
  std::uint64_t nextSubscription_ = 1;
  double now_ = 0;
  std::array<bool, kKeyCount> held_{};
  std::array<bool, kKeyCount> pressed_{};
  std::array<bool, kKeyCount> released_{};
  mutable bool warnedDpi_ = false;
};

}  // namespace engine
