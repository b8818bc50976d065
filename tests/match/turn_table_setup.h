#pragma once
// Lays out a table for a flow test: the hands, the table piles, the captured
// piles and the next cards of the stock, after a real deal has run, then
// lets the turn flow begin with the chosen player.
#include <algorithm>
#include <vector>

#include "match/match_fixture.h"
#include "table/TableHand.h"

namespace koikoi::test {

struct TableSetup {
    std::vector<int> hand0, hand1;
    std::vector<std::pair<int, std::vector<int>>> piles;  // slot, cards
    std::vector<int> captured0, captured1;                // already in the captured piles
    std::vector<int> draws;                               // the next cards drawn, first first
    int first = 0;                                        // who plays first
    int dealer = 0;
};

// Deals a real round (no dealer choice), then rearranges every card as
// `setup` says and starts the first turn.
inline void arrangeTable(GameFixture& f, const TableSetup& setup) {
    match::MainScene& s = f.scene();
    bool dealt = false;
    s.setTurnFlow([&dealt] { dealt = true; });
    s.needSelectQin = false;
    s.qin = setup.dealer;
    s.gameStart();
    ASSERT_TRUE(f.stepUntil([&] { return dealt; }, 20));
    // Later rounds hand over to the turn flow again.
    s.setTurnFlow([game = f.game.get()] { game->beginTurns(); });

    std::vector<int> placed;
    auto take = [&placed](const std::vector<int>& codes) { placed.insert(placed.end(), codes.begin(), codes.end()); };
    take(setup.hand0);
    take(setup.hand1);
    for (const auto& [slot, pile] : setup.piles) take(pile);
    take(setup.captured0);
    take(setup.captured1);

    for (auto& pile : s.deskCardList) pile.clear();
    for (cards::Player& p : s.players) p.reset();
    s.players[0].hand = setup.hand0;
    s.players[1].hand = setup.hand1;
    const table::TableLayout& l = s.layout();
    for (const auto& [slot, pile] : setup.piles) {
        const engine::Vec2 at = l.ptDesk[static_cast<size_t>(slot)];
        for (size_t i = 0; i < pile.size(); ++i) {
            match::Card& card = s.cardOf(pile[i]);
            card.placeAt(table::TableLayout::pileStackPosition(engine::Vec3{at.x, at.y, 0}, static_cast<int>(i)));
            s.deskCardList[static_cast<size_t>(slot)].push_back(&card);
        }
    }
    for (int p = 0; p < 2; ++p) {
        for (int code : p == 0 ? setup.captured0 : setup.captured1) s.players[static_cast<size_t>(p)].GainCard(code);
    }
    // The stock: every other card below, the next draws on top.
    std::vector<match::Card*> stock;
    for (int code : cards::kDeck) {
        const bool used = std::find(placed.begin(), placed.end(), code) != placed.end();
        const bool drawn = std::find(setup.draws.begin(), setup.draws.end(), code) != setup.draws.end();
        if (!used && !drawn) stock.push_back(&s.cardOf(code));
    }
    for (auto it = setup.draws.rbegin(); it != setup.draws.rend(); ++it) stock.push_back(&s.cardOf(*it));
    s.onDeskCount = static_cast<int>(stock.size());
    std::vector<match::Card*> rest;
    for (match::Card* card : s.cardList) {
        if (std::find(stock.begin(), stock.end(), card) == stock.end()) rest.push_back(card);
    }
    s.cardList = stock;
    s.cardList.insert(s.cardList.end(), rest.begin(), rest.end());
    for (int i = 0; i < s.onDeskCount; ++i) s.cardList[static_cast<size_t>(i)]->placeAt(l.stockPosition(i));
    for (int p = 0; p < 2; ++p) table::adjustHand(l, p, s.handCards(p));
    f.step(0.5);  // the hands settle into their fans

    // The progress memory starts from the captured piles as they are.
    s.gains().animateGain(s.players, f.turns().gainStates);
    s.activePlayer = 1 - setup.first;
    f.turns().inRound = true;
    f.turns().playerActive();
}

// Every card code of one captured pile kind of a player.
inline std::vector<int> capturedCodes(match::MainScene& s, int player) {
    const cards::Player& p = s.players[static_cast<size_t>(player)];
    std::vector<int> out;
    for (const cards::Player::Pile* pile : {&p.light, &p.point, &p.strip, &p.skin}) out.insert(out.end(), pile->begin(), pile->end());
    std::sort(out.begin(), out.end());
    return out;
}

inline std::vector<int> sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

}  // namespace koikoi::test
