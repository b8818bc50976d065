#pragma once
// The memory aid's count worked out from the match itself, for the tests:
// 4 of each month less the cards the player can see (its hand, the table,
// both captured piles and a card waiting for its pile).
#include <array>
#include <vector>

#include "rules/Match.h"

namespace koikoi::test {

inline std::array<int, 12> fourLessSeen(const rules::Match& m) {
    std::array<int, 12> counts;
    counts.fill(4);
    const auto seen = [&counts](const std::vector<rules::CardCode>& list) {
        for (rules::CardCode c : list) counts[static_cast<size_t>(rules::getMonth(c) - 1)] -= 1;
    };
    seen(m.player(0).hand);
    for (const rules::Player& p : m.players()) {
        seen(p.light);
        seen(p.strip);
        seen(p.skin);
        seen(p.point);
    }
    for (const rules::Pile& pile : m.table()) seen(pile);
    // The table's shown match can wait on a pile with no card named in its
    // choice; counting kNoCard would write before the array.
    if (m.phase() == rules::Phase::choosePile && m.pendingChoice().card != rules::kNoCard)
        seen({m.pendingChoice().card});
    return counts;
}

}  // namespace koikoi::test
