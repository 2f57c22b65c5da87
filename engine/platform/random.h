#pragma once
#include <cstdint>
namespace engine {
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

 private:
  std::uint64_t state_;
};
}  // namespace engine
