/*
 * Checks how captured cards become piles, yaku counts and yaku tests. Cards enter a player through
 * GainCard and leave through LostCard, which keep running counts beside the four piles, so most
 * tests feed in cards and then compare piles, counts or tests with fixed values. The last test
 * holds the counts against the piles themselves, through a long mixed run and after recount
 * rebuilds them for piles written directly.
 */
#include "rules/Player.h"

#include <gtest/gtest.h>

#include "rules/player_fixtures.h"
#include "base/Log.h"

namespace koikoi::rules {
namespace {

using testing::capture;

// The four counts overlap, while at most one of the four flags is true in a row. The five-light
// count takes all lights, the four- and three-light counts leave out the rain light 0xB1, and the
// rain count stays 0 until 0xB1 is held.
struct LightCase {
    std::vector<CardCode> light;
    bool five, four, rain, three;
    int fiveCount, fourCount, rainCount, threeCount;
};

TEST(Player, LightTestsExcludeEachOther) {
    // With 0x11, 0x31, 0x81 and 0xB1 three lights other than the rain light are held, yet
    // HaveThreeLight is false because rain four lights takes its place.
    const LightCase cases[] = {
        {{0x11, 0x31, 0x81, 0xB1}, false, false, true, false, 4, 3, 4, 3},
        {{0x31, 0x81, 0xB1}, false, false, false, false, 3, 2, 3, 2},  // rain + two: nothing
        {{0x11, 0x31, 0x81, 0xB1, 0xC1}, true, false, false, false, 5, 4, 5, 4},
        {{0x11, 0x31, 0x81, 0xC1}, false, true, false, false, 4, 4, 0, 4},
        {{0x11, 0x31, 0x81}, false, false, false, true, 3, 3, 0, 3},
        {{0xB1}, false, false, false, false, 1, 0, 1, 0},
        {{}, false, false, false, false, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        Player p;
        for (CardCode code : c.light) p.GainCard(code);
        SCOPED_TRACE(::testing::PrintToString(c.light));
        EXPECT_EQ(p.HaveFiveLight(), c.five);
        EXPECT_EQ(p.HaveFourLight(), c.four);
        EXPECT_EQ(p.HaveRainFourLight(), c.rain);
        EXPECT_EQ(p.HaveThreeLight(), c.three);
        EXPECT_EQ(p.GetFiveLightCount(), c.fiveCount);
        EXPECT_EQ(p.GetFourLightCount(), c.fourCount);
        EXPECT_EQ(p.GetRainFourLightCount(), c.rainCount);
        EXPECT_EQ(p.GetThreeLightCount(), c.threeCount);
    }
}

struct SetCase {
    std::vector<CardCode> captured;
    int hua, yue, zld, chi, qin;
};

TEST(Player, SetCountsAndTests) {
    // In 0x12, 0x22, 0x42, 0x62 the 0x42 belongs to neither ribbon set, so chi is 2 and qin is 1.
    const SetCase cases[] = {
        {{0x91}, 1, 1, 0, 0, 0},  // the sake cup alone half-fills both pairs
        {{0x31, 0x91}, 2, 1, 0, 0, 0},
        {{0x31, 0x81, 0x91}, 2, 2, 0, 0, 0},  // both pairs at once
        {{0x61, 0x71}, 0, 0, 2, 0, 0},
        {{0x61, 0x71, 0xA1, 0x21}, 0, 0, 3, 0, 0},
        {{0x12, 0x22, 0x42, 0x62}, 0, 0, 0, 2, 1},
        {{0x12, 0x22, 0x32, 0x62, 0x92, 0xA2}, 0, 0, 0, 3, 3},
    };
    for (const auto& c : cases) {
        Player p;
        for (CardCode code : c.captured) p.GainCard(code);
        SCOPED_TRACE(::testing::PrintToString(c.captured));
        EXPECT_EQ(p.GetHuaJianJiuCount(), c.hua);
        EXPECT_EQ(p.GetYueJianJiuCount(), c.yue);
        EXPECT_EQ(p.GetZhuLuDieCount(), c.zld);
        EXPECT_EQ(p.GetChiDuanCount(), c.chi);
        EXPECT_EQ(p.GetQingDuanCount(), c.qin);
        // Pairs are complete at two cards and the other sets at three, so one column drives both
        // the count and the yes-or-no check.
        EXPECT_EQ(p.HaveHuaJianJiu(), c.hua == 2);
        EXPECT_EQ(p.HaveYueJianJiu(), c.yue == 2);
        EXPECT_EQ(p.HaveZhuLuDie(), c.zld == 3);
        EXPECT_EQ(p.HaveChiDuan(), c.chi == 3);
        EXPECT_EQ(p.HaveQingDuan(), c.qin == 3);
    }
}

TEST(Player, CountYakuThresholds) {
    Player p;
    // Each kind stops one card short and a single card then tips it: five seeds, five ribbons, ten
    // plain cards.
    capture(p, {0x21, 0x41, 0x51, 0x61});
    EXPECT_FALSE(p.HaveSeed());
    p.GainCard(0x91);  // the sake cup counts as seed
    EXPECT_TRUE(p.HaveSeed());
    capture(p, {0x12, 0x22, 0x32, 0x42});
    EXPECT_FALSE(p.HaveRibbon());
    p.GainCard(0xB3);
    EXPECT_TRUE(p.HaveRibbon());
    capture(p, {0x13, 0x14, 0x23, 0x24, 0x33, 0x34, 0x43, 0x44, 0x53});
    EXPECT_FALSE(p.HavePlain());
    p.GainCard(0xB4);
    EXPECT_TRUE(p.HavePlain());
}

TEST(Player, GainCardSortsByKindInCaptureOrder) {
    Player p;
    // The last digit of a code does not settle its kind: 0xB1 is a light, 0x91 and 0xB2 are
    // points, 0xB3 is a strip.
    capture(p, {0x13, 0xB1, 0x91, 0xB3, 0x11, 0x14, 0xB2});
    EXPECT_EQ(p.light, (Player::Pile{0xB1, 0x11}));
    EXPECT_EQ(p.point, (Player::Pile{0x91, 0xB2}));
    EXPECT_EQ(p.strip, (Player::Pile{0xB3}));
    EXPECT_EQ(p.skin, (Player::Pile{0x13, 0x14}));
}

TEST(Player, GainCardRefusesCodesThatWouldBreakTheCounts) {
    // Must exist before the captures, or the messages they log would not be caught.
    base::LogCapture log;
    Player p;
    // Only the first 0x11 goes in; the repeat, 0, 0xD1 and 0x15 are turned away.
    capture(p, {0x11, 0x11, 0, 0xD1, 0x15});
    EXPECT_EQ(p.light, (Player::Pile{0x11}));
    EXPECT_TRUE(p.skin.empty());
    EXPECT_TRUE(log.contains("ignored"));
}

struct RecordingObserver : PlayerObserver {
    struct Event {
        int player;
        CardCode card;
        CardType kind;
        // Index within the pile of the card's own kind, not across all captures.
        int slot;
        bool operator==(const Event&) const = default;
    };
    std::vector<Event> events;
    void onCardGained(const Player& player, CardCode card, CardType kind, int slot) override {
        events.push_back({player.id, card, kind, slot});
    }
};

TEST(Player, ObserverLearnsThePileSlotOfEachCapture) {
    RecordingObserver watcher;
    Player p;
    p.id = 1;
    p.setObserver(&watcher);
    // The second 0x14 is a duplicate and produces no event. The light takes slot 0 because each
    // pile counts its own slots.
    capture(p, {0x13, 0x14, 0x11, 0x14});
    using E = RecordingObserver::Event;
    EXPECT_EQ(watcher.events, (std::vector<E>{{1, 0x13, CardType::skin, 0},
                                              {1, 0x14, CardType::skin, 1},
                                              {1, 0x11, CardType::light, 0}}));
}

TEST(Player, LostCardRemovesOnlyWhatIsThere) {
    Player p;
    capture(p, {0x11, 0x31, 0x13});
    // Both codes belong to piles that hold other cards, so removing the wrong card would show in
    // the sizes below.
    p.LostCard(0x81);  // not held
    p.LostCard(0x14);
    EXPECT_EQ(p.light.size(), 2u);
    EXPECT_EQ(p.skin.size(), 1u);
    p.LostCard(0x11);
    EXPECT_EQ(p.light, (Player::Pile{0x31}));
}

TEST(Player, ResetForgetsTheRoundButKeepsTheMatchPoints) {
    testing::Seats seats;
    Player& p = seats.you;
    p.hand = {0x21, 0x22};
    capture(p, {0x11, 0x31, 0x81, 0x12});
    // The checks and koi-koi calls come first so that reset has something to clear; on a fresh
    // player the zeros below would prove nothing.
    p.checkThreeLightState();
    p.checkStrip();
    p.onContinue();
    p.onContinue();
    p.earn = 17;
    EXPECT_TRUE(p.haveKoiKoi);
    EXPECT_EQ(p.koikoiCount, 2);

    p.reset();
    EXPECT_TRUE(p.hand.empty() && p.light.empty() && p.strip.empty());
    EXPECT_FALSE(p.haveKoiKoi);
    EXPECT_EQ(p.koikoiCount, 0);
    EXPECT_EQ(p.lastThreeLight, 0);
    EXPECT_EQ(p.lastStripCount, 0);
    EXPECT_EQ(p.earn, 17);
    EXPECT_EQ(p.opponent, &seats.opp);
}

TEST(Player, HandHelpers) {
    Player p;
    p.hand = {0x11, 0x21, 0x31};
    EXPECT_TRUE(p.holdsInHand(0x21));
    EXPECT_TRUE(p.removeFromHand(0x21));
    EXPECT_FALSE(p.removeFromHand(0x21));
    EXPECT_EQ(p.hand, (Player::Pile{0x11, 0x31}));
}

// The yaku counts are kept as cards come and go, not read off the piles: after
// every capture and loss of a long mixed run, and after piles written
// directly and recounted, they equal what the piles hold.
TEST(Player, CountsKeptAsCardsComeAndGoMatchThePiles) {
    const auto held = [](const Player::Pile& pile, std::initializer_list<CardCode> cards) {
        int n = 0;
        for (CardCode c : cards) n += contains(pile, c) ? 1 : 0;
        return n;
    };
    const auto expectMatchesPiles = [&](const Player& p) {
        const int rain = held(p.light, {kRainLightCard});
        EXPECT_EQ(p.GetFiveLightCount(), static_cast<int>(p.light.size()));
        EXPECT_EQ(p.GetFourLightCount(), static_cast<int>(p.light.size()) - rain);
        EXPECT_EQ(p.GetRainFourLightCount(), rain ? static_cast<int>(p.light.size()) : 0);
        EXPECT_EQ(p.GetHuaJianJiuCount(), held(p.light, {kCurtainCard}) + held(p.point, {kSakeCupCard}));
        EXPECT_EQ(p.GetYueJianJiuCount(), held(p.light, {kMoonCard}) + held(p.point, {kSakeCupCard}));
        EXPECT_EQ(p.GetZhuLuDieCount(), held(p.point, {kBoarCard, kDeerCard, kButterflyCard}));
        EXPECT_EQ(p.GetChiDuanCount(), held(p.strip, {0x12, 0x22, 0x32}));
        EXPECT_EQ(p.GetQingDuanCount(), held(p.strip, {0x62, 0x92, 0xA2}));
    };
    Player p;
    std::uint64_t state = 7;
    for (int step = 0; step < 400; ++step) {
        // The fixed seed makes a failing step repeatable. Bits from 33 up pick the card and bits
        // from 20 up the action, about one loss for two gains. Cards come up repeatedly, so held
        // cards are gained again and absent ones lost.
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        const CardCode card = kDeck[(state >> 33) % kDeck.size()];
        if ((state >> 20) % 3 == 0)
            p.LostCard(card);
        else
            p.GainCard(card);
        SCOPED_TRACE(step);
        expectMatchesPiles(p);
        EXPECT_TRUE(p.captured(card) == contains(p.pileOf(getType(card)), card));
    }
    p.light = {kCurtainCard, kRainLightCard};
    p.point = {kSakeCupCard, kBoarCard};
    p.strip = {0x12};
    p.skin.clear();
    // Writing to the piles directly bypasses the running counts, so recount must run before they
    // are read. Here the five-light count becomes 2, four-light 1, rain 2 and the curtain pair 2.
    p.recount();
    expectMatchesPiles(p);
    p.reset();
    expectMatchesPiles(p);
    EXPECT_FALSE(p.captured(kCurtainCard));
}

}  // namespace
}  // namespace koikoi::rules
