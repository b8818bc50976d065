// Round and match results: the win and lose word pairs, the dealt-hand
// banners, the light burst and emblem of a win, the captured-card plates with
// their glow, and the score sheet's paper and scroll ends.
#include "Lettering.h"
#include "Registry.h"
#include "Svg.h"

#include <cmath>
#include <cstdlib>

namespace koikoi::artgen {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Draws one character of a two-character word on a picture of its own, centred at a quarter of the
// width for half 0 and at three quarters otherwise. Two such pictures of equal size, laid over
// each other, therefore show the characters side by side.
Image halfWord(const art::Picture& p, Fonts& fonts, const char* text, int half,
               const Palette& pal) {
    Image img(p.width, p.height);
    overCentered(img, lettering(fonts, text, 300, pal, 14),
                 half == 0 ? p.width / 4 : p.width * 3 / 4, p.height / 2);
    return img;
}

// A word of letters shown as the two halves of a pair: the whole word
// centred across the picture, cut at the column of least ink near its middle
// (a gap between two letters), half 0 keeping the part left of the cut.
Image splitWord(const art::Picture& p, Fonts& fonts, const char* text, int half,
                const Palette& pal) {
    Image img(p.width, p.height);
    // Fitting to the width less 40 leaves at least about 20 pixels at either side. The drawing
    // does not depend on half, so both calls of a pair work from the same word.
    overCentered(img, letteringFit(fonts, text, 210, p.width - 40, pal, 10), p.width / 2,
                 p.height / 2);
    int cut = p.width / 2;
    // Minus one means no column has been measured yet; a sum of alpha values cannot be negative,
    // so it never clashes with a real result.
    long least = -1;
    // The search covers just the middle 30 percent, columns 350 to 649 of a 1000 pixel picture.
    // The empty margins beside the word have no ink at all and would otherwise win over a gap
    // between letters.
    for (int x = p.width * 35 / 100; x < p.width * 65 / 100; ++x) {
        // Ink is the sum of alpha down the column, so the soft shadow counts as well as the
        // letters: ten opaque pixels make 2550.
        long ink = 0;
        for (int y = 0; y < p.height; ++y) ink += img.at(x, y).a;
        // Ties go to the column nearest the middle.
        if (least < 0 || ink < least ||
            (ink == least && std::abs(x - p.width / 2) < std::abs(cut - p.width / 2))) {
            least = ink;
            cut = x;
        }
    }
    // Half 0 clears the columns from the cut rightwards, half 1 those before it. The cut column
    // itself belongs to the right half, so two pictures of the same size join with neither a gap
    // nor an overlap.
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if ((x < cut) != (half == 0)) img.at(x, y) = Rgba{};
    return img;
}

// A dealt-hand banner: a lacquered plaque with gold corners and the name.
Image plaque(const art::Picture& p, Fonts& fonts, const char* text, int size) {
    double w = p.width, h = p.height;
    Svg s(w, h);
    // The gradient runs from 40 to h - 40, exactly the top and bottom of the plaque's body, so
    // both end colours are reached at its edges.
    std::string id = s.linear("pl", 0, 40, 0, h - 40, stop(0, "#2b3a86") + stop(1, "#121a46"));
    s.rect(30, 40, w - 60, h - 80, 40, id + " stroke='#e8b53a' stroke-width='10'");
    s.rect(56, 64, w - 112, h - 128, 26, stroke("#e8b53a", 3, 0.8));
    // The low bit of c picks left or right and the high bit top or bottom: 0 is top left, 1 top
    // right, 2 bottom left, 3 bottom right.
    for (int c = 0; c < 4; ++c) {
        double x = c % 2 ? w - 70 : 70, y = c / 2 ? h - 80 : 80;
        s.circle(x, y, 18, fillStroke("#e8b53a", "#5a3a0a", 3));
    }
    Image img = s.render(p.width, p.height);
    // Taking 200 off the width keeps the words about 100 pixels from either side, clear of the
    // corner knobs, which reach to about 90. The size passed in is thus an upper limit that long
    // words shrink from.
    overCentered(img, letteringFit(fonts, text, size, p.width - 200, palette::gold, 12), p.width / 2,
                 p.height / 2);
    return img;
}

// Rays and core are placed around half the width on both axes, so the picture is expected to be
// square.
Image burst(const art::Picture& p) {
    double c = p.width / 2.0;
    Svg s(p.width, p.height);
    std::string id =
        s.radial("b", c, c, c,
                 stop(0, "#fff6c8", 0.95) + stop(0.35, "#ffd45a", 0.55) + stop(1, "#ffb020", 0));
    // A wedge starts every 15 degrees and is 7 wide, leaving 8 degrees open, and 24 of them close
    // the circle. They share one gradient in picture coordinates, so all fade out with distance
    // from the common centre.
    for (int i = 0; i < 24; ++i) {
        double a0 = i * 15.0 * kPi / 180, a1 = (i * 15.0 + 7) * kPi / 180;
        s.path(fmt("M%.1f %.1f L%.1f %.1f L%.1f %.1f Z", c, c, c + c * std::cos(a0),
                   c + c * std::sin(a0), c + c * std::cos(a1), c + c * std::sin(a1)),
               id);
    }
    std::string core =
        s.radial("c", c, c, c * 0.5, stop(0, "#fffbe6", 0.9) + stop(1, "#ffd45a", 0));
    // Drawn after the rays to cover the point where they meet; its gradient reaches zero opacity
    // at the circle's own radius, so no edge shows.
    s.circle(c, c, c * 0.5, core);
    return s.render(p.width, p.height);
}

Image emblem(const art::Picture& p, Fonts& fonts) {
    double c = p.width / 2.0;
    Svg s(p.width, p.height);
    std::string d;
    // 32 points, 11.25 degrees apart, alternate between 0.98 and 0.86 of the half width, which
    // makes a rim of 16 teeth. The first point opens the path with M and the rest continue it with
    // L.
    for (int i = 0; i < 32; ++i) {
        double a = i * kPi / 16, r = i % 2 ? c * 0.86 : c * 0.98;
        d += fmt("%c%.1f %.1f ", i ? 'L' : 'M', c + r * std::cos(a), c + r * std::sin(a));
    }
    s.path(d + "Z", fillStroke("#e8b53a", "#5a3a0a", 5));
    // The gradient's centre sits up and to the left of the disc's, so the disc looks lit from that
    // side.
    std::string id = s.radial("m", c * 0.8, c * 0.7, c, stop(0, "#e0452f") + stop(1, "#8e1b22"));
    s.circle(c, c, c * 0.7, id + " stroke='#fff0b0' stroke-width='6'");
    s.circle(c, c, c * 0.6, stroke("#e8b53a", 3));
    Image img = s.render(p.width, p.height);
    overCentered(img, lettering(fonts, "勝", 170, palette::gold, 8), int(c), int(c));
    return img;
}

// Plates: rounded tags; the frame brightens as the yaku comes closer.
Image plate(const art::Picture& p, int stage) {
    // The stage indexes the three colour tables below without a check, so it must be 0, 1 or 2.
    double w = p.width, h = p.height;
    const char* tops[] = {"#3a3330", "#3b2f6e", "#b8352a"};
    const char* bottoms[] = {"#1c1816", "#1c1540", "#6e1a16"};
    const char* rims[] = {"#8a7c66", "#d9b24a", "#ffe08a"};
    Svg s(w, h);
    std::string id = s.linear("p", 0, 8, 0, h - 8, stop(0, tops[stage]) + stop(1, bottoms[stage]));
    // A corner radius of half the height turns the ends into semicircles: at height 100 the body
    // is 84 high with radius 42. The inner line follows the same rule with its own height.
    s.rect(6, 8, w - 12, h - 16, (h - 16) / 2,
           id + " fill-opacity='0.92' stroke='" + std::string(rims[stage]) + "' stroke-width='5'");
    s.rect(16, 18, w - 32, h - 36, (h - 36) / 2, stroke(rims[stage], 1.5, 0.6));
    s.rect(30, 14, w - 60, 16, 8, fill("#ffffff", 0.10));
    return s.render(p.width, p.height);
}

Image glow(const art::Picture& p) {
    double cx = p.width / 2.0, cy = p.height / 2.0;
    Svg s(p.width, p.height);
    std::string id =
        s.radial("g", cx, cy, cy,
                 stop(0, "#fffbe0", 0.95) + stop(0.4, "#ffd45a", 0.55) + stop(1, "#ffb020", 0));
    // Moving the centre to the origin, stretching and moving back widens the circle without
    // shifting it. At height 200 the radius of 100 becomes a half width of 220, and the gradient
    // stretches along with the shape.
    s.begin(fmt("translate(%.1f %.1f) scale(2.2 1) translate(%.1f %.1f)", cx, cy, -cx, -cy));
    s.circle(cx, cy, cy, id);
    s.end();
    // An ellipse crosses the centre and so gives two opposite rays; four of them, 45 degrees
    // apart, make eight. The upright and level ones reach 150 from the centre, the diagonal ones
    // 90.
    for (int i = 0; i < 4; ++i) {
        double a = i * 45.0;
        s.begin(fmt("translate(%.1f %.1f) rotate(%.1f)", cx, cy, a));
        s.ellipse(0, 0, i % 2 ? 90 : 150, 3, fill("#fffbe0", 0.8));
        s.end();
    }
    return s.render(p.width, p.height);
}

Image paper(const art::Picture& p) {
    double w = p.width, h = p.height;
    Svg s(w, h);
    std::string id = s.linear("pp", 0, 0, w, 0,
                              stop(0, "#2a1e18") + stop(0.05, "#3a2a20") + stop(0.5, "#4a3628") +
                                  stop(0.95, "#3a2a20") + stop(1, "#2a1e18"));
    s.rect(0, 0, w, h, 0, id + " fill-opacity='0.94'");
    s.rect(24, 0, 6, h, 0, fill("#e8b53a", 0.8));
    s.rect(w - 30, 0, 6, h, 0, fill("#e8b53a", 0.8));
    // The count and spacing of the faint rules are fixed and do not follow the height: the last
    // one lies at 40 + 25 * 48 = 1240.
    for (int i = 0; i < 26; ++i) s.rect(40, 40 + i * 48.0, w - 80, 1.5, 0, fill("#e8b53a", 0.10));
    return s.render(p.width, p.height);
}

// A roller end: a lacquered knob; up or down shades it from its lit side.
Image rollerEnd(const art::Picture& p, bool right, bool up) {
    double w = p.width, h = p.height;
    Svg s(w, h);
    // Swapping the gradient's start and end puts the light colour at the top for an upper end and
    // at the bottom for a lower one.
    std::string id = s.linear("k", 0, up ? 0 : h, 0, up ? h : 0,
                              stop(0, "#f5d27a") + stop(0.5, "#c8902a") + stop(1, "#6a4410"));
    // The body is 10 narrower than the picture and touches the edge where the rod joins: the right
    // edge for a left end, the left edge for a right end. The red cap goes at the opposite, outer
    // side.
    double x = right ? 0 : 10;
    s.rect(x, 20, w - 10, h - 40, 12, id + " stroke='#3a2408' stroke-width='4'");
    s.rect(right ? w - 34 : 6, 6, 28, h - 12, 10, fillStroke("#8e1b22", "#3a0c0c", 3));
    return s.render(p.width, p.height);
}

Image rod(const art::Picture& p, bool up) {
    double w = p.width, h = p.height;
    Svg s(w, h);
    std::string id = s.linear("r", 0, up ? 0 : h, 0, up ? h : 0,
                              stop(0, "#fff3cf") + stop(0.45, "#e8d6a8") + stop(1, "#9c8450"));
    s.rect(0, 6, w, h - 12, (h - 12) / 2, id + " stroke='#3a2408' stroke-width='3'");
    // The red stripe lies on the side facing the sheet, at h - 18 to h - 12 on the upper rod and
    // mirrored at 12 to 18 on the lower.
    s.rect(0, up ? h - 18 : 12, w, 6, 0, fill("#c8282e", 0.8));
    return s.render(p.width, p.height);
}

}  // namespace

