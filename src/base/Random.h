#pragma once
// The game's one source of randomness. It is created by the owner of a match
// and passed by reference to whatever draws (the shuffle, the dealer choice,
// the computer), so a seed fixes every draw of a run.
#include <cstdint>

namespace koikoi {

class Random {
  public:
    explicit Random(std::uint64_t seed = 0) { reseed(seed); }

    void reseed(std::uint64_t seed);

    // A uniform integer in [lo, hi): the upper bound is excluded. Equal bounds
    // (and a reversed range) yield lo, so range(0, 0) is 0.
    int range(int lo, int hi);

    // The raw 64-bit stream (xoshiro256**): the same sequence on every platform.
    std::uint64_t next();

  private:
    std::uint64_t state_[4] = {};
};

}  // namespace koikoi
