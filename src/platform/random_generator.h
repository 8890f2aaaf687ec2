// A portable uniform generator (xoshiro256**) behind the RandomSource interface. Both backends use it;
// they differ only in the seed.
#pragma once

#include "platform/platform.h"

#include <array>
#include <cstdint>

namespace kx {

class RandomGenerator final : public RandomSource {
  public:
    explicit RandomGenerator(std::uint64_t seed);
    void reseed(double timeOfDay) override;
    double next() override;
    std::uint64_t nextBits();

  private:
    std::array<std::uint64_t, 4> s_{};
};

} // namespace kx
