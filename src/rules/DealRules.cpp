/*
 * Works out a round's set-up from card codes and pile months alone, keeping no state between
 * calls. A month of 0 marks an empty pile throughout, so the counting functions skip it. The
 * functions return targets, moves or slots and leave it to the caller to carry them out.
 */
#include "rules/DealRules.h"

#include "base/Log.h"

namespace koikoi::rules {

DealStage dealStage(int stage) {
    static constexpr DealTarget kOrder[3] = {DealTarget::DealerHand, DealTarget::OtherHand,
                                             DealTarget::Table};
    // Two passes over the three targets: stage 4 gives s % 3 = 1 and place 4, the other hand's
    // second four cards.
    const int s = stage < 0 ? 0 : stage % 6;
    return DealStage{kOrder[s % 3], s < 3 ? 0 : 4};
}

namespace {

// How many piles from `from` on have a first card of `month`.
int pilesOfMonthFrom(const PileMonths& piles, size_t from, int month) {
    int count = 0;
    for (size_t b = from; b < piles.size(); ++b) {
        if (piles[b] == month) ++count;
    }
    return count;
}

}  // namespace

int fourOfMonthOnTable(const PileMonths& piles) {
    for (size_t a = 0; a < piles.size(); ++a) {
        // Counting from a onward is enough, since the month's lowest pile sees all four.
        if (piles[a] != 0 && pilesOfMonthFrom(piles, a, piles[a]) == 4) return piles[a];
    }
    return 0;
}

DealtHandYaku dealtHandYaku(std::span<const int> handCodes) {
    // getMonth yields 0 to 15, so sixteen counters keep every code in range.
    std::array<int, 16> perMonth{};
    for (int code : handCodes) ++perMonth[static_cast<size_t>(getMonth(code))];
    for (int code : handCodes) {
        if (perMonth[static_cast<size_t>(getMonth(code))] == 4) return DealtHandYaku::HandFour;
    }
    if (handCodes.size() != 8) return DealtHandYaku::None;
    for (int code : handCodes) {
        if (perMonth[static_cast<size_t>(getMonth(code))] != 2) return DealtHandYaku::None;
    }
    return DealtHandYaku::Bang;
}

std::vector<StackMove> threeOfMonthMoves(const PileMonths& piles) {
    PileMonths left = piles;
    std::vector<StackMove> moves;
    for (size_t b = 0; b < left.size(); ++b) {
        const int month = left[b];
        if (month == 0 || pilesOfMonthFrom(left, b, month) != 3) continue;
        // Place 0 is the card already lying there. With a month in piles 2, 6 and 9 the moves are
        // 6 to 2 at place 1 and 9 to 2 at place 2.
        int place = 1;
        for (size_t later = b + 1; later < left.size(); ++later) {
            if (left[later] != month) continue;
            moves.push_back(StackMove{static_cast<int>(later), static_cast<int>(b), place++});
            left[later] = 0;
        }
    }
    return moves;
}

DealerDraw drawDealerChoice(std::span<const int> deckCodes, base::Random& random) {
    // Only the places below the last one take part (the range 0 … 46).
    const int limit = static_cast<int>(deckCodes.size()) - 1;
    DealerDraw draw;
    draw.first = random.range(0, limit);
    const int firstMonth = getMonth(deckCodes[static_cast<size_t>(draw.first)]);
    // Ends only if the places drawn from hold at least two months.
    do {
        draw.second = random.range(0, limit);
    } while (draw.second == draw.first ||
             getMonth(deckCodes[static_cast<size_t>(draw.second)]) == firstMonth);
    return draw;
}

int dealerFromChoice(int firstMonth, int secondMonth, int picked) {
    // Months 3 and 7 with picked 0 give 0; months 7 and 3 with picked 0 give 1.
    if (firstMonth < secondMonth) return picked == 1 ? 1 : 0;
    return picked == 1 ? 0 : 1;
}

int slotForNewPile(std::span<const bool> pileOccupied) {
    for (size_t k = 0; k < kTableSlots && k < pileOccupied.size(); ++k) {
        if (!pileOccupied[k]) return static_cast<int>(k);
    }
    base::logWarning("table: all ", kTableSlots, " slots hold piles; the card opens the overflow place");
    return kOverflowPile;
}

}  // namespace koikoi::rules
