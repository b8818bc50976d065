#pragma once
// What the koi-koi question puts before the player who is asked: the score a
// stop would book now, line by line as the score sheet writes it (the same
// scorer makes both), and the plain facts about the risk of playing on.
// The facts read only captured cards, which both players see on the table:
// nothing about a hand or the stock can leak through them.
#include <string>
#include <vector>

#include "rules/HouseRules.h"
#include "rules/Player.h"
#include "rules/Scoring.h"

namespace koikoi::cards {

// A yaku of the opponent's that one more captured card would complete.
struct NearYaku {
    int yaku = 0;    // the yaku index (its facts: rules/Yaku.h)
    int held = 0;    // its cards the opponent has captured
    int needed = 0;  // the cards it takes

    bool operator==(const NearYaku&) const = default;
};

struct KoiKoiReceipt {
    RoundScore stopNow;                // the sheet of a stop now: yaku, doublings, total
    std::vector<NearYaku> nearYaku;    // the opponent's yaku one card short, reachable
    bool koiDoublesOpponent = false;   // the house rule: after a koi-koi, a win of the
                                       // opponent's is doubled
};

// The opponent's yaku that are one card short and not yet blocked by the
// asked player's captured cards, in the score sheet's order. Sake-cup pairs
// only while that house rule is on.
std::vector<NearYaku> opponentNearYaku(const Player& opponent, const Player& asked, const HouseRules& rules);

// The receipt for `asked`, who has just completed or improved a yaku.
KoiKoiReceipt makeKoiKoiReceipt(const Player& asked, const Player& opponent, const HouseRules& rules);

}  // namespace koikoi::cards
