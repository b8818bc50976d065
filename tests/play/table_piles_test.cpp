// Table piles and captured piles on the table screen: the place of a new
// pile (the overflow place when all sixteen slots hold piles), gathering
// every card back, and the enlarged view of a captured pile.
#include <gtest/gtest.h>

#include "engine/Node.h"
#include "rules/CardCode.h"
#include "engine/Sprite.h"
#include "play/TableFixture.h"
#include "play/turn_table_setup.h"
#include "rules/Autoplay.h"
#include "table/PileView.h"

namespace koikoi::test {
namespace {

using play::Card;
using play::MainScene;

TEST(TablePiles, ACardInTheOverflowPlaceLiesBelowTheStockAndIsGatheredBack) {
    // Sixteen piles of one card each and one more card in the overflow place.
    GameFixture f(16);
    std::vector<std::pair<int, std::vector<int>>> piles;
    const int ones[] = {0x11, 0x21, 0x31, 0x41, 0x51, 0x61, 0x71, 0x81, 0x91, 0xA1, 0xB1, 0xC1, 0x22, 0x32, 0x42, 0x52};
    for (int k = 0; k < 16; ++k) piles.push_back({k, {ones[k]}});
    piles.push_back({rules::kOverflowPile, {0x62}});
    arrangeTable(f, {.hand0 = {0x13, 0x14}, .hand1 = {0x63, 0xC3}, .piles = piles, .captured0 = {}, .captured1 = {}, .draws = {0x12}});
    MainScene& s = f.scene();
    const table::TableLayout& l = s.layout();
    Card& extra = s.cardOf(0x62);
    EXPECT_NEAR(extra.node().worldPosition().x, l.ptDeskOverflow.x, 1e-4f);
    EXPECT_NEAR(extra.node().worldPosition().y, l.ptDeskOverflow.y, 1e-4f);
    EXPECT_TRUE(extra.showsFace());
    EXPECT_NEAR(s.cardOf(0x91).node().worldPosition().x, -5.194f, 1e-3f) << "slot 8: upper row, far left";

    // The end of the round gathers the overflow pile with the others.
    f.turns().stop();
    s.recycleCardAndStart();
    f.step(0.55);
    EXPECT_EQ(s.stockCount(), 48);
    EXPECT_NEAR(extra.node().localPosition.x, l.stockPosition(extra.order).x, 1e-4f);
    EXPECT_FALSE(extra.showsFace());
}

TEST(PileView, TheComputersPileOpensLargeAndEveryCardReturns) {
    TableFixture f;
    MainScene& s = *f.scene;
    const std::initializer_list<int> ribbons = {0x12, 0x22, 0x32, 0x42, 0x52, 0x62, 0x72, 0x92, 0xA2, 0xB3};
    captureInSlots(s, 1, ribbons);
    captureInSlots(s, 0, {0x11, 0x21});
    EXPECT_FALSE(s.showGainCards(s.cardOf(0x13)));  // a stock card opens nothing
    EXPECT_FALSE(s.pileViewOpen());

    ASSERT_TRUE(s.showGainCards(s.cardOf(0x72)));
    EXPECT_TRUE(s.pileViewOpen());
    f.step(0.25);
    const table::TableLayout& l = s.layout();
    int i = 0;
    for (int code : ribbons) {
        Card& card = s.cardOf(code);
        EXPECT_EQ(card.order, 111 + i);
        EXPECT_NEAR(card.node().localScale.x, 2.0f, 1e-5f);
        // Ten ribbons: two rows of seven columns two thirds of a card apart.
        const int row = i / 7;
        EXPECT_NEAR(card.node().localPosition.y, l.centerY + l.cardHeight - 2 * l.cardHeight * static_cast<float>(row), 1e-4f);
        ++i;
    }
    EXPECT_NEAR(s.view().blackMask().sprite()->color.a, 0.5f, 1e-4f);
    EXPECT_NEAR(s.cardOf(0x11).node().localScale.x, 1.0f, 1e-5f);  // the player's pile stays

    s.hideGainCards();
    EXPECT_FALSE(s.pileViewOpen());
    f.step(0.25);
    i = 0;
    for (int code : ribbons) {
        Card& card = s.cardOf(code);
        EXPECT_EQ(card.order, i + 1);
        EXPECT_NEAR(card.node().localPosition.x, l.ptStrip[1][static_cast<size_t>(i)].x, 1e-4f);
        EXPECT_NEAR(card.node().localScale.x, 1.0f, 1e-5f);
        ++i;
    }
    EXPECT_NEAR(s.view().blackMask().sprite()->color.a, 0.0f, 1e-4f);
}

}  // namespace
}  // namespace koikoi::test

namespace koikoi::test {
namespace {

// Gathering after a round waits half a second after each step that moved
// cards, and goes straight on after a step that found none.
TEST(Gathering, StepsThatGatherNothingDoNotWait) {
    for (bool withCaptures : {false, true}) {
        SCOPED_TRACE(withCaptures);
        TableFixture f(21);
        MainScene& s = *f.scene;
        f.startRoundDealtBy(0);
        f.step(3.0);
        ASSERT_TRUE(s.turnReady());
        const int before = s.shownRound();
        if (withCaptures) {
            // Two table cards move into the player's captured piles.
            for (int k : {0, 1}) {
                const int code = s.pileCards(k).front()->value;
                captureInSlots(s, 0, {code});
            }
        }
        // The model plays the round out and deals the next, as the sheet's button would.
        while (s.match().phase() != rules::Phase::roundOver) rules::decide(s.match(), {1, 1});
        s.events().clear();
        ASSERT_TRUE(s.match().nextRound());
        const double start = f.now();
        s.recycleCardAndStart();
        const double restart = start + (withCaptures ? 1.5 : 1.0);
        f.stepTo(restart - 0.05);
        EXPECT_EQ(s.shownRound(), before);
        f.stepTo(restart + 0.05);
        EXPECT_EQ(s.shownRound(), before + 1);
        EXPECT_EQ(s.stockCount(), 48);
        EXPECT_TRUE(s.handCards(0).empty());
        const rules::Player& shown = s.shown().player(0);
        EXPECT_TRUE(shown.light.empty() && shown.skin.empty() && shown.point.empty() && shown.strip.empty());
        for (Card* card : s.deck()) EXPECT_NEAR(card->node().localScale.x, 1.0f, 1e-5f);
    }
}

}  // namespace
}  // namespace koikoi::test
