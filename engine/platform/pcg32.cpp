/*
 * Advances a 64-bit linear congruential state and scrambles the old state into each 32-bit result.
 */
#include "engine/platform/pcg32.h"

namespace engine {
namespace {
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
}

void Pcg32::Seed(std::uint64_t initState, std::uint64_t stream) {
  state_ = 0;
  // An odd increment is needed for the full 2^64 period.
  increment_ = (stream << 1u) | 1u;
  Next();
  state_ += initState;
  Next();
}

std::uint32_t Pcg32::Next() {
  const std::uint64_t old = state_;
  state_ = old * kMultiplier + increment_;
  const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rotation = static_cast<std::uint32_t>(old >> 59u);
  // The mask turns a left shift of 32, undefined when rotation is 0, into 0.
  return (xorShifted >> rotation) | (xorShifted << ((0u - rotation) & 31u));
}

}  // namespace engine
