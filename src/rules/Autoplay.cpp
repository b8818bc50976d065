/*
 * Turns the phase a match waits for into a move and gives it to the match. Play, pile and koi-koi
 * decisions go through a ComputerTurn, which comes back here for ruleOfThumb or beginMasterSearch,
 * and its result goes to applyChoice. Both paths use the match's random source, so an extra call
 * can change what follows.
 */
#include "rules/Autoplay.h"

#include <array>
#include <limits>

#include "rules/ComputerTurn.h"

namespace koikoi::rules {

AI computerFor(Match& match, int seat, int level) {
    // The AI keeps pointers to the random source and both players, so it must not outlive the
    // match; the house rules are a copy.
    AI ai(match.random());
    ai.level = level;
    ai.rules = match.houseRules();
    ai.mySelf = &match.player(seat);
    ai.opponent = &match.player(1 - seat);
    return ai;
}

MasterChoice ruleOfThumb(Match& match, int level) {
    const int seat = match.actor();
    MasterChoice choice;
    choice.phase = match.phase();
    switch (match.phase()) {
        case Phase::play:
            choice.card = computerFor(match, seat, level).GetOutCard(match.table());
            break;
        case Phase::choosePile: {
            const PileChoice& pending = match.pendingChoice();
            const std::array<CardCode, 2> tops = {
                match.table()[static_cast<size_t>(pending.piles[0])].front(),
                match.table()[static_cast<size_t>(pending.piles[1])].front()};
            const CardCode pick = computerFor(match, seat, level).SelectOne(tops);
            // Any answer other than the second top card takes the first pile.
            choice.pile = pick == tops[1] ? pending.piles[1] : pending.piles[0];
            break;
        }
        case Phase::koikoi:
            choice.koikoi = computerFor(match, seat, level).isContinue(match.table());
            break;
        default:
            break;
    }
    return choice;
}

MasterSearch beginMasterSearch(Match& match, const MasterOptions& master) {
    // The search gets its own seed from the match, so a seed still fixes the match.
    const std::uint64_t seed = match.random().next();
    return MasterSearch(observe(match, match.actor()), seed, master);
}

bool decide(Match& match, const SeatLevels& levels, const MasterOptions& master) {
    const int seat = match.actor();
    switch (match.phase()) {
        case Phase::dealerPick:
            // The left card, as the autoplay taps it.
            return match.pickDealerCard(0);
        case Phase::play:
        case Phase::choosePile:
        case Phase::koikoi: {
            ComputerTurn turn(match, levels[static_cast<size_t>(seat)], master);
            // The largest playout count asks for the whole search in one call; a rule-of-thumb
            // turn is already decided and returns at once.
            turn.step(std::numeric_limits<int>::max());
            return applyChoice(match, turn.choice());
        }
        case Phase::roundOver:
            return match.nextRound();
        case Phase::matchOver:
            break;
    }
    return false;
}

void playToEnd(Match& match, const SeatLevels& levels, const MasterOptions& master) {
    // The condition does the work; the first false from decide ends the loop.
    while (decide(match, levels, master)) {
    }
}

}  // namespace koikoi::rules
