#include "art/Pictures.h"

#include <algorithm>
#include <array>
#include <cstdio>

#ifndef KOIKOI_ASSET_DIR
#define KOIKOI_ASSET_DIR "assets"
#endif

namespace koikoi::art {
namespace {

constexpr int W = kCardWidth;
constexpr int H = kCardHeight;
constexpr float CW = 1.49f;  // a card's width on the table, world units

// A table sprite drawn at kSpritePixelsPerUnit.
constexpr Picture sprite(std::string_view name, int w, int h) {
    return {name, w, h, float(w) / kSpritePixelsPerUnit, 0};
}

// A canvas picture; slice as for Picture.
constexpr Picture canvas(std::string_view name, int w, int h, int slice = 0) {
    return {name, w, h, 0, slice};
}

// Card faces come first, in code order, so entry (month - 1) * 4 + index - 1
// is the face of that card.
constexpr Picture kPictures[] = {
    {"card/11", W, H, CW},
    {"card/12", W, H, CW},
    {"card/13", W, H, CW},
    {"card/14", W, H, CW},
    {"card/21", W, H, CW},
    {"card/22", W, H, CW},
    {"card/23", W, H, CW},
    {"card/24", W, H, CW},
    {"card/31", W, H, CW},
    {"card/32", W, H, CW},
    {"card/33", W, H, CW},
    {"card/34", W, H, CW},
    {"card/41", W, H, CW},
    {"card/42", W, H, CW},
    {"card/43", W, H, CW},
    {"card/44", W, H, CW},
    {"card/51", W, H, CW},
    {"card/52", W, H, CW},
    {"card/53", W, H, CW},
    {"card/54", W, H, CW},
    {"card/61", W, H, CW},
    {"card/62", W, H, CW},
    {"card/63", W, H, CW},
    {"card/64", W, H, CW},
    {"card/71", W, H, CW},
    {"card/72", W, H, CW},
    {"card/73", W, H, CW},
    {"card/74", W, H, CW},
    {"card/81", W, H, CW},
    {"card/82", W, H, CW},
    {"card/83", W, H, CW},
    {"card/84", W, H, CW},
    {"card/91", W, H, CW},
    {"card/92", W, H, CW},
    {"card/93", W, H, CW},
    {"card/94", W, H, CW},
    {"card/A1", W, H, CW},
    {"card/A2", W, H, CW},
    {"card/A3", W, H, CW},
    {"card/A4", W, H, CW},
    {"card/B1", W, H, CW},
    {"card/B2", W, H, CW},
    {"card/B3", W, H, CW},
    {"card/B4", W, H, CW},
    {"card/C1", W, H, CW},
    {"card/C2", W, H, CW},
    {"card/C3", W, H, CW},
    {"card/C4", W, H, CW},
    // The back, and the two highlights laid over a card: the frame (a card
    // that can be played) and the circle (the winner of the dealer choice).
    {"card/back", W, H, CW},
    {"card/frame", W + 48, H + 48, CW*(W + 48) / W},
    {"card/circle", 512, 512, 2.9f},
    // The table: the cloth (half the reference size: it is stretched over
    // the whole screen and its weave is soft), the turn light, the top safe-area bar and a plain
    // white square that tinted overlays (dark mask, dialog mask) stretch.
    {"table/background", 621, 1104},
    {"table/turnLight", 512, 512},
    // Announcements: five backgrounds behind the yaku names; the names as
    // word pictures (two-word names: each picture holds its word on its own
    // half, both shown at the same place; three-word names: one word each,
    // shown side by side 1.53 units apart); the three count banners, the
    // digits and unit sign of the number display, and the koi-koi banner.
    sprite("Anim/animLight", 1200, 440),
    sprite("Anim/animRainLight", 1200, 440),
    sprite("Anim/animZhuLuDie", 1200, 440),
    sprite("Anim/animChiDuan", 1200, 440),
    sprite("Anim/animJianJiu", 1200, 440),
    sprite("Anim/chiDuan1", 612, 300),
    sprite("Anim/chiDuan2", 612, 300),
    sprite("Anim/qinDuan1", 612, 300),
    sprite("Anim/qinDuan2", 612, 300),
    sprite("Anim/threeLight1", 612, 300),
    sprite("Anim/threeLight2", 612, 300),
    sprite("Anim/fourLight1", 612, 300),
    sprite("Anim/fourLight2", 612, 300),
    sprite("Anim/fiveLight1", 612, 300),
    sprite("Anim/fiveLight2", 612, 300),
    sprite("Anim/rainFourLight1", 300, 300),
    sprite("Anim/rainFourLight2", 300, 300),
    sprite("Anim/rainFourLight3", 300, 300),
    sprite("Anim/zhuLuDie1", 300, 300),
    sprite("Anim/zhuLuDie2", 300, 300),
    sprite("Anim/zhuLuDie3", 300, 300),
    sprite("Anim/huaJianJiu1", 300, 300),
    sprite("Anim/huaJianJiu2", 300, 300),
    sprite("Anim/huaJianJiu3", 300, 300),
    sprite("Anim/yueJianJiu1", 300, 300),
    sprite("Anim/yueJianJiu2", 300, 300),
    sprite("Anim/yueJianJiu3", 300, 300),
    sprite("Anim/pointGet", 1000, 300),
    sprite("Anim/stripGet", 1000, 300),
    sprite("Anim/skinGet", 1000, 300),
    sprite("Anim/digit0", 300, 360),
    sprite("Anim/digit1", 300, 360),
    sprite("Anim/digit2", 300, 360),
    sprite("Anim/digit3", 300, 360),
    sprite("Anim/digit4", 300, 360),
    sprite("Anim/digit5", 300, 360),
    sprite("Anim/digit6", 300, 360),
    sprite("Anim/digit7", 300, 360),
    sprite("Anim/digit8", 300, 360),
    sprite("Anim/digit9", 300, 360),
    sprite("Anim/digitUnit", 260, 360),
    sprite("Anim/koikoi", 1800, 440),
    // Round and match results: the word pairs (each word on its own half),
    // the dealt-hand banners, the light burst and the emblem of a win.
    sprite("Anim/win1", 760, 380),
    sprite("Anim/win2", 760, 380),
    sprite("Anim/lose1", 760, 380),
    sprite("Anim/lose2", 760, 380),
    sprite("Anim/handFour", 1200, 400),
    sprite("Anim/bang", 1200, 400),
    sprite("Anim/animWin", 1000, 1000),
    sprite("Anim/winEmblem", 360, 360),
    // The captured-card plates behind the yaku labels (in progress or lost,
    // one card short, complete) and the glow that flares when a plate changes.
    sprite("plate/progress", 360, 120),
    sprite("plate/oneShort", 360, 120),
    sprite("plate/complete", 360, 120),
    sprite("plate/glow", 560, 240),
    // The words of the art in the other languages, named as the Japanese
    // picture they stand for with the language's tag after a dot (see
    // localized): the result words (English's whole words wider than the
    // two kanji), the count banners and their unit, the koi-koi banner, and
    // the yaku words Chinese writes with other forms.
    sprite("Anim/win1.en", 1100, 380),
    sprite("Anim/win2.en", 1100, 380),
    sprite("Anim/lose1.en", 1100, 380),
    sprite("Anim/lose2.en", 1100, 380),
    sprite("Anim/win1.zhs", 760, 380),
    sprite("Anim/win2.zhs", 760, 380),
    sprite("Anim/lose1.zhs", 760, 380),
    sprite("Anim/lose2.zhs", 760, 380),
    sprite("Anim/lose1.zht", 760, 380),
    sprite("Anim/lose2.zht", 760, 380),
    sprite("Anim/pointGet.en", 1000, 300),
    sprite("Anim/stripGet.en", 1000, 300),
    sprite("Anim/skinGet.en", 1000, 300),
    sprite("Anim/pointGet.zhs", 1000, 300),
    sprite("Anim/stripGet.zhs", 1000, 300),
    sprite("Anim/skinGet.zhs", 1000, 300),
    sprite("Anim/pointGet.zht", 1000, 300),
    sprite("Anim/stripGet.zht", 1000, 300),
    sprite("Anim/skinGet.zht", 1000, 300),
    sprite("Anim/digitUnit.en", 560, 360),
    sprite("Anim/digitUnit.zhs", 260, 360),
    sprite("Anim/digitUnit.zht", 260, 360),
    sprite("Anim/koikoi.en", 1800, 440),
    sprite("Anim/koikoi.zhs", 1800, 440),
    sprite("Anim/koikoi.zht", 1800, 440),
    sprite("Anim/huaJianJiu2.zhs", 300, 300),
    sprite("Anim/yueJianJiu2.zhs", 300, 300),
    sprite("Anim/zhuLuDie1.zht", 300, 300),
    sprite("Anim/handFour.en", 1200, 400),
    sprite("Anim/bang.en", 1200, 400),
    sprite("Anim/bang.zhs", 1200, 400),
    sprite("Anim/bang.zht", 1200, 400),
    // The score sheet: its paper and the six rolled ends of the scroll (the
    // centre rods are stretched sideways as the scroll opens).
    {"score/panel", 1100, 1300, 0, 40},
    {"score/arrowUpLeft", 90, 130},
    {"score/arrowUpCenter", 1000, 70},
    {"score/arrowUpRight", 90, 130},
    {"score/arrowDownLeft", 90, 130},
    {"score/arrowDownCenter", 1000, 70},
    {"score/arrowDownRight", 90, 130},
    {"table/safeTop", 1242, 96},
    {"ui/white", 8, 8},
    // The prompt banner over the table ("choose a card", who deals).
    canvas("table/selectBanner", 1242, 150),
    // Screens: the title's background and logo; buttons (vermilion for the
    // main choice, indigo for the other) and round icon buttons; title and
    // bottom bars, the content frame, the panel behind dialogs and menus,
    // separators, section bars, number marks and the rules page's arrow;
    // scroll bar; toggles and check boxes; the rating stars; the battery;
    // the app icon.
    canvas("title/background", 1242, 2208),
    canvas("title/logo", 1242, 756),
    canvas("ui/button", 545, 171, 64),
    canvas("ui/buttonAlt", 545, 171, 64),
    canvas("ui/iconSetting", 124, 124),
    canvas("ui/iconBack", 124, 124),
    canvas("ui/iconDelete", 124, 124),
    canvas("ui/iconMenu", 124, 124),
    canvas("ui/titleBar", 1242, 250),
    canvas("ui/bottomBar", 1242, 91),
    canvas("ui/contentFrame", 1242, 1780, 60),
    canvas("ui/panel", 1000, 700, 80),
    canvas("ui/split", 1100, 8),
    canvas("ui/ruleTitleBar", 1160, 96, 48),
    canvas("ui/numberMark", 64, 64),
    canvas("ui/arrow", 72, 56),
    canvas("ui/scrollTrack", 20, 400, 10),
    canvas("ui/scrollThumb", 20, 160, 10),
    canvas("ui/toggleOff", 220, 96, 48),
    canvas("ui/toggleOn", 220, 96, 48),
    canvas("ui/choiceOn", 220, 96, 48),
    canvas("ui/checkBox", 64, 64),
    canvas("ui/checkMark", 64, 64),
    canvas("ui/star", 120, 120),
    canvas("ui/rateStars", 640, 130),
    canvas("ui/battery0", 84, 44),
    canvas("ui/battery1", 84, 44),
    canvas("ui/battery2", 84, 44),
    canvas("ui/battery3", 84, 44),
    canvas("ui/battery4", 84, 44),
    canvas("ui/appIcon", 512, 512),
};

struct PrefabPicture {
    std::string_view prefab, picture;
};

constexpr PrefabPicture kPrefabs[] = {
    {"Prefabs/koikoi", "Anim/koikoi"},        {"Prefabs/light_07", "plate/glow"},
    {"Prefabs/gainBack", "plate/progress"},   {"Prefabs/ImageSplit", "ui/split"},
    {"Prefabs/ImageRule", "ui/ruleTitleBar"}, {"Prefabs/ImageArrow", "ui/arrow"},
};

}  // namespace

std::string_view languageTag(std::string_view language) {
    if (language == "English") return "en";
    if (language == "ChineseSimplified") return "zhs";
    if (language == "ChineseTraditional") return "zht";
    return {};
}

std::string localized(std::string_view name, std::string_view language) {
    const std::string_view tag = languageTag(language);
    if (tag.empty()) return std::string(name);
    std::string variant = std::string(name) + "." + std::string(tag);
    return find(variant) ? variant : std::string(name);
}

std::string_view prefabPicture(std::string_view prefab) {
    for (const auto& p : kPrefabs)
        if (p.prefab == prefab) return p.picture;
    // Every announcement and result template shows the picture of its own name.
    constexpr std::string_view anim = "Prefabs/Anim/";
    if (prefab.starts_with(anim)) {
        std::string_view rest = prefab.substr(anim.size());
        for (const auto& pic : kPictures)
            if (pic.name.starts_with("Anim/") && pic.name.substr(5) == rest) return pic.name;
    }
    return {};
}

std::span<const Picture> catalogue() {
    return kPictures;
}

const Picture* find(std::string_view name) {
    auto it = std::find_if(std::begin(kPictures), std::end(kPictures),
                           [name](const Picture& p) { return p.name == name; });
    return it == std::end(kPictures) ? nullptr : &*it;
}

std::string cardFaceName(int code) {
    int month = code >> 4;
    int index = code & 0xF;
    if (month < 1 || month > 12 || index < 1 || index > 4) return {};
    char buf[16];
    std::snprintf(buf, sizeof buf, "card/%X%d", month, index);
    return buf;
}

std::string file(std::string_view name) {
    std::string f = "pictures/";
    f += name;
    f += ".png";
    return f;
}

std::string resource(std::string_view name) {
    return "pictures/" + std::string(name);
}

std::string cardFaceResource(int code) {
    std::string name = cardFaceName(code);
    return name.empty() ? std::string() : resource(name);
}

std::string path(std::string_view name, std::string_view assetDir) {
    std::string p(assetDir);
    if (!p.empty() && p.back() != '/') p += '/';
    return p + file(name);
}

std::string path(std::string_view name) {
    return path(name, KOIKOI_ASSET_DIR);
}

std::string cardFace(int code) {
    return path(cardFaceName(code));
}
std::string picture(std::string_view name) {
    return path(name);
}

}  // namespace koikoi::art
