/*
 * Holds at most one decision at a time. decide() answers inside the call when the turn is already
 * decided; otherwise it stores the turn and its callback, and onFrame() works on them a share per
 * frame until the search is done.
 */
#include "play/ComputerThinking.h"

#include <utility>

#include "base/Log.h"

namespace koikoi::play {

ComputerThinking::ComputerThinking(engine::Engine& engine, engine::Node& node) : engine_(engine) {
    handler_ = engine_.addFrameHandler(node, [this] { onFrame(); });
}

// The frame handler captures this object, so it must not outlive it.
ComputerThinking::~ComputerThinking() { engine_.removeFrameHandler(handler_); }

void ComputerThinking::decide(rules::Match& match, int level, Then then) {
    cancel();
    asked_ = std::chrono::steady_clock::now();
    frames_ = 0;
    rules::ComputerTurn turn(match, level);
    turn.setSearchLimit(limit_);
    if (turn.decided()) {
        if (turn.searches()) logDecision(turn);
        then(turn.choice());
        return;
    }
    turn_.emplace(std::move(turn));
    then_ = std::move(then);
}

void ComputerThinking::cancel() {
    turn_.reset();
    then_ = nullptr;
}

void ComputerThinking::onFrame() {
    // A paused table (an open panel stops the clock) waits for its move too.
    if (!turn_ || engine_.clock().timeScale() <= 0) return;
    ++frames_;
    if (!turn_->work(share_)) {
        engine_.stayAwake();  // nothing on screen shows the search: keep frames coming
        return;
    }
    const rules::MasterChoice choice = turn_->choice();
    logDecision(*turn_);
    // The callback is moved out and the state cleared before it is called, because it may ask for
    // the next decision at once; clearing afterwards would drop that new one.
    Then then = std::move(then_);
    cancel();
    then(choice);
}

// The wait is real time since decide(), so it also counts the time between search slices and any
// pause.
void ComputerThinking::logDecision(const rules::ComputerTurn& turn) const {
    using Ms = std::chrono::duration<double, std::milli>;
    base::logDebug("computer: search decided in ", Ms(turn.searched()).count(), " ms of search, ", frames_,
                   " frames, ", Ms(std::chrono::steady_clock::now() - asked_).count(), " ms waited, ", turn.deals(),
                   " deals");
}

}  // namespace koikoi::play
