#include "platform/random_generator.h"

#include <bit>
#include <cstring>

namespace kx {
namespace {

std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

} // namespace

RandomGenerator::RandomGenerator(std::uint64_t seed) {
    for (auto& word : s_)
        word = splitmix(seed);
}

// Stirs the clock into the running state: the state keeps everything it had, so an unchanged clock
// value does not bring back earlier values.
void RandomGenerator::reseed(double timeOfDay) {
    std::uint64_t bits = std::bit_cast<std::uint64_t>(timeOfDay);
    s_[0] ^= splitmix(bits);
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[3] = 1; // the all-zero state is a fixed point
    nextBits();
}

std::uint64_t RandomGenerator::nextBits() {
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

// 53 random bits: every double in [0, 1) on the 2^-53 grid is equally likely.
double RandomGenerator::next() {
    return static_cast<double>(nextBits() >> 11) * 0x1.0p-53;
}

} // namespace kx
