#include "engine/Timeline.h"

#include <algorithm>
#include <limits>

#include "base/Log.h"
#include "engine/Clock.h"
#include "engine/Scheduler.h"
#include "engine/Tween.h"

namespace koikoi::engine {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
// Calls due within this much after the end of a step run in it, so float
// sums of frame lengths (60 × 1/60 ≠ 1) do not push them a frame late.
constexpr double kSlack = 1e-9;
// A guard against a call that keeps scheduling itself at the same moment.
constexpr int kMaxEventsPerStep = 100000;

enum class Source { None, Tween, GameCall, RealCall };

}  // namespace

void advanceTime(Clock& clock, Scheduler& scheduler, Tweens& tweens, double realDt) {
    if (realDt < 0) realDt = 0;
    const double game0 = clock.time(), real0 = clock.realTime();
    const double realEnd = real0 + realDt;
    int events = 0;
    for (; events < kMaxEventsPerStep; ++events) {
        const double scale = clock.timeScale();
        const double game = clock.time(), real = clock.realTime();
        // The earliest thing due, measured as real seconds from now.
        Source source = Source::None;
        double wait = kInf, due = 0;
        double t;
        if (scale > 0) {
            if (tweens.nextEvent(t) && (t - game) / scale < wait) {
                wait = std::max(0.0, (t - game) / scale), due = t, source = Source::Tween;
            }
            if (scheduler.nextDue(TimeBase::Game, t) && std::max(0.0, (t - game) / scale) < wait) {
                wait = std::max(0.0, (t - game) / scale), due = t, source = Source::GameCall;
            }
        }
        if (scheduler.nextDue(TimeBase::Real, t) && std::max(0.0, t - real) < wait) {
            wait = std::max(0.0, t - real), due = t, source = Source::RealCall;
        }
        if (source == Source::None || real + wait > realEnd + kSlack) break;

        if (source == Source::RealCall) {
            clock.moveTo(game + (due - real) * scale, due);
        } else {
            clock.moveTo(due, real + wait);
        }
        tweens.evaluate(clock.time());
        switch (source) {
            case Source::Tween:
                tweens.runNext(clock.time());
                break;
            case Source::GameCall:
                scheduler.runNext(TimeBase::Game, clock.time());
                break;
            case Source::RealCall:
                scheduler.runNext(TimeBase::Real, clock.realTime());
                break;
            case Source::None:
                break;
        }
    }
    if (events == kMaxEventsPerStep)
        base::logError("step loop: more than ", kMaxEventsPerStep, " calls fell due in one step");
    const double real = clock.realTime();
    clock.moveTo(clock.time() + std::max(0.0, realEnd - real) * clock.timeScale(), realEnd);
    tweens.evaluate(clock.time());
    tweens.compact();
    scheduler.compact();
    clock.endFrame(clock.time() - game0, clock.realTime() - real0);
}

}  // namespace koikoi::engine
