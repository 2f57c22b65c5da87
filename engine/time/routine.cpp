/*
 * Runs coroutines on behalf of host components. StartState takes over the coroutine frame, lists
 * its state in active_ and resumes it at once; a co_await then records in that state what it waits
 * for, and ResumeDue or ResumeEndOfFrame resumes it when the wait is over. However a routine ends,
 * its host's live count is given back at most once and its frame is destroyed only while
 * suspended. Ended states leave active_ when no pass is walking it.
 */
#include "engine/time/routine.h"

#include <algorithm>
#include <exception>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/time/time.h"

namespace engine {
namespace {
// Waits end within this margin, so a 0.1 s wait at 60 frames a second takes 6 frames whatever
// rounding the summed frame times carry.
constexpr double kWaitTolerance = 1e-6;
}  // namespace

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = nullptr;
  }
  return *this;
}

Routine::~Routine() {
  if (h_) h_.destroy();
}

void Routine::promise_type::unhandled_exception() noexcept {
  Log::Warn("Routine: unhandled exception in a timed sequence");
  std::terminate();
}

// The child starts here, before the parent suspends, and may already have ended when this returns.
Routine::ChildAwaiter Routine::promise_type::await_transform(Routine&& child) {
  RoutineScheduler* sched = state->scheduler;
  Component* host = state->host;
  return ChildAwaiter{state, sched->StartState(*host, std::move(child))};
}

Routine::ChildAwaiter Routine::promise_type::await_transform(const RoutineHandle& handle) {
  return ChildAwaiter{state, handle.lock()};
}

void Routine::ChildAwaiter::await_suspend(Handle) noexcept {
  // The two are linked both ways: a child that finishes resumes its waiters from Resume, while one
  // stopped as it waits is noticed by Due. `child` must not be null here.
  parent->wait = WaitKind::Routine;
  parent->frameStarted = parent->scheduler->time().frameCount;
  parent->awaited = child;
  child->waiters.push_back(parent->self);
}

// `target` holds seconds for Scaled and Real but a frame number for EndOfFrame: asked for in frame
// 10 it is 10, or 11 from within the end-of-frame pass. NextFrame needs just frameStarted.
void TimedWait::await_suspend(Routine::Handle h) const noexcept {
  RoutineState* st = h.promise().state;
  const Time& t = st->scheduler->time();
  st->wait = kind;
  st->frameStarted = t.frameCount;
  switch (kind) {
    case WaitKind::Scaled:
      st->target = t.scaledClock() + seconds;
      break;
    case WaitKind::Real:
      st->target = t.realtimeSinceStartup + seconds;
      break;
    case WaitKind::EndOfFrame:
      // Asked for during the end-of-frame pass itself: the next frame's end.
      st->target = static_cast<double>(t.frameCount + (st->scheduler->inEndOfFramePhase() ? 1 : 0));
      break;
    default:
      break;
  }
}

void UntilWait::await_suspend(Routine::Handle h) noexcept {
  RoutineState* st = h.promise().state;
  st->wait = WaitKind::Until;
  st->frameStarted = st->scheduler->time().frameCount;
  st->until = std::move(pred);
}

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

std::shared_ptr<RoutineState> RoutineScheduler::StartState(Component& host, Routine routine) {
  if (!routine) return nullptr;
  if (!host.gameObject().activeInHierarchy()) {
    Log::Warn("StartRoutine: '" + host.gameObject().name + "' is inactive; the sequence does not start");
    return nullptr;
  }
  auto state = std::make_shared<RoutineState>();
  Routine::Handle h = routine.Release();
  h.promise().state = state.get();
  state->handle = h;
  state->scheduler = this;
  state->self = state;
  state->host = &host;
  state->hostToken = host.lifeToken();
  state->seq = nextSeq_++;
  state->frameStarted = time_.frameCount;
  // Counted and listed before the first resume, since the body may end at once, giving the count
  // back in Resume, or call StopAll, which relies on both.
  ++host.liveRoutines_;
  active_.push_back(state);
  Resume(state);
  return state;
}

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine) {
  auto state = StartState(host, std::move(routine));
  return state ? RoutineHandle(state) : RoutineHandle();
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
  if (state->ended() || !state->handle) return;
  // While this is set DestroyFrame leaves the frame alone, as destroying a coroutine that is not
  // suspended is undefined.
  state->running = true;
  state->wait = WaitKind::None;
  state->until = nullptr;
  state->handle.resume();
  state->running = false;
  if (state->handle.done()) state->finished = true;
  if (!state->ended()) return;
  ReleaseHost(*state);
  DestroyFrame(*state);
  // A parent awaiting this routine carries on right away, as if the child's last step returned.
  auto waiters = std::move(state->waiters);
  for (auto& w : waiters) {
    auto parent = w.lock();
    // A waiter may have been stopped, or have moved on to another wait, since it joined the list,
    // so its state is checked again.
    if (parent && !parent->ended() && parent->wait == WaitKind::Routine && parent->awaited.lock() == state) {
      Resume(parent);
    }
  }
}

