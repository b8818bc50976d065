#pragma once
// The rules of a round's set-up that need no pictures: the shuffle, where each
// deal stage sends its cards, the checks of the dealt layout and the dealer
// choice. They work on card codes (month · 16 + index) so the table and the
// tests use the same functions.
#include <array>
#include <span>
#include <utility>
#include <vector>

#include "base/Random.h"
#include "rules/CardCode.h"

namespace koikoi::rules {

inline constexpr int kDeckSize = 48;
inline constexpr int kTableSlots = 16;

// The shuffle: for every place i a partner j is drawn from the whole front of
// the list up to the last place not yet visited (0 … 47 − i), and the two swap.
template <typename List>
void shuffleFromFront(List& list, base::Random& random) {
    const int n = static_cast<int>(list.size());
    for (int i = 0; i < n; ++i) {
        const int j = random.range(0, n - i);
        std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
    }
}

// Where one deal stage (0 … 5) sends its four cards.
enum class DealTarget { DealerHand, OtherHand, Table };
struct DealStage {
    DealTarget target;
    int firstPlace;  // hand place or table pile of the first of the four cards
};
DealStage dealStage(int stage);

// Months of the first card of each table pile; 0 for an empty pile.
using PileMonths = std::array<int, kTableSlots>;

// The month of which four cards lie on the table in separate piles, or 0.
int fourOfMonthOnTable(const PileMonths& piles);

// A dealt hand that ends the round at once.
enum class DealtHandYaku { None, HandFour, Bang };
// Four cards of one month are looked for first, then four pairs.
DealtHandYaku dealtHandYaku(std::span<const int> handCodes);

// One card that joins the lowest pile of its month when three of a month lie
// on the table: it leaves pile `from` and becomes card `place` of pile `to`.
struct StackMove {
    int from = 0;
    int to = 0;
    int place = 0;
    friend bool operator==(const StackMove&, const StackMove&) = default;
};
std::vector<StackMove> threeOfMonthMoves(const PileMonths& piles);

// The dealer choice: two places of the deck list below its last entry whose
// cards differ in month.
struct DealerDraw {
    int first = 0;   // enters from the left
    int second = 0;  // enters from the right
};
DealerDraw drawDealerChoice(std::span<const int> deckCodes, base::Random& random);
// Who deals (0 the human, 1 the computer): the holder of the earlier month;
// picked is 0 when the human took the first card, 1 for the second.
int dealerFromChoice(int firstMonth, int secondMonth, int picked);

// The table pile a card opens when it matches nothing: the lowest free slot.
// When every slot holds a pile the card goes to the overflow place
// (kOverflowPile) instead of being lost. With twelve months and at most four
// same-month pairs from the deal, sixteen piles mean that every month lies on
// the table, so a card that matches nothing cannot meet a full table in a
// legal round; the overflow place guards against a damaged state all the same.
inline constexpr int kOverflowPile = kTableSlots;
int slotForNewPile(std::span<const bool> pileOccupied);

}  // namespace koikoi::rules
