#include "rules/Autoplay.h"

#include <vector>

namespace koikoi::rules {

ai::AI computerFor(Match& match, int seat, int level) {
    ai::AI ai(match.random());
    ai.level = level;
    ai.rules = match.houseRules();
    ai.mySelf = &match.player(seat);
    ai.opponent = &match.player(1 - seat);
    return ai;
}

bool decide(Match& match, const SeatLevels& levels) {
    const int seat = match.actor();
    switch (match.phase()) {
        case Phase::dealerPick:
            // The left card, as the autoplay taps it.
            return match.pickDealerCard(0);
        case Phase::play:
            return match.playCard(computerFor(match, seat, levels[static_cast<size_t>(seat)])
                                      .GetOutCard(match.table()));
        case Phase::choosePile: {
            const PileChoice& choice = match.pendingChoice();
            const std::vector<CardCode> tops = {
                match.table()[static_cast<size_t>(choice.piles[0])].front(),
                match.table()[static_cast<size_t>(choice.piles[1])].front()};
            const CardCode pick =
                computerFor(match, seat, levels[static_cast<size_t>(seat)]).SelectOne(tops);
            return match.choosePile(pick == tops[1] ? choice.piles[1] : choice.piles[0]);
        }
        case Phase::koikoi:
            return match.answerKoiKoi(computerFor(match, seat, levels[static_cast<size_t>(seat)])
                                          .isContinue(match.table()));
        case Phase::roundOver:
            return match.nextRound();
        case Phase::matchOver:
            break;
    }
    return false;
}

void playToEnd(Match& match, const SeatLevels& levels) {
    while (decide(match, levels)) {
    }
}

}  // namespace koikoi::rules
