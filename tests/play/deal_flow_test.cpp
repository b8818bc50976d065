// The deal as a player sees it, headless with fixed seeds.
#include <gtest/gtest.h>

#include <functional>

#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/ui/Label.h"
#include "play/TableFixture.h"
#include "storage/Keys.h"
#include "table/HandFan.h"

namespace koikoi::test {
namespace {

using play::MainScene;

// The first seed whose predicted deal passes `wanted`.
std::uint64_t findSeed(const std::function<bool(const PredictedDeal&)>& wanted,
                       std::uint64_t limit = 2000000) {
    for (std::uint64_t seed = 1; seed < limit; ++seed) {
        if (wanted(predictDeal(seed))) return seed;
    }
    ADD_FAILURE() << "no seed found";
    return 0;
}

bool plainDeal(const PredictedDeal& d) {
    return rules::fourOfMonthOnTable(tableMonths(d.table)) == 0 &&
           rules::threeOfMonthMoves(tableMonths(d.table)).empty() &&
           rules::dealtHandYaku(d.dealerHand) == rules::DealtHandYaku::None &&
           rules::dealtHandYaku(d.otherHand) == rules::DealtHandYaku::None;
}

// Seconds from gameStart without the dealer choice: shuffle at 0.4, stages
// 0.26 apart from 0.7, the check 0.36 after the last stage.
constexpr double kLastStage = 0.7 + 5 * 0.26;
constexpr double kCheck = kLastStage + 0.36;

TEST(DealFlow, NormalDealLeavesTheTableReadyForTheDealer) {
    const std::uint64_t seed = findSeed(plainDeal);
    const PredictedDeal expected = predictDeal(seed);
    TableFixture f(seed);
    MainScene& s = *f.scene;
    f.startRoundDealtBy(1);  // the computer deals
    EXPECT_EQ(s.view().textSelfWin().text(), "Round 1 of 3");

    f.step(0.75);  // the first stage went to the dealer's hand
    EXPECT_EQ(s.stockCount(), 44);
    const auto deckPlace = [&s](int code) {
        for (size_t i = 0; i < s.deck().size(); ++i)
            if (s.deck()[i]->value == code) return static_cast<int>(i);
        return -1;
    };
    for (int code : s.shown().player(1).hand) {
        if (deckPlace(code) >= 44) {
            EXPECT_EQ(s.cardOf(code).order, 101 + (47 - deckPlace(code))) << code;
        }
    }
    for (int code : s.shown().player(0).hand) EXPECT_LT(deckPlace(code), 44) << "still in the stock " << code;

    f.step(kCheck - 0.75 - 0.05);
    EXPECT_FALSE(s.turnReady());  // the check comes 0.36 s after the last stage
    f.step(0.1);
    EXPECT_TRUE(s.turnReady());
    EXPECT_EQ(s.shown().activeSeat(), 0);  // the first switch hands the turn to the dealer
    EXPECT_EQ(s.stockCount(), 24);
    EXPECT_EQ(s.match().player(1).hand, expected.dealerHand);
    EXPECT_EQ(s.match().player(0).hand, expected.otherHand);

    const table::TableLayout& l = s.layout();
    for (int place = 0; place < 8; ++place) {
        play::Card& mine = s.cardOf(s.match().player(0).hand[static_cast<size_t>(place)]);
        EXPECT_TRUE(mine.showsFace()) << place;
        EXPECT_FALSE(mine.isBack);
        EXPECT_TRUE(mine.hoopTrigger().enabled);
        EXPECT_EQ(mine.order, 101 + place);
        const engine::Vec3 at = table::HandFan{&l, 0, 8}.getStaticHandCardPosition(place);
        EXPECT_NEAR(mine.node().localPosition.x, at.x, 1e-4f);
        EXPECT_NEAR(mine.node().localPosition.y, at.y, 1e-4f);
        EXPECT_NEAR(mine.node().localScale.x, 2.0f, 1e-5f);

        play::Card& theirs = s.cardOf(s.match().player(1).hand[static_cast<size_t>(place)]);
        EXPECT_FALSE(theirs.showsFace()) << place;
        EXPECT_FALSE(theirs.hoopTrigger().enabled);
    }
    for (int k = 0; k < 16; ++k) {
        const auto& pile = s.pileCards(k);
        if (k >= 8) {
            EXPECT_TRUE(pile.empty()) << k;
            continue;
        }
        ASSERT_EQ(pile.size(), 1u) << k;
        EXPECT_EQ(pile.front()->value, expected.table[static_cast<size_t>(k)]);
        EXPECT_TRUE(pile.front()->showsFace());
        EXPECT_EQ(pile.front()->order, 100);
        EXPECT_NEAR(pile.front()->node().localPosition.x, l.ptDesk[static_cast<size_t>(k)].x, 1e-4f);
    }
    // The stock's top card is the next to be drawn, still face down.
    EXPECT_FALSE(s.deck()[23]->showsFace());
    EXPECT_EQ(std::count(f.sounds.begin(), f.sounds.end(), "send"), 6);
}

TEST(DealFlow, FourOfAMonthOnTheTableRedealsWithTheSameDealer) {
    // Four of a month on the first table, a playable deal after it.
    PredictedDeal second;
    std::uint64_t found = 0;
    for (std::uint64_t candidate = 1; candidate < 200000 && !found; ++candidate) {
        base::Random random(candidate);
        std::vector<int> deck = deckInCodeOrder();
        const PredictedDeal first = predictNextDeal(random, deck);
        if (rules::fourOfMonthOnTable(tableMonths(first.table)) == 0) continue;
        second = predictNextDeal(random, deck);
        if (plainDeal(second)) found = candidate;
    }
    ASSERT_NE(found, 0u);
    TableFixture f(found);
    MainScene& s = *f.scene;
    f.startRoundDealtBy(0);
    f.step(kCheck + 0.05);
    EXPECT_FALSE(s.turnReady());
    EXPECT_EQ(s.view().textQinSelect().text(), "Redeal");
    // The four cards of the month blink grey and white for 3 s.
    f.step(0.25);
    int grey = 0;
    for (size_t k = 0; k < 8; ++k) {
        if (s.pileCards(k).front()->front().sprite()->color.r < 0.7f) ++grey;
    }
    EXPECT_EQ(grey, 4);

    // 3 s of blinking, then 1.5 s of gathering: the stock is whole again.
    f.step(3.0 - 0.3 + 1.5 + 0.1);
    EXPECT_EQ(s.stockCount(), 48);
    EXPECT_TRUE(s.handCards(0).empty());
    EXPECT_TRUE(s.pileCards(0).empty());
    for (play::Card* card : s.deck()) EXPECT_FALSE(card->showsFace());
    // The new deal runs as the first did and reaches the first turn.
    f.step(kCheck + 0.1);
    EXPECT_TRUE(s.turnReady());
    EXPECT_EQ(s.match().round(), 1);
    EXPECT_EQ(s.view().textSelfWin().text(), "Round 1 of 3");
    EXPECT_EQ(s.match().dealer(), 0);
    EXPECT_EQ(s.match().player(0).hand, second.dealerHand);
    EXPECT_EQ(s.match().player(1).hand, second.otherHand);
}

}  // namespace
}  // namespace koikoi::test
