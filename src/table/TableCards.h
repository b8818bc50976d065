#pragma once
// Where each card rests on the table for a shown match, answered from the
// match itself: the stock in deck order, the table piles stacked on their
// slots (or the overflow place), the hands in their fans, the captured
// piles in their rows. The table keeps no placement of its own: a motion
// takes its card to the place the match after it gives.
#include <functional>

#include "rules/Match.h"
#include "table/Card.h"
#include "table/TableLayout.h"

namespace koikoi::table {

enum class Rest {
    none,      // in no place the table lays out (a card in the air: played or drawn, its pile not chosen)
    stock,
    pile,
    hand,
    captured,
};

struct CardPlace {
    Rest rest = Rest::none;
    int seat = 0;   // hand, captured: whose
    int index = 0;  // stock: from the bottom; pile: the slot (16 the overflow place);
                    // hand: the place in the fan; captured: the kind (0 light, 1 seed, 2 ribbon, 3 plain)
    int depth = 0;  // pile: the place in the pile; captured: the place in its kind's row
    Vec3 position{};
};

// The captured row of a card's kind: 0 light, 1 seed, 2 ribbon, 3 plain.
int capturedKind(rules::CardCode code);

CardPlace placeOf(rules::CardCode code, const rules::Match& match, const TableLayout& layout);

// Puts every card of `match` at once where it rests, turned and sorted as a
// deal or a capture would leave it (the human's hand face up, the other face
// down). Cards in no place are left as they are.
void layOut(const rules::Match& match, const TableLayout& layout,
            const std::function<Card&(rules::CardCode)>& cardOf);

}  // namespace koikoi::table
