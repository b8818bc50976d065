#pragma once
// The computer's decision for the seat a match waits for, made so that a
// frame loop never waits on it. The rules of thumb decide at once; Master's
// search is begun at once and then run on a slice at a time (`work` for a
// frame's share of time, or `step` by playouts) until its budget is spent.
// How the search is cut into slices does not change the move: it is the move
// `decide` makes, drawn from the match's random source at the same moment,
// so the table and the rules-only simulator play the same match.
//
// A budget of search time caps the playouts on a slow device: once `work`
// has searched that long in all, the move is the best the playouts reached
// give. The move is then fixed by the seed and the playout count reached,
// which the device's speed decides; below the cap it is `decide`'s move.
#include <chrono>
#include <optional>

#include "rules/MasterSearch.h"
#include "rules/Match.h"

namespace koikoi::rules {

class ComputerTurn {
  public:
    // Begins the decision the match waits for (play, choosePile or koikoi)
    // at `level` for the seat to move. The match must not move until the
    // choice is given to it.
    ComputerTurn(Match& match, int level, const MasterOptions& master = {});

    // Runs the search on for about `budget` of wall time, in slices of a
    // few playouts (at least one slice); true once the move is known.
    bool work(std::chrono::steady_clock::duration budget);
    // Ends the search once `work` has run it for `limit` in all (zero: no
    // limit, the playout budget alone ends it).
    void setSearchLimit(std::chrono::steady_clock::duration limit) { limit_ = limit; }
    // The deals the search has weighed so far (each is one playout per candidate).
    int deals() const { return search_ ? search_->dealsDone() : 0; }
    // The time `work` has searched so far.
    std::chrono::steady_clock::duration searched() const { return searched_; }
    // Runs about `playouts` more playouts (at least one deal); true once the move is known.
    bool step(int playouts);
    bool decided() const { return !search_ || search_->done() || outOfTime_; }
    // The move, once decided (before that, the best so far).
    MasterChoice choice() const { return search_ ? search_->best() : choice_; }
    // True while a search is under way or was run (Master's level).
    bool searches() const { return search_.has_value(); }

  private:
    std::optional<MasterSearch> search_;
    MasterChoice choice_;
    std::chrono::steady_clock::duration limit_{};
    std::chrono::steady_clock::duration searched_{};
    bool outOfTime_ = false;
};

}  // namespace koikoi::rules
