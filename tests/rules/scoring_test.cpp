/*
 * Scores finished rounds and checks the points, the multiplier, the total and the lines of the
 * score sheet. The scoring tests give cards to the seats, read the house rules from an in-memory
 * preference store and pass the winner before the loser to scoreRound. Yaku points are summed
 * first and the doublings applied to the sum, while rounds that end without play score a flat six
 * instead. Choosing the winner is a separate step, tested last.
 */
#include "rules/Scoring.h"

#include <gtest/gtest.h>

#include <array>

#include "rules/player_fixtures.h"
#include "storage/Keys.h"
#include "storage/MemoryPrefs.h"
#include "storage/Settings.h"

namespace koikoi::rules {
namespace {

using testing::capture;

struct ScoreCase {
    const char* name;
    std::vector<CardCode> winnerTakes;
    bool loserKoiKoi;
    // An empty list leaves the defaults, under which the sake pairs and both doublings are on.
    // Both "False" and "false" switch an option off.
    std::vector<std::pair<const char*, const char*>> settings;  // key, text
    int score, times, total;
    std::vector<const char*> captions;
};

TEST(Scoring, ExamplesOfTheRules) {
    // Doubling starts at seven points: 6 stays 6, 8 becomes 16. Five seeds or ribbons score 1 and
    // each extra card 1 more, and plain cards do the same from ten. Nine animals thus give 5 for
    // seed plus 5 for the trio, and six ribbons with eleven plain cards give 2 + 2 = 4.
    const ScoreCase cases[] = {
        {"three lights only: 6 stays below the doubling",
         {0x11, 0x31, 0x81},
         false,
         {},
         6,
         1,
         6,
         {"ThreeLight"}},
        {"three lights and red ribbons: 11 doubled",
         {0x11, 0x31, 0x81, 0x12, 0x22, 0x32},
         false,
         {},
         11,
         2,
         22,
         {"ThreeLight", "chiduan", "SevenDouble"}},
        {"the loser's koi-koi doubles again",
         {0x11, 0x31, 0x81, 0x12, 0x22, 0x32},
         true,
         {},
         11,
         4,
         44,
         {"ThreeLight", "chiduan", "SevenDouble", "KoiDouble"}},
        {"seven-point doubling off",
         {0x11, 0x31, 0x81, 0x12, 0x22, 0x32},
         true,
         {{storage::k7PtDoubleEnable, "False"}},
         11,
         2,
         22,
         {"ThreeLight", "chiduan", "KoiDouble"}},
        {"koi-koi doubling off",
         {0x11, 0x31, 0x81, 0x12, 0x22, 0x32},
         true,
         {{storage::kKoiDoubleEnable, "false"}},
         11,
         2,
         22,
         {"ThreeLight", "chiduan", "SevenDouble"}},
        {"five lights and the sake cup: both viewing pairs",
         {0x11, 0x31, 0x81, 0xB1, 0xC1, 0x91},
         false,
         {},
         25,
         2,
         50,
         {"FiveLight", "huajianjiu", "yuejianjiu", "SevenDouble"}},
        {"sake option off: the pairs score nothing",
         {0x11, 0x31, 0x81, 0xB1, 0xC1, 0x91},
         false,
         {{storage::kJianJiuEnabel, "False"}},
         15,
         2,
         30,
         {"FiveLight", "SevenDouble"}},
        {"all nine animals, the sake cup among them",
         {0x21, 0x41, 0x51, 0x61, 0x71, 0x82, 0x91, 0xA1, 0xB2},
         false,
         {{storage::kJianJiuEnabel, "False"}},
         10,
         2,
         20,
         {"zhuludie", "Seed", "SevenDouble"}},
        {"rain four lights",
         {0x11, 0x31, 0xB1, 0xC1},
         false,
         {},
         8,
         2,
         16,
         {"RainyLight", "SevenDouble"}},
        {"rain light with two others makes nothing", {0x31, 0xB1, 0xC1}, false, {}, 0, 1, 0, {}},
        {"ribbon and plain counts",
         {0x42, 0x52, 0x72, 0xB3, 0x12, 0x62, 0x13, 0x14, 0x23, 0x24, 0x33, 0x34, 0x43, 0x44, 0x53,
          0x54, 0x63},
         false,
         {},
         4,
         1,
         4,
         {"Ribbon", "Plain"}},
        {"blue ribbons come before red on the sheet",
         {0x12, 0x22, 0x32, 0x62, 0x92, 0xA2},
         false,
         {{storage::k7PtDoubleEnable, "False"}},
         12,
         1,
         12,
         {"qingduan", "chiduan", "Ribbon"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        storage::MemoryPrefs prefs;
        for (auto [key, text] : c.settings) prefs.setText(key, text);
        testing::Seats seats;
        capture(seats.you, c.winnerTakes);
        if (c.loserKoiKoi) seats.opp.onContinue();
        seats.you.onContinue();  // the winner's own calls never double
        // The empty ending sets no special flag, so the captured yaku are scored.
        const RoundScore r = scoreRound(seats.you, seats.opp, {}, storage::readHouseRules(prefs));
        EXPECT_EQ(r.score, c.score);
        EXPECT_EQ(r.times, c.times);
        EXPECT_EQ(r.total, c.total);
        std::vector<std::string> captions;
        // Copied into strings because comparing const char pointers would compare addresses, not
        // text.
        for (const auto& line : r.lines) captions.push_back(line.captionKey);
        EXPECT_EQ(captions, std::vector<std::string>(c.captions.begin(), c.captions.end()));
    }
}

TEST(Scoring, SheetLinesCarryTheirCardsAndValues) {
    storage::MemoryPrefs prefs;
    testing::Seats seats;
    // One card may score in several yaku: the sake cup 0x91 stands in three lines. The sum is 6 +
    // 5 + 5 + 5 + 2 = 23, where six seeds give the 2, and two doublings make it 92.
    capture(seats.you, {0x81, 0x11, 0x31, 0x91, 0x61, 0xA1, 0x71, 0x21, 0x41});
    seats.opp.onContinue();
    const RoundScore r = scoreRound(seats.you, seats.opp, {}, storage::readHouseRules(prefs));
    const std::vector<SheetLine> expected = {
        {"ThreeLight", {0x81, 0x11, 0x31}, 6, false},  // the pile's own cards, in capture order
        {"huajianjiu", {0x31, 0x91}, 5, false},
        {"yuejianjiu", {0x81, 0x91}, 5, false},
        {"zhuludie", {0x71, 0xA1, 0x61}, 5, false},  // the fixed set order
        {"Seed", {0x91, 0x61, 0xA1, 0x71, 0x21, 0x41}, 2, false},
        {"SevenDouble", {}, 0, true},
        {"KoiDouble", {}, 0, true},
    };
    EXPECT_EQ(r.lines, expected);
    EXPECT_EQ(r.total, 23 * 4);
    EXPECT_EQ(sheetValueText(r.lines[0], "Pts"), "6Pts");
    // A doubling line has no cards and no points; its flag selects the multiplier text.
    EXPECT_EQ(sheetValueText(r.lines[5], "Pts"), "×2");
}

TEST(Scoring, RoundsWithoutPlayScoreAFlatSixAlone) {
    // The last row sets both dealt-hand flags, and HandFour is the one line that shows.
    struct Case {
        RoundEnding ending;
        const char* caption;
    } cases[] = {
        {{0, 1, true, true, false, false}, "ParentalAuthority"},
        {{1, 0, false, false, true, false}, "HandFour"},
        {{1, 0, false, false, false, true}, "Sticking"},
        {{1, 0, false, false, true, true}, "HandFour"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        storage::MemoryPrefs prefs;
        testing::Seats seats;
        // Completed yaku and a loser's koi-koi change nothing here.
        capture(seats.opp, {0x11, 0x31, 0x81, 0xC1, 0x12, 0x22, 0x32});
        seats.you.onContinue();
        // opp is passed first as the winner; its four lights and red ribbons would score far more
        // than six in a played round.
        const RoundScore r = scoreRound(seats.opp, seats.you, c.ending, storage::readHouseRules(prefs));
        EXPECT_EQ(r.total, 6);
        EXPECT_EQ(r.times, 1);
        // Stops the test on a wrong size, since reading lines[0] from an empty list is undefined.
        ASSERT_EQ(r.lines.size(), 1u);
        EXPECT_EQ(r.lines[0].captionKey, c.caption);
        EXPECT_EQ(r.lines[0].points, 6);
    }
}

TEST(Scoring, WinnerRule) {
    // The first number in an ending is the player who stopped or holds the dealt-hand yaku, the
    // second the dealer. Exhaustion gives the win to the dealer, the other endings here to the
    // first.
    struct Case {
        RoundEnding ending;
        int winner;
    } cases[] = {
        {{1, 0, false, false, false, false}, 1},  // the player who stopped
        {{0, 1, false, false, false, false}, 0},
        {{0, 1, true, true, false, false}, 1},   // exhaustion: the dealer
        {{1, 0, false, false, true, false}, 1},  // dealt-hand yaku: its holder, not the dealer
    };
    for (const auto& c : cases) EXPECT_EQ(decideWinner(c.ending), c.winner);
}

}  // namespace
}  // namespace koikoi::rules
