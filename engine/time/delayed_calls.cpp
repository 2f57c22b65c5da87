/*
 * Holds named calls in one vector and runs them once the scaled clock reaches their target. Invoke
 * appends an entry, cancelling only flags it, and RunDue runs what is due and then erases flagged
 * entries, so indices stay valid while a callback adds or cancels calls. Each entry watches its
 * owner's life token and is dropped unrun once that expires.
 */
#include "engine/time/delayed_calls.h"

#include <algorithm>
#include <cmath>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/time/time.h"

namespace engine {
namespace {
constexpr double kTolerance = 1e-6;
}

void DelayedCalls::Invoke(Component& owner, std::string name, std::function<void()> fn, float delay,
                          float repeatRate) {
  if (!fn) return;
  if (!std::isfinite(delay)) {
    Log::Warn("Invoke '" + name + "': delay is not a number; using 0");
    delay = 0;
  }
  if (!std::isfinite(repeatRate)) repeatRate = 0;
  calls_.push_back(Call{&owner, owner.lifeToken(), std::move(name), std::move(fn),
                        time_.scaledClock() + std::max(0.0f, delay), time_.frameCount, repeatRate, false});
}

void DelayedCalls::Cancel(const Component& owner, std::string_view name) {
  for (auto& c : calls_) {
    if (c.owner == &owner && c.name == name) c.cancelled = true;
  }
}

void DelayedCalls::CancelAll(const Component& owner) {
  for (auto& c : calls_) {
    if (c.owner == &owner) c.cancelled = true;
  }
}

bool DelayedCalls::IsInvoking(const Component& owner, std::string_view name) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
    return !c.cancelled && c.owner == &owner && c.name == name && !c.token.expired();
  });
}

void DelayedCalls::RunDue() {
  running_ = true;
  const std::size_t n = calls_.size();  // calls made during this pass wait for a later frame
  for (std::size_t i = 0; i < n; ++i) {
    if (calls_[i].cancelled) continue;
    if (calls_[i].token.expired()) {
      calls_[i].cancelled = true;
      continue;
    }
    if (time_.frameCount <= calls_[i].frame || time_.scaledClock() + kTolerance < calls_[i].target) continue;
    std::function<void()> fn = calls_[i].fn;  // the call may add calls and move the vector
    if (calls_[i].rate > 0) {
      // Rescheduled before fn() so that a Cancel inside it sticks. Adding to the target, not the
      // clock, stops lateness building up: target 1.0, rate 0.5, run at 1.02 gives 1.5, not 1.52.
      // The frame stamp allows one run a frame, however far behind.
      calls_[i].target += calls_[i].rate;
      calls_[i].frame = time_.frameCount;
    } else {
      // Flagged before it runs, so IsInvoking inside fn() no longer counts this entry.
      calls_[i].cancelled = true;
    }
    fn();
  }
  running_ = false;
  calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](const Call& c) { return c.cancelled; }),
               calls_.end());
}

std::size_t DelayedCalls::pendingCount() const {
  return static_cast<std::size_t>(std::count_if(calls_.begin(), calls_.end(), [](const Call& c) {
    return !c.cancelled && !c.token.expired();
  }));
}

}  // namespace engine
