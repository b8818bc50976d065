#include "screens/RecordRows.h"

namespace koikoi::screens {

namespace {
// English, Japanese, Simplified Chinese, Traditional Chinese.
using Names = std::array<const char*, 4>;
constexpr std::array<Names, kRecordRowCount> kRowNames = {{
    {"Matches Played", "対戦回数", "比赛局数", "比賽局數"},
    {"Rounds Played", "総対戦数", "比赛总次数", "比賽總次數"},
    {"Rounds Won", "総勝利数", "获胜总数", "獲勝總數"},
    {"Win Rate", "勝率", "胜率", "勝率"},
    {"Koi-Koi Calls", "こいこい数", "Koikoi次数", "Koikoi次數"},
    {"Best Round", "最高獲得文数", "最高获得文数", "最高獲得文數"},
    {"Best Match", "最高獲得総文数", "最高获得总文数", "最高獲得總文數"},
    {"Points Won", "総獲得文数", "总共得文数", "總共得文數"},
    {"Average Score", "平均獲得文数", "平均获得文数", "平均獲得文數"},
    {"Max Win Streak", "最大連勝数", "最大连胜数", "最大連勝數"},
    {"Max Losing Streak", "最大連敗数", "最大连败数", "最大連敗數"},
    {"Five Lights", "五光", "五光", "五光"},
    {"Four Lights", "四光", "四光", "四光"},
    {"Rainy Four Lights", "雨四光", "雨四光", "雨四光"},
    {"Three Lights", "三光", "三光", "三光"},
    {"Flower Viewing", "花見酒", "花见酒", "花見酒"},
    {"Moon Viewing", "月見酒", "月见酒", "月見酒"},
    {"Boar-Deer-Butterfly", "猪鹿蝶", "猪鹿蝶", "豬鹿蝶"},
    {"Red Poems", "赤短", "赤短", "赤短"},
    {"Blue Ribbons", "青短", "青短", "青短"},
    {"Animals", "タネ", "种", "種"},
    {"Ribbons", "タン", "短册", "短冊"},
    {"Plains", "カス", "空", "空"},
    {"Matches vs Master", "名人との対戦回数", "与大师比赛局数", "與大師比賽局數"},
    {"Won vs Master", "名人に勝った回数", "战胜大师局数", "戰勝大師局數"},
}};
}  // namespace

const char* recordRowName(int row, PageLanguage language) {
    if (row < 0 || row >= kRecordRowCount) return "";
    return kRowNames[static_cast<std::size_t>(row)][static_cast<std::size_t>(language)];
}

}  // namespace koikoi::screens
