#pragma once
// The table's random source: uniform whole numbers from a range whose upper
// bound is excluded. Seeded, so a fixed seed replays the same shuffles and
// dealer choices.
#include <cstdint>
#include <random>

namespace koikoi::match {

class RoundRandom {
public:
    explicit RoundRandom(std::uint32_t seed = 5489u) : engine_(seed) {}
    void seed(std::uint32_t seed) { engine_.seed(seed); }
    // A number in [lo, hiExclusive); lo when the range is empty.
    int range(int lo, int hiExclusive) {
        if (hiExclusive <= lo + 1) return lo;
        std::uniform_int_distribution<int> pick(lo, hiExclusive - 1);
        return pick(engine_);
    }

private:
    std::mt19937 engine_;
};

}  // namespace koikoi::match
