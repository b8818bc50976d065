#include "rules/Scoring.h"
#include "storage/RoundBooking.h"
#include "storage/Settings.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "rules/player_fixtures.h"
#include "rules/ComputerLevel.h"
#include "storage/Keys.h"
#include "storage/MemoryPrefs.h"
#include "storage/Statistics.h"

namespace koikoi::rules {
namespace {

using testing::capture;

struct ScoreCase {
    const char* name;
    std::vector<CardCode> winnerTakes;
    bool loserKoiKoi;
    std::vector<std::pair<const char*, const char*>> settings;  // key, text
    int score, times, total;
    std::vector<const char*> captions;
};

TEST(Scoring, ExamplesOfTheRules) {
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
        const RoundScore r = scoreRound(seats.you, seats.opp, {}, storage::readHouseRules(prefs));
        EXPECT_EQ(r.score, c.score);
        EXPECT_EQ(r.times, c.times);
        EXPECT_EQ(r.total, c.total);
        std::vector<std::string> captions;
        for (const auto& line : r.lines) captions.push_back(line.captionKey);
        EXPECT_EQ(captions, std::vector<std::string>(c.captions.begin(), c.captions.end()));
    }
}

TEST(Scoring, SheetLinesCarryTheirCardsAndValues) {
    storage::MemoryPrefs prefs;
    testing::Seats seats;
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
    EXPECT_EQ(sheetValueText(r.lines[5], "Pts"), "×2");
}

TEST(Scoring, RoundsWithoutPlayScoreAFlatSixAlone) {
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
        const RoundScore r = scoreRound(seats.opp, seats.you, c.ending, storage::readHouseRules(prefs));
        EXPECT_EQ(r.total, 6);
        EXPECT_EQ(r.times, 1);
        ASSERT_EQ(r.lines.size(), 1u);
        EXPECT_EQ(r.lines[0].captionKey, c.caption);
        EXPECT_EQ(r.lines[0].points, 6);
    }
}

