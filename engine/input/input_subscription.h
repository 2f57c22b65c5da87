#pragma once
// Returned by Input's Subscribe calls, to unsubscribe with; a default token subscribes nothing.
#include <cstdint>

namespace engine {

struct InputSubscription {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

}  // namespace engine
