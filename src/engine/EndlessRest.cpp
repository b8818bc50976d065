/*
 * Tracks how long nothing but endless loops has moved, counted from stillSince_, and from that
 * decides when they may be drawn less often and when they come to rest.
 */
#include "engine/EndlessRest.h"

#include "base/Log.h"
#include "engine/Clock.h"
#include "engine/Tween.h"

namespace koikoi::engine {

void EndlessRest::wake(Tweens& tweens, const Clock& clock) {
    if (resting_) {
        tweens.wakeEndless(clock.time());
        base::logDebug("endless loops awake at ", clock.realTime(), " s");
    }
    // Done even when nothing was resting, so each input or motion starts the wait again from zero.
    resting_ = false;
    stillSince_ = clock.realTime();
}

void EndlessRest::noteInput(Tweens& tweens, const Clock& clock) {
    wake(tweens, clock);
}

bool EndlessRest::onlyLoopsMove(const Clock& clock) const {
    return clock.realTime() - stillSince_ >= kSettle;
}

void EndlessRest::beforeStep(Tweens& tweens, const Clock& clock) {
    // The count also catches a new endless tween, which finiteLive() does not report.
    const bool madeNew = tweens.createdCount() != created_;
    created_ = tweens.createdCount();
    if (madeNew || tweens.finiteLive()) {
        wake(tweens, clock);
        return;
    }
    if (!resting_ && after_ > 0 && clock.realTime() - stillSince_ >= after_) {
        tweens.restEndless(clock.time());
        resting_ = true;
        base::logDebug("endless loops coming to rest at ", clock.realTime(), " s");
    }
}

}  // namespace koikoi::engine
