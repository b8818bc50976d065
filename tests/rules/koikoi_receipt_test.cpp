// The risk facts of the koi-koi receipt: the opponent's yaku one card short,
// read from the captured piles alone.
#include <gtest/gtest.h>

#include <algorithm>

#include "rules/player_fixtures.h"
#include "rules/KoiKoiReceipt.h"

namespace koikoi::rules {
namespace {

using testing::capture;
using testing::Seats;

struct NearCase {
    const char* name;
    std::vector<CardCode> opponent, asked;
    std::vector<NearYaku> expected;
};

TEST(KoiKoiReceipt, NamesTheOpponentsYakuOneCardShortUnlessTheAskedPlayerBlocksThem) {
    const NearCase cases[] = {
        {"nothing near", {0x11, 0x21}, {}, {}},
        {"boar and deer", {0x71, 0xA1}, {}, {{kZhuLuDie, 2, 3}}},
        {"the butterfly is already yours", {0x71, 0xA1}, {0x61}, {}},
        {"two lights; two still out", {0x11, 0xC1}, {0x81}, {{kThreeLight, 2, 3}}},
        {"two lights; you hold the other two", {0x11, 0xC1}, {0x81, 0x31}, {}},
        {"the rain and two lights",
         {0xB1, 0x11, 0xC1},
         {},
         {{kRainLight, 3, 4}, {kThreeLight, 2, 3}}},
        {"three lights with the moon",
         {0x11, 0xC1, 0x81},
         {},
         {{kFourLight, 3, 4}, {kYueJianJiu, 1, 2}}},
        {"four lights, you hold the fifth",
         {0xB1, 0x11, 0x31, 0x81},
         {0xC1},
         {{kHuaJianJiu, 1, 2}, {kYueJianJiu, 1, 2}}},
        {"four animals", {0x21, 0x41, 0x51, 0x82}, {}, {{kPoint, 4, 5}}},
        {"four animals, you hold the other five",
         {0x21, 0x41, 0x51, 0x82},
         {0x61, 0x71, 0x91, 0xA1, 0xB2},
         {}},
        {"red poems, blue ribbons, four ribbons",
         {0x12, 0x22, 0x62, 0x92},
         {},
         {{kQingDuan, 2, 3}, {kChiDuan, 2, 3}, {kStrip, 4, 5}}},
        {"the sake cup", {0x91}, {}, {{kHuaJianJiu, 1, 2}, {kYueJianJiu, 1, 2}}},
        {"the cup, but you took the moon", {0x91}, {0x81}, {{kHuaJianJiu, 1, 2}}},
    };
    for (const NearCase& c : cases) {
        Seats seats;
        capture(seats.opp, c.opponent);
        capture(seats.you, c.asked);
        EXPECT_EQ(opponentNearYaku(seats.opp, seats.you, HouseRules{}), c.expected) << c.name;
    }
}

TEST(KoiKoiReceipt, TheSakeRuleOffLeavesTheCupPairsOut) {
    Seats seats;
    capture(seats.opp, {0x91});
    EXPECT_TRUE(opponentNearYaku(seats.opp, seats.you, HouseRules{.jianJiu = false}).empty());
}

TEST(KoiKoiReceipt, HiddenCardsChangeNothingShown) {
    // The same captured piles with different hands (and so a different
    // stock): the receipt is the same to the last field.
    auto receiptWith = [](std::vector<CardCode> handYou, std::vector<CardCode> handOpp) {
        Seats seats;
        capture(seats.you, {0x11, 0x31, 0x81, 0x12, 0x22, 0x32});
        capture(seats.opp, {0x71, 0xA1, 0x92, 0x62, 0x24, 0x44});
        seats.opp.haveKoiKoi = true;
        seats.you.hand = std::move(handYou);
        seats.opp.hand = std::move(handOpp);
        return makeKoiKoiReceipt(seats.you, seats.opp, HouseRules{});
    };
    const KoiKoiReceipt a = receiptWith({0x61, 0xA2, 0xC1}, {0x13, 0x14, 0x23});
    const KoiKoiReceipt b = receiptWith({0x13, 0x14, 0x23}, {0x61, 0xA2, 0xC1});
    const KoiKoiReceipt c = receiptWith({}, {});
    for (const KoiKoiReceipt* other : {&b, &c}) {
        EXPECT_EQ(other->stopNow.lines, a.stopNow.lines);
        EXPECT_EQ(other->stopNow.total, a.stopNow.total);
        EXPECT_EQ(other->nearYaku, a.nearYaku);
        EXPECT_EQ(other->koiDoublesOpponent, a.koiDoublesOpponent);
        EXPECT_EQ(other->opponentStop.lines, a.opponentStop.lines);
        EXPECT_EQ(other->opponentStop.total, a.opponentStop.total);
        EXPECT_EQ(other->opponentCalls, a.opponentCalls);
    }
    // The opponent's boar and deer, and blue ribbons, show; the butterfly
    // and the third blue ribbon in the other hand do not hide them.
    EXPECT_EQ(a.nearYaku, (std::vector<NearYaku>{{kZhuLuDie, 2, 3}, {kQingDuan, 2, 3}}));
    // Three lights 6 + red poems 5 = 11, doubled at 7+, doubled for the
    // opponent's koi-koi.
    EXPECT_EQ(a.stopNow.total, 44);
}

}  // namespace
}  // namespace koikoi::rules
