#pragma once
// Small helpers that set up players for rules tests.
#include <initializer_list>
#include <vector>

#include "rules/Player.h"

namespace koikoi::rules::testing {

// Captures each card in order, as the capture step does.
inline void capture(Player& player, std::initializer_list<CardCode> cards) {
    for (CardCode c : cards) player.GainCard(c);
}
inline void capture(Player& player, const std::vector<CardCode>& cards) {
    for (CardCode c : cards) player.GainCard(c);
}

// Two seated players linked to each other.
struct Seats {
    Player you;
    Player opp;
    Seats() {
        you.id = 0;
        opp.id = 1;
        you.opponent = &opp;
        opp.opponent = &you;
    }
};

}  // namespace koikoi::rules::testing
