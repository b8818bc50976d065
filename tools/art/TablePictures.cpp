// The table: green cloth with a woven texture and a soft vignette, the turn
// light that glides to the side whose turn it is, the top safe-area bar, and
// the plain white square that tinted overlays stretch.
#include "Registry.h"
#include "Svg.h"

#include <cmath>
#include <cstdint>

namespace koikoi::artgen {
namespace {

// A small deterministic hash for the cloth's grain.
std::uint32_t hash(std::uint32_t x, std::uint32_t y) {
    std::uint32_t h = x * 374761393u + y * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

Image drawCloth(const art::Picture& p) {
    Image img(p.width, p.height);
    double cx = p.width / 2.0, cy = p.height / 2.0;
    double maxD = std::sqrt(cx * cx + cy * cy);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            double d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) / maxD;
            double light = 1.0 - 0.42 * d * d;
            // Woven threads: fine horizontal and vertical ridges plus grain.
            double weave = 0.035 * std::sin(x * 1.3) * std::sin(y * 0.4) +
                           0.03 * std::sin(y * 1.3) * std::sin(x * 0.4);
            double grain =
                (int(hash(std::uint32_t(x), std::uint32_t(y)) % 1000) - 500) / 500.0 * 0.035;
            double k = light * (1 + weave + grain);
            auto ch = [&](double base) { return std::uint8_t(std::clamp(base * k, 0.0, 255.0)); };
            img.at(x, y) = {ch(24), ch(92), ch(70), 255};
        }
    return img;
}

Image drawTurnLight(const art::Picture& p) {
    Svg s(p.width, p.height);
    double c = p.width / 2.0;
    s.circle(
        c, c, c,
        s.radial("glow", c, c, c,
                 stop(0, "#fff2c0", 0.34) + stop(0.45, "#ffe49a", 0.16) + stop(1, "#ffe49a", 0)));
    return s.render(p.width, p.height);
}

Image drawSafeTop(const art::Picture& p) {
    Svg s(p.width, p.height);
    s.rect(0, 0, p.width, p.height, 0,
           s.linear("bar", 0, 0, 0, p.height, stop(0, "#0c1f18") + stop(1, "#14352a")));
    s.rect(0, p.height - 4, p.width, 4, 0, fill("#c9a44a"));
    return s.render(p.width, p.height);
}

Image drawWhite(const art::Picture& p) {
    Image img(p.width, p.height);
    for (auto& px : img.pixels()) px = {255, 255, 255, 255};
    return img;
}

}  // namespace

void addTablePictures(Registry& r) {
    r.add("table/background", [](const art::Picture& p, Fonts&) { return drawCloth(p); });
    r.add("table/turnLight", [](const art::Picture& p, Fonts&) { return drawTurnLight(p); });
    r.add("table/safeTop", [](const art::Picture& p, Fonts&) { return drawSafeTop(p); });
    r.add("ui/white", [](const art::Picture& p, Fonts&) { return drawWhite(p); });
}

}  // namespace koikoi::artgen
