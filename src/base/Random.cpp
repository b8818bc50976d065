/*
 * Produces a repeatable stream of 64-bit numbers from four words of state and reduces it to
 * bounded integers. Seeding expands one number into all four words; restoring a saved state
 * continues the stream from the same point.
 */
#include "base/Random.h"

namespace koikoi::base {
namespace {

std::uint64_t splitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

void Random::reseed(std::uint64_t seed) {
    // splitMix advances seed by reference, so the four words differ and even seed 0 cannot leave
    // an all-zero state.
    for (auto& word : state_) word = splitMix(seed);
}

std::uint64_t Random::next() {
    const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return result;
}

bool Random::setState(const State& state) {
    if (state[0] == 0 && state[1] == 0 && state[2] == 0 && state[3] == 0) return false;
    for (std::size_t i = 0; i < 4; ++i) state_[i] = state[i];
    return true;
}

int Random::range(int lo, int hi) {
    if (hi <= lo) return lo;
    // Widened before subtracting because hi - lo can overflow int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
    // Rejection sampling keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    // For a span of 10 the six highest 64-bit values are redrawn, so one call can use several
    // draws.
    std::uint64_t draw = next();
    while (draw >= limit) draw = next();
    return static_cast<int>(static_cast<std::int64_t>(lo) + static_cast<std::int64_t>(draw % span));
}

}  // namespace koikoi::base
