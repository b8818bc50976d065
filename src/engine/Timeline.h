#pragma once
// The engine's step loop. advanceTime moves the clocks forward by realDt real
// seconds (realDt × time scale game seconds). On the way it stops at every
// moment something falls due, in due order: a scheduled call or sequence
// step (game or real time), the beginning or the end of a tween. At each
// stop the clocks read that moment and every running tween is brought to it
// first, so what a call sees and starts is the same whatever the step size.
// At the end every running tween is evaluated at the final moment.
namespace koikoi::engine {

class Clock;
class Scheduler;
class Tweens;

void advanceTime(Clock& clock, Scheduler& scheduler, Tweens& tweens, double realDt);

}  // namespace koikoi::engine
