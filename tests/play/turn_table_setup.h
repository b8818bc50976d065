#pragma once
// Lays out a table for a flow test: the hands, the table piles, the captured
// piles and the next cards of the stock, after a real deal has run, then
// lets the turn flow begin with the chosen player.
#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "rules/arranged_match.h"
#include "play/match_fixture.h"
#include "table/TableCards.h"

namespace koikoi::test {

// Deals a real round (no dealer choice), then rearranges every card as
// `setup` says and starts the first turn.
inline void arrangeTable(GameFixture& f, const TableSetup& setup, std::array<bool, 2> called = {}) {
    play::MainScene& s = f.scene();
    bool dealt = false;
    s.setTurnFlow([&dealt] { dealt = true; });
    s.startRoundDealtBy(setup.dealer);
    ASSERT_TRUE(f.stepUntil([&] { return dealt; }, 20));
    // Later rounds hand over to the turn flow again.
    s.setTurnFlow([game = f.game.get()] { game->beginTurns(); });
    s.adoptMatch(arrangedMatch(s.match(), setup, called));

    // No card listens for touches but those the turn gives them to, as after
    // a round's reset (a card dealt to the hand may lie in the stock now).
    for (play::Card* card : s.deck()) card->hoopTrigger().enabled = false;
    // Every card straight to where the arranged match has it.
    table::layOut(s.shown(), s.layout(), [&s](rules::CardCode code) -> play::Card& { return s.cardOf(code); });
    f.step(0.5);

    // The plates show the captured piles as they are.
    s.gains().showGains(s.shown().players(), s.shown().gainStates(), s.shown().houseRules().jianJiu);
    f.turns().inRound = true;
    // A turn begins; a koi-koi question waits for its answer (onContinue, onStop).
    if (setup.phase == rules::Phase::play) f.turns().playerActive();
}

// Every card code of one captured pile kind of a player.
inline std::vector<int> capturedCodes(play::MainScene& s, int player) {
    const rules::Player& p = s.match().player(player);
    std::vector<int> out;
    for (const rules::Player::Pile* pile : {&p.light, &p.point, &p.strip, &p.skin}) out.insert(out.end(), pile->begin(), pile->end());
    std::sort(out.begin(), out.end());
    return out;
}

inline std::vector<int> sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

}  // namespace koikoi::test
