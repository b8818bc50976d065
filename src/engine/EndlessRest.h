#pragma once
// Endless loops (a breathing highlight, a slowly turning light) would keep a
// waiting screen drawing sixty frames a second for as long as the player
// thinks. Once nothing but endless loops has moved and no input came for
// `after` real seconds, they come to rest: each runs on to the end of its
// cycle, holds its start pose there (a breathing frame at full alpha, a
// turning circle still), and the unchanged frames are no longer presented.
// Any input, any tween that ends, and any new tween wake them at once, and
// they go on from where they stand.
//
// Before they rest, while nothing but endless loops has moved for a moment
// (kSettle real seconds without input or other motion), their frames are
// drawn at kLoopFrameRate instead of the full rate: these loops are slow
// (a breath lasts more than a second), so the picture looks the same, and a
// software rasterizer spends a fraction of the time. The game clock runs on
// unchanged; only how often the picture is drawn changes.
#include <cstdint>

namespace koikoi::engine {

class Clock;
class Tweens;

class EndlessRest {
  public:
    static constexpr double kDefaultAfter = 6.0;
    static constexpr int kLoopFrameRate = 30;
    static constexpr double kSettle = 0.5;

    // Seconds of stillness before the loops rest; 0 or less: never.
    void setAfter(double seconds) { after_ = seconds; }
    double after() const { return after_; }
    bool resting() const { return resting_; }
    // Nothing but endless loops moved for kSettle s: frames may be drawn at
    // kLoopFrameRate (true at rest as well, where no frame changes anyway).
    bool onlyLoopsMove(const Clock& clock) const;

    // A touch, a mouse move or a key: wakes the loops before the step runs.
    void noteInput(Tweens& tweens, const Clock& clock);
    // Before each step: wakes on motion (tweens made since the last step, or
    // one that ends still live), or rests after long enough without.
    void beforeStep(Tweens& tweens, const Clock& clock);
    // Motion the tweens do not show (a fade or a scroll driven frame by
    // frame): wakes the loops like input, keeping frames at the full rate.
    void noteMotion(Tweens& tweens, const Clock& clock) { wake(tweens, clock); }

  private:
    void wake(Tweens& tweens, const Clock& clock);

    double after_ = kDefaultAfter;
    double stillSince_ = 0;  // real time of the last input or motion
    std::uint64_t created_ = 0;
    bool resting_ = false;
};

}  // namespace koikoi::engine
