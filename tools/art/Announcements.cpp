// The yaku announcements: five backgrounds (bands that fade out at both
// ends), the yaku names as word pictures, the count banners, the digits of
// the number display and the koi-koi banner.
#include "Lettering.h"
#include "Registry.h"
#include "Svg.h"

#include <cmath>
#include <string>

namespace koikoi::artgen {
namespace {

// Draws each announcement picture in a callback that gets the wanted size and the fonts and
// returns a finished Image. Shapes are collected in an Svg and rendered first; lettering is an
// Image of its own and is laid on afterwards, so it ends up on top. addAnnouncementPictures at the
// end ties picture names to these helpers by looping over tables, and the position in a table
// often carries meaning, as theme, slot or kind. Several callbacks hold references or pointers
// into those tables, which is why the tables are static.
constexpr double kPi = 3.14159265358979323846;

// The opacity of the band at a fraction t of its width: opaque in the
// middle, fading smoothly to nothing at both ends.
double bandFade(double t) {
    // Rises linearly from 0 at either edge to 1 at 22% of the width and stays there: t = 0.11
    // gives 0.5, t = 0.5 is capped at 1.
    double op = std::min(1.0, std::min(t, 1 - t) / 0.22);
    // The cubic has zero slope at 0 and 1, so no visible line appears where the fade meets the
    // opaque middle.
    return op * op * (3 - 2 * op);
}

// Fades a layer out towards both ends of the band; rows outside y0 … y1 are
// cleared when clip is set.
void fadeEnds(Image& img, double y0, double y1, bool clip) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            // Sampling at the pixel's centre keeps the left and right fades mirror images. The
            // factor 0.94 leaves even the middle slightly translucent: alpha 255 becomes 239.
            double k = bandFade((x + 0.5) / img.width()) * 0.94;
            // y0 is kept and y1 is not, so a band from 70 to 370 keeps rows 70 to 369.
            if (clip && (y < y0 || y >= y1)) k = 0;
            img.at(x, y).a = std::uint8_t(img.at(x, y).a * k);
        }
}

// Draws n thin triangles that share the tip (cx, cy). Each fills 35% of its share of the circle:
// with n = 32 they start 11.25 degrees apart and are about 3.9 degrees wide, so gaps remain
// between them.
void rays(Svg& s, double cx, double cy, double r, int n, const std::string& color, double opacity) {
    for (int i = 0; i < n; ++i) {
        double a0 = (i * 360.0 / n) * kPi / 180, a1 = (i * 360.0 / n + 180.0 / n * 0.7) * kPi / 180;
        s.path(fmt("M%.1f %.1f L%.1f %.1f L%.1f %.1f Z", cx, cy, cx + r * std::cos(a0),
                   cy + r * std::sin(a0), cx + r * std::cos(a1), cy + r * std::sin(a1)),
               fill(color, opacity));
    }
}

