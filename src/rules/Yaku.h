#pragma once
// The one table of yaku facts. The scorer, the announcements, the plates, the
// statistics rows, the event log and the rules pages all read their names,
// keys and points here, so no two of them can disagree.
#include <array>

#include "rules/CardCode.h"

namespace koikoi::rules {

struct YakuFact {
    int yaku;                   // the yaku index (kFiveLight …)
    const char* captionKey;     // localization key of its name (sheet, log, plates)
    const char* statisticsKey;  // counter of the rounds the human ended holding it
    // Points on the score sheet. Seed, ribbon and plain score these at
    // `minCards` and one more for every card beyond.
    int points;
    int minCards;
};

// Indexed by yaku index.
inline constexpr std::array<YakuFact, kYakuCount> kYakuFacts = {{
    {kThreeLight, "ThreeLight", "three_light_count", 6, 3},
    {kFourLight, "FourLight", "four_light_count", 10, 4},
    {kRainLight, "RainyLight", "rain_four_light_count", 8, 4},
    {kFiveLight, "FiveLight", "five_light_count", 15, 5},
    {kYueJianJiu, "yuejianjiu", "yue_jian_jiu_count", 5, 2},
    {kHuaJianJiu, "huajianjiu", "hua_jian_jiu_count", 5, 2},
    {kZhuLuDie, "zhuludie", "zhu_lu_die_count", 5, 3},
    {kChiDuan, "chiduan", "chi_duan_count", 5, 3},
    {kQingDuan, "qingduan", "qing_duan_count", 5, 3},
    {kPoint, "Seed", "point_count", 1, 5},
    {kStrip, "Ribbon", "strip_count", 1, 5},
    {kSkin, "Plain", "skin_count", 1, 10},
}};

constexpr const YakuFact& yakuFact(int yaku) {
    return kYakuFacts[static_cast<std::size_t>(yaku)];
}

// The four light yaku, best first: a pile holds at most one of them.
inline constexpr std::array<int, 4> kLightsBestFirst = {kFiveLight, kFourLight, kRainLight,
                                                        kThreeLight};

// The order a capture step announces its completed yaku in (the lights as
// one group: only the best of them).
inline constexpr std::array<int, kYakuCount> kAnnouncementOrder = {
    kFiveLight, kFourLight, kRainLight, kThreeLight, kYueJianJiu, kHuaJianJiu,
    kZhuLuDie,  kChiDuan,   kQingDuan,   kPoint,      kStrip,      kSkin};

// The order of the rules page's yaku list.
inline constexpr std::array<int, kYakuCount> kRulesPageOrder = {
    kFiveLight, kFourLight, kRainLight, kThreeLight, kHuaJianJiu, kYueJianJiu,
    kZhuLuDie,  kChiDuan,   kQingDuan,   kPoint,      kStrip,      kSkin};

// A round that ends on the deal (four of a month or four pairs in a hand)
// or on exhaustion (the dealer's privilege) scores this flat value.
inline constexpr int kFlatRoundPoints = 6;
// A base score at least this large doubles while that house rule is on.
inline constexpr int kSevenPointThreshold = 7;

}  // namespace koikoi::rules