void addResultPictures(Registry& r) {
    r.add("Anim/win1",
          [](const art::Picture& p, Fonts& f) { return halfWord(p, f, "勝", 0, palette::gold); });
    r.add("Anim/win2",
          [](const art::Picture& p, Fonts& f) { return halfWord(p, f, "利", 1, palette::gold); });
    r.add("Anim/lose1",
          [](const art::Picture& p, Fonts& f) { return halfWord(p, f, "敗", 0, palette::silver); });
    r.add("Anim/lose2",
          [](const art::Picture& p, Fonts& f) { return halfWord(p, f, "北", 1, palette::silver); });
    // The other languages' words: English whole words cut into the pair,
    // Chinese one character on each half as the Japanese.
    struct Pair {
        // A printf pattern whose single %d receives 1 or 2, the number of the half.
        const char* name;
        const char* first;
        const char* second;  // null: `first` is one word cut in two
        bool win;
    };
    // The drawers registered below keep a reference to their table entry and run after this
    // function has returned, so the table must stay static.
    static const Pair pairs[] = {{"Anim/win%d.en", "VICTORY", nullptr, true},
                                 {"Anim/lose%d.en", "DEFEAT", nullptr, false},
                                 {"Anim/win%d.zhs", "胜", "利", true},
                                 {"Anim/lose%d.zhs", "失", "败", false},
                                 {"Anim/lose%d.zht", "失", "敗", false}};
    // Half is captured by value because the loop variable is gone by the time a drawer runs. For
    // the first entry the two passes register Anim/win1.en and Anim/win2.en.
    for (const Pair& pair : pairs)
        for (int half = 0; half < 2; ++half)
            r.add(fmt(pair.name, half + 1), [&pair, half](const art::Picture& p, Fonts& f) {
                const Palette& pal = pair.win ? palette::gold : palette::silver;
                if (!pair.second) return splitWord(p, f, pair.first, half, pal);
                return halfWord(p, f, half == 0 ? pair.first : pair.second, half, pal);
            });
    r.add("Anim/handFour",
          [](const art::Picture& p, Fonts& f) { return plaque(p, f, "手四", 230); });
    r.add("Anim/bang",
          [](const art::Picture& p, Fonts& f) { return plaque(p, f, "くっつき", 200); });
    // The dealt-hand plaques in the other languages' words (Chinese writes 手四
    // as the Japanese plaque does).
    static const std::pair<const char*, const char*> plaques[] = {{"Anim/handFour.en", "Four of a Month"},
                                                                  {"Anim/bang.en", "Four Pairs"},
                                                                  {"Anim/bang.zhs", "四对"},
                                                                  {"Anim/bang.zht", "四對"}};
    // Copying the pointer is enough, since string literals live as long as the program.
    for (const auto& [name, words] : plaques)
        r.add(name, [words](const art::Picture& p, Fonts& f) { return plaque(p, f, words, 200); });
    r.add("Anim/animWin", [](const art::Picture& p, Fonts&) { return burst(p); });
    r.add("Anim/winEmblem", [](const art::Picture& p, Fonts& f) { return emblem(p, f); });
    r.add("plate/progress", [](const art::Picture& p, Fonts&) { return plate(p, 0); });
    r.add("plate/oneShort", [](const art::Picture& p, Fonts&) { return plate(p, 1); });
    r.add("plate/complete", [](const art::Picture& p, Fonts&) { return plate(p, 2); });
    r.add("plate/glow", [](const art::Picture& p, Fonts&) { return glow(p); });
    r.add("score/panel", [](const art::Picture& p, Fonts&) { return paper(p); });
    r.add("score/arrowUpLeft",
          [](const art::Picture& p, Fonts&) { return rollerEnd(p, false, true); });
    r.add("score/arrowUpRight",
          [](const art::Picture& p, Fonts&) { return rollerEnd(p, true, true); });
    r.add("score/arrowDownLeft",
          [](const art::Picture& p, Fonts&) { return rollerEnd(p, false, false); });
    r.add("score/arrowDownRight",
          [](const art::Picture& p, Fonts&) { return rollerEnd(p, true, false); });
    r.add("score/arrowUpCenter", [](const art::Picture& p, Fonts&) { return rod(p, true); });
    r.add("score/arrowDownCenter", [](const art::Picture& p, Fonts&) { return rod(p, false); });
}

}  // namespace koikoi::artgen
