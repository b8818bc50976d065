/*
 * Turns a row number of the statistics table and a language into the row's name. Three ranges are
 * served from different places: general counters from a table here, yaku rows from the term list
 * in the rules page's order, and the rows for each strength from patterns filled in on first use.
 * A number outside the table gives an empty string.
 */
#include "screens/RecordRows.h"

#include <string>

#include "rules/Yaku.h"
#include "screens/Terms.h"
#include "storage/Statistics.h"

namespace koikoi::screens {

namespace {
// English, Japanese, Simplified Chinese, Traditional Chinese. The yaku rows
// (11 … 22) take their names from the term list.
using Names = std::array<const char*, 4>;
// Must match where the empty entries of kRowNames begin; they keep that table's indices in step
// with the row numbers.
constexpr int kFirstYakuRow = 11;
constexpr std::array<Names, storage::kFirstLevelRow> kRowNames = {{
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
}};

// The four rows of each strength: its name in the language put into the
// row's pattern at "{}".
constexpr std::array<Names, 4> kLevelNames = {{
    {"Easy", "初級", "简单", "簡單"},
    {"Normal", "中級", "普通", "普通"},
    {"Hard", "上級", "困难", "困難"},
    {"Master", "名人", "大师", "大師"},
}};
constexpr std::array<Names, 4> kLevelRowPatterns = {{
    {"Matches vs {}", "{}との対戦数", "与{}比赛场数", "與{}比賽場數"},
    {"Matches Won vs {}", "{}に勝った対戦数", "战胜{}场数", "戰勝{}場數"},
    {"Rounds vs {}", "{}との回戦数", "与{}的局数", "與{}的局數"},
    {"Points Won vs {}", "{}から獲得した文数", "对{}获得文数", "對{}獲得文數"},
}};

// Every language's level rows, filled in once.
const std::string& levelRowName(int levelRow, PageLanguage language) {
    static const auto names = [] {
        std::array<std::array<std::string, 4>, 4 * 4> all;
        for (std::size_t row = 0; row < all.size(); ++row)
            for (std::size_t lang = 0; lang < 4; ++lang) {
                // Rows run strength by strength: row 7 has 7 / 4 = 1, Normal, and pattern 7 % 4 =
                // 3, so its English name is "Points Won vs Normal".
                std::string text = kLevelRowPatterns[row % 4][lang];
                text.replace(text.find("{}"), 2, kLevelNames[row / 4][lang]);
                all[row][lang] = text;
            }
        return all;
    }();
    return names[static_cast<std::size_t>(levelRow)][static_cast<std::size_t>(language)];
}
}  // namespace

const char* recordRowName(int row, PageLanguage language) {
    if (row < 0 || row >= kRecordRowCount) return "";
    const int yakuRow = row - kFirstYakuRow;
    // This test has to come before the plain lookup below, because kRowNames holds only null
    // pointers for the yaku rows.
    if (yakuRow >= 0 && yakuRow < rules::kYakuCount)
        return termsFor(language).yaku[static_cast<std::size_t>(rules::kRulesPageOrder[static_cast<std::size_t>(yakuRow)])];
    // The pointer stays valid after the return because the string lives in a static table that is
    // not changed once filled.
    if (row >= storage::kFirstLevelRow) return levelRowName(row - storage::kFirstLevelRow, language).c_str();
    return kRowNames[static_cast<std::size_t>(row)][static_cast<std::size_t>(language)];
}

}  // namespace koikoi::screens
