// The screens' small pictures in one warm style: lacquer buttons with gold
// rims, round icon buttons, bars, frames and panels, separators, toggles and
// check boxes, the scroll bar, stars and the battery.
#include "Lettering.h"
#include "Registry.h"
#include "Svg.h"

#include <cmath>
#include <string>

namespace koikoi::artgen {
namespace {

constexpr double kPi = 3.14159265358979323846;
// These are std::string rather than plain literals because the style texts are joined with +,
// which two literals do not support.
const std::string kGold = "#e8b53a", kGoldLight = "#fff0b8", kRim = "#3a1e10";

// A lacquer slab: gradient body, dark outer line, gold rim, a soft highlight
// across the top.
void slab(Svg& s, double x, double y, double w, double h, double r, const std::string& top,
          const std::string& bottom) {
    // The body ends 6 above the bottom of the given box while the shadow runs 2 below it, so 8
    // units of shadow show underneath. Callers must leave a few units free around the box, or the
    // shadow and the outline's outer half are cut off.
    std::string id = s.linear("slab", 0, y, 0, y + h, stop(0, top) + stop(1, bottom));
    s.rect(x + 2, y + 6, w - 4, h - 4, r, fill("#000000", 0.35));
    s.rect(x, y, w, h - 6, r, id + " stroke='" + kRim + "' stroke-width='4'");
    // The rim lies 7 inside the body on all four sides, and taking 7 off the radius keeps its
    // corners parallel to the body's. The floor of 1 stops small radii from going to zero or
    // below.
    s.rect(x + 7, y + 7, w - 14, h - 20, std::max(1.0, r - 7), stroke(kGold, 3.5));
    // The highlight fades out at half the box height. With a height of 100 its shape spans y + 12
    // to y + 50 and ends just where the gradient reaches zero.
    std::string hi =
        s.linear("hi", 0, y + 10, 0, y + h * 0.5, stop(0, "#ffffff", 0.30) + stop(1, "#ffffff", 0));
    s.rect(x + 14, y + 12, w - 28, h * 0.38, std::max(1.0, r - 14), hi);
}

Image button(const art::Picture& p, bool primary) {
    Svg s(p.width, p.height);
    slab(s, 4, 4, p.width - 8, p.height - 8, 56, primary ? "#e65a3a" : "#3d4f9e",
         primary ? "#9c1f1f" : "#1b2358");
    return s.render(p.width, p.height);
}

// A round icon button with a pictogram drawn in cream.
Image iconButton(const art::Picture& p, int icon) {
    // The centre is raised by 2 to make room for the shadow, which is the same circle 4 lower. At
    // 120 by 120 the body has radius 54 around (60, 58) and the shadow ends at 116.
    double w = p.width, h = p.height, c = w / 2, cy = h / 2 - 2;
    Svg s(w, h);
    std::string id = s.linear("ib", 0, 0, 0, h, stop(0, "#5a3a2a") + stop(1, "#2a1810"));
    s.circle(c, cy + 4, c - 6, fill("#000000", 0.35));
    s.circle(c, cy, c - 6, id + " stroke='" + kRim + "' stroke-width='4'");
    s.circle(c, cy, c - 13, stroke(kGold, 3.5));
    const std::string ink = "#fbf1d8";
    switch (icon) {
        case 0: {  // settings: a cog
            std::string d;
            // Steps of 22.5 degrees alternate between radius 34 for a tooth and 26 for a gap,
            // giving eight teeth. A step adds two points at one radius, covering 90 percent of its
            // angle; the remaining 2.25 degrees form the slanted flank to the next radius.
            for (int i = 0; i < 16; ++i) {
                double a0 = i * kPi / 8 - kPi / 16 * 0.5, r = i % 2 ? 26 : 34;
                d +=
                    fmt("%c%.1f %.1f ", i ? 'L' : 'M', c + r * std::cos(a0), cy + r * std::sin(a0));
                d += fmt("L%.1f %.1f ", c + r * std::cos(a0 + kPi / 8 * 0.9),
                         cy + r * std::sin(a0 + kPi / 8 * 0.9));
            }
            s.path(d + "Z", fill(ink));
            // The hub is painted with the button's own gradient. Since that is laid out in picture
            // coordinates, the colours match the body around it and the disc reads as a hole.
            s.circle(c, cy, 11, id);
            break;
        }
        case 1:  // back: a left arrow
            // One path holds two strokes: the head, drawn through its tip at c - 18, and after the
            // second M the shaft.
            s.path(fmt("M%.1f %.1f L%.1f %.1f L%.1f %.1f M%.1f %.1f H%.1f", c + 6, cy - 24, c - 18,
                       cy, c + 6, cy + 24, c - 16, cy, c + 26),
                   stroke(ink, 10));
            break;
        case 2:  // reset: a bin
            s.path(fmt("M%.1f %.1f H%.1f M%.1f %.1f H%.1f", c - 26, cy - 18, c + 26, c - 8, cy - 26,
                       c + 8),
                   stroke(ink, 7));
            // The bin tapers from 40 wide at the top to 30 at the bottom. Its dark slots have to
            // be drawn after it, or this fill would cover them.
            s.path(fmt("M%.1f %.1f L%.1f %.1f H%.1f L%.1f %.1f Z", c - 20, cy - 10, c - 15, cy + 28,
                       c + 15, c + 20, cy - 10),
                   fill(ink));
            s.path(fmt("M%.1f %.1f V%.1f M%.1f %.1f V%.1f", c - 6, cy - 2, cy + 20, c + 6, cy - 2,
                       cy + 20),
                   stroke("#3a2418", 4));
            break;
        // Icon 3 arrives here, as would any other number without a case of its own.
        default:  // menu: three bars
            for (int i = -1; i <= 1; ++i)
                s.path(fmt("M%.1f %.1f H%.1f", c - 24, cy + i * 16.0, c + 24), stroke(ink, 8));
            break;
    }
    return s.render(p.width, p.height);
}

Image titleBar(const art::Picture& p) {
    double w = p.width, h = p.height;
    Svg s(w, h);
    std::string id = s.linear("tb", 0, 0, 0, h, stop(0, "#5a1a1a") + stop(1, "#2a0e0e"));
    // The body stops 14 above the lower edge; that strip gets the translucent shade drawn last.
    s.rect(0, 0, w, h - 14, 0, id);
    // A band of gold waves along the lower edge.
    for (int i = 0; i < 32; ++i) {
        // Centres 42 apart with an outer radius of 30 make neighbours overlap by 18, and the radii
        // 30, 21 and 12 form the nested arcs. The count is fixed, so the last centre is at 1323
        // whatever the picture's width.
        double cx = i * 42.0 + 21;
        for (int k = 0; k < 3; ++k) s.circle(cx, h - 14, 30 - k * 9.0, stroke(kGold, 2, 0.35));
    }
    // The line and the shade come after the circles on purpose: the line runs unbroken across the
    // arcs, and the shade darkens their lower halves.
    s.rect(0, h - 24, w, 6, 0, fill(kGold));
    s.rect(0, h - 14, w, 14, 0, fill("#000000", 0.35));
    return s.render(p.width, p.height);
}

Image bottomBar(const art::Picture& p) {
    double w = p.width, h = p.height;
    Svg s(w, h);
    std::string id = s.linear("bb", 0, 0, 0, h, stop(0, "#3a1212") + stop(1, "#1a0808"));
    s.rect(0, 0, w, h, 0, id);
    s.rect(0, 0, w, 5, 0, fill(kGold));
    return s.render(p.width, p.height);
}

// A dark lacquer frame with a double gold line and corner knots; the border
// stays crisp when the picture is nine-sliced.
Image frame(const art::Picture& p, double radius, double alpha) {
    // Alpha goes into fill-opacity, which affects the body's fill and leaves the outline and gold
    // lines at their own strength. The radius must be above 18, because the inner lines subtract
    // 10 and 18 from it: 40 gives 30 and 22.
    double w = p.width, h = p.height;
    Svg s(w, h);
    std::string id = s.linear("fr", 0, 0, 0, h, stop(0, "#3b2a22") + stop(1, "#22160f"));
    s.rect(3, 3, w - 6, h - 6, radius,
           id + fmt(" fill-opacity='%.2f'", alpha) + " stroke='" + kRim + "' stroke-width='5'");
    s.rect(14, 14, w - 28, h - 28, radius - 10, stroke(kGold, 4));
    s.rect(24, 24, w - 48, h - 48, radius - 18, stroke(kGold, 1.5, 0.6));
    for (int k = 0; k < 4; ++k) {
        double x = k % 2 ? w - 30 : 30, y = k / 2 ? h - 30 : 30;
        // Rotation turns about the origin, so the square is drawn around (0, 0) and the
        // translation carries it to its corner, 30 in from both edges.
        s.begin(fmt("translate(%.1f %.1f) rotate(45)", x, y));
        s.rect(-9, -9, 18, 18, 3, fillStroke(kGold, kRim, 2));
        s.end();
    }
    return s.render(p.width, p.height);
}

// A gold line that fades out at both ends, with a small diamond in the middle.
Image split(const art::Picture& p) {
    double w = p.width, h = p.height;
    Svg s(w, h);
    // All four stops have the same gold and differ in opacity alone, so the line fades without
    // changing hue and holds full strength from 15 to 85 percent of the width.
    std::string id = s.linear(
        "sp", 0, 0, w, 0,
        stop(0, kGold, 0) + stop(0.15, kGold, 0.9) + stop(0.85, kGold, 0.9) + stop(1, kGold, 0));
    s.rect(0, h / 2 - 1.5, w, 3, 0, id);
    // The diamond is 20 wide and takes the picture's whole height, with its points touching the
    // top and bottom.
    s.path(fmt("M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z", w / 2, 0.0, w / 2 + 10, h / 2,
               w / 2, h, w / 2 - 10, h / 2),
           fill(kGold));
    return s.render(p.width, p.height);
}

Image ruleTitleBar(const art::Picture& p) {
    double w = p.width, h = p.height;
    Svg s(w, h);
    // The band is solid up to 70 percent of the width and then fades away to the right.
    std::string id = s.linear("rb", 0, 0, w, 0,
                              stop(0, "#b8352a") + stop(0.7, "#8e1b22") + stop(1, "#8e1b22", 0));
    s.rect(0, 6, w, h - 12, (h - 12) / 2, id);
    // The disc sits in the middle of the square of side h at the left end, and the gold line
    // starts at x = h, just past it.
    s.circle(h / 2, h / 2, h / 2 - 14, fillStroke(kGold, kRim, 3));
    s.rect(h, h - 12, w - h, 3, 0, fill(kGold, 0.7));
    return s.render(p.width, p.height);
}

Image numberMark(const art::Picture& p) {
    double c = p.width / 2.0;
    Svg s(p.width, p.height);
    // Half of the 4 wide stroke falls outside the radius, so c - 3 leaves one unit clear at the
    // picture's edge.
    s.circle(c, c, c - 3, fillStroke("#b8352a", kGold, 4));
    return s.render(p.width, p.height);
}

Image arrow(const art::Picture& p) {
    double w = p.width, h = p.height;
    Svg s(w, h);
    // The outline starts at the shaft's upper left, runs right, goes around the head and comes
    // back below. The shaft is 18 high and the head 26 long, whatever the size, with the tip 4
    // from the right edge.
    s.path(fmt("M4 %.1f H%.1f V6 L%.1f %.1f L%.1f %.1f V%.1f H4 Z", h / 2 - 9, w - 30, w - 4, h / 2,
               w - 30, h - 6, h / 2 + 9),
           fillStroke(kGold, kRim, 3));
    return s.render(p.width, p.height);
}

Image scrollPart(const art::Picture& p, bool thumb) {
    double w = p.width, h = p.height;
    Svg s(w, h);
    // The thumb is inset by 2 and the track by 5, so the thumb stands out 3 on either side: in a
    // width of 20 they measure 16 and 10. Radii of half the width round off both ends.
    if (thumb)
        s.rect(2, 2, w - 4, h - 4, (w - 4) / 2, fillStroke(kGold, kRim, 2));
    else
        s.rect(5, 2, w - 10, h - 4, (w - 10) / 2, fill("#000000", 0.35));
    return s.render(p.width, p.height);
}

// Toggles: a pill that lights up vermilion with a gold rim when chosen; the
// chosen one of several choices lights up gold (its caption turns dark).
Image toggle(const art::Picture& p, bool on, bool gold = false) {
    double w = p.width, h = p.height;
    Svg s(w, h);
    if (on) {
        // The slab draws its body 6 lower in height than the box it is given, here h - 6, so half
        // of h - 12 is the radius that makes a full pill.
        slab(s, 3, 3, w - 6, h - 6, (h - 12) / 2, gold ? "#f7d57a" : "#e65a3a",
             gold ? "#c08a2c" : "#9c1f1f");
    } else {
        // The unlit pill also ends well above the lower edge, at h - 10 against the lit body's h -
        // 9, so the shape hardly moves when the state changes.
        s.rect(4, 4, w - 8, h - 14, (h - 14) / 2,
               fill("#1a120e", 0.55) + " stroke='#8a7c66' stroke-width='3'");
    }
    return s.render(p.width, p.height);
}

Image checkBox(const art::Picture& p) {
    double w = p.width;
    // The view is square with the width as its side, and the shape below uses the width for both
    // axes.
    Svg s(w, w);
    s.rect(5, 5, w - 10, w - 10, 12,
           fill("#1a120e", 0.6) + " stroke='" + kGold + "' stroke-width='4'");
    return s.render(p.width, p.height);
}

Image checkMark(const art::Picture& p) {
    double w = p.width;
    Svg s(w, w);
    // The same three points are stroked twice, first dark at 14 and then bright at 8, which leaves
    // a dark border 3 wide. At width 100 the tick runs (20, 52), (42, 74), (84, 26).
    s.path(fmt("M%.1f %.1f L%.1f %.1f L%.1f %.1f", w * 0.2, w * 0.52, w * 0.42, w * 0.74, w * 0.84,
               w * 0.26),
           stroke("#2a0e0e", 14));
    s.path(fmt("M%.1f %.1f L%.1f %.1f L%.1f %.1f", w * 0.2, w * 0.52, w * 0.42, w * 0.74, w * 0.84,
               w * 0.26),
           stroke("#ff7a4a", 8));
    return s.render(p.width, p.height);
}

// Builds a closed five-pointed outline from ten points, 36 degrees apart. It starts at minus 90
// degrees, which is straight up because y grows downwards, and every second point is pulled in to
// 0.45 of the radius.
std::string starPath(double cx, double cy, double r) {
    std::string d;
    for (int i = 0; i < 10; ++i) {
        double a = -kPi / 2 + i * kPi / 5, rr = i % 2 ? r * 0.45 : r;
        d += fmt("%c%.1f %.1f ", i ? 'L' : 'M', cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    return d + "Z";
}

// The shadow is the same outline 4 lower and must be drawn first to stay behind the star.
void star(Svg& s, double cx, double cy, double r) {
    std::string id = s.linear("st", 0, cy - r, 0, cy + r, stop(0, kGoldLight) + stop(1, "#e0a020"));
    s.path(starPath(cx, cy + 4, r), fill("#000000", 0.3));
    s.path(starPath(cx, cy, r),
           id + " stroke='" + kRim + "' stroke-width='4' stroke-linejoin='round'");
}

Image stars(const art::Picture& p, int n) {
    Svg s(p.width, p.height);
    // The width is divided into n equal cells, so n must not be zero. Five stars across 500 are
    // centred at 50, 150, 250, 350 and 450.
    double step = double(p.width) / n;
    for (int i = 0; i < n; ++i)
        star(s, step * (i + 0.5), p.height / 2.0 - 2, std::min(step, double(p.height)) * 0.44);
    return s.render(p.width, p.height);
}

// Battery: a cream outline with 0 to 4 bars; nearly empty shows one red bar.
Image battery(const art::Picture& p, int level) {
    double w = p.width, h = p.height;
    Svg s(w, h);
    // The case stops 11 short of the right edge to leave room for the contact nub.
    s.rect(3, 4, w - 14, h - 8, 7, stroke("#fbf1d8", 4));
    s.rect(w - 10, h / 2 - 8, 6, 16, 2, fill("#fbf1d8"));
    // Level 0 still draws one bar, in red, where level 1 draws it in orange; higher levels are
    // green.
    int bars = level == 0 ? 1 : level;
    const std::string color = level == 0 ? "#e0452f" : level == 1 ? "#f0a030" : "#8bd36a";
    // Four slots share the inner width. At width 68 a slot is 10, so bars 9 wide start at 9, 20.3,
    // 31.6 and 42.9. A level above 4 would run out of the case.
    double bw = (w - 28) / 4;
    for (int i = 0; i < bars; ++i) s.rect(9 + i * (bw + 1.3), 10, bw - 1, h - 20, 2, fill(color));
    return s.render(p.width, p.height);
}

Image selectBanner(const art::Picture& p) {
    double w = p.width, h = p.height;
    Svg s(w, h);
    std::string id = s.linear("sb", 0, 0, w, 0,
                              stop(0, "#1a0e0a", 0) + stop(0.18, "#1a0e0a", 0.82) +
                                  stop(0.82, "#1a0e0a", 0.82) + stop(1, "#1a0e0a", 0));
    s.rect(0, 14, w, h - 28, 0, id);
    // One gradient serves both gold lines, which lie just inside the band's upper and lower edges
    // and fade at the sides as the band does.
    std::string g =
        s.linear("sg", 0, 0, w, 0,
                 stop(0, kGold, 0) + stop(0.2, kGold, 1) + stop(0.8, kGold, 1) + stop(1, kGold, 0));
    s.rect(0, 14, w, 4, 0, g);
    s.rect(0, h - 18, w, 4, 0, g);
    return s.render(p.width, p.height);
}

}  // namespace

void addWidgetPictures(Registry& r) {
    r.add("ui/button", [](const art::Picture& p, Fonts&) { return button(p, true); });
    r.add("ui/buttonAlt", [](const art::Picture& p, Fonts&) { return button(p, false); });
    // The position in this list is the icon number handed to iconButton, so the order must match
    // the cases of its switch.
    const char* icons[] = {"ui/iconSetting", "ui/iconBack", "ui/iconDelete", "ui/iconMenu"};
    for (int i = 0; i < 4; ++i)
        r.add(icons[i], [i](const art::Picture& p, Fonts&) { return iconButton(p, i); });
    r.add("ui/titleBar", [](const art::Picture& p, Fonts&) { return titleBar(p); });
    r.add("ui/bottomBar", [](const art::Picture& p, Fonts&) { return bottomBar(p); });
    r.add("ui/contentFrame", [](const art::Picture& p, Fonts&) { return frame(p, 40, 0.82); });
    r.add("ui/panel", [](const art::Picture& p, Fonts&) { return frame(p, 48, 0.97); });
    r.add("ui/split", [](const art::Picture& p, Fonts&) { return split(p); });
    r.add("ui/ruleTitleBar", [](const art::Picture& p, Fonts&) { return ruleTitleBar(p); });
    r.add("ui/numberMark", [](const art::Picture& p, Fonts&) { return numberMark(p); });
    r.add("ui/arrow", [](const art::Picture& p, Fonts&) { return arrow(p); });
    r.add("ui/scrollTrack", [](const art::Picture& p, Fonts&) { return scrollPart(p, false); });
    r.add("ui/scrollThumb", [](const art::Picture& p, Fonts&) { return scrollPart(p, true); });
    r.add("ui/toggleOff", [](const art::Picture& p, Fonts&) { return toggle(p, false); });
    r.add("ui/toggleOn", [](const art::Picture& p, Fonts&) { return toggle(p, true); });
    // The third argument selects the gold colours; they matter just when the toggle is on.
    r.add("ui/choiceOn", [](const art::Picture& p, Fonts&) { return toggle(p, true, true); });
    r.add("ui/checkBox", [](const art::Picture& p, Fonts&) { return checkBox(p); });
    r.add("ui/checkMark", [](const art::Picture& p, Fonts&) { return checkMark(p); });
    r.add("ui/star", [](const art::Picture& p, Fonts&) { return stars(p, 1); });
    r.add("ui/rateStars", [](const art::Picture& p, Fonts&) { return stars(p, 5); });
    // Registers ui/battery0 to ui/battery4, the full range the drawing function handles.
    for (int i = 0; i <= 4; ++i)
        r.add("ui/battery" + std::to_string(i),
              [i](const art::Picture& p, Fonts&) { return battery(p, i); });
    r.add("table/selectBanner", [](const art::Picture& p, Fonts&) { return selectBanner(p); });
}

}  // namespace koikoi::artgen
