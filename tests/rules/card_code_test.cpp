/*
 * Pins down how a card code is read: its kind, month and index, the named card sets, month
 * comparison and the card's place in the deck. The month sits in bits 4 to 7 and the index in bits
 * 0 to 3, so 0xB3 is month 11, index 3. Some tests walk kDeck and others use tables of chosen
 * codes, some of them outside the deck. The tests share no state and can run in any order.
 */
#include "rules/CardCode.h"

#include <gtest/gtest.h>

namespace koikoi::rules {
namespace {

struct ClassCase {
    CardCode code;
    CardType type;
    int month;
    int index;
};

TEST(Card, ClassifiesTheWholeDeckAsTabled) {
    // Lights, ribbons and animals by code; everything else is plain.
    const std::vector<CardCode> lights = {0x11, 0x31, 0x81, 0xB1, 0xC1};
    const std::vector<CardCode> strips = {0x12, 0x22, 0x32, 0x42, 0x52,
                                          0x62, 0x72, 0x92, 0xA2, 0xB3};
    const std::vector<CardCode> points = {0x21, 0x41, 0x51, 0x61, 0x71, 0x82, 0x91, 0xA1, 0xB2};
    // Indexed by the numeric value of CardType, so a kind numbered above 4 would write past the
    // end.
    int counts[5] = {};
    for (CardCode c : kDeck) {
        const CardType t = getType(c);
        ++counts[static_cast<int>(t)];
        auto in = [c](const std::vector<CardCode>& v) {
            return std::find(v.begin(), v.end(), c) != v.end();
        };
        const CardType expected = in(lights)   ? CardType::light
                                  : in(strips) ? CardType::strip
                                  : in(points) ? CardType::point
                                               : CardType::skin;
        EXPECT_EQ(t, expected) << std::hex << c;
        EXPECT_EQ(isSkin(c), expected == CardType::skin) << std::hex << c;
    }
    // The totals guard kDeck itself: with a light missing, each remaining card would still match
    // its expected kind, but the count would be 4. Together they make 5 + 10 + 9 + 24 = 48 cards.
    EXPECT_EQ(counts[static_cast<int>(CardType::invalid)], 0);
    EXPECT_EQ(counts[static_cast<int>(CardType::light)], 5);
    EXPECT_EQ(counts[static_cast<int>(CardType::strip)], 10);
    EXPECT_EQ(counts[static_cast<int>(CardType::point)], 9);
    EXPECT_EQ(counts[static_cast<int>(CardType::skin)], 24);
}

TEST(Card, EdgeCasesOfKindMonthAndIndex) {
    const ClassCase cases[] = {
        {0x91, CardType::point, 9, 1},  // the sake cup is an animal, not plain
        {0xC4, CardType::skin, 12, 4},
        {0xB3, CardType::strip, 11, 3},  // the willow ribbon sits at index 3
        {0xB4, CardType::skin, 11, 4},
        {0x42, CardType::strip, 4, 2},  // ribbons of no ribbon yaku
        {0x52, CardType::strip, 5, 2},
        {0x72, CardType::strip, 7, 2},
        {0x82, CardType::point, 8, 2},  // goose
        {0, CardType::skin, 0, 0},      // an unconfigured card
        {0xD1, CardType::skin, 13, 1},  // outside the deck
        {-1, CardType::skin, 15, 15},
        {0x111, CardType::skin, 1, 1},  // bits above the month are ignored by the month test
    };
    for (const auto& c : cases) {
        EXPECT_EQ(getType(c.code), c.type) << std::hex << c.code;
        EXPECT_EQ(getMonth(c.code), c.month) << std::hex << c.code;
        EXPECT_EQ(getValue(c.code), c.index) << std::hex << c.code;
    }
    EXPECT_TRUE(isJunJu(0x91));
    EXPECT_FALSE(isSkin(0x91));
    // Plain is the fallback kind, so isSkin alone does not show that a code is a real card;
    // isDeckCard does.
    EXPECT_TRUE(isSkin(0));
    EXPECT_FALSE(isDeckCard(0));
    // Reads as month 1, index 1 like 0x11, yet is refused, so membership depends on the whole
    // code.
    EXPECT_FALSE(isDeckCard(0x111));
    // Month 1 is valid, but the index 5 is past the four cards of a month.
    EXPECT_FALSE(isDeckCard(0x15));
    EXPECT_TRUE(isDeckCard(0xC4));
}

// Comparing for equality over the whole deck fails on an extra member as well as a missing one.
TEST(Card, NamedSetsAreExact) {
    for (CardCode c : kDeck) {
        EXPECT_EQ(isRainLight(c), c == 0xB1);
        EXPECT_EQ(isZhuLuDie(c), c == 0x61 || c == 0x71 || c == 0xA1) << std::hex << c;
        EXPECT_EQ(isChiDuan(c), c == 0x12 || c == 0x22 || c == 0x32) << std::hex << c;
        EXPECT_EQ(isQingDuan(c), c == 0x62 || c == 0x92 || c == 0xA2) << std::hex << c;
    }
}

TEST(Card, SameMonthComparesMonthBitsOnly) {
    struct {
        CardCode a, b;
        bool same;
    } cases[] = {{0x81, 0x84, true}, {0x81, 0x91, false}, {0x81, 0x81, true},
                 {0x13, 0x14, true}, {0xC1, 0xB1, false}, {0x11, 0x21, false}};
    for (const auto& c : cases) EXPECT_EQ(isSameMonth(c.a, c.b), c.same) << std::hex << c.a;
}

TEST(Card, FaceIndexFollowsDeckOrder) {
    for (std::size_t i = 0; i < kDeck.size(); ++i)
        EXPECT_EQ(faceIndex(kDeck[i]), static_cast<int>(i));
    // The loop follows kDeck whatever its order; these fixed codes pin its two ends.
    EXPECT_EQ(faceIndex(0x11), 0);
    EXPECT_EQ(faceIndex(0xC4), 47);
}

}  // namespace
}  // namespace koikoi::rules
