#pragma once
// The computer's decisions at the table, made so that frames keep coming
// while it thinks. The rules of thumb answer at once, inside the call;
// Master's search runs a share of each frame's time (rules::ComputerTurn)
// and answers from the frame it finishes in; it rests while the clock is
// stopped. Either way the move is the one
// the rules-only simulator makes from the same match.
#include <chrono>
#include <functional>
#include <optional>

#include "engine/Engine.h"
#include "rules/ComputerTurn.h"

namespace koikoi::play {

class ComputerThinking {
public:
    using Then = std::function<void(const rules::MasterChoice&)>;

    // Thinks in the frames where `node` is active (the table's).
    ComputerThinking(engine::Engine& engine, engine::Node& node);
    ~ComputerThinking();
    ComputerThinking(const ComputerThinking&) = delete;
    ComputerThinking& operator=(const ComputerThinking&) = delete;

    // Decides what `match` waits for at `level` and gives the move to
    // `then`. The match must not move until then. A decision under way is
    // dropped.
    void decide(rules::Match& match, int level, Then then);
    // Drops the decision under way: its `then` is never called.
    void cancel();
    bool thinking() const { return turn_.has_value(); }
    // The search's time in each frame (zero: one slice of a few playouts a frame).
    void setFrameShare(std::chrono::microseconds share) { share_ = share; }
    // The search time after which a decision is taken with the playouts
    // reached (zero: the playout budget alone, the simulator's move).
    void setSearchLimit(std::chrono::microseconds limit) { limit_ = limit; }

private:
    void onFrame();
    // One debug line a search: its time, the frames it took and the wait
    // since it was asked (tools/decision_times.sh reads them).
    void logDecision(const rules::ComputerTurn& turn) const;

    engine::Engine& engine_;
    engine::FrameHandlerId handler_{};
    // A 60 Hz frame keeps two thirds of its time for the update and the drawing.
    std::chrono::microseconds share_{5000};
    // A wait a player does not notice, on however slow a device.
    std::chrono::microseconds limit_{150000};
    std::optional<rules::ComputerTurn> turn_;
    Then then_;
    std::chrono::steady_clock::time_point asked_{};
    int frames_ = 0;
};

}  // namespace koikoi::play
