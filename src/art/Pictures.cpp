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

// Card faces come first, in code order, so entry (month - 1) * 4 + index - 1
// is the face of that card.
constexpr Picture kPictures[] = {
    {"card/11", W, H}, {"card/12", W, H}, {"card/13", W, H}, {"card/14", W, H},
    {"card/21", W, H}, {"card/22", W, H}, {"card/23", W, H}, {"card/24", W, H},
    {"card/31", W, H}, {"card/32", W, H}, {"card/33", W, H}, {"card/34", W, H},
    {"card/41", W, H}, {"card/42", W, H}, {"card/43", W, H}, {"card/44", W, H},
    {"card/51", W, H}, {"card/52", W, H}, {"card/53", W, H}, {"card/54", W, H},
    {"card/61", W, H}, {"card/62", W, H}, {"card/63", W, H}, {"card/64", W, H},
    {"card/71", W, H}, {"card/72", W, H}, {"card/73", W, H}, {"card/74", W, H},
    {"card/81", W, H}, {"card/82", W, H}, {"card/83", W, H}, {"card/84", W, H},
    {"card/91", W, H}, {"card/92", W, H}, {"card/93", W, H}, {"card/94", W, H},
    {"card/A1", W, H}, {"card/A2", W, H}, {"card/A3", W, H}, {"card/A4", W, H},
    {"card/B1", W, H}, {"card/B2", W, H}, {"card/B3", W, H}, {"card/B4", W, H},
    {"card/C1", W, H}, {"card/C2", W, H}, {"card/C3", W, H}, {"card/C4", W, H},
    // The back, and the two highlights laid over a card: the frame (a card
    // that can be played) and the circle (the winner of the dealer choice).
    {"card/back", W, H},
    {"card/frame", W + 48, H + 48},
    {"card/circle", 512, 512},
    // The table: the cloth, the turn light, the top safe-area bar and a plain
    // white square that tinted overlays (dark mask, dialog mask) stretch.
    {"table/background", 1242, 2208},
    {"table/turnLight", 512, 512},
    {"table/safeTop", 1242, 96},
    {"ui/white", 8, 8},
};

}  // namespace

std::span<const Picture> catalogue() { return kPictures; }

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

std::string path(std::string_view name, std::string_view assetDir) {
    std::string p(assetDir);
    if (!p.empty() && p.back() != '/') p += '/';
    return p + file(name);
}

std::string path(std::string_view name) { return path(name, KOIKOI_ASSET_DIR); }

std::string cardFace(int code) { return path(cardFaceName(code)); }
std::string cardBack() { return path("card/back"); }
std::string picture(std::string_view name) { return path(name); }

}  // namespace koikoi::art
