#pragma once
// Endless loops (a breathing highlight, a slowly turning light) would keep a
// waiting screen drawing sixty frames a second for as long as the player
// thinks. Once nothing but endless loops has moved and no input came for
// `after` real seconds, they come to rest: each runs on to the end of its
// cycle, holds its start pose there (a breathing frame at full alpha, a
// turning circle still), and the unchanged frames are no longer presented.
// Any input, any tween that ends, and any new tween wake them at once, and
// they go on from where they stand.
#include <cstdint>

namespace koikoi::engine {

class Clock;
class Tweens;

class EndlessRest {
  public:
    static constexpr double kDefaultAfter = 6.0;

    // Seconds of stillness before the loops rest; 0 or less: never.
    void setAfter(double seconds) { after_ = seconds; }
    double after() const { return after_; }
    bool resting() const { return resting_; }

    // A touch, a mouse move or a key: wakes the loops before the step runs.
    void noteInput(Tweens& tweens, const Clock& clock);
    // Before each step: wakes on motion (tweens made since the last step, or
    // one that ends still live), or rests after long enough without.
    void beforeStep(Tweens& tweens, const Clock& clock);

  private:
    void wake(Tweens& tweens, const Clock& clock);

    double after_ = kDefaultAfter;
    double stillSince_ = 0;  // real time of the last input or motion
    std::uint64_t created_ = 0;
    bool resting_ = false;
};

}  // namespace koikoi::engine
