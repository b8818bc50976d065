#pragma once
// The table scene alone (MainScene) on a TableEngine: a seed, a screen
// size and a language (English unless told).
#include <cmath>
#include <memory>
#include <initializer_list>
#include <string>

#include "base/Random.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "rules/DealRules.h"
#include "play/MainScene.h"
#include "rules/arranged_match.h"
#include "screens/LocalizationManager.h"
#include "screens/ScreenLayout.h"
#include "storage/MemoryPrefs.h"
#include "play/table_engine.h"
#include "support/fake_backend.h"
#include "table/PileView.h"

namespace koikoi::test {

struct TableFixture : TableEngine {
    explicit TableFixture(std::uint64_t seed = 1, int width = 1242, int height = 2208,
                          const std::string& language = "English")
        : TableEngine(seed, width, height, language) {
        scene = std::make_unique<play::MainScene>(engine, prefs, random, services());
        frame();  // the table's start step
    }

    void tapCard(play::Card& card) { tapWorld(card.node().worldPosition()); }

    // A round without the dealer choice, as later rounds of a match begin.
    void startRoundDealtBy(int dealer) { scene->startRoundDealtBy(dealer); }
    // A new match: the dealer choice first.
    void startMatch() {
        scene->newMatch();
        scene->gameStart();
    }

    std::unique_ptr<play::MainScene> scene;
};

// Seeds whose deal is known in advance: the deck starts in code order, and a
// round without the dealer choice draws from the random source only to
// shuffle, so the deal of a seed can be worked out with the shuffle alone.
struct PredictedDeal {
    std::vector<int> deck;  // shuffle order
    std::vector<int> dealerHand, otherHand, table;
};

// The deal of the next shuffle of `deck` (which keeps the shuffled order,
// as the table's deck list does between a deal and a redeal).
inline PredictedDeal predictNextDeal(base::Random& random, std::vector<int>& deck) {
    rules::shuffleFromFront(deck, random);
    PredictedDeal d;
    d.deck = deck;
    int top = static_cast<int>(deck.size());
    for (int stage = 0; stage < 6; ++stage) {
        const rules::DealStage s = rules::dealStage(stage);
        std::vector<int>& to = s.target == rules::DealTarget::DealerHand  ? d.dealerHand
                               : s.target == rules::DealTarget::OtherHand ? d.otherHand
                                                                          : d.table;
        for (int n = 0; n < 4; ++n) to.push_back(deck[static_cast<size_t>(--top)]);
    }
    return d;
}

inline std::vector<int> deckInCodeOrder();

// The first deal of a fresh table with this seed.
inline PredictedDeal predictDeal(std::uint64_t seed) {
    base::Random random(seed);
    std::vector<int> deck = deckInCodeOrder();
    return predictNextDeal(random, deck);
}

inline std::vector<int> deckInCodeOrder() {
    return std::vector<int>(rules::kDeck.begin(), rules::kDeck.end());
}

inline rules::PileMonths tableMonths(const std::vector<int>& table) {
    rules::PileMonths months{};
    for (size_t i = 0; i < table.size(); ++i) months[i] = rules::getMonth(table[i]);
    return months;
}

// Gives a player captured cards lying in their captured-pile slots, face up,
// as a capture leaves them: the match model takes them from wherever they
// were, and the table shows the model so.
inline void captureInSlots(play::MainScene& s, int player, std::initializer_list<int> codes) {
    const rules::Match& m = s.match();
    const auto without = [&codes](const std::vector<int>& from) {
        std::vector<int> out;
        for (int c : from)
            if (std::find(codes.begin(), codes.end(), c) == codes.end()) out.push_back(c);
        return out;
    };
    TableSetup setup;
    setup.hand0 = without(m.player(0).hand);
    setup.hand1 = without(m.player(1).hand);
    for (int k = 0; k <= rules::kOverflow; ++k) {
        const std::vector<int> pile = without(m.table()[static_cast<size_t>(k)]);
        if (!pile.empty()) setup.piles.push_back({k, pile});
    }
    for (int p = 0; p < 2; ++p) {
        std::vector<int>& into = p == 0 ? setup.captured0 : setup.captured1;
        const rules::Player& who = m.player(p);
        for (const rules::Player::Pile* pile : {&who.light, &who.point, &who.strip, &who.skin})
            into.insert(into.end(), pile->begin(), pile->end());
        if (p == player) into.insert(into.end(), codes.begin(), codes.end());
    }
    // The stock keeps its order: all of it drawn next, top first.
    const std::span<const rules::CardCode> stock = m.stock();
    setup.draws = without(std::vector<int>(stock.rbegin(), stock.rend()));
    setup.first = m.activeSeat();
    setup.dealer = m.dealer();
    setup.phase = m.phase() == rules::Phase::play ? rules::Phase::play : rules::Phase::roundOver;
    s.adoptMatch(arrangedMatch(m, setup));
    for (int code : codes) {
        const rules::Player& p = s.match().player(player);
        play::Card& card = s.cardOf(code);
        const rules::CardType type = rules::getType(code);
        const int kind = type == rules::CardType::light   ? 0
                         : type == rules::CardType::point ? 1
                         : type == rules::CardType::strip ? 2
                                                          : 3;
        const rules::Player::Pile& pile = p.pileOf(type);
        const int i = static_cast<int>(std::find(pile.begin(), pile.end(), code) - pile.begin());
        card.setIsBack(false);
        card.placeAt(table::capturedSlot(s.layout(), player, kind, i));
        card.setSortOrder(i + 1);
    }
}

}  // namespace koikoi::test
