#include "engine/platform/clock.h"

#include <algorithm>
#include <chrono>

namespace engine {
namespace {

// The widest offset that still means something: the whole DateTime range.
constexpr std::int64_t kMaxOffset = DateTime::kMaxUnixSeconds - DateTime::kMinUnixSeconds;

std::int64_t SystemUnixSeconds() {
  using namespace std::chrono;
  return floor<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

DateTime Clock::UtcNow() const {
  if (fixed_) return *fixed_;
  // Both terms are far from the int64 limits; the clamp keeps a large skip-ahead quiet.
  const std::int64_t shifted = SystemUnixSeconds() + offsetSeconds_;
  return DateTime::FromUnixSeconds(std::clamp(shifted, DateTime::kMinUnixSeconds, DateTime::kMaxUnixSeconds));
}

void Clock::SetFixedNow(DateTime now) {
  fixed_ = now;
  offsetSeconds_ = 0;
}

void Clock::Advance(std::int64_t seconds) {
  if (fixed_) {
    fixed_ = fixed_->AddSeconds(seconds);
    return;
  }
  const std::int64_t room = seconds >= 0 ? kMaxOffset - offsetSeconds_ : -kMaxOffset - offsetSeconds_;
  offsetSeconds_ += seconds >= 0 ? std::min(seconds, room) : std::max(seconds, room);
}

void Clock::UseSystemTime() {
  fixed_.reset();
  offsetSeconds_ = 0;
}

}  // namespace engine
