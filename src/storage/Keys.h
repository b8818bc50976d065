#pragma once
// Every preference key the game stores. Settings are text ("True"/"False",
// decimal digits); statistics are integer counters.

#include <array>

#include "rules/Yaku.h"

namespace koikoi::storage {

// Setting keys (text values).
inline constexpr const char* kBGMEnable = "is_backgroud_music_on";
inline constexpr const char* kSEEnable = "is_sound_effect_on";
inline constexpr const char* kCardTipEnable = "is_card_tip_on";
inline constexpr const char* kJianJiuEnabel = "is_jian_jiu_enable";
inline constexpr const char* k7PtDoubleEnable = "is_seven_point_double_on";
inline constexpr const char* kKoiDoubleEnable = "is_koi_double_on";
inline constexpr const char* kHandFour = "is_hand_four";
// The memory aid on the table (off unless set): unseen cards per month.
inline constexpr const char* kMemoryAidEnable = "is_memory_aid_on";
inline constexpr const char* kComputerLevel = "computer_level";
inline constexpr const char* kSelectMonth = "select_month";

// Rating-prompt keys.
inline constexpr const char* kRateCount = "RateCount";    // counter
// Unlike the counter above, this is text, so the whole-number check that PrefsFile applies to
// counters on loading must not cover it.
inline constexpr const char* kHaveReview = "HaveReview";  // boolean text, default "False"

// Statistics keys: integer counters, default 0, never negative.
// The yaku counters are named in the yaku table.
constexpr const char* yakuStatisticsKey(int yaku) {
    return rules::yakuFact(yaku).statisticsKey;
}

struct GameInfo {
    static constexpr const char* kRoundCount = "round_count";
    static constexpr const char* kGameCount = "game_count";
    static constexpr const char* kWinCount = "win_count";
    static constexpr const char* kKoiKoiCount = "koi_koi_count";
    static constexpr const char* kScore = "score";
    static constexpr const char* kTotalScore = "total_score";
    static constexpr const char* kGainScore = "gain_score";
    static constexpr const char* kWinStreak = "win_streak";
    static constexpr const char* kLoseStreak = "lose_streak";
    static constexpr const char* kFiveLightCount = yakuStatisticsKey(rules::kFiveLight);
    static constexpr const char* kFourLightCount = yakuStatisticsKey(rules::kFourLight);
    static constexpr const char* kRainFourLightCount = yakuStatisticsKey(rules::kRainLight);
    static constexpr const char* kThreeLightCount = yakuStatisticsKey(rules::kThreeLight);
    static constexpr const char* kZhuLuDieCount = yakuStatisticsKey(rules::kZhuLuDie);
    static constexpr const char* kQingDuanCount = yakuStatisticsKey(rules::kQingDuan);
    static constexpr const char* kChiDuanCount = yakuStatisticsKey(rules::kChiDuan);
    static constexpr const char* kPointCount = yakuStatisticsKey(rules::kPoint);
    static constexpr const char* kStripCount = yakuStatisticsKey(rules::kStrip);
    static constexpr const char* kSkinCount = yakuStatisticsKey(rules::kSkin);
    static constexpr const char* kYueJianJiuCount = yakuStatisticsKey(rules::kYueJianJiu);
    static constexpr const char* kHuaJianJiuCount = yakuStatisticsKey(rules::kHuaJianJiu);
    static constexpr const char* kCurWinCount = "cur_win_count";
    static constexpr const char* kCurLoseCount = "cur_lose_count";
    // Matches played to the end against Master, and those the human won.
    static constexpr const char* kMasterMatchCount = "master_match_count";
    static constexpr const char* kMasterWinCount = "master_win_count";
};

// The counters kept for each computer strength: matches played to the end
// and those the human won, rounds played, and the points of the rounds the
// human won. Master's match keys are the ones it had before the others
// joined, so a store written then keeps its counts.
struct LevelStatisticsKeys {
    const char* matches;
    const char* matchesWon;
    const char* rounds;
    const char* points;
};
inline constexpr std::array<LevelStatisticsKeys, 4> kLevelStatisticsKeys = {{
    {"easy_match_count", "easy_win_count", "easy_rounds_played", "easy_points_won"},
    {"normal_match_count", "normal_win_count", "normal_rounds_played", "normal_points_won"},
    {"hard_match_count", "hard_win_count", "hard_rounds_played", "hard_points_won"},
    {GameInfo::kMasterMatchCount, GameInfo::kMasterWinCount, "master_rounds_played",
     "master_points_won"},
}};

}  // namespace koikoi::storage
