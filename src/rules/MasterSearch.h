#pragma once
// The Master computer: it decides by looking ahead instead of by rules of
// thumb. For a decision it deals out, many times over, where the cards it
// cannot see might lie (the other hand and the stock, uniformly over what
// the observation allows), plays the round out from each such deal once per
// candidate move with the Hard rules on both seats, and takes the move whose
// outcomes average best. Every candidate is weighed on the same deals, so
// their difference is not drowned by the luck of the draw.
//
// The outcome of a playout is the chance of winning the match, estimated
// from the point lead after the round and the rounds still to play: early in
// a long match that is nearly the point difference, in the last round it is
// whether the lead is enough.
//
// It reads only an Observation, so it plays fair by construction. The search
// is deterministic: a seed and a budget of playouts fix the move on every
// machine. `step` runs a slice of the budget, so a frame loop can spread one
// decision over several frames.
#include <cstdint>
#include <span>
#include <vector>

#include "base/Random.h"
#include "rules/ComputerLevel.h"
#include "rules/Observation.h"

namespace koikoi::rules {

// One decision of the seat to move.
struct MasterChoice {
    Phase phase = Phase::matchOver;
    CardCode card = kNoCard;  // Phase::play: the hand card
    int pile = -1;                   // Phase::choosePile: the table pile
    bool koikoi = false;             // Phase::koikoi: play on
    bool operator==(const MasterChoice&) const = default;
};

struct MasterOptions {
    // Playouts per decision, shared out over the candidates.
    int playouts = 1200;
    // At least this many deals per candidate, however many candidates.
    int minSamples = 48;
    // The level both seats play in a playout (2 Hard).
    int playoutLevel = kHardLevel;
    // How many standard errors a move must beat the Hard move by.
    double confidence = 1.0;
};

class MasterSearch {
  public:
    // The decision `view` waits for (phase play, choosePile or koikoi, with
    // the observing seat to move).
    MasterSearch(const Observation& view, std::uint64_t seed,
                 const MasterOptions& options = {});

    // Plays up to `deals` more deals; true once the budget is spent.
    bool step(int deals);
    // Plays about `playouts` more playouts (whole deals, at least one): a
    // slice of roughly even cost whatever the number of candidates.
    bool stepPlayouts(int playouts);
    bool done() const { return dealsDone_ >= dealsWanted_; }
    // The best candidate so far (the only one when there is no choice).
    MasterChoice best() const;

    std::span<const MasterChoice> candidates() const { return candidates_; }
    // The mean outcome of each candidate so far, in the order of candidates().
    std::vector<double> means() const;
    int dealsDone() const { return dealsDone_; }
    int dealsWanted() const { return dealsWanted_; }

  private:
    double playout(const Match& dealt, const MasterChoice& choice) const;

    Observation view_;
    MasterOptions options_;
    base::Random random_;
    std::vector<CardCode> unseen_;
    std::vector<MasterChoice> candidates_;
    std::vector<double> totals_;
    // Per candidate, the sum and the sum of squares of its outcome minus the
    // Hard move's on the same deal.
    std::vector<double> gainSums_, gainSquares_;
    std::vector<double> outcomes_;  // of the deal being weighed
    size_t default_ = 0;            // the Hard move's place in candidates_
    int dealsDone_ = 0;
    int dealsWanted_ = 0;
};

// The candidate moves of the decision `view` waits for; empty when the
// observing seat has nothing to decide.
std::vector<MasterChoice> candidateChoices(const Observation& view);

// True at the koi-koi question of the match's last round when stopping
// wins the match: Master then stops without weighing playing on.
bool stoppingWinsTheMatch(const Observation& view);

// Runs a whole search and returns its move.
MasterChoice masterDecide(const Observation& view, std::uint64_t seed,
                          const MasterOptions& options = {});

// Gives the match the decision; false when it does not fit (the match is
// unchanged then).
bool applyChoice(Match& match, const MasterChoice& choice);

// The chance that `seat` wins the match with a lead of `lead` points and
// `roundsLeft` rounds still to play (a tied match goes to seat 1).
double matchWinChance(double lead, int roundsLeft, int seat);

}  // namespace koikoi::rules
