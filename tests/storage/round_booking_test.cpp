/*
 * Checks what reaches the store when a round or a match ends, using an in-memory store and
 * hand-built players. Captured cards and koi-koi calls go through recordRoundStatistics into the
 * counters, with a Streaks object carrying the current win and loss runs from round to round.
 * bookRound puts the signed score into the match history and, on the last round, updates the match
 * figures. The per-level match record, the match length setting and the rating prompt are covered
 * as well. Each test builds its own store, so none depends on another's order.
 */
#include "storage/RoundBooking.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "rules/ComputerLevel.h"
#include "rules/player_fixtures.h"
#include "storage/Keys.h"
#include "storage/MemoryPrefs.h"
#include "storage/Settings.h"
#include "storage/Statistics.h"

namespace koikoi::storage {
namespace {

using rules::testing::capture;

// A long-lived store full to the top: every counter stops at the largest int
// rather than wrapping round, and the statistics page never shows a minus.
TEST(RoundStatistics, CountersStopAtTheLargestIntAndNeverGoNegative) {
    constexpr int kTop = std::numeric_limits<int>::max();
    MemoryPrefs prefs;
    for (const char* key : kStatisticsKeys) prefs.setInt(key, kTop);
    prefs.setInt(kRateCount, kTop);
    rules::testing::Seats seats;
    // With the option on, these cards raise the three-light, both jian-jiu, chi duan and point
    // counters, as HumanWinsThenLoses checks, so one round pushes on many full counters at once.
    capture(seats.you, {0x11, 0x31, 0x81, 0x91, 0x21, 0x41, 0x51, 0x61, 0x12, 0x22, 0x32});
    seats.you.onContinue();
    for (int winner : {0, 1, 0}) {
        // Loading in each pass takes the current runs from the store, so the first win meets a run
        // already at kTop. The loss then sets that run to 0 and the last win makes it 1, which is
        // why the current runs are not in the list checked below.
        Streaks streaks = Streaks::load(prefs);
        recordRoundStatistics(prefs, streaks, winner, seats.you, seats.you, true);
        std::array<int, 12> history{};
        // A first round worth kTop makes the match sum overflow too: in a won pass kTop + 40 has
        // to be held at kTop.
        history[0] = kTop;
        bookRound(prefs, history, 3, winner == 0, 40, 3);
        countSheetForRating(prefs, winner == 0);
    }
    for (const char* key : {GameInfo::kGameCount, GameInfo::kWinCount, GameInfo::kKoiKoiCount,
                            GameInfo::kGainScore, GameInfo::kRoundCount, GameInfo::kTotalScore,
                            GameInfo::kWinStreak, GameInfo::kThreeLightCount})
        EXPECT_EQ(prefs.getInt(key, -1), kTop) << key;
    EXPECT_EQ(prefs.getInt(kRateCount, -1), kTop);
    for (int row = 0; row < static_cast<int>(kStatisticsRows.size()); ++row) {
        const std::string shown = statisticsValueText(prefs, row);
        // The empty test comes first because front() on an empty string is undefined.
        EXPECT_TRUE(shown.empty() || shown.front() != '-') << "row " << row << ": " << shown;
    }
}

TEST(RoundStatistics, HumanWinsThenLoses) {
    MemoryPrefs prefs;
    // The stored run and the best run both start at 1, so one more win has to raise both to 2.
    prefs.setInt(GameInfo::kWinStreak, 1);
    prefs.setInt(GameInfo::kCurWinCount, 1);
    Streaks streaks = Streaks::load(prefs);
    EXPECT_EQ(streaks.winCount, 1);
    rules::testing::Seats seats;
    capture(seats.you, {0x11, 0x31, 0x81, 0x91, 0x21, 0x41, 0x51, 0x61, 0x12, 0x22, 0x32});
    seats.you.onContinue();
    // The computer calls koi-koi once but loses the first round. Only the winner's calls are
    // added, so kKoiKoiCount must be 1 there, not 2.
    seats.opp.onContinue();

    recordRoundStatistics(prefs, streaks, 0, seats.you, seats.you, true);
    EXPECT_EQ(prefs.getInt(GameInfo::kGameCount, -1), 1);
    EXPECT_EQ(prefs.getInt(GameInfo::kWinCount, -1), 1);
    EXPECT_EQ(prefs.getInt(GameInfo::kWinStreak, -1), 2);
    EXPECT_EQ(prefs.getInt(GameInfo::kCurWinCount, -1), 2);
    // With -1 as the default a key that was never written fails, so this shows that a win stores
    // the 0 for the losing run.
    EXPECT_EQ(prefs.getInt(GameInfo::kCurLoseCount, -1), 0);
    EXPECT_EQ(prefs.getInt(GameInfo::kKoiKoiCount, -1), 1);
    EXPECT_EQ(prefs.getInt(GameInfo::kThreeLightCount, -1), 1);
    EXPECT_EQ(prefs.getInt(GameInfo::kHuaJianJiuCount, -1), 1);
    EXPECT_EQ(prefs.getInt(GameInfo::kYueJianJiuCount, -1), 1);
    EXPECT_EQ(prefs.getInt(GameInfo::kChiDuanCount, -1), 1);
    EXPECT_EQ(prefs.getInt(GameInfo::kPointCount, -1), 1);
    // Here the default is 0, so a yaku that was not made may leave its key unwritten.
    EXPECT_EQ(prefs.getInt(GameInfo::kZhuLuDieCount, 0), 0);
    EXPECT_EQ(prefs.getInt(GameInfo::kStripCount, 0), 0);

    // The computer wins the next round with two koi-koi calls of its own; the
    // human's yaku still count.
    seats.opp.onContinue();
    // The fourth argument is the player whose yaku are counted, the fifth the one whose koi-koi
    // calls are added. The computer's two calls therefore take the count from 1 to 3.
    recordRoundStatistics(prefs, streaks, 1, seats.you, seats.opp, true);
    EXPECT_EQ(streaks.winCount, 0);
    EXPECT_EQ(streaks.loseCount, 1);
    EXPECT_EQ(prefs.getInt(GameInfo::kGameCount, -1), 2);
    EXPECT_EQ(prefs.getInt(GameInfo::kWinCount, -1), 1);
    EXPECT_EQ(prefs.getInt(GameInfo::kCurWinCount, -1), 0);
    EXPECT_EQ(prefs.getInt(GameInfo::kCurLoseCount, -1), 1);
    EXPECT_EQ(prefs.getInt(GameInfo::kLoseStreak, -1), 1);
    // Losing ends the current run but not the record: the best run stays at 2.
    EXPECT_EQ(prefs.getInt(GameInfo::kWinStreak, -1), 2);
    EXPECT_EQ(prefs.getInt(GameInfo::kKoiKoiCount, -1), 3);
    EXPECT_EQ(prefs.getInt(GameInfo::kThreeLightCount, -1), 2);
}

TEST(RoundStatistics, OnlyTheBestLightAndNoPairsWhileTheOptionIsOff) {
    MemoryPrefs prefs;
    prefs.setInt(GameInfo::kLoseStreak, 5);
    Streaks streaks;
    rules::testing::Seats seats;
    capture(seats.you, {0x11, 0x31, 0x81, 0xB1, 0xC1, 0x91});
    // False switches the jian-jiu option off. 0x31, 0x81 and 0x91 are also among the cards that
    // raise both pair counters in the test above, yet here those stay at 0.
    recordRoundStatistics(prefs, streaks, 1, seats.you, seats.opp, false);
    EXPECT_EQ(prefs.getInt(GameInfo::kFiveLightCount, 0), 1);
    for (const char* key :
         {GameInfo::kFourLightCount, GameInfo::kRainFourLightCount, GameInfo::kThreeLightCount,
          GameInfo::kHuaJianJiuCount, GameInfo::kYueJianJiuCount})
        EXPECT_EQ(prefs.getInt(key, 0), 0) << key;
    EXPECT_EQ(prefs.getInt(GameInfo::kLoseStreak, 0), 5);  // only a longer run replaces it
}

TEST(Booking, HistoryBestScoresAndTheMatchTotal) {
    MemoryPrefs prefs;
    std::array<int, 12> history{};
    prefs.setInt(GameInfo::kScore, 8);
    Booking b = bookRound(prefs, history, 1, true, 6, 3);
    EXPECT_FALSE(b.lastRound);
    EXPECT_EQ(b.rounds, 3);
    b = bookRound(prefs, history, 2, false, 8, 3);
    // This counter moves once a match, when its last round is booked: still 0 after round two of
    // three, then 1.
    EXPECT_EQ(prefs.getInt(GameInfo::kRoundCount, 0), 0);
    b = bookRound(prefs, history, 3, true, 10, 3);
    EXPECT_TRUE(b.lastRound);
    EXPECT_EQ(history[0], 6);
    EXPECT_EQ(history[1], -8);
    EXPECT_EQ(history[2], 10);
    // Round one's 6 does not beat the stored 8, and round two's 8 was lost; only the 10 replaces
    // it.
    EXPECT_EQ(prefs.getInt(GameInfo::kScore, 0), 10);
    // Only won rounds add up here, 6 + 10 = 16. The lost 8 is not subtracted, though the history
    // keeps it as -8.
    EXPECT_EQ(prefs.getInt(GameInfo::kGainScore, 0), 16);
    EXPECT_EQ(prefs.getInt(GameInfo::kRoundCount, 0), 1);
    EXPECT_EQ(prefs.getInt(GameInfo::kTotalScore, 0), 16);

    // A weaker match later leaves the best total alone.
    history = {};
    bookRound(prefs, history, 1, true, 1, 3);
    bookRound(prefs, history, 2, true, 1, 3);
    bookRound(prefs, history, 3, false, 30, 3);
    EXPECT_EQ(prefs.getInt(GameInfo::kTotalScore, 0), 16);
    EXPECT_EQ(prefs.getInt(GameInfo::kRoundCount, 0), 2);
}

TEST(RoundBooking, MatchesAreCountedByStrengthWithThoseWon) {
    struct Case {
        int level;
        // Signed round scores, of which the first gameCount entries are summed; the match is won
        // when the sum is above 0. So 6 - 8 + 10 = 8 wins and 6 - 8 + 1 = -1 loses, while 9 + 9 +
        // 9 wins because the -30 lies past the third round.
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
        MemoryPrefs prefs;
        recordLevelMatch(prefs, c.history, c.gameCount, c.level);
        for (int level = 0; level < 4; ++level) {
            const LevelStatisticsKeys& keys = kLevelStatisticsKeys[static_cast<size_t>(level)];
            // For levels 4 and -1 this is false in all four passes, so the loop also proves that a
            // bad level leaves every strength untouched.
            const bool booked = level == c.level;
            EXPECT_EQ(prefs.getInt(keys.matches, 0), booked ? c.matches : 0) << i << " " << level;
            EXPECT_EQ(prefs.getInt(keys.matchesWon, 0), booked ? c.won : 0) << i << " " << level;
            EXPECT_EQ(prefs.getInt(keys.rounds, 0), 0) << "rounds are booked per round";
        }
    }
    // Master's match counters are the keys it has always had.
    EXPECT_STREQ(kLevelStatisticsKeys[rules::kMasterLevel].matches, "master_match_count");
    EXPECT_STREQ(kLevelStatisticsKeys[rules::kMasterLevel].matchesWon, "master_win_count");
}

// Stored 0, 1 and 2 are choices standing for 3, 6 and 12 rounds. The larger values 5 and 12 are
// taken as the number of rounds itself, while anything above 12, negative or not a number falls
// back to 3.
TEST(HouseRules, MatchLengthFromTheSetting) {
    struct Case {
        const char* stored;
        int rounds;
    } cases[] = {{"0", 3},  {"1", 6},  {"2", 12}, {"5", 5},  {"12", 12},
                 {"13", 3}, {"99", 3}, {"-1", 3}, {"abc", 3}};
    for (const auto& c : cases) {
        MemoryPrefs prefs;
        prefs.setText(kSelectMonth, c.stored);
        EXPECT_EQ(readHouseRules(prefs).rounds, c.rounds) << c.stored;
    }
}

TEST(Booking, RoundNumberOutsideTheHistoryIsNotWritten) {
    MemoryPrefs prefs;
    std::array<int, 12> history{};
    history.fill(7);
    // Round n is kept at history[n - 1], so 13 would write one past the twelve entries and 0 one
    // before them. Neither may count as the last round.
    EXPECT_FALSE(bookRound(prefs, history, 13, true, 5, 12).lastRound);
    EXPECT_FALSE(bookRound(prefs, history, 0, false, 5, 12).lastRound);
    for (int v : history) EXPECT_EQ(v, 7);
}

TEST(RatingPrompt, ShowsOnceFromTheThirtyFirstWonSheet) {
    MemoryPrefs prefs;
    for (int i = 0; i < 30; ++i) EXPECT_FALSE(countSheetForRating(prefs, true));
    EXPECT_FALSE(countSheetForRating(prefs, false));  // 31st, lost
    EXPECT_TRUE(countSheetForRating(prefs, true));    // 32nd, won
    EXPECT_EQ(prefs.getText(kHaveReview, ""), "True");
    // The stored "True" silences the prompt from now on, but sheets are still counted, lost ones
    // included: 30 + 1 + 1 + 1 = 33.
    EXPECT_FALSE(countSheetForRating(prefs, true));
    EXPECT_EQ(prefs.getInt(kRateCount, 0), 33);
}

}  // namespace
}  // namespace koikoi::storage