TEST(Scoring, WinnerRule) {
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

// A long-lived store full to the top: every counter stops at the largest int
// rather than wrapping round, and the statistics page never shows a minus.
TEST(RoundStatistics, CountersStopAtTheLargestIntAndNeverGoNegative) {
    constexpr int kTop = std::numeric_limits<int>::max();
    storage::MemoryPrefs prefs;
    for (const char* key : storage::kStatisticsKeys) prefs.setInt(key, kTop);
    prefs.setInt(storage::kRateCount, kTop);
    testing::Seats seats;
    capture(seats.you, {0x11, 0x31, 0x81, 0x91, 0x21, 0x41, 0x51, 0x61, 0x12, 0x22, 0x32});
    seats.you.onContinue();
    for (int winner : {0, 1, 0}) {
        storage::Streaks streaks = storage::Streaks::load(prefs);
        storage::recordRoundStatistics(prefs, streaks, winner, seats.you, seats.you, true);
        std::array<int, 12> history{};
        history[0] = kTop;
        storage::bookRound(prefs, history, 3, winner == 0, 40, 3);
        storage::countSheetForRating(prefs, winner == 0);
    }
    for (const char* key : {storage::GameInfo::kGameCount, storage::GameInfo::kWinCount, storage::GameInfo::kKoiKoiCount,
                            storage::GameInfo::kGainScore, storage::GameInfo::kRoundCount, storage::GameInfo::kTotalScore,
                            storage::GameInfo::kWinStreak, storage::GameInfo::kThreeLightCount})
        EXPECT_EQ(prefs.getInt(key, -1), kTop) << key;
    EXPECT_EQ(prefs.getInt(storage::kRateCount, -1), kTop);
    for (int row = 0; row < static_cast<int>(storage::kStatisticsRows.size()); ++row) {
        const std::string shown = storage::statisticsValueText(prefs, row);
        EXPECT_TRUE(shown.empty() || shown.front() != '-') << "row " << row << ": " << shown;
    }
}

TEST(RoundStatistics, HumanWinsThenLoses) {
    storage::MemoryPrefs prefs;
    prefs.setInt(storage::GameInfo::kWinStreak, 1);
    prefs.setInt(storage::GameInfo::kCurWinCount, 1);
    storage::Streaks streaks = storage::Streaks::load(prefs);
    EXPECT_EQ(streaks.winCount, 1);
    testing::Seats seats;
    capture(seats.you, {0x11, 0x31, 0x81, 0x91, 0x21, 0x41, 0x51, 0x61, 0x12, 0x22, 0x32});
    seats.you.onContinue();
    seats.opp.onContinue();

    storage::recordRoundStatistics(prefs, streaks, 0, seats.you, seats.you, true);
    EXPECT_EQ(prefs.getInt(storage::GameInfo::kGameCount, -1), 1);
    EXPECT_EQ(prefs.getInt(storage::GameInfo::kWinCount, -1), 1);
    EXPECT_EQ(prefs.getInt(storage::GameInfo::kWinStreak, -1), 2);
    EXPECT_EQ(prefs.getInt(storage::GameInfo::kCurWinCount, -1), 2);
    EXPECT_EQ(prefs.getInt(storage::GameInfo::kCurLoseCount, -1), 0);
    EXPECT_EQ(prefs.getInt(storage::GameInfo::kKoiKoiCount, -1), 1);
    EXPECT_EQ(prefs.getInt(storage::GameInfo::kThreeLightCount, -1), 1);
    EXPECT_EQ(prefs.getInt(storage::GameInfo::kHuaJianJiuCount, -1), 1);
    EXPECT_EQ(prefs.getInt(storage::GameInfo::kYueJianJiuCount, -1), 1);
    EXPECT_EQ(prefs.getInt(storage::GameInfo::kChiDuanCount, -1), 1);
    EXPECT_EQ(prefs.getInt(storage::GameInfo::kPointCount, -1), 1);
    EXPECT_EQ(prefs.getInt(storage::GameInfo::kZhuLuDieCount, 0), 0);
    EXPECT_EQ(prefs.getInt(storage::GameInfo::kStripCount, 0), 0);

    // The computer wins the next round with two koi-koi calls of its own; the
    // human's yaku still count.
    seats.opp.onContinue();
    storage::recordRoundStatistics(prefs, streaks, 1, seats.you, seats.opp, true);
    EXPECT_EQ(streaks.winCount, 0);
    EXPECT_EQ(streaks.loseCount, 1);
    EXPECT_EQ(prefs.getInt(storage::GameInfo::kGameCount, -1), 2);
    EXPECT_EQ(prefs.getInt(storage::GameInfo::kWinCount, -1), 1);
    EXPECT_EQ(prefs.getInt(storage::GameInfo::kCurWinCount, -1), 0);
    EXPECT_EQ(prefs.getInt(storage::GameInfo::kCurLoseCount, -1), 1);
    EXPECT_EQ(prefs.getInt(storage::GameInfo::kLoseStreak, -1), 1);
    EXPECT_EQ(prefs.getInt(storage::GameInfo::kWinStreak, -1), 2);
    EXPECT_EQ(prefs.getInt(storage::GameInfo::kKoiKoiCount, -1), 3);
    EXPECT_EQ(prefs.getInt(storage::GameInfo::kThreeLightCount, -1), 2);
}

TEST(RoundStatistics, OnlyTheBestLightAndNoPairsWhileTheOptionIsOff) {
    storage::MemoryPrefs prefs;
    prefs.setInt(storage::GameInfo::kLoseStreak, 5);
    storage::Streaks streaks;
    testing::Seats seats;
    capture(seats.you, {0x11, 0x31, 0x81, 0xB1, 0xC1, 0x91});
    storage::recordRoundStatistics(prefs, streaks, 1, seats.you, seats.opp, false);
    EXPECT_EQ(prefs.getInt(storage::GameInfo::kFiveLightCount, 0), 1);
    for (const char* key :
         {storage::GameInfo::kFourLightCount, storage::GameInfo::kRainFourLightCount, storage::GameInfo::kThreeLightCount,
          storage::GameInfo::kHuaJianJiuCount, storage::GameInfo::kYueJianJiuCount})
        EXPECT_EQ(prefs.getInt(key, 0), 0) << key;
    EXPECT_EQ(prefs.getInt(storage::GameInfo::kLoseStreak, 0), 5);  // only a longer run replaces it
}

TEST(Booking, HistoryBestScoresAndTheMatchTotal) {
    storage::MemoryPrefs prefs;
    std::array<int, 12> history{};
    prefs.setInt(storage::GameInfo::kScore, 8);
    storage::Booking b = storage::bookRound(prefs, history, 1, true, 6, 3);
    EXPECT_FALSE(b.lastRound);
    EXPECT_EQ(b.rounds, 3);
    b = storage::bookRound(prefs, history, 2, false, 8, 3);
    EXPECT_EQ(prefs.getInt(storage::GameInfo::kRoundCount, 0), 0);
    b = storage::bookRound(prefs, history, 3, true, 10, 3);
    EXPECT_TRUE(b.lastRound);
    EXPECT_EQ(history[0], 6);
    EXPECT_EQ(history[1], -8);
    EXPECT_EQ(history[2], 10);
    EXPECT_EQ(prefs.getInt(storage::GameInfo::kScore, 0), 10);
    EXPECT_EQ(prefs.getInt(storage::GameInfo::kGainScore, 0), 16);
    EXPECT_EQ(prefs.getInt(storage::GameInfo::kRoundCount, 0), 1);
    EXPECT_EQ(prefs.getInt(storage::GameInfo::kTotalScore, 0), 16);

    // A weaker match later leaves the best total alone.
    history = {};
    storage::bookRound(prefs, history, 1, true, 1, 3);
    storage::bookRound(prefs, history, 2, true, 1, 3);
    storage::bookRound(prefs, history, 3, false, 30, 3);
    EXPECT_EQ(prefs.getInt(storage::GameInfo::kTotalScore, 0), 16);
    EXPECT_EQ(prefs.getInt(storage::GameInfo::kRoundCount, 0), 2);
}

TEST(RoundBooking, MatchesAreCountedByStrengthWithThoseWon) {
    struct Case {
        int level;
        std::array<int, 12> history;
        int gameCount;
        int matches, won;  // of `level`; every other strength stays at 0
    } cases[] = {
        {rules::kMasterLevel, {6, -8, 10}, 3, 1, 1},
        {rules::kMasterLevel, {6, -8, 1}, 3, 1, 0},
        {rules::kMasterLevel, {5, -5, 0}, 2, 1, 0},  // a tie is a loss
        {rules::kMasterLevel, {9, 9, 9, -30}, 3, 1, 1},  // only the match's own rounds count
        {rules::kHardLevel, {6, -8, 10}, 3, 1, 1},
        {rules::kNormalLevel, {-6, -8, 10}, 3, 1, 0},
        {rules::kEasyLevel, {6, -8, 10}, 3, 1, 1},
        {4, {6, -8, 10}, 3, 0, 0},  // no such strength: logged, nothing booked
        {-1, {6, -8, 10}, 3, 0, 0},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        storage::MemoryPrefs prefs;
        storage::recordLevelMatch(prefs, c.history, c.gameCount, c.level);
        for (int level = 0; level < 4; ++level) {
            const storage::LevelStatisticsKeys& keys = storage::kLevelStatisticsKeys[static_cast<size_t>(level)];
            const bool booked = level == c.level;
            EXPECT_EQ(prefs.getInt(keys.matches, 0), booked ? c.matches : 0) << i << " " << level;
            EXPECT_EQ(prefs.getInt(keys.matchesWon, 0), booked ? c.won : 0) << i << " " << level;
            EXPECT_EQ(prefs.getInt(keys.rounds, 0), 0) << "rounds are booked per round";
        }
    }
    // Master's match counters are the keys it has always had.
    EXPECT_STREQ(storage::kLevelStatisticsKeys[rules::kMasterLevel].matches, "master_match_count");
    EXPECT_STREQ(storage::kLevelStatisticsKeys[rules::kMasterLevel].matchesWon, "master_win_count");
}

TEST(HouseRules, MatchLengthFromTheSetting) {
    struct Case {
        const char* stored;
        int rounds;
    } cases[] = {{"0", 3},  {"1", 6},  {"2", 12}, {"5", 5},  {"12", 12},
                 {"13", 3}, {"99", 3}, {"-1", 3}, {"abc", 3}};
    for (const auto& c : cases) {
        storage::MemoryPrefs prefs;
        prefs.setText(storage::kSelectMonth, c.stored);
        EXPECT_EQ(storage::readHouseRules(prefs).rounds, c.rounds) << c.stored;
    }
}

TEST(Booking, RoundNumberOutsideTheHistoryIsNotWritten) {
    storage::MemoryPrefs prefs;
    std::array<int, 12> history{};
    history.fill(7);
    EXPECT_FALSE(storage::bookRound(prefs, history, 13, true, 5, 12).lastRound);
    EXPECT_FALSE(storage::bookRound(prefs, history, 0, false, 5, 12).lastRound);
    for (int v : history) EXPECT_EQ(v, 7);
}

TEST(RatingPrompt, ShowsOnceFromTheThirtyFirstWonSheet) {
    storage::MemoryPrefs prefs;
    for (int i = 0; i < 30; ++i) EXPECT_FALSE(storage::countSheetForRating(prefs, true));
    EXPECT_FALSE(storage::countSheetForRating(prefs, false));  // 31st, lost
    EXPECT_TRUE(storage::countSheetForRating(prefs, true));    // 32nd, won
    EXPECT_EQ(prefs.getText(storage::kHaveReview, ""), "True");
    EXPECT_FALSE(storage::countSheetForRating(prefs, true));
    EXPECT_EQ(prefs.getInt(storage::kRateCount, 0), 33);
}

}  // namespace
}  // namespace koikoi::rules
