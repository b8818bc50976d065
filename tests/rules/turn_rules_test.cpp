/*
 * Checks the rules that decide what a turn offers and announces, on tables and states built by
 * hand, so no match has to be played. The first tests lay out piles with deskOf and ask which of
 * them a card may take and which hand cards get marked. The later ones set yaku states directly,
 * and compare both the choice and the order of announcements, then the number that goes with one.
 * The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "rules/Desk.h"
#include "rules/TurnRules.h"
#include "table/AnnouncementKinds.h"

namespace koikoi::rules {
namespace {

using rules::CardState;
using table::Anim;

// Slots not listed keep their default pile. The slot number is used as an index unchecked, so it
// must lie within the desk, and a slot listed twice keeps its last pile.
rules::DeskPiles deskOf(std::initializer_list<std::pair<int, rules::Pile>> piles) {
    rules::DeskPiles desk;
    for (const auto& [slot, pile] : piles) desk[static_cast<size_t>(slot)] = pile;
    return desk;
}

TEST(TurnRules, CandidatesAreThePilesOfTheMonthInSlotOrder) {
    // Slot 2 holds a pair the played card just made, slot 5 a dealt three,
    // slot 9 a single card of the month, slot 11 another month.
    const rules::DeskPiles desk = deskOf({{9, {0x33}}, {2, {0x31, 0x34}}, {11, {0x41}}, {5, {0x32}}});
    // The piles above are listed as 9, 2, 11, 5, so the expected 2, 5, 9 can only come from
    // sorting by slot. The month is the high hex digit: 0x33 matches 0x31, 0x32 and 0x34 alike.
    struct Case {
        rules::CardCode card;
        bool skipPairs;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {0x33, false, {2, 5, 9}},  // a played card sees every pile of its month
        {0x33, true, {5, 9}},      // the drawn card never joins the pair just made
        {0x42, true, {11}},
        {0x51, false, {}},         // no pile of the month: it opens a new one
    };
    for (const Case& c : cases) {
        EXPECT_EQ(candidatePiles(desk, c.card, c.skipPairs), c.expected) << std::hex << c.card;
    }
    // skipPairs drops piles of exactly two cards; three cards stay a candidate even with it set.
    const rules::DeskPiles three = deskOf({{4, {0x71, 0x72, 0x73}}});
    EXPECT_EQ(candidatePiles(three, 0x74, true), std::vector<int>{4}) << "a pile of three is one candidate";
}

// 0x12 meets 0x11 and 0x91 meets the pile of three, while months 2 and C have nothing on the
// table. The result keeps the hand's order.
TEST(TurnRules, TipsMarkExactlyTheHandCardsWithATableCardOfTheirMonth) {
    const rules::DeskPiles desk = deskOf({{0, {0x11}}, {3, {0x94, 0x93, 0x92}}});
    const std::vector<rules::CardCode> hand = {0x12, 0x21, 0x91, 0xC1};
    EXPECT_EQ(tippedCards(hand, desk), (std::vector<rules::CardCode>{0x12, 0x91}));
    EXPECT_TRUE(tippedCards(hand, rules::DeskPiles{}).empty());
}

TEST(TurnRules, AnnouncementsComeInTheirOrderWithOneForTheLights) {
    const auto statesWith = [](std::initializer_list<int> yaku) {
        rules::GainStates s{};
        // Every other yaku is left in progress, which must not be announced.
        s.fill(CardState::MoreThanZero);
        for (int y : yaku) s[static_cast<size_t>(y)] = CardState::Completing;
        return s;
    };
    struct Case {
        const char* what;
        rules::GainStates states;
        bool jianJiu;
        std::vector<Anim> expected;
    };
    const Case cases[] = {
        {"nothing completing", statesWith({}), true, {}},
        {"three lights and red ribbons: lights first", statesWith({rules::kChiDuan, rules::kThreeLight}),
         true, {Anim::threeLight, Anim::chiduan}},
        {"four and three lights at once: only four", statesWith({rules::kThreeLight, rules::kFourLight}),
         true, {Anim::fourLight}},
        {"five over rainy four", statesWith({rules::kRainLight, rules::kFiveLight}), true, {Anim::fiveLight}},
        {"moon before flower viewing", statesWith({rules::kHuaJianJiu, rules::kYueJianJiu}), true,
         {Anim::yueJianJiu, Anim::huaJianJiu}},
        {"sake option off: no sake announcement", statesWith({rules::kHuaJianJiu, rules::kYueJianJiu}),
         false, {}},
        {"counts last, animals ribbons plain",
         statesWith({rules::kSkin, rules::kStrip, rules::kPoint, rules::kQingDuan, rules::kZhuLuDie}), false,
         {Anim::zhuludie, Anim::qingduan, Anim::pointGet, Anim::stripGet, Anim::skinGet}},
    };
    // The yaku come as indexes; the table plays each one's announcement.
    const auto announced = [](const rules::GainStates& states, bool jianJiu) {
        std::vector<Anim> out;
        for (int yaku : completingAnnouncements(states, jianJiu)) out.push_back(table::animForYaku(yaku));
        return out;
    };
    for (const Case& c : cases) EXPECT_EQ(announced(c.states, c.jianJiu), c.expected) << c.what;
    // Completed (not completing) yaku raise nothing.
    rules::GainStates done{};
    // Sake is allowed here, so the option cannot be what keeps the list empty.
    done.fill(CardState::Completed);
    EXPECT_TRUE(completingAnnouncements(done, true).empty());
}

TEST(TurnRules, CountAnnouncementsShowThePileSize) {
    rules::Player p;
    p.point = {0x21, 0x41, 0x51, 0x61, 0x71};
    p.strip = {0x12, 0x22, 0x32, 0x42, 0x52, 0x62};
    // Parentheses matter: braces would make a vector of two cards, not ten.
    p.skin = std::vector<rules::CardCode>(10, 0x13);
    EXPECT_EQ(announcementCount(rules::kPoint, p), 5);
    EXPECT_EQ(announcementCount(rules::kStrip, p), 6);
    EXPECT_EQ(announcementCount(rules::kSkin, p), 10);
    // A yaku that is not a count of cards gives -1 instead of a number.
    EXPECT_EQ(announcementCount(rules::kChiDuan, p), -1);
}

}  // namespace
}  // namespace koikoi::rules