// A seven-lobed maple leaf with its stalk.
void mapleLeafShape(Svg& s, double cx, double cy, double r, double angle, const std::string& color,
                    double op) {
    std::string d;
    // Walks 14 corners around the centre, about 25.7 degrees apart, starting straight up when
    // angle is 0. Even corners are the seven lobe tips, odd ones the notches between them.
    for (int i = 0; i < 14; ++i) {
        double a = (-90 + i * 180.0 / 7 + angle) * kPi / 180;
        // Corner 7 is the notch pointing straight down, where the stalk leaves; its neighbours 6
        // and 8 are the shorter bottom lobes.
        double rr = i % 2 ? r * 0.42 : (i == 6 || i == 8 ? r * 0.7 : r);
        d += fmt("%c%.1f %.1f ", i ? 'L' : 'M', cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    s.path(d + "Z", fill(color, op));
    double a = (90 + angle) * kPi / 180;
    s.path(fmt("M%.1f %.1f L%.1f %.1f", cx, cy, cx + r * std::cos(a), cy + r * std::sin(a)),
           stroke(color, 3, op));
}

// Builds the outline around the origin and lets the group move and turn it. The control points at
// -0.8r lie beyond the end point at -0.6r, which makes the notch in the petal's outer edge; the
// other end tapers to a point at r.
void petal(Svg& s, double x, double y, double r, double angle, const std::string& color,
           double op) {
    s.begin(fmt("translate(%.1f %.1f) rotate(%.1f)", x, y, angle));
    s.path(fmt("M0 %.1f C%.1f %.1f %.1f %.1f 0 %.1f C%.1f %.1f %.1f %.1f 0 %.1f Z", r, r * 0.9,
               r * 0.4, r * 0.6, -r * 0.8, -r * 0.6, -r * 0.6, -r * 0.8, -r * 0.9, r * 0.4, r),
           fill(color, op));
    s.end();
}

// Builds a background from two layers, the band with its gold lines and the decoration. The layers
// stay apart until the decoration has been clipped, because the gold lines lie outside the clipped
// rows. theme indexes both colour tables and must be 0 to 4.
Image background(const art::Picture& p, int theme) {
    double w = p.width, h = p.height, cx = w / 2, cy = h / 2;
    // These rows are fixed while cx and cy follow the picture size, so cy is the middle of the
    // band when the picture is 440 high.
    const double y0 = 70, y1 = 370;
    const char* tops[] = {"#1c2452", "#2a3346", "#21563b", "#f6ecd6", "#2d1f4e"};
    const char* bottoms[] = {"#0d1230", "#141a28", "#0f2e1f", "#e2cfa6", "#140d28"};
    Svg base(w, h), deco(w, h);
    // The returned string is used where fill(...) goes elsewhere: it is ready attribute text, not
    // a bare id.
    std::string bandId =
        base.linear("band", 0, y0, 0, y1, stop(0, tops[theme]) + stop(1, bottoms[theme]));
    base.rect(0, y0, w, y1 - y0, 0, bandId);
    // Both gold lines are 5 high and stand 5 clear of the band, at rows 60 to 65 and 375 to 380.
    base.rect(0, y0 - 10, w, 5, 0, fill("#e8b53a"));
    base.rect(0, y1 + 5, w, 5, 0, fill("#e8b53a"));
    switch (theme) {
        case 0:  // lights: indigo night, golden rays
            rays(deco, cx, cy, 620, 32, "#ffd45a", 0.13);
            break;
        case 1:  // rainy lights: slate, rays and rain
            rays(deco, cx, cy, 620, 24, "#ffd45a", 0.10);
            // The remainder scatters the drops without random numbers, so each run draws the same
            // rain: the starts go 80, 133, 186, 239, 292, 105. A drop starting low can run past
            // row 370; the clipping below cuts it off.
            for (int i = 0; i < 44; ++i)
                deco.path(fmt("M%.1f %.1f l-18 60", 120 + i * 22.0, 80.0 + (i * 53) % 240),
                          stroke("#cfd8e8", 2.5, 0.45));
            break;
        case 2:  // boar, deer, butterfly: autumn green with maple leaves
            for (int i = 0; i < 16; ++i) {
                // The same scattering trick: the heights run 100, 171, 242, 313, 144 and stay
                // below 340.
                double x = 90 + i * 66.0, y = 100.0 + (i * 71) % 240;
                mapleLeafShape(deco, x, y, 30, i * 23.0, i % 2 ? "#e8602c" : "#f0a030", 0.6);
            }
            break;
        case 3:  // ribbons: cream paper with red and blue slips
            for (int i = 0; i < 6; ++i) {
                // Three slips are counted inwards from the left (170, 232, 294) and three from the
                // right at the mirrored places. The middle one of each trio is blue.
                double x = i < 3 ? 170 + i * 62.0 : w - 170 - (i - 3) * 62.0;
                deco.begin(fmt("rotate(%.1f %.1f %.1f)", (i % 2 ? 10.0 : -8.0), x, cy));
                deco.path(
                    fmt("M%.1f 60 H%.1f V340 L%.1f 322 L%.1f 340 Z", x - 18, x + 18, x, x - 18),
                    fill(i % 3 == 1 ? "#3557b7" : "#c8282e", 0.55));
                deco.end();
            }
            break;
        default:  // sake yaku: night, moon and cherry petals
            deco.circle(250, 190, 90, fill("#fff3cf", 0.6));
            for (int i = 0; i < 24; ++i)
                petal(deco, 330 + i * 33.0, 90.0 + (i * 67) % 260, 13, i * 37.0, "#f4b6c2", 0.6);
            break;
    }
    // Theme 3 is left out because its paper is already a light cream.
    if (theme != 3) {
        // A soft glow behind the centre lifts the words off the band.
        std::string id = deco.radial(
            "g", cx, cy, 300,
            stop(0, "#ffe9a8", 0.45) + stop(0.6, "#ffe9a8", 0.12) + stop(1, "#ffe9a8", 0));
        // Transforms apply from right to left: the centre moves to the origin, the circle is
        // squashed into an ellipse 480 by 210 in radius, and then it moves back. Scaling alone
        // would also shift it away from the centre.
        deco.begin(
            fmt("translate(%.1f %.1f) scale(1.6 0.7) translate(%.1f %.1f)", cx, cy, -cx, -cy));
        deco.circle(cx, cy, 300, id);
        deco.end();
    }
    Image img = base.render(p.width, p.height);
    Image decoImg = deco.render(p.width, p.height);
    // Must come before the merge: afterwards rays outside the band could not be removed without
    // losing the gold lines too.
    fadeEnds(decoImg, y0, y1, true);
    // The decoration is laid on the opaque band first, then both fade together.
    img.over(decoImg, 0, 0);
    // Unclipped, so that the gold lines survive and fade with the band.
    fadeEnds(img, y0, y1, false);
    return img;
}

// A word picture: one kanji at the centre of its half (two-word names) or of
// the whole picture (three-word names).
Image word(const art::Picture& p, Fonts& fonts, const std::string& text, int slot,
           const Palette& pal) {
    Image img(p.width, p.height);
    Image glyph = lettering(fonts, text, 236, pal, 11);
    // A negative slot means the whole picture. For a width of 400, slot 0 centres at 100 and slot
    // 1 at 300.
    int cx = slot < 0 ? p.width / 2 : (slot == 0 ? p.width / 4 : p.width * 3 / 4);
    overCentered(img, glyph, cx, p.height / 2);
    return img;
}

// A count banner: a slip of cloth with swallow-tail ends and the kind's name.
Image countBanner(const art::Picture& p, Fonts& fonts, const std::string& text,
                  const std::string& cloth, const std::string& dark) {
    double w = p.width, h = p.height;
    Svg s(w, h);
    // The tails are drawn first so that the cloth, which starts at x = 120, hides their inner ends
    // at x = 190; the right side mirrors this.
    s.path(fmt("M20 70 H190 V250 H20 L70 160 Z"), fillStroke(dark, "#2a1a14", 5));
    s.path(
        fmt("M%.1f 70 H%.1f L%.1f 160 L%.1f 250 H%.1f Z", w - 190, w - 20, w - 70, w - 20, w - 190),
        fillStroke(dark, "#2a1a14", 5));
    std::string id = s.linear("cl", 0, 40, 0, 240, stop(0, cloth) + stop(1, dark));
    s.rect(120, 40, w - 240, 210, 14, id + " stroke='#2a1a14' stroke-width='6'");
    s.rect(136, 54, w - 272, 182, 8, stroke("#e8b53a", 4));
    Image img = s.render(p.width, p.height);
    // The limit of w - 300 leaves 14 on each side inside the gold frame, which is w - 272 wide.
    // Row 146 follows the middle of the cloth (40 to 250), not that of the picture.
    overCentered(img, letteringFit(fonts, text, 168, int(w) - 300, palette::gold, 8), p.width / 2,
                 146);
    return img;
}

Image digit(const art::Picture& p, Fonts& fonts, const std::string& text, int size, int cy) {
    Image img(p.width, p.height);
    overCentered(img, lettering(fonts, text, size, palette::gold, 12), p.width / 2, cy);
    return img;
}

Image koikoiBanner(const art::Picture& p, Fonts& fonts, const std::string& words) {
    double w = p.width, h = p.height;
    Svg s(w, h);
    std::string id = s.linear("kk", 0, 60, 0, 380, stop(0, "#e0452f") + stop(1, "#8e1b22"));
    // The notches cut 90 inwards at row 220, halfway between the edges at 60 and 380.
    s.path(fmt("M40 60 H%.1f L%.1f 220 L%.1f 380 H40 L130 220 Z", w - 40, w - 130, w - 40),
           id + " stroke='#2a1212' stroke-width='8' stroke-linejoin='round'");
    s.path(fmt("M150 84 H%.1f M150 356 H%.1f", w - 150, w - 150), stroke("#e8b53a", 6));
    for (int side = 0; side < 2; ++side) {
        double x = side == 0 ? 250 : w - 250;
        for (int k = 0; k < 5; ++k) {
            // Five petals 72 degrees apart, the first pointing up. Their centres are about 40
            // apart and their radius is 30, so they overlap; the gold heart covers the small gap
            // left in the middle.
            double a = (k * 72 - 90) * kPi / 180;
            s.circle(x + 34 * std::cos(a), 220 + 34 * std::sin(a), 30, fill("#f9d3da"));
        }
        s.circle(x, 220, 20, fill("#e8b53a"));
    }
    Image img = s.render(p.width, p.height);
    // Leaves 310 free on each side, about as far in as the blossoms reach, so long words shrink
    // instead of running over them.
    overCentered(img, letteringFit(fonts, words, 250, int(w) - 620, palette::white, 12),
                 p.width / 2, int(h / 2));
    return img;
}

// Sets of two words leave words[2] null, so a loop over them must stop at 2.
struct WordSet {
    const char* prefix;
    const char* words[3];
    Palette pal;
};

}  // namespace

void addAnnouncementPictures(Registry& r) {
    // The position here is the theme number given to background, so the order must match its
    // colour tables and switch.
    const char* backgrounds[] = {"Anim/animLight", "Anim/animRainLight", "Anim/animZhuLuDie",
                                 "Anim/animChiDuan", "Anim/animJianJiu"};
    for (int i = 0; i < 5; ++i)
        r.add(backgrounds[i], [i](const art::Picture& p, Fonts&) { return background(p, i); });

    // Static because the callbacks keep a reference to their set, which must outlive this
    // function.
    static const WordSet twoWords[] = {{"Anim/chiDuan", {"赤", "短"}, palette::vermilion},
                                       {"Anim/qinDuan", {"青", "短"}, palette::blue},
                                       {"Anim/threeLight", {"三", "光"}, palette::gold},
                                       {"Anim/fourLight", {"四", "光"}, palette::gold},
                                       {"Anim/fiveLight", {"五", "光"}, palette::gold}};
    static const WordSet threeWords[] = {{"Anim/rainFourLight", {"雨", "四", "光"}, palette::gold},
                                         {"Anim/zhuLuDie", {"猪", "鹿", "蝶"}, palette::gold},
                                         {"Anim/huaJianJiu", {"花", "見", "酒"}, palette::white},
                                         {"Anim/yueJianJiu", {"月", "見", "酒"}, palette::white}};
    // Names count from 1 but slots from 0: "Anim/chiDuan1" holds the first word in the left half,
    // "Anim/chiDuan2" the second in the right half.
    for (const auto& set : twoWords)
        for (int k = 0; k < 2; ++k)
            r.add(std::string(set.prefix) + std::to_string(k + 1),
                  [&set, k](const art::Picture& p, Fonts& f) {
                      return word(p, f, set.words[k], k, set.pal);
                  });
    for (const auto& set : threeWords)
        for (int k = 0; k < 3; ++k)
            r.add(std::string(set.prefix) + std::to_string(k + 1),
                  [&set, k](const art::Picture& p, Fonts& f) {
                      return word(p, f, set.words[k], -1, set.pal);
                  });

    // The count banners in each language's name of the kind ("" is Japanese).
    struct Count {
        const char* tag;
        const char* words[3];  // animals, ribbons, plains
    };
    static const Count counts[] = {{"", {"タネ", "タン", "カス"}},
                                   {".en", {"Animals", "Ribbons", "Plains"}},
                                   {".zhs", {"种札", "短册", "素札"}},
                                   {".zht", {"種札", "短冊", "素札"}}};
    // The index k runs through countNames, cloths and Count::words alike, so all three must keep
    // the same order of kinds.
    static const char* const countNames[3] = {"Anim/pointGet", "Anim/stripGet", "Anim/skinGet"};
    static const char* const cloths[3][2] = {
        {"#3f8a4a", "#1f4b2a"}, {"#d8432b", "#8e1b22"}, {"#4a5aa8", "#222b5e"}};
    for (const Count& c : counts)
        for (int k = 0; k < 3; ++k)
            r.add(std::string(countNames[k]) + c.tag, [&c, k](const art::Picture& p, Fonts& f) {
                return countBanner(p, f, c.words[k], cloths[k][0], cloths[k][1]);
            });
    // The yaku words Chinese writes with other forms than the Japanese art.
    static const std::pair<const char*, const char*> chineseWords[] = {
        {"Anim/huaJianJiu2.zhs", "见"}, {"Anim/yueJianJiu2.zhs", "见"}, {"Anim/zhuLuDie1.zht", "豬"}};
    for (const auto& [name, glyph] : chineseWords) {
        // Repeats the palettes of threeWords, so a replaced character matches the other words of
        // its name.
        const Palette pal = std::string(name).starts_with("Anim/zhu") ? palette::gold : palette::white;
        r.add(name, [glyph, pal](const art::Picture& p, Fonts& f) {
            return word(p, f, glyph, -1, pal);
        });
    }
    for (int d = 0; d <= 9; ++d)
        r.add("Anim/digit" + std::to_string(d), [d](const art::Picture& p, Fonts& f) {
            return digit(p, f, std::to_string(d), 330, 180);
        });
    // The unit after the count: a counter word, or in English the noun.
    static const std::pair<const char*, const char*> units[] = {{"Anim/digitUnit", "枚"},
                                                                {"Anim/digitUnit.en", "cards"},
                                                                {"Anim/digitUnit.zhs", "张"},
                                                                {"Anim/digitUnit.zht", "張"}};
    for (const auto& [name, unit] : units)
        r.add(name, [unit](const art::Picture& p, Fonts& f) {
            Image img(p.width, p.height);
            // The width limit lets the word "cards" and a single character share one picture size.
            // Row 230 puts the unit 50 lower than the digits, which are centred on row 180.
            overCentered(img, letteringFit(f, unit, 180, p.width - 20, palette::gold, 12),
                         p.width / 2, 230);
            return img;
        });
    static const std::pair<const char*, const char*> koikois[] = {{"Anim/koikoi", "こいこい"},
                                                                  {"Anim/koikoi.en", "Koi-Koi!"},
                                                                  {"Anim/koikoi.zhs", "来来"},
                                                                  {"Anim/koikoi.zht", "來來"}};
    for (const auto& [name, words] : koikois)
        r.add(name, [words](const art::Picture& p, Fonts& f) { return koikoiBanner(p, f, words); });
}

}  // namespace koikoi::artgen
