/*
 * Copies the piles' cards into one inline run, leaving the piles untouched.
 */
#include "rules/Desk.h"

namespace koikoi::rules {

DeskCards flattenDesk(std::span<const Pile> desk) {
    DeskCards cards;
    for (const Pile& pile : desk)
        for (CardCode card : pile) cards.push(card);
    return cards;
}

}  // namespace koikoi::rules
