#include "screens/RecordRows.h"

#include "rules/Yaku.h"
#include "screens/Terms.h"

namespace koikoi::screens {

namespace {
// English, Japanese, Simplified Chinese, Traditional Chinese. The yaku rows
// (11 … 22) take their names from the term list.
using Names = std::array<const char*, 4>;
constexpr int kFirstYakuRow = 11;
constexpr std::array<Names, kRecordRowCount> kRowNames = {{
    {"Matches Played", "対戦数", "比赛场数", "比賽場數"},
    {"Rounds Played", "回戦数", "总局数", "總局數"},
    {"Rounds Won", "勝った回戦数", "获胜局数", "獲勝局數"},
    {"Win Rate", "勝率", "胜率", "勝率"},
    {"Koi-Koi Calls", "こいこい回数", "来来次数", "來來次數"},
    {"Best Round", "1回戦の最高文数", "单局最高文数", "單局最高文數"},
    {"Best Match", "1対戦の最高文数", "单场比赛最高文数", "單場比賽最高文數"},
    {"Points Won", "獲得文数の合計", "累计获得文数", "累計獲得文數"},
    {"Average per Round Won", "勝った回戦の平均文数", "获胜局平均文数", "獲勝局平均文數"},
    {"Max Win Streak", "最大連勝数", "最大连胜数", "最大連勝數"},
    {"Max Losing Streak", "最大連敗数", "最大连败数", "最大連敗數"},
    {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
    {"Matches vs Master", "名人との対戦数", "与大师比赛场数", "與大師比賽場數"},
    {"Matches Won vs Master", "名人に勝った対戦数", "战胜大师场数", "戰勝大師場數"},
}};
}  // namespace

const char* recordRowName(int row, PageLanguage language) {
    if (row < 0 || row >= kRecordRowCount) return "";
    const int yakuRow = row - kFirstYakuRow;
    if (yakuRow >= 0 && yakuRow < cards::kYakuCount)
        return termsFor(language).yaku[static_cast<std::size_t>(cards::kRulesPageOrder[static_cast<std::size_t>(yakuRow)])];
    return kRowNames[static_cast<std::size_t>(row)][static_cast<std::size_t>(language)];
}

}  // namespace koikoi::screens
