#include "rules/MasterSearch.h"

#include <algorithm>
#include <cmath>

#include "rules/Autoplay.h"

namespace koikoi::rules {
namespace {

// The spread of one round's point swing between the seats (its standard
// deviation, measured over Hard-against-Hard rounds): it turns a lead and
// the rounds to go into a chance of winning the match.
constexpr double kRoundSpread = 8.4;
// What dealing the next round is worth, in points (the dealer's mean gain
// per round over Hard-against-Hard rounds): the dealer plays first and
// takes a round that runs out of cards.
constexpr double kDealerEdge = 0.6;

bool roundFinished(Phase phase) {
    return phase == Phase::roundOver || phase == Phase::matchOver;
}

}  // namespace

bool stoppingWinsTheMatch(const Observation& view) {
    if (view.phase != Phase::koikoi || view.active != view.seat) return false;
    if (view.round < view.rules.rounds) return false;
    // What stopping scores reads only the captured piles and the calls, so
    // any arrangement of the unseen cards tells it.
    const std::vector<CardCode> unseen = view.unseen();
    Match stopped = determinize(view, unseen, 0);
    if (!stopped.answerKoiKoi(false) || !roundFinished(stopped.phase())) return false;
    const float lead = stopped.player(view.seat).earn - stopped.player(1 - view.seat).earn;
    // A tied match goes to seat 1.
    return lead > 0 || (lead == 0 && view.seat == 1);
}

std::vector<MasterChoice> candidateChoices(const Observation& view) {
    std::vector<MasterChoice> out;
    if (view.active != view.seat) return out;
    switch (view.phase) {
        case Phase::play:
            for (CardCode card : view.hand) out.push_back({view.phase, card, -1, false});
            break;
        case Phase::choosePile:
            for (int pile : view.choice.piles)
                out.push_back({view.phase, kNoCard, pile, false});
            break;
        case Phase::koikoi:
            // Stop first: with equal outcomes the sure points are taken, and
            // where they win the match there is nothing to weigh.
            out.push_back({view.phase, kNoCard, -1, false});
            if (!stoppingWinsTheMatch(view)) out.push_back({view.phase, kNoCard, -1, true});
            break;
        default:
            break;
    }
    return out;
}

bool applyChoice(Match& match, const MasterChoice& choice) {
    if (match.phase() != choice.phase) return false;
    switch (choice.phase) {
        case Phase::play:
            return match.playCard(choice.card);
        case Phase::choosePile:
            return match.choosePile(choice.pile);
        case Phase::koikoi:
            return match.answerKoiKoi(choice.koikoi);
        default:
            return false;
    }
}

double matchWinChance(double lead, int roundsLeft, int seat) {
    // A tied match goes to seat 1: half a point of lead settles the tie.
    const double edge = lead + (seat == 1 ? 0.5 : -0.5);
    if (roundsLeft <= 0) return edge > 0 ? 1.0 : 0.0;
    const double z = edge / (kRoundSpread * std::sqrt(static_cast<double>(roundsLeft)));
    return 0.5 * std::erfc(-z / std::sqrt(2.0));
}

MasterSearch::MasterSearch(const Observation& view, std::uint64_t seed,
                           const MasterOptions& options)
    : view_(view),
      options_(options),
      random_(seed),
      unseen_(view.unseen()),
      candidates_(candidateChoices(view)),
      totals_(candidates_.size(), 0.0),
      gainSums_(candidates_.size(), 0.0),
      gainSquares_(candidates_.size(), 0.0),
      outcomes_(candidates_.size(), 0.0) {
    if (candidates_.size() <= 1) return;
    const int perCandidate = options_.playouts / static_cast<int>(candidates_.size());
    dealsWanted_ = std::max(options_.minSamples, perCandidate);
    // The Hard rules read nothing hidden, so any arrangement of the unseen
    // cards gives their move.
    Match any = determinize(view_, unseen_, random_.next());
    const MasterChoice hard = ruleOfThumb(any, kHardLevel);
    const auto at = std::find(candidates_.begin(), candidates_.end(), hard);
    if (at != candidates_.end()) default_ = static_cast<size_t>(at - candidates_.begin());
}

double MasterSearch::playout(const Match& dealt, const MasterChoice& choice) const {
    Match match = dealt;
    if (!applyChoice(match, choice)) return 0.0;
    const SeatLevels levels = {options_.playoutLevel, options_.playoutLevel};
    while (!roundFinished(match.phase())) {
        if (!decide(match, levels)) break;
    }
    const int seat = view_.seat;
    double lead = static_cast<double>(match.player(seat).earn - match.player(1 - seat).earn);
    const int roundsLeft =
        match.phase() == Phase::matchOver ? 0 : match.houseRules().rounds - match.round();
    // The round's winner deals the next one.
    if (roundsLeft > 0) lead += match.lastResult().winner == seat ? kDealerEdge : -kDealerEdge;
    return matchWinChance(lead, roundsLeft, seat);
}

bool MasterSearch::step(int deals) {
    for (int n = 0; n < deals && !done(); ++n) {
        // A uniform deal of the unseen cards (Fisher-Yates, from the last
        // deal on: the order slices are cut in does not change the deals).
        for (size_t i = unseen_.size(); i > 1; --i) {
            const size_t j = static_cast<size_t>(random_.range(0, static_cast<int>(i)));
            std::swap(unseen_[i - 1], unseen_[j]);
        }
        const Match dealt = determinize(view_, unseen_, random_.next());
        for (size_t c = 0; c < candidates_.size(); ++c) {
            outcomes_[c] = playout(dealt, candidates_[c]);
            totals_[c] += outcomes_[c];
        }
        for (size_t c = 0; c < candidates_.size(); ++c) {
            const double gain = outcomes_[c] - outcomes_[default_];
            gainSums_[c] += gain;
            gainSquares_[c] += gain * gain;
        }
        ++dealsDone_;
    }
    return done();
}

bool MasterSearch::stepPlayouts(int playouts) {
    const int perDeal = std::max(1, static_cast<int>(candidates_.size()));
    return step(std::max(1, playouts / perDeal));
}

MasterChoice MasterSearch::best() const {
    if (candidates_.empty()) return {};
    size_t best = default_;
    for (size_t c = 0; c < candidates_.size(); ++c) {
        if (totals_[c] > totals_[best]) best = c;
    }
    if (best == default_ || dealsDone_ < 2) return candidates_[default_];
    // Leave the Hard move only for one the deals show better beyond their noise.
    const double n = dealsDone_;
    const double mean = gainSums_[best] / n;
    const double variance = std::max(0.0, gainSquares_[best] / n - mean * mean);
    const double error = std::sqrt(variance / (n - 1));
    return mean > options_.confidence * error ? candidates_[best] : candidates_[default_];
}

std::vector<double> MasterSearch::means() const {
    std::vector<double> out(totals_.size(), 0.0);
    if (dealsDone_ == 0) return out;
    for (size_t c = 0; c < totals_.size(); ++c) out[c] = totals_[c] / dealsDone_;
    return out;
}

MasterChoice masterDecide(const Observation& view, std::uint64_t seed,
                          const MasterOptions& options) {
    MasterSearch search(view, seed, options);
    search.step(search.dealsWanted());
    return search.best();
}

}  // namespace koikoi::rules
