#pragma once
// What the koi-koi question puts before the player who is asked: the score a
// stop would book now, line by line as the score sheet writes it (the same
// scorer makes both), and the plain facts about the risk of playing on.
// The facts read only captured cards, which both players see on the table,
// and the counts of cards left: nothing about a hand or the stock can leak
// through them.
#include <string>
#include <vector>

#include "rules/HouseRules.h"
#include "rules/Player.h"
#include "rules/Scoring.h"

namespace koikoi::rules {

// A yaku of the opponent's that one more captured card would complete.
struct NearYaku {
    int yaku = 0;    // the yaku index (its facts: rules/Yaku.h)
    int held = 0;    // its cards the opponent has captured
    int needed = 0;  // the cards it takes

    bool operator==(const NearYaku&) const = default;
};

// What is left of the round: counts both players see (backs of cards).
struct CardsLeft {
    int stock = 0;  // cards in the stock
    int hands = 0;  // cards in both hands: one turn each

    bool operator==(const CardsLeft&) const = default;
};

struct KoiKoiReceipt {
    RoundScore stopNow;                // the sheet of a stop now: yaku, doublings, total
    // The sheet the opponent's stop on their next turn would give against the
    // asked player after a koi-koi, with their yaku held now (empty: none yet).
    RoundScore opponentStop;
    int opponentCalls = 0;             // the opponent's koi-koi calls this round
    std::vector<NearYaku> nearYaku;    // the opponent's yaku one card short, reachable
    bool koiDoublesOpponent = false;   // the house rule: after a koi-koi, a win of the
                                       // opponent's is doubled
    CardsLeft left;
};

// The opponent's yaku that are one card short and not yet blocked by the
// asked player's captured cards, in the score sheet's order. Sake-cup pairs
// only while that house rule is on.
std::vector<NearYaku> opponentNearYaku(const Player& opponent, const Player& asked, const HouseRules& rules);

// The receipt for `asked`, who has just completed or improved a yaku.
KoiKoiReceipt makeKoiKoiReceipt(const Player& asked, const Player& opponent, const HouseRules& rules,
                                CardsLeft left = {});

}  // namespace koikoi::rules
