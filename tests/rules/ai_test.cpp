/*
 * Checks the computer player's decisions at its three levels: which hand card to play, which of
 * two cards to take, and whether to call koi-koi. Each case fills a fresh Table with captured
 * piles, a hand and single-card table piles, then asks the AI either for a decision or for the
 * number behind it. GetMaxScore values playing a hand card, GetCardScore values gaining one card,
 * and winRate feeds the hard level's koi-koi answer. Level 0 is easy, 1 normal and 2 hard. In a
 * card code the high hex digit is the month and the low digit the card within it.
 */
#include "rules/AI.h"

#include <gtest/gtest.h>

#include "rules/player_fixtures.h"
#include "base/Log.h"
#include "storage/Keys.h"
#include "storage/MemoryPrefs.h"

namespace koikoi::rules {
namespace {

using rules::DeskPiles;
using rules::Player;
using rules::testing::capture;

// The computer (`me`) against the human, with a table of single-card piles.
struct Table {
    storage::MemoryPrefs prefs;
    // Declared before ai, which is built from it, just as seats comes before the two references
    // into it: members are initialised in declaration order.
    base::Random random{7};
    rules::testing::Seats seats;
    Player& me = seats.opp;
    Player& human = seats.you;
    DeskPiles desk;
    AI ai{random};

