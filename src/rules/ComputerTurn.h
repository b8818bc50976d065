#pragma once
// The computer's decision for the seat a match waits for, made so that a
// frame loop never waits on it. The rules of thumb decide at once; Master's
// search is begun at once and then run on a slice at a time (`work` for a
// frame's share of time, or `step` by playouts) until its budget is spent.
// How the search is cut into slices does not change the move: it is the move
// `decide` makes, drawn from the match's random source at the same moment,
// so the table and the rules-only simulator play the same match.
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
    ComputerTurn(Match& match, int level, const ai::MasterOptions& master = {});

    // Runs the search on for about `budget` of wall time, in slices of a
    // few playouts (at least one slice); true once the move is known.
    bool work(std::chrono::steady_clock::duration budget);
    // Runs about `playouts` more playouts (at least one deal); true once the move is known.
    bool step(int playouts);
    bool decided() const { return !search_ || search_->done(); }
    // The move, once decided (before that, the best so far).
    ai::MasterChoice choice() const { return search_ ? search_->best() : choice_; }
    // True while a search is under way or was run (Master's level).
    bool searches() const { return search_.has_value(); }

  private:
    std::optional<ai::MasterSearch> search_;
    ai::MasterChoice choice_;
};

}  // namespace koikoi::rules
