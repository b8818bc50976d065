#include "rules/Desk.h"

namespace koikoi::rules {

std::vector<CardCode> flattenDesk(std::span<const Pile> desk) {
    std::vector<CardCode> cards;
    cards.reserve(24);
    for (const Pile& pile : desk) cards.insert(cards.end(), pile.begin(), pile.end());
    return cards;
}

}  // namespace koikoi::rules
