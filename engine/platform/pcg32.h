#pragma once
// PCG32 (permuted congruential generator, XSH RR variant): 64-bit state, 32-bit output.
//
// Integer arithmetic only, so a seed gives the same sequence on every compiler and platform.
// Seeding follows the published reference (pcg32_srandom_r), so its test vectors apply.
#include <cstdint>

namespace engine {

class Pcg32 {
 public:
  Pcg32(std::uint64_t initState, std::uint64_t stream) { Seed(initState, stream); }
  void Seed(std::uint64_t initState, std::uint64_t stream);
  std::uint32_t Next();

 private:
  std::uint64_t state_ = 0;
  std::uint64_t increment_ = 1;
};

}  // namespace engine
