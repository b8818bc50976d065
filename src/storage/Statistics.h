#pragma once
// The lifetime statistics: the counters' reset and the values the statistics
// screen shows.
#include <array>
#include <string>

#include "storage/Keys.h"
#include "storage/Prefs.h"

namespace koikoi::storage {

// The counters of every match whatever the strength.
inline constexpr std::array<const char*, 23> kOverallStatisticsKeys = {
    GameInfo::kRoundCount,      GameInfo::kGameCount,
    GameInfo::kWinCount,        GameInfo::kKoiKoiCount,
    GameInfo::kScore,           GameInfo::kTotalScore,
    GameInfo::kGainScore,       GameInfo::kWinStreak,
    GameInfo::kLoseStreak,      GameInfo::kCurWinCount,
    GameInfo::kCurLoseCount,    GameInfo::kFiveLightCount,
    GameInfo::kFourLightCount,  GameInfo::kRainFourLightCount,
    GameInfo::kThreeLightCount, GameInfo::kZhuLuDieCount,
    GameInfo::kChiDuanCount,    GameInfo::kQingDuanCount,
    GameInfo::kPointCount,      GameInfo::kStripCount,
    GameInfo::kSkinCount,       GameInfo::kHuaJianJiuCount,
    GameInfo::kYueJianJiuCount};
// Every statistics key, in the order a reset writes them: the overall
// counters, then each strength's four.
inline constexpr std::array<const char*, 23 + 4 * 4> kStatisticsKeys = [] {
    std::array<const char*, 23 + 4 * 4> keys{};
    std::size_t i = 0;
    for (const char* key : kOverallStatisticsKeys) keys[i++] = key;
    for (const LevelStatisticsKeys& level : kLevelStatisticsKeys)
        for (const char* key : {level.matches, level.matchesWon, level.rounds, level.points})
            keys[i++] = key;
    return keys;
}();

// Writes 0 to every statistics key and empties the match history; settings
// and rating keys are untouched.
void resetStatistics(Prefs& prefs);

// The statistics screen's rows, top to bottom: which counter a row shows
// (nullptr for the two computed rows) and which unit key follows the number.
struct StatisticsRow {
    const char* key;      // counter, or nullptr for win rate / average
    const char* unitKey;  // "times", "Pts", or nullptr for the percent row
};
inline constexpr int kWinRateRow = 3;
inline constexpr int kAverageScoreRow = 8;
// Rows 23 on: four per strength (matches, matches won, rounds, points).
inline constexpr int kFirstLevelRow = 23;
extern const std::array<StatisticsRow, 39> kStatisticsRows;

// "66%" for 2 wins in 3 rounds (truncated), "0%" before the first round.
std::string winRateText(const Prefs& prefs);
// "6.25" for 25 points over 4 wins (two decimals, rounded), "0" before the
// first win. The caller appends the localized points unit.
std::string averageScoreText(const Prefs& prefs);
// The number a row shows, without its unit ("66%" and "6.25" style for the
// computed rows).
std::string statisticsValueText(const Prefs& prefs, int row);

}  // namespace koikoi::storage
