#pragma once
// The twelve yaku announcements as data: which background and word pictures
// each one uses, where the words stand and how long the sequence waits after
// the last word; the three count announcements use a banner and the number
// display instead. Names are the resource paths of the pictures.
#include <array>
#include <string_view>

namespace koikoi::table {

enum class Anim {
    zhuludie = 0,
    chiduan = 1,
    qingduan = 2,
    threeLight = 3,
    rainFourLight = 4,
    fourLight = 5,
    fiveLight = 6,
    skinGet = 7,
    stripGet = 8,
    pointGet = 9,
    huaJianJiu = 10,
    yueJianJiu = 11,
};
inline constexpr int kAnimCount = 12;

// Steps of a word announcement, seconds.
inline constexpr float kAnimInLead = 0.2f;     // background in, then the first word
inline constexpr float kTextAnimDelay = 0.15f; // between two words
inline constexpr float kAnimOutTail = 0.4f;    // after everything animates out
// A count announcement and the koi-koi banner: 0.4 s in, 1 s drift, 0.4 s out.
inline constexpr float kBannerIn = 0.4f;
inline constexpr float kBannerDrift = 1.0f;
inline constexpr float kBannerOut = 0.4f;

struct AnnouncementLook {
    std::string_view background;  // word form: the shared background; count form: the banner
    std::array<std::string_view, 3> words;
    int wordCount = 0;           // 0 for the count form
    float waitAfterLastWord = 0;
};

const AnnouncementLook& announcementLook(Anim anim);
// The announcement of a yaku index (rules::kFiveLight …).
Anim animForYaku(int yaku);
// Whether a value names one of the twelve announcements.
bool isAnim(int value);
// Local x of word i of a word announcement.
float wordX(const AnnouncementLook& look, int i);
// How long the whole sequence runs.
float announcementDuration(const AnnouncementLook& look);

// The number display: which sprites show which digits where (local x).
struct NumberLayout {
    bool tensShown = false;
    int tens = 0;
    int ones = 0;
    float tensX = 0, onesX = 0, unitX = 0;
};
NumberLayout numberLayout(int num);

}  // namespace koikoi::table
