#pragma once
// The game's one source of randomness. It is created by the owner of a match
// and passed by reference to whatever draws (the shuffle, the dealer choice,
// the computer), so a seed fixes every draw of a run.
#include <array>
#include <cstdint>

namespace koikoi::base {

class Random {
  public:
    explicit Random(std::uint64_t seed = 0) { reseed(seed); }

    void reseed(std::uint64_t seed);

    // A uniform integer in [lo, hi): the upper bound is excluded. Equal bounds
    // (and a reversed range) yield lo, so range(0, 0) is 0.
    int range(int lo, int hi);

    // The raw 64-bit stream (xoshiro256**): the same sequence on every platform.
    std::uint64_t next();

    // The whole state, for saving a match and carrying on exactly where it
    // stood. An all-zero state never moves; setState refuses it (false).
    using State = std::array<std::uint64_t, 4>;
    State state() const { return {state_[0], state_[1], state_[2], state_[3]}; }
    bool setState(const State& state);

  private:
    std::uint64_t state_[4] = {};
};

}  // namespace koikoi::base
