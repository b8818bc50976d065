#include "screens/Terms.h"

namespace koikoi::screens {

namespace {
// English in plain words; the Japanese names stay on the rules page beside them.
constexpr Terms kEnglish = {
    "match", "round", "dealer", "Koi-Koi", "Stop",
    {"Light", "Animal", "Ribbon", "Plain"},
    {"Three Lights", "Four Lights", "Rainy Four Lights", "Five Lights", "Moon Viewing",
     "Flower Viewing", "Boar-Deer-Butterfly", "Red Poems", "Blue Ribbons", "Animals", "Ribbons",
     "Plains"},
    {"3 Lights", "4 Lights", "Rainy 4", "5 Lights", "Moon Viewing", "Flower Viewing", "Boar-Deer",
     "Red Poems", "Blue Ribbons", "Animal", "Ribbon", "Plain"},
    "Dealer's Privilege", "Four of a Month", "Four Pairs",
    "Double at 7+ points", "Double after the opponent's Koi-Koi",
    {"3", "6", "12"},
};

// Japanese as players write it: a match (対戦) of 回戦, the yaku in their own names.
constexpr Terms kJapanese = {
    "対戦", "回戦", "親", "こいこい", "勝負",
    {"光札", "タネ", "短冊", "カス"},
    {"三光", "四光", "雨四光", "五光", "月見酒", "花見酒", "猪鹿蝶", "赤短", "青短", "タネ", "タン",
     "カス"},
    {"三光", "四光", "雨四光", "五光", "月見酒", "花見酒", "猪鹿蝶", "赤短", "青短", "タネ", "タン",
     "カス"},
    "親権", "手四", "くっつき",
    "7文以上で2倍", "相手のこいこい後は2倍",
    {"3回戦", "6回戦", "12回戦"},
};

// Chinese players of hanafuda write こいこい as 来来 (来い, "come on"), name a
// match 比赛 and its rounds 局, and call the plain cards 素札.
constexpr Terms kSimplified = {
    "比赛", "局", "庄家", "来来", "结束",
    {"光札", "种札", "短册", "素札"},
    {"三光", "四光", "雨四光", "五光", "月见酒", "花见酒", "猪鹿蝶", "赤短", "青短", "种札", "短册",
     "素札"},
    {"三光", "四光", "雨四光", "五光", "月见酒", "花见酒", "猪鹿蝶", "赤短", "青短", "种札", "短册",
     "素札"},
    "庄家特权", "手四", "四对",
    "7文以上翻倍", "对手来来后翻倍",
    {"3局", "6局", "12局"},
};

constexpr Terms kTraditional = {
    "比賽", "局", "莊家", "來來", "結束",
    {"光札", "種札", "短冊", "素札"},
    {"三光", "四光", "雨四光", "五光", "月見酒", "花見酒", "豬鹿蝶", "赤短", "青短", "種札", "短冊",
     "素札"},
    {"三光", "四光", "雨四光", "五光", "月見酒", "花見酒", "豬鹿蝶", "赤短", "青短", "種札", "短冊",
     "素札"},
    "莊家特權", "手四", "四對",
    "7文以上翻倍", "對手來來後翻倍",
    {"3局", "6局", "12局"},
};
}  // namespace

const Terms& termsFor(PageLanguage language) {
    switch (language) {
        case PageLanguage::Japanese: return kJapanese;
        case PageLanguage::Simplified: return kSimplified;
        case PageLanguage::Traditional: return kTraditional;
        case PageLanguage::English: break;
    }
    return kEnglish;
}

}  // namespace koikoi::screens
