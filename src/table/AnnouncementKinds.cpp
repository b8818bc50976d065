/*
 * Holds the fixed looks and timings of the announcements and the small sums that place their
 * parts. A yaku index becomes an Anim through animForYaku, the Anim selects its entry in the
 * table, and wordX and announcementDuration work from that entry. A word count of 0 marks the
 * banner form, which takes its digits and unit from numberLayout instead.
 */
#include "table/AnnouncementKinds.h"

#include "rules/CardCode.h"

namespace koikoi::table {
namespace {

// The last number is how long the finished words stand: 1.4 s for two words, 1.6 s for three.
constexpr AnnouncementLook twoWords(std::string_view bg, std::string_view a, std::string_view b) {
    return AnnouncementLook{bg, {a, b, {}}, 2, 1.4f};
}
constexpr AnnouncementLook threeWords(std::string_view bg, std::string_view a, std::string_view b,
                                      std::string_view c) {
    return AnnouncementLook{bg, {a, b, c}, 3, 1.6f};
}
constexpr AnnouncementLook count(std::string_view banner) {
    return AnnouncementLook{banner, {}, 0, 0.0f};
}

// Indexed by Anim.
constexpr std::array<AnnouncementLook, kAnimCount> kSpecs = {
    threeWords("Prefabs/Anim/animZhuLuDie", "Prefabs/Anim/zhuLuDie1", "Prefabs/Anim/zhuLuDie2",
               "Prefabs/Anim/zhuLuDie3"),
    twoWords("Prefabs/Anim/animChiDuan", "Prefabs/Anim/chiDuan1", "Prefabs/Anim/chiDuan2"),
    twoWords("Prefabs/Anim/animChiDuan", "Prefabs/Anim/qinDuan1", "Prefabs/Anim/qinDuan2"),
    twoWords("Prefabs/Anim/animLight", "Prefabs/Anim/threeLight1", "Prefabs/Anim/threeLight2"),
    threeWords("Prefabs/Anim/animRainLight", "Prefabs/Anim/rainFourLight1",
               "Prefabs/Anim/rainFourLight2", "Prefabs/Anim/rainFourLight3"),
    twoWords("Prefabs/Anim/animLight", "Prefabs/Anim/fourLight1", "Prefabs/Anim/fourLight2"),
    twoWords("Prefabs/Anim/animLight", "Prefabs/Anim/fiveLight1", "Prefabs/Anim/fiveLight2"),
    count("Prefabs/Anim/skinGet"),
    count("Prefabs/Anim/stripGet"),
    count("Prefabs/Anim/pointGet"),
    threeWords("Prefabs/Anim/animJianJiu", "Prefabs/Anim/huaJianJiu1", "Prefabs/Anim/huaJianJiu2",
               "Prefabs/Anim/huaJianJiu3"),
    threeWords("Prefabs/Anim/animJianJiu", "Prefabs/Anim/yueJianJiu1", "Prefabs/Anim/yueJianJiu2",
               "Prefabs/Anim/yueJianJiu3"),
};

}  // namespace

// There is no range check, so a raw number has to pass isAnim before it is cast and used here. The
// entry has static lifetime, which lets scheduled steps keep the reference.
const AnnouncementLook& announcementLook(Anim anim) { return kSpecs[static_cast<size_t>(anim)]; }

// The two numberings differ, so a plain cast would pick the wrong announcement. An index without a
// case of its own gets skinGet.
Anim animForYaku(int yaku) {
    switch (yaku) {
        case rules::kFiveLight: return Anim::fiveLight;
        case rules::kFourLight: return Anim::fourLight;
        case rules::kRainLight: return Anim::rainFourLight;
        case rules::kThreeLight: return Anim::threeLight;
        case rules::kYueJianJiu: return Anim::yueJianJiu;
        case rules::kHuaJianJiu: return Anim::huaJianJiu;
        case rules::kZhuLuDie: return Anim::zhuludie;
        case rules::kChiDuan: return Anim::chiduan;
        case rules::kQingDuan: return Anim::qingduan;
        case rules::kPoint: return Anim::pointGet;
        case rules::kStrip: return Anim::stripGet;
        default: return Anim::skinGet;
    }
}

bool isAnim(int value) { return value >= 0 && value < kAnimCount; }

// Three words stand at -1.53, 0 and 1.53; with two words both pictures are placed at 0.
float wordX(const AnnouncementLook& look, int i) {
    if (look.wordCount < 3) return 0.0f;
    return -1.53f + 1.53f * static_cast<float>(i);
}

// Three words take 0.2 + 2 * 0.15 + 1.6 + 0.4 = 2.5 s, two words 2.15 s, and a banner 1.8 s.
float announcementDuration(const AnnouncementLook& look) {
    if (look.wordCount == 0) return kBannerIn + kBannerDrift + kBannerOut;
    return kAnimInLead + kTextAnimDelay * static_cast<float>(look.wordCount - 1) +
           look.waitAfterLastWord + kAnimOutTail;
}

NumberLayout numberLayout(int num) {
    NumberLayout l;
    if (num > 9) {
        l.tensShown = true;
        // Only the last two digits are kept: 12 gives 1 and 2.
        l.tens = (num / 10) % 10;
        l.ones = num % 10;
        l.tensX = -1.56f;
        l.onesX = 0.0f;
        l.unitX = 2.07f;
    } else {
        // A negative number shows as 0. Without the tens digit, the ones digit and the unit both
        // move left by 0.78, half the 1.56 between two digits, which keeps the group centred.
        l.ones = num < 0 ? 0 : num;
        l.tensX = 0.0f;
        l.onesX = -0.78f;
        l.unitX = 1.29f;
    }
    return l;
}

}  // namespace koikoi::table
