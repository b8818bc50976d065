#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "base/Log.h"
#include "rules/DealRules.h"

namespace koikoi::rules {
namespace {

std::vector<int> fullDeck() {
    std::vector<int> deck;
    for (int month = 1; month <= 12; ++month) {
        for (int index = 1; index <= 4; ++index) deck.push_back(month * 16 + index);
    }
    return deck;
}

TEST(Shuffle, DrawsThePartnerFromTheFrontOfTheList) {
    // With a fixed seed the same order comes out twice, and it is a permutation.
    std::vector<int> a = fullDeck();
    std::vector<int> b = fullDeck();
    base::Random r1(42), r2(42), r3(43);
    shuffleFromFront(a, r1);
    shuffleFromFront(b, r2);
    EXPECT_EQ(a, b);
    std::vector<int> c = fullDeck();
    shuffleFromFront(c, r3);
    EXPECT_NE(a, c);
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, fullDeck());

    // The partner of place i comes from 0 … 47 − i: replaying the draws by hand
    // gives the same order, and late places can swap with early ones.
    base::Random replay(42);
    std::vector<int> byHand = fullDeck();
    bool swappedBackwards = false;
    for (int i = 0; i < 48; ++i) {
        const int j = replay.range(0, 48 - i);
        ASSERT_GE(j, 0);
        ASSERT_LT(j, 48 - i);
        if (j < i) swappedBackwards = true;
        std::swap(byHand[static_cast<size_t>(i)], byHand[static_cast<size_t>(j)]);
    }
    EXPECT_EQ(byHand, a);
    EXPECT_TRUE(swappedBackwards);
}

TEST(DealStages, DealerThenOtherThenTableTwice) {
    const DealStage expected[6] = {
        {DealTarget::DealerHand, 0}, {DealTarget::OtherHand, 0}, {DealTarget::Table, 0},
        {DealTarget::DealerHand, 4}, {DealTarget::OtherHand, 4}, {DealTarget::Table, 4},
    };
    for (int s = 0; s < 6; ++s) {
        EXPECT_EQ(dealStage(s).target, expected[s].target) << s;
        EXPECT_EQ(dealStage(s).firstPlace, expected[s].firstPlace) << s;
    }
}

PileMonths piles(std::initializer_list<int> months) {
    PileMonths p{};
    std::copy(months.begin(), months.end(), p.begin());
    return p;
}

TEST(DealtLayout, FourOfAMonthOnTheTable) {
    struct Case {
        PileMonths table;
        int month;
    };
    const Case cases[] = {
        {piles({3, 5, 3, 7, 3, 9, 3, 11}), 3},
        {piles({1, 2, 4, 5, 6, 8, 8, 8}), 0},  // three only: stacked, not redealt
        {piles({12, 1, 2, 3, 12, 12, 4, 12}), 12},
        {piles({1, 1, 2, 2, 3, 3, 4, 4}), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(fourOfMonthOnTable(c.table), c.month);
}

TEST(DealtLayout, ThreeOfAMonthGoToTheLowestOfTheirPiles) {
    // Months 8 on piles 2, 5, 7: piles 5 and 7 give their cards to pile 2.
    EXPECT_EQ(threeOfMonthMoves(piles({1, 2, 8, 3, 4, 8, 6, 8})),
              (std::vector<StackMove>{{5, 2, 1}, {7, 2, 2}}));
    // Two months of three at once, each on its own lowest pile.
    EXPECT_EQ(threeOfMonthMoves(piles({9, 4, 9, 4, 9, 4, 1, 2})),
              (std::vector<StackMove>{{2, 0, 1}, {4, 0, 2}, {3, 1, 1}, {5, 1, 2}}));
    // Pairs stay in separate piles.
    EXPECT_TRUE(threeOfMonthMoves(piles({1, 1, 2, 2, 3, 4, 5, 6})).empty());
}

TEST(DealtLayout, DealtHandYaku) {
    struct Case {
        std::vector<int> hand;
        DealtHandYaku yaku;
    };
    const Case cases[] = {
        {{0x11, 0x12, 0x13, 0x14, 0x21, 0x31, 0x41, 0x51}, DealtHandYaku::HandFour},
        {{0x21, 0x31, 0xC1, 0xC2, 0x41, 0xC3, 0x51, 0xC4}, DealtHandYaku::HandFour},
        {{0x11, 0x12, 0x21, 0x22, 0x31, 0x32, 0x41, 0x42}, DealtHandYaku::Bang},
        {{0x11, 0x12, 0x21, 0x22, 0x31, 0x32, 0x41, 0x51}, DealtHandYaku::None},
        // Three of one month and a single are not pairs.
        {{0x11, 0x12, 0x13, 0x21, 0x31, 0x32, 0x41, 0x42}, DealtHandYaku::None},
        {{0x11, 0x21, 0x31, 0x41, 0x51, 0x61, 0x71, 0x81}, DealtHandYaku::None},
    };
    for (const Case& c : cases) EXPECT_EQ(dealtHandYaku(c.hand), c.yaku);
}

TEST(DealerChoice, TwoMonthsNeverTheLastPlace) {
    const std::vector<int> deck = fullDeck();
    base::Random random(7);
    std::set<int> seen;
    for (int round = 0; round < 2000; ++round) {
        const DealerDraw d = drawDealerChoice(deck, random);
        ASSERT_NE(d.first, d.second);
        ASSERT_LT(d.first, 47);
        ASSERT_LT(d.second, 47);
        ASSERT_NE(rules::getMonth(deck[static_cast<size_t>(d.first)]),
                  rules::getMonth(deck[static_cast<size_t>(d.second)]));
        seen.insert(d.first);
        seen.insert(d.second);
    }
    EXPECT_EQ(seen.size(), 47u);  // every place but the last takes part
}

TEST(DealerChoice, TheEarlierMonthDeals) {
    struct Case {
        int first, second, picked, dealer;
    };
    const Case cases[] = {
        {1, 7, 0, 0},   // January picked by the human: the human deals
        {1, 7, 1, 1},   // the human picked July: the computer holds January
        {12, 3, 0, 1},  // December against March: the other side deals
        {12, 3, 1, 0},
        {5, 6, 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dealerFromChoice(c.first, c.second, c.picked), c.dealer)
            << c.first << " vs " << c.second << " picked " << c.picked;
    }
}

TEST(NewPile, LowestFreeSlotAndTheOverflowPlace) {
    std::array<bool, kTableSlots + 1> used{};
    std::fill(used.begin(), used.begin() + 8, true);
    EXPECT_EQ(slotForNewPile(used), 8);  // a ninth month opens slot 8
    used[3] = false;                     // a slot emptied by a capture comes first
    EXPECT_EQ(slotForNewPile(used), 3);

    std::fill(used.begin(), used.begin() + kTableSlots, true);
    base::LogCapture log;
    EXPECT_EQ(slotForNewPile(used), kOverflowPile);
    EXPECT_TRUE(log.contains("overflow"));
}

}  // namespace
}  // namespace koikoi::rules