void RoutineScheduler::DestroyFrame(RoutineState& state) {
  if (state.running || !state.handle) return;
  auto h = state.handle;
  // Nulled first, so a destructor in the frame that stops this routine again finds nothing to
  // destroy.
  state.handle = nullptr;
  h.destroy();
}

void RoutineScheduler::ReleaseHost(RoutineState& state) {
  if (state.hostReleased) return;
  state.hostReleased = true;
  if (!state.hostToken.expired()) --state.host->liveRoutines_;
}

void RoutineScheduler::MarkStopped(RoutineState& state) {
  if (state.ended()) return;
  state.stopped = true;
  ReleaseHost(state);
  state.until = nullptr;
  DestroyFrame(state);  // a routine stopping itself is torn down once it suspends
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
  if (auto s = handle.lock()) MarkStopped(*s);
}

void RoutineScheduler::StopAll(const Component& host) {
  if (host.liveRoutines_ <= 0) return;
  for (std::size_t i = 0; i < active_.size(); ++i) {
    if (active_[i]->host == &host) MarkStopped(*active_[i]);
  }
  Compact();
}

void RoutineScheduler::StopEverything() {
  for (std::size_t i = 0; i < active_.size(); ++i) MarkStopped(*active_[i]);
  active_.clear();
}

// Waits on time, frames or a predicate end no earlier than the frame after they began: a 0-second
// wait begun in frame 10 is due from frame 11. EndOfFrame is left to ResumeEndOfFrame and gives
// false here.
bool RoutineScheduler::Due(RoutineState& s) const {
  const std::int64_t frame = time_.frameCount;
  switch (s.wait) {
    case WaitKind::Scaled:
      return frame > s.frameStarted && time_.scaledClock() + kWaitTolerance >= s.target;
    case WaitKind::Real:
      return frame > s.frameStarted && time_.realtimeSinceStartup + kWaitTolerance >= s.target;
    case WaitKind::NextFrame:
      return frame > s.frameStarted;
    case WaitKind::Until:
      return frame > s.frameStarted && s.until && s.until();
    case WaitKind::Routine: {
      auto child = s.awaited.lock();
      return !child || child->ended();
    }
    default:
      return false;
  }
}

void RoutineScheduler::ResumeDue() {
  ++passDepth_;
  // The size is read anew each turn, so routines started during the pass are visited too; the
  // frame test in Due keeps their timed waits for later.
  for (std::size_t i = 0; i < active_.size(); ++i) {
    std::shared_ptr<RoutineState> s = active_[i];
    if (s->ended() || s->running) continue;
    if (s->hostToken.expired()) {
      MarkStopped(*s);
      continue;
    }
    if (Due(*s)) Resume(s);
  }
  --passDepth_;
  Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
  inEndOfFrame_ = true;
  ++passDepth_;
  const double frame = static_cast<double>(time_.frameCount);
  for (std::size_t i = 0; i < active_.size(); ++i) {
    std::shared_ptr<RoutineState> s = active_[i];
    if (s->ended() || s->running || s->wait != WaitKind::EndOfFrame) continue;
    if (s->hostToken.expired()) {
      MarkStopped(*s);
      continue;
    }
    // A routine that waits for the end of frame again during this pass gets frame + 1 as target,
    // so it does not resume twice in it.
    if (s->target <= frame) Resume(s);
  }
  --passDepth_;
  inEndOfFrame_ = false;
  Compact();
}

void RoutineScheduler::Compact() {
  // A stop from inside a pass must not shift entries under its index. A routine that ended while
  // still running stays listed until a later call.
  if (passDepth_ > 0) return;
  active_.erase(std::remove_if(active_.begin(), active_.end(),
                               [](const std::shared_ptr<RoutineState>& s) { return s->ended() && !s->running; }),
                active_.end());
}

int RoutineScheduler::liveCount(const Component& host) const { return std::max(host.liveRoutines_, 0); }

std::size_t RoutineScheduler::activeCount() const {
  return static_cast<std::size_t>(
      std::count_if(active_.begin(), active_.end(), [](const auto& s) { return !s->ended(); }));
}

}  // namespace engine
