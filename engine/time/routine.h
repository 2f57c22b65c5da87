#pragma once
// Timed sequences as C++20 coroutines.
//
// A method returning Routine is a sequence; host.StartRoutine(seq) runs it at once, inside the
// call, up to its first wait, and returns a RoutineHandle. A Routine that is never started does
// nothing. Waits (co_await):
//   Wait(s)      first frame on which s scaled seconds have passed; never the frame that began it
//   WaitReal(s)  the same in real time
//   NextFrame()  next frame
//   EndOfFrame() later in this frame, after LateUpdate
//   Until(pred)  at once if pred() holds, else the first frame it holds (tested once a frame)
//   a Routine    starts it on the same host and resumes when it has ended
//   a handle     resumes when that routine has ended
// Routine parameters must be taken by value: a coroutine frame never holds a caller's temporary.
#include <concepts>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

class Component;
class RoutineScheduler;
class Time;

enum class WaitKind { None, Scaled, Real, NextFrame, EndOfFrame, Until, Routine };

struct RoutineState {
  std::coroutine_handle<> handle;
  RoutineScheduler* scheduler = nullptr;
  Component* host = nullptr;
  std::weak_ptr<void> hostToken;
  std::uint64_t seq = 0;
  WaitKind wait = WaitKind::None;
  double target = 0;
  std::int64_t frameStarted = 0;
  std::function<bool()> until;
  std::weak_ptr<RoutineState> awaited;
  std::vector<std::weak_ptr<RoutineState>> waiters;
  std::weak_ptr<RoutineState> self;
  bool running = false;
  bool finished = false;
  bool stopped = false;
  bool hostReleased = false;
  bool ended() const { return finished || stopped; }
};

class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> s) : valid_(true), state_(std::move(s)) {}
  // True from the start until the routine has finished or was stopped.
  bool running() const {
    auto s = state_.lock();
    return s && !s->ended();
  }
  // True once a routine was started through this handle (stays true after it ends).
  bool valid() const { return valid_; }
  bool operator==(const RoutineHandle& o) const { return lock() == o.lock(); }
  std::shared_ptr<RoutineState> lock() const { return state_.lock(); }

 private:
  bool valid_ = false;
  std::weak_ptr<RoutineState> state_;
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct ChildAwaiter {
    RoutineState* parent;
    std::shared_ptr<RoutineState> child;
    bool await_ready() const noexcept { return !child || child->ended(); }
    void await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineState* state = nullptr;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;

    ChildAwaiter await_transform(Routine&& child);
    ChildAwaiter await_transform(const RoutineHandle& handle);
    template <class A>
      requires(!std::same_as<std::remove_cvref_t<A>, Routine> &&
               !std::same_as<std::remove_cvref_t<A>, RoutineHandle>)
    A&& await_transform(A&& awaitable) noexcept {
      return static_cast<A&&>(awaitable);
    }
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  explicit operator bool() const { return static_cast<bool>(h_); }
  Handle Release() {
    Handle h = h_;
    h_ = nullptr;
    return h;
  }

 private:
  explicit Routine(Handle h) : h_(h) {}
  Handle h_;
};

// --- waits -------------------------------------------------------------------------------------

struct TimedWait {
  WaitKind kind;
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

struct UntilWait {
  std::function<bool()> pred;
  bool await_ready() { return pred(); }
  void await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}
};

inline TimedWait Wait(float seconds) { return {WaitKind::Scaled, seconds}; }
inline TimedWait WaitReal(double seconds) { return {WaitKind::Real, seconds}; }
inline TimedWait NextFrame() { return {WaitKind::NextFrame, 0}; }
inline TimedWait EndOfFrame() { return {WaitKind::EndOfFrame, 0}; }
inline UntilWait Until(std::function<bool()> pred) { return {std::move(pred)}; }

// --- the scheduler (one per world) -------------------------------------------------------------

class RoutineScheduler {
 public:
  explicit RoutineScheduler(Time& time) : time_(time) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  RoutineHandle Start(Component& host, Routine routine);
  void Stop(const RoutineHandle& handle);
  void StopAll(const Component& host);
  void StopEverything();

  // Frame phases: routines whose wait has ended, in start order; then those waiting for the end
  // of the frame.
  void ResumeDue();
  void ResumeEndOfFrame();

  std::size_t activeCount() const;
  // Routines of `host` started and not yet ended; lets a bench see whether a host's sequences pile up.
  int liveCount(const Component& host) const;
  const Time& time() const { return time_; }
  bool inEndOfFramePhase() const { return inEndOfFrame_; }

 private:
  friend struct TimedWait;
  friend struct UntilWait;
  friend struct Routine::ChildAwaiter;
  friend struct Routine::promise_type;

  std::shared_ptr<RoutineState> StartState(Component& host, Routine routine);
  void Resume(const std::shared_ptr<RoutineState>& state);
  void MarkStopped(RoutineState& state);
  void ReleaseHost(RoutineState& state);
  void DestroyFrame(RoutineState& state);
  bool Due(RoutineState& state) const;
  void Compact();

  Time& time_;
  std::vector<std::shared_ptr<RoutineState>> active_;
  std::uint64_t nextSeq_ = 1;
  bool inEndOfFrame_ = false;
  int passDepth_ = 0;
};

}  // namespace engine