    // The AI gets pointers into this object's own seats, so a copied Table would hold an AI that
    // still looks at the players of the first one.
    explicit Table(int level = 2) {
        ai.level = level;
        ai.mySelf = &me;
        ai.opponent = &human;
    }
    // Puts each card in a pile of its own, starting at the first empty slot. Only that first slot
    // is checked; the ones after it are overwritten, and at() throws when the table has no slot
    // left.
    void lay(std::initializer_list<CardCode> cards) {
        std::size_t slot = 0;
        while (slot < desk.size() && !desk[slot].empty()) ++slot;
        for (CardCode c : cards) desk.at(slot++) = {c};
    }
    rules::DeskCards flat() const { return rules::flattenDesk(desk); }
};

// The easy level draws at random from all but the last hand card. With three cards that leaves
// two, about 1000 picks each in 2000 tries, so 850 leaves ample room for chance. A single card is
// still played, and an empty hand gives kNoCard.
TEST(AIEasy, NeverPlaysTheLastCardWhileTwoOrMoreRemain) {
    Table t(0);
    t.me.hand = {0x11, 0x21, 0x31};
    int seen[3] = {};
    for (int i = 0; i < 2000; ++i) {
        const CardCode c = t.ai.GetOutCard(t.desk);
        // Any code other than the first two lands in the third counter, so an unexpected card
        // fails the zero check as well.
        ++seen[c == 0x11 ? 0 : c == 0x21 ? 1 : 2];
    }
    EXPECT_EQ(seen[2], 0);
    EXPECT_GT(seen[0], 850);  // about half each
    EXPECT_GT(seen[1], 850);
    t.me.hand = {0x31};
    EXPECT_EQ(t.ai.GetOutCard(t.desk), 0x31);
    t.me.hand.clear();
    base::LogCapture log;
    EXPECT_EQ(t.ai.GetOutCard(t.desk), rules::kNoCard);
}

// Each run builds a new Table, so only the seed can carry over. Reseeding happens after the AI was
// constructed; the unequal results for 42 and 43 show that it draws from the Table's generator and
// not from a copy.
TEST(AIEasy, SameSeedSameChoices) {
    auto choices = [](std::uint64_t seed) {
        Table t(0);
        t.random.reseed(seed);
        t.me.hand = {0x11, 0x21, 0x31, 0x41, 0x51, 0x61, 0x71, 0x81};
        std::vector<CardCode> out;
        for (int i = 0; i < 20; ++i) out.push_back(t.ai.GetOutCard(t.desk));
        return out;
    };
    EXPECT_EQ(choices(42), choices(42));
    EXPECT_NE(choices(42), choices(43));
}

// In the first case both 0x23 and 0x42 have a partner on the table, and hand order decides. In the
// last case "all but the last" of two cards leaves only 0x11, which makes the random choice
// predictable.
TEST(AINormal, FirstMatchingCardThenFirstPlainThenRandom) {
    struct Case {
        std::vector<CardCode> hand;
        std::vector<CardCode> table;
        CardCode expected;
    } cases[] = {
        {{0x11, 0x23, 0x34, 0x42}, {0x44, 0x21}, 0x23},  // first in hand order that matches
        {{0x11, 0x22, 0x34, 0x43}, {0x51, 0x61}, 0x34},  // no match: first plain card
        {{0x11, 0x12}, {0x61}, 0x11},                    // neither: random among all but the last
    };
    for (const auto& c : cases) {
        Table t(1);
        t.me.hand = c.hand;
        for (std::size_t i = 0; i < c.table.size(); ++i) t.desk[i] = {c.table[i]};
        EXPECT_EQ(t.ai.GetOutCard(t.desk), c.expected);
    }
}

// The table holds only a December card and no hand has one, so every card would be laid out and
// the highest lay-out value wins. In the third hand the values are 1, 2, 1.6 and 1.6, so 0x41
// goes.
TEST(AIHard, LaysOutPlainBeforePlainRibbonsBeforeSetCardsBeforeLights) {
    struct Case {
        std::vector<CardCode> hand;
        CardCode expected;
    } cases[] = {
        {{0x11, 0x12, 0x42, 0x43}, 0x43},  // plain 3
        {{0x11, 0x12, 0x42, 0x61}, 0x42},  // plain ribbon 2
        {{0x11, 0x41, 0x61, 0x12}, 0x41},  // plain animal 2
        {{0x61, 0x11}, 0x61},              // boar-deer-butterfly 1.6 over a light 1
        {{0x91, 0x11}, 0x91},              // the sake cup 1.6 while the option is on
    };
    for (const auto& c : cases) {
        Table t(2);
        t.me.hand = c.hand;
        t.lay({0xC2});
        EXPECT_EQ(t.ai.GetOutCard(t.desk), c.expected) << std::hex << c.expected;
    }
}

// With an empty table nothing can be captured, so GetMaxScore returns the plain lay-out value.
// Cards of a scoring set get less than others of their kind, which keeps them in the hand longer.
TEST(AIHard, LayOutValues) {
    Table t(2);
    const std::vector<CardCode> empty;
    struct Case {
        CardCode card;
        float value;
    } cases[] = {{0x11, 1}, {0x12, 1.6f}, {0x62, 1.6f}, {0x42, 2},
                 {0x13, 3}, {0x61, 1.6f}, {0x91, 1.6f}, {0x21, 2}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(t.ai.GetMaxScore(c.card, empty), c.value);
    // Without the sake option the cup is worth as much as an ordinary animal such as 0x21.
    // Switching back and forth shows that the option is read on each call.
    t.ai.rules.jianJiu = false;
    EXPECT_FLOAT_EQ(t.ai.GetMaxScore(0x91, empty), 2.0f);
    t.ai.rules.jianJiu = true;
    EXPECT_FLOAT_EQ(t.ai.GetMaxScore(0x91, empty), 1.6f);
}

// Here k is the number of plain cards already captured. 0x13 could take 0x14 for 2, but 0x23
// matches nothing and is worth 3 laid out, so the computer passes up the capture.
TEST(AIHard, PlainOnPlainIsWorthLessThanLayingOutPlain) {
    Table t(2);
    t.me.hand = {0x13, 0x23};
    t.lay({0x14});
    EXPECT_FLOAT_EQ(t.ai.GetMaxScore(0x13, t.flat()), 2.0f);          // k + 2 with k = 0
    EXPECT_EQ(t.ai.GetOutCard(t.desk), 0x23);                         // laid out: 3
    capture(t.me, {0x33, 0x34, 0x43, 0x44, 0x53, 0x54, 0x63, 0x64});  // k = 8
    EXPECT_FLOAT_EQ(t.ai.GetMaxScore(0x13, t.flat()), 11.0f);         // 2k - 5
}

// All three cards are worth 3, so the search has to let an equal value replace the best so far; a
// strict comparison would return 0x13.
TEST(AIHard, EqualValuesPlayTheLaterCard) {
    Table t(2);
    t.me.hand = {0x13, 0x23, 0x33};
    EXPECT_EQ(t.ai.GetOutCard(t.desk), 0x33);
}

// A capture is worth the score of the played card plus that of the card it takes. With two
// partners on the table the better one counts, with three all of them do.
TEST(AIHard, CaptureValues) {
    Table t(2);
    t.me.hand = {0x11, 0x81};
    t.lay({0x12, 0x14, 0x83, 0x84});
    // Light 0x11 on 0x12: CS(0x11) = 3 + 1.5 * 2 lights = 6; CS(0x12) = base 2 + red bonus 2
    // + 1 red on the table = 5, so 11; onto the plain 0x14 only 6 + 1: the best is 11.
    EXPECT_FLOAT_EQ(t.ai.GetMaxScore(0x11, t.flat()), 11.0f);
    // Moon on two plain cards: 6 + 1.
    EXPECT_FLOAT_EQ(t.ai.GetMaxScore(0x81, t.flat()), 7.0f);
    // Three cards of a month are all taken: CS sum minus my plain pile.
    capture(t.me, {0x23});
    // lay filled slots 0 to 3, so this is the next free one. It brings the third August card to
    // the table and turns the choice of a partner into a capture of the whole month.
    t.desk[4] = {0x82};
    // CS(0x81) 6 + CS(0x83) 2 + CS(0x84) 2 + CS(0x82) 2 - 1 plain held.
    EXPECT_FLOAT_EQ(t.ai.GetMaxScore(0x81, t.flat()), 11.0f);
}

// Scores one card from a base that grows with the captured pile of its kind, plus bonuses for sets
// still open. For 0x22 with 0x12 held that is base 4, set bonus 4, and 2 for the set's cards in
// hand and on the table. If the opponent holds 0x32 only the base 4 remains, whereas a blocked
// deer set loses its bonus but keeps the count: 4 + 1.
TEST(AICardScore, ByKindAndPiles) {
    struct Case {
        const char* name;
        // mine and theirs are captured piles. Lights in hand or on the table add 1.5 each,
        // captured ones do not: "light, two held" gets a single 1.5, for the moon in hand.
        std::vector<CardCode> mine, theirs, hand, table;
        CardCode card;
        float value;
    } cases[] = {
        {"light, none held", {}, {}, {}, {}, 0x11, 3},  // x not counted: not in hand or table
        {"light, two held", {0x11, 0x31}, {}, {0x81}, {}, 0x81, 12 + 1.5f},
        {"light with rain, k 2", {0xB1, 0x11}, {}, {0x31}, {}, 0x31, 9 + 1.5f},
        {"light with rain, k 3", {0xB1, 0x11, 0x31}, {}, {0x81}, {}, 0x81, 24 + 1.5f},
        {"light with rain, k 4", {0xB1, 0x11, 0x31, 0x81}, {}, {0xC1}, {}, 0xC1, 21 + 1.5f},
        {"rain light itself, k 1", {0x11}, {}, {0xB1}, {}, 0xB1, 6 + 1.5f},
        {"moon with the sake cup held", {0x91}, {}, {0x81}, {0x31}, 0x81, 3 + 4 + 3},
        {"red ribbon, none blocked", {0x12}, {}, {0x22}, {0x32}, 0x22, 4 + 4 + 2},
        {"red ribbon, opponent holds one", {0x12}, {0x32}, {0x22}, {}, 0x22, 4},
        {"blue ribbon with red bonus count", {}, {}, {0x62, 0x12}, {}, 0x62, 2 + 1 + 2 + 1},
        {"strip base above 3", {0x42, 0x52, 0x72, 0xB3}, {0x12, 0x62}, {0x42}, {}, 0x42, 12},
        {"plain base", {0x13, 0x14}, {}, {0x23}, {}, 0x23, 3},
        {"plain above 8",
         {0x13, 0x14, 0x23, 0x24, 0x33, 0x34, 0x43, 0x44, 0x53},
         {},
         {0x54},
         {},
         0x54,
         11},
        {"deer, set open", {0x61}, {}, {0xA1}, {0x71}, 0xA1, 4 + 4 + 2},
        {"deer, opponent holds the boar: hand/table count still added",
         {0x61},
         {0x71},
         {0xA1},
         {},
         0xA1,
         4 + 1},
        {"point base above 3", {0x21, 0x41, 0x51, 0x82}, {}, {0xB2}, {}, 0xB2, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Table t(2);
        capture(t.me, c.mine);
        capture(t.human, c.theirs);
        t.me.hand = c.hand;
        for (std::size_t i = 0; i < c.table.size(); ++i) t.desk[i] = {c.table[i]};
        EXPECT_FLOAT_EQ(t.ai.GetCardScore(c.card, t.flat()), c.value);
    }
}

// Hand and table stay empty, so only the level and the captured piles set the values. Two plain
// cards return the first at once, while a tie between valued cards goes to the second. That shows
// at the limit of ten plain cards: with nine held a plain card rises from 1 to 2, ties the ribbon
// and wins as the second.
TEST(AISelectOne, ValuesByLevel) {
    struct Case {
        const char* name;
        int level;
        std::vector<CardCode> mine;
        CardCode a, b, expected;
    } cases[] = {
        {"plain pair: the first without valuing", 2, {}, 0x83, 0x84, 0x83},
        {"easy: light over ribbon", 0, {}, 0x11, 0x12, 0x11},
        {"easy: equal values take the second", 0, {}, 0x12, 0x21, 0x21},
        {"normal: light 8 with empty piles", 1, {}, 0x12, 0x11, 0x11},
        {"hard: light only 3 with one light and nine plain, animal 4",
         2,
         {0x11, 0x13, 0x14, 0x23, 0x24, 0x33, 0x34, 0x43, 0x44, 0x53, 0x21, 0x41, 0x51, 0xB2},
         0x81,
         0x82,
         0x82},
        {"hard: light 8 with two lights",
         2,
         {0x11, 0x31, 0x21, 0x41, 0x51, 0xB2},
         0x81,
         0x82,
         0x81},
        {"hard: red ribbon completes the set", 2, {0x12, 0x22}, 0x32, 0x61, 0x32},
        {"hard: sake cup 5 over a plain ribbon", 2, {}, 0x91, 0x92, 0x91},
        {"hard: animal 4 with four animals held", 2, {0x21, 0x41, 0x51, 0x82}, 0xB2, 0xB3, 0xB2},
        {"hard: boar-deer-butterfly two held", 2, {0x61, 0x71}, 0xA1, 0xA2, 0xA1},
        {"hard: plain 2 with nine plain held ties a ribbon and is taken second",
         2,
         {0x13, 0x14, 0x23, 0x24, 0x33, 0x34, 0x43, 0x44, 0x53},
         0xA2,
         0xA3,
         0xA3},
        {"hard: plain 1 with eight plain held",
         2,
         {0x13, 0x14, 0x23, 0x24, 0x33, 0x34, 0x43, 0x44},
         0xA2,
         0xA3,
         0xA2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Table t(c.level);
        capture(t.me, c.mine);
        const std::vector<CardCode> pair = {c.a, c.b};
        EXPECT_EQ(t.ai.SelectOne(pair), c.expected);
    }
}

// The easy level stops once the human is one card short of a count: four ribbons, four animals,
// three lights or nine plain. The last case holds 3, 3, 2 and 8, one below each limit, and plays
// on although the three ribbons are the complete red set.
TEST(AIContinue, EasyWatchesTheOpponentsPiles) {
    struct Case {
        std::vector<CardCode> theirs;
        bool koikoi;
    } cases[] = {
        {{0x12, 0x22, 0x32, 0x42}, false},
        {{0x21, 0x41, 0x51, 0x61}, false},
        {{0x11, 0x31, 0x81}, false},
        {{0x13, 0x14, 0x23, 0x24, 0x33, 0x34, 0x43, 0x44, 0x53}, false},
        {{0x12, 0x22, 0x32, 0x21, 0x41, 0x51, 0x11, 0x31, 0x13, 0x14, 0x23, 0x24, 0x33, 0x34, 0x43,
          0x44},
         true},
    };
    for (const auto& c : cases) {
        Table t(0);
        capture(t.human, c.theirs);
        t.me.hand = {0x93};
        EXPECT_EQ(t.ai.isContinue(t.desk), c.koikoi);
    }
}

// 0x93 has nothing to take, so the estimate is 0 and the hard level would stop; at the normal
// level the number is logged but does not affect the answer.
TEST(AIContinue, NormalAlwaysPlaysOnAndLogsItsEstimate) {
    Table t(1);
    t.me.hand = {0x93};
    base::LogCapture log;
    EXPECT_TRUE(t.ai.isContinue(t.desk));
    EXPECT_TRUE(log.contains("winRate = 0"));
}

// The rate counts favourable cards and is not a probability, so it can exceed 1. With four ribbons
// held, 0x73 taking 0x72 brings the fifth and counts 1, while 0x72 and 0x73 in hand with an empty
// table count 2.
TEST(AIContinue, HardCountsFavourableCards) {
    struct Case {
        const char* name;
        std::vector<CardCode> mine, hand, table;
        // Only null or not null matters: any text switches the sake option off.
        const char* setting;
        float rate;
    } cases[] = {
        {"nothing matches", {}, {0x13, 0x23}, {0x33}, nullptr, 0},
        {"a match but no yaku near", {0x12}, {0x13}, {0x14}, nullptr, 0},
        {"four ribbons, a ribbon on the table",
         {0x12, 0x22, 0x42, 0x52},
         {0x73},
         {0x72},
         nullptr,
         1},
        {"four ribbons, ribbon taken by a ribbon",
         {0x12, 0x22, 0x42, 0x52},
         {0xB3},
         {0xB4},
         nullptr,
         1},
        {"two red ribbons, the third on the table", {0x12, 0x22}, {0x33}, {0x32}, nullptr, 1},
        {"two of a month in hand", {0x12, 0x22, 0x42, 0x52}, {0x72, 0x73}, {}, nullptr, 2},
        {"moon reachable with the sake cup in hand", {}, {0x91, 0x83}, {0x81}, nullptr, 1},
        {"the same with the option off", {}, {0x91, 0x83}, {0x81}, "off", 0},
        {"three-light count of two", {0x11, 0x31}, {0xC2}, {0xC1}, nullptr, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Table t(2);
        if (c.setting) t.ai.rules.jianJiu = false;
        capture(t.me, c.mine);
        t.me.hand = c.hand;
        for (std::size_t i = 0; i < c.table.size(); ++i) t.desk[i] = {c.table[i]};
        EXPECT_FLOAT_EQ(t.ai.winRate(t.desk), c.rate);
        // Starts after the direct winRate call, so the line looked for below has to come from
        // isContinue.
        base::LogCapture log;
        // The hard level goes on from a rate of 0.5. The cases use only 0, 1 and 2, so they show
        // that the limit lies above 0 and no higher than 1, not its exact place.
        EXPECT_EQ(t.ai.isContinue(t.desk), c.rate >= 0.5f);
        EXPECT_TRUE(log.contains("winRate = ")) << log.text();
    }
}

}  // namespace
}  // namespace koikoi::rules
