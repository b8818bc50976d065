#pragma once
// The round's deal as it was dealt, read back from the match: both hands as
// they were dealt, the table's eight cards before any three of a month were
// stacked, and the stock in the order it is drawn. The deck is shuffled once
// before each deal and only read from then on, so its order holds the whole
// deal until the next round's shuffle: the round's end can show the player
// that the cards the computer held and the stock it drew from were fixed
// before the first card was played.
#include <array>
#include <vector>

#include "rules/Match.h"

namespace koikoi::rules {

inline constexpr int kDealtHandSize = 8;
inline constexpr int kDealtTableSize = 8;
inline constexpr int kDealtStockSize = 48 - 2 * kDealtHandSize - kDealtTableSize;

struct RoundDeal {
    int dealer = 0;
    std::array<std::vector<CardCode>, 2> hands;  // by seat, in the order dealt
    std::vector<CardCode> table;                 // in the order laid out
    std::vector<CardCode> stock;                 // the first draw first
    int drawn = 0;  // how many stock cards the round drew before it ended
    bool operator==(const RoundDeal&) const = default;
};

// The deal of the round under way or just ended (from the deal to the next
// round's shuffle); an empty deal before the first deal of a match.
RoundDeal roundDeal(const Match& match);

}  // namespace koikoi::rules
