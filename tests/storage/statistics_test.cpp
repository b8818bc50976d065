/*
 * Checks the statistics page's texts and its reset. Counters are put straight into an in-memory
 * store, then read back through the row texts, the two computed figures or the raw keys.
 */
#include "storage/Statistics.h"

#include <gtest/gtest.h>

#include "storage/MemoryPrefs.h"
#include "storage/Settings.h"

namespace koikoi {
namespace {

// The rate is wins * 100 / games cut to a whole number, so 3 of 7 gives 42%. The average is gain
// divided by wins, not games: 25 over 2 wins is 12.50. With no wins it is a plain "0", which also
// avoids dividing by zero.
TEST(Statistics, WinRateIsTruncatedAndAverageHasTwoDecimals) {
    struct Case {
        int games, wins, gain;
        const char* rate;
        const char* average;
    } cases[] = {
        {0, 0, 0, "0%", "0"},      {3, 2, 25, "66%", "12.50"}, {4, 4, 25, "100%", "6.25"},
        {3, 1, 1, "33%", "1.00"},  {8, 8, 1, "100%", "0.13"},  // 0.125 rounds up
        {7, 3, 20, "42%", "6.67"}, {1, 0, 0, "0%", "0"},
    };
    for (const auto& c : cases) {
        storage::MemoryPrefs prefs;
        prefs.setInt(storage::GameInfo::kGameCount, c.games);
        prefs.setInt(storage::GameInfo::kWinCount, c.wins);
        prefs.setInt(storage::GameInfo::kGainScore, c.gain);
        EXPECT_EQ(storage::winRateText(prefs), c.rate);
        EXPECT_EQ(storage::averageScoreText(prefs), c.average);
        EXPECT_EQ(storage::statisticsValueText(prefs, storage::kWinRateRow), c.rate);
        EXPECT_EQ(storage::statisticsValueText(prefs, storage::kAverageScoreRow), c.average);
    }
}

TEST(Statistics, RowsShowTheirCounters) {
    storage::MemoryPrefs prefs;
    // Each counter gets a different value, so a row that reads the wrong key cannot pass by
    // chance.
    for (std::size_t i = 0; i < storage::kStatisticsKeys.size(); ++i)
        prefs.setInt(storage::kStatisticsKeys[i], static_cast<int>(i) + 1);
    EXPECT_EQ(storage::statisticsValueText(prefs, 0), std::to_string(prefs.getInt("round_count", 0)));
    EXPECT_EQ(storage::statisticsValueText(prefs, 15),
              std::to_string(prefs.getInt("hua_jian_jiu_count", 0)));
    EXPECT_EQ(storage::statisticsValueText(prefs, 22), std::to_string(prefs.getInt("skin_count", 0)));
    // Every counter appears in exactly one row.
    for (const char* key : storage::kStatisticsKeys) {
        const std::string k = key;
        // The current runs are stored but have no row of their own.
        if (k == storage::GameInfo::kCurWinCount || k == storage::GameInfo::kCurLoseCount) continue;
        int rows = 0;
        // A row's key may be null, and comparing a std::string with a null pointer is undefined,
        // so the pointer is tested first.
        for (const auto& row : storage::kStatisticsRows) rows += row.key && k == row.key ? 1 : 0;
        EXPECT_EQ(rows, 1) << key;
    }
    // Making one side a std::string compares the text rather than two pointers.
    EXPECT_EQ(storage::kStatisticsRows[5].unitKey, std::string("Pts"));
    EXPECT_EQ(storage::kStatisticsRows[9].unitKey, std::string("times"));
}

TEST(Statistics, ResetClearsCountersOnly) {
    storage::MemoryPrefs prefs;
    for (const char* key : storage::kStatisticsKeys) prefs.setInt(key, 9);
    prefs.setText(storage::kSEEnable, "False");
    prefs.setInt(storage::kRateCount, 12);
    prefs.setText(storage::kHaveReview, "True");
    storage::resetStatistics(prefs);
    // The -1 default shows that the keys are set to 0 rather than removed.
    for (const char* key : storage::kStatisticsKeys) EXPECT_EQ(prefs.getInt(key, -1), 0) << key;
    EXPECT_EQ(prefs.getText(storage::kSEEnable, ""), "False");
    EXPECT_EQ(prefs.getInt(storage::kRateCount, 0), 12);
    // Had the reset cleared this flag, the rating prompt could appear a second time.
    EXPECT_EQ(prefs.getText(storage::kHaveReview, ""), "True");
}

}  // namespace
}  // namespace koikoi
