#pragma once
// The table's invariants, checked while computer-vs-computer rounds run
// through the real flow: every card in exactly one place, and between turns
// every table pile of one month with one or three cards and the stock as
// large as the turns played leave it.
#include <algorithm>
#include <map>
#include <sstream>
#include <string>

#include "play/TableGame.h"

namespace koikoi::test {

// Every one of the 48 cards lies in exactly one place of the match model:
// the stock, a table pile, a hand or a captured pile. Returns a
// description of the first fault, or "".
inline std::string cardPlaceFault(play::TableGame& game) {
    const rules::Match& m = game.scene().match();
    std::map<int, int> seen;
    for (rules::CardCode code : m.stock()) seen[code] += 1;
    for (const auto& pile : m.table()) {
        for (rules::CardCode code : pile) seen[code] += 1;
    }
    // A card waiting for the choice between two piles is in none of them yet.
    if (m.phase() == rules::Phase::choosePile) seen[m.pendingChoice().card] += 1;
    for (const rules::Player& p : m.players()) {
        for (const rules::Player::Pile* pile : {&p.hand, &p.light, &p.strip, &p.skin, &p.point}) {
            for (rules::CardCode code : *pile) seen[code] += 1;
        }
    }
    for (rules::CardCode code : rules::kDeck) {
        if (seen[code] != 1) {
            std::ostringstream out;
            out << "card 0x" << std::hex << code << " is in " << std::dec << seen[code] << " places";
            return out.str();
        }
    }
    if (seen.size() != rules::kDeck.size()) return "a code outside the deck is in play";
    return {};
}

// Between turns (the model waits for the turn's card, so the table shows
// it as it stands): piles of one month holding one or three cards, nothing
// in the overflow place, and a stock of 24 less one card per play.
inline std::string betweenTurnsFault(play::TableGame& game) {
    play::MainScene& s = game.scene();
    for (int k = 0; k <= rules::kOverflowPile; ++k) {
        const std::vector<play::Card*> pile = s.pileCards(k);
        if (pile.empty()) continue;
        if (k >= rules::kTableSlots) return "a card lies in the overflow place";
        if (pile.size() != 1 && pile.size() != 3) return "pile " + std::to_string(k) + " holds " + std::to_string(pile.size());
        const bool oneMonth = std::all_of(pile.begin(), pile.end(), [&](const play::Card* c) {
            return rules::isSameMonth(c->value, pile.front()->value);
        });
        if (!oneMonth) return "pile " + std::to_string(k) + " mixes months";
    }
    const int plays = 16 - static_cast<int>(s.match().player(0).hand.size() + s.match().player(1).hand.size());
    if (s.stockCount() != 24 - plays) {
        return "stock of " + std::to_string(s.stockCount()) + " after " + std::to_string(plays) + " plays";
    }
    return cardPlaceFault(game);
}

}  // namespace koikoi::test
