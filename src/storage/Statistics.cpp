/*
 * Builds the table behind the statistics screen and turns a row of it into text. Most rows print a
 * stored counter as it is; the win rate and the average score are worked out from two counters at
 * each call, so nothing derived is stored. Each function reads the Prefs store afresh, and a reset
 * shows at the next read.
 */
#include "storage/Statistics.h"

#include <cstdio>

#include "storage/MatchHistory.h"

namespace koikoi::storage {

namespace {
// Positions matter: the two rows with a null key must stand at kWinRateRow (3) and
// kAverageScoreRow (8), since statisticsValueText picks the computed values by index.
constexpr std::array<StatisticsRow, kFirstLevelRow> kOverallRows = {{
    {GameInfo::kRoundCount, "times"},
    {GameInfo::kGameCount, "times"},
    {GameInfo::kWinCount, "times"},
    {nullptr, nullptr},
    {GameInfo::kKoiKoiCount, "times"},
    {GameInfo::kScore, "Pts"},
    {GameInfo::kTotalScore, "Pts"},
    {GameInfo::kGainScore, "Pts"},
    {nullptr, "Pts"},
    {GameInfo::kWinStreak, "times"},
    {GameInfo::kLoseStreak, "times"},
    {GameInfo::kFiveLightCount, "times"},
    {GameInfo::kFourLightCount, "times"},
    {GameInfo::kRainFourLightCount, "times"},
    {GameInfo::kThreeLightCount, "times"},
    {GameInfo::kHuaJianJiuCount, "times"},
    {GameInfo::kYueJianJiuCount, "times"},
    {GameInfo::kZhuLuDieCount, "times"},
    {GameInfo::kChiDuanCount, "times"},
    {GameInfo::kQingDuanCount, "times"},
    {GameInfo::kPointCount, "times"},
    {GameInfo::kStripCount, "times"},
    {GameInfo::kSkinCount, "times"},
}};
}  // namespace

// The 23 overall rows are followed by four for each strength, so strength 2 starts at row 23 + 2 *
// 4 = 31.
const std::array<StatisticsRow, 39> kStatisticsRows = [] {
    std::array<StatisticsRow, 39> rows{};
    std::size_t i = 0;
    for (const StatisticsRow& row : kOverallRows) rows[i++] = row;
    for (const LevelStatisticsKeys& level : kLevelStatisticsKeys) {
        rows[i++] = {level.matches, "times"};
        rows[i++] = {level.matchesWon, "times"};
        rows[i++] = {level.rounds, "times"};
        rows[i++] = {level.points, "Pts"};
    }
    return rows;
}();

void resetStatistics(Prefs& prefs) {
    for (const char* key : kStatisticsKeys) prefs.setInt(key, 0);
    prefs.setText(kMatchHistory, "");
}

std::string winRateText(const Prefs& prefs) {
    const int wins = prefs.getInt(GameInfo::kWinCount, 0);
    const int rounds = prefs.getInt(GameInfo::kGameCount, 0);
    if (rounds == 0) return "0%";
    const double rate = static_cast<double>(wins) * 100.0 / static_cast<double>(rounds);
    return std::to_string(static_cast<long long>(rate)) + "%";
}

std::string averageScoreText(const Prefs& prefs) {
    const int points = prefs.getInt(GameInfo::kGainScore, 0);
    const int wins = prefs.getInt(GameInfo::kWinCount, 0);
    if (wins == 0) return "0";
    // Hundredths rounded half away from zero, in integers so that exact
    // halves such as 1/8 round up (0.13) rather than to even.
    const long long p = points, w = wins;
    const bool negative = (p < 0) != (w < 0);
    const long long ap = p < 0 ? -p : p, aw = w < 0 ? -w : w;
    // Adding half the divisor before dividing does the rounding: 25 points over 4 wins give (5000
    // + 4) / 8 = 625, shown as 6.25. The sign is kept apart, because -5 / 100 is 0 and would lose
    // it.
    const long long hundredths = (ap * 200 + aw) / (2 * aw);
    char text[64];
    std::snprintf(text, sizeof text, "%s%lld.%02lld", negative && hundredths ? "-" : "",
                  hundredths / 100, hundredths % 100);
    return text;
}

std::string statisticsValueText(const Prefs& prefs, int row) {
    // The computed rows are answered first because their key in the table is null and must not
    // reach getInt.
    if (row == kWinRateRow) return winRateText(prefs);
    if (row == kAverageScoreRow) return averageScoreText(prefs);
    if (row < 0 || row >= static_cast<int>(kStatisticsRows.size())) return "";
    return std::to_string(prefs.getInt(kStatisticsRows[static_cast<std::size_t>(row)].key, 0));
}

}  // namespace koikoi::storage
