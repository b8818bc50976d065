// The common parts of every face: card stock, clipping of the art to the
// rounded card, the border and the corner badge (month number over a kind
// mark whose shape alone tells the kind: star, diamond, ribbon slip, ring).
#include "CardArt.h"

#include <cmath>

namespace koikoi::artgen {
namespace {

// Turns a card code, month in the upper bits and index in the low four, into a finished face by
// stacking layers. drawFace renders the stock, lets the month's painter fill a Face, clips that
// art, and then adds text marks, border, badge and month number in that order. The motif functions
// append shapes to the drawing they are given; ribbon also queues its poem as a text mark. Shapes
// and text must get the same inset, or the layers no longer line up.
constexpr double kPi = 3.14159265358979323846;

// Indexed by month - 1, so the order matters and the month must be 1 to 12.
void (*const kPainters[12])(Face&) = {paintMonth1, paintMonth2,  paintMonth3,  paintMonth4,
                                      paintMonth5, paintMonth6,  paintMonth7,  paintMonth8,
                                      paintMonth9, paintMonth10, paintMonth11, paintMonth12};

// Alternates between radius r0 at the tips and r1 at the notches, starting with a tip straight up.
// Eight points give 16 corners, 22.5 degrees apart.
std::string starPath(double cx, double cy, double r0, double r1, int points) {
    std::string d;
    for (int i = 0; i < points * 2; ++i) {
        double a = -kPi / 2 + i * kPi / points;
        double r = i % 2 == 0 ? r0 : r1;
        d += fmt("%c%.2f %.2f ", i == 0 ? 'M' : 'L', cx + r * std::cos(a), cy + r * std::sin(a));
    }
    return d + "Z";
}

// How much larger than first drawn the corner badge (month and kind) is.
constexpr double kBadgeScale = 1.3;

void kindMark(Svg& s, Kind k, double cx, double cy) {
    switch (k) {
        case Kind::Light:
            s.path(starPath(cx, cy, 13, 6, 8), fillStroke(ink::gold, ink::dark, 2));
            break;
        case Kind::Animal:
            s.path(fmt("M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z", cx, cy - 12, cx + 10, cy,
                       cx, cy + 12, cx - 10, cy),
                   fillStroke(ink::vermilion, ink::dark, 2));
            break;
        case Kind::Ribbon:
            s.path(fmt("M%.1f %.1f H%.1f V%.1f L%.1f %.1f L%.1f %.1f Z", cx - 6, cy - 13, cx + 6,
                       cy + 13, cx, cy + 8, cx - 6, cy + 13),
                   fillStroke(ink::red, ink::dark, 2));
            break;
        case Kind::Plain:
            s.circle(cx, cy, 7, stroke(ink::dark, 3));
            break;
    }
}

// Scales alpha by the mask's alpha instead of testing it, so the rounded corners keep their smooth
// edge: 200 under a mask of 128 becomes 100. The mask's colour is not used, and it must be at
// least as large as the art.
void clipTo(Image& art, const Image& mask) {
    for (int y = 0; y < art.height(); ++y)
        for (int x = 0; x < art.width(); ++x)
            art.at(x, y).a = std::uint8_t(art.at(x, y).a * mask.at(x, y).a / 255);
}

}  // namespace

Kind kindOf(int code) {
    int m = code >> 4, i = code & 0xF;
    // Tested first, because the rules below would call 0x11, 0x31 and 0x81 animals and 0xB1 and
    // 0xC1 plain.
    if (code == 0x11 || code == 0x31 || code == 0x81 || code == 0xB1 || code == 0xC1)
        return Kind::Light;
    if (m == 12) return Kind::Plain;
    if (m == 11) return i == 2 ? Kind::Animal : i == 3 ? Kind::Ribbon : Kind::Plain;
    // The second card of month 8 is an animal, so this must come before the rule that makes index
    // 2 a ribbon.
    if (i == 1 || (m == 8 && i == 2)) return Kind::Animal;
    if (i == 2) return Kind::Ribbon;
    return Kind::Plain;
}

// The petals reach 1.02 r from the centre, so r is practically the blossom's radius. With rotate
// at 0 the first petal points up.
void blossom(Svg& s, double cx, double cy, double r, const std::string& petal,
             const std::string& heart, double rotate) {
    for (int k = 0; k < 5; ++k) {
        double a = (rotate + k * 72 - 90) * kPi / 180;
        s.circle(cx + r * 0.52 * std::cos(a), cy + r * 0.52 * std::sin(a), r * 0.5, fill(petal));
    }
    s.circle(cx, cy, r * 0.3, fill(heart));
}

void ribbon(Face& f, double cx, double top, double bottom, const std::string& color,
            const std::string& poem, double tilt) {
    Svg& s = f.art;
    double w = 42, mid = (top + bottom) / 2;
    s.begin(fmt("rotate(%.2f %.2f %.2f)", tilt, cx, mid));
    // A slip of cloth: a fold at the top, a swallow-tail cut at the bottom.
    s.path(fmt("M%.1f %.1f H%.1f V%.1f L%.1f %.1f L%.1f %.1f Z", cx - w / 2, top, cx + w / 2,
               bottom, cx, bottom - 16, cx - w / 2, bottom),
           fillStroke(color, ink::dark, 2.5));
    s.rect(cx - w / 2, top, w, 12, 0, fillStroke(color, ink::dark, 2.5));
    s.path(fmt("M%.1f %.1f V%.1f", cx - w / 2 + 7, top + 16, bottom - 8),
           stroke("#ffffff", 2, 0.35));
    s.end();
    // The tilt turns the slip but not the poem, which stays upright. The extra 6 centres it on the
    // cloth below the 12 high fold: a ribbon from 40 to 200 puts it at 126.
    if (!poem.empty()) {
        TextMark m;
        m.text = poem;
        m.style.size = 25;
        m.style.top = m.style.bottom = {28, 22, 20, 255};
        m.cx = int(cx);
        m.cy = int(mid + 6);
        m.vertical = true;
        m.lineGap = 3;
        f.marks.push_back(m);
    }
}

void skyBand(Svg& s, const std::string& top, const std::string& bottom, double height) {
    std::string id = s.linear("sky", 0, 0, 0, height, stop(0, top) + stop(1, bottom));
    // Reaches 4 past the top and sides so no gap shows at the edges, yet still ends exactly at
    // height.
    s.rect(-4, -4, kW + 8, height + 4, 0, id);
}

void ground(Svg& s, const std::string& color, double y, double wave) {
    // A positive wave lifts the left part of the ridge and lowers the right; 0 gives an almost
    // flat line at y.
    s.path(fmt("M-4 %.1f C%.1f %.1f %.1f %.1f %.1f %.1f V%.1f H-4 Z", y, kW * 0.3, y - wave,
               kW * 0.7, y + wave, kW + 4, y - wave * 0.3, kH + 4),
           fill(color));
}

void grassBlades(Svg& s, double x0, double x1, double baseY, double height, int count,
                 const std::string& color, double lean) {
    for (int i = 0; i < count; ++i) {
        // A single blade stands in the middle; the general formula would divide by zero.
        double t = count > 1 ? double(i) / (count - 1) : 0.5;
        double x = x0 + (x1 - x0) * t;
        // Sine and cosine of the index stand in for chance, so the grass looks uneven but is the
        // same on each run. Heights vary between 0.4 and 1 times height, leans between 0.2 and 1
        // times lean.
        double h = height * (0.7 + 0.3 * std::sin(i * 2.3));
        double l = lean * (0.6 + 0.4 * std::cos(i * 1.7));
        s.path(
            fmt("M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z", x - 3, baseY, x + l * 0.3,
                baseY - h * 0.6, x + l, baseY - h, x + l * 0.3 + 2, baseY - h * 0.6, x + 3, baseY),
            fill(color));
    }
}

// The leaf starts at (x, y) and points along angle. Each curve bulges half as far as its control
// point, so the leaf is width across at its widest.
void leafShape(Svg& s, double x, double y, double len, double width, double angle,
               const std::string& color, const std::string& vein) {
    s.begin(fmt("translate(%.2f %.2f) rotate(%.2f)", x, y, angle));
    s.path(
        fmt("M0 0 Q%.1f %.1f %.1f 0 Q%.1f %.1f 0 0 Z", len * 0.45, -width, len, len * 0.45, width),
        fill(color));
    if (!vein.empty()) s.path(fmt("M2 0 L%.1f 0", len * 0.85), stroke(vein, 1.6));
    s.end();
}

Image drawFace(int code, Fonts& fonts) {
    Face f;
    f.month = code >> 4;
    f.index = code & 0xF;
    f.kind = kindOf(code);
    const int w = int(kW), h = int(kH);

    Svg stock(kW, kH);
    stock.inset(kCardInset);
    stock.rect(0, 0, kW, kH, 18, fill(ink::cream));
    Image card = stock.render(w, h);

    kPainters[f.month - 1](f);
    f.art.inset(kCardInset);
    Image art = f.art.render(w, h);
    Svg maskSvg(kW, kH);
    maskSvg.inset(kCardInset);
    // Ends the art at 7, leaving a thin cream ring inside the thick border, which covers 0 to 5.
    // The fine line at 8 runs along the art's edge.
    maskSvg.rect(7, 7, kW - 14, kH - 14, 12, fill("#ffffff"));
    clipTo(art, maskSvg.render(w, h));
    card.over(art, 0, 0);

    // Marks are laid on after the clipping, so the mask does not cut them. They are placed in card
    // units and need insetX and insetY to follow the inset shapes.
    for (const TextMark& m : f.marks) {
        Image t =
            m.vertical ? fonts.vertical(m.text, m.style, m.lineGap) : fonts.text(m.text, m.style);
        drawTextCentered(card, t, int(std::lround(insetX(m.cx, kW, kCardInset))),
                         int(std::lround(insetY(m.cy, kW, kH, kCardInset))));
    }

    Svg top(kW, kH);
    top.inset(kCardInset);
    top.rect(2.5, 2.5, kW - 5, kH - 5, 16, stroke(ink::dark, 5));
    top.rect(8, 8, kW - 16, kH - 16, 11, stroke(ink::dark, 1.2, 0.55));
    // The corner badge, grown from its top-left corner so the month reads on
    // a table card of a phone (about 85 pixels wide).
    top.begin(fmt("translate(11 11) scale(%.2f) translate(-11 -11)", kBadgeScale));
    top.rect(11, 11, 38, 76, 11,
             "fill='" + ink::cream + "' fill-opacity='0.94' stroke='" + ink::dark +
                 "' stroke-width='2'");
    kindMark(top, f.kind, 30, 64);
    top.end();
    card.over(top.render(w, h), 0, 0);

    TextStyle num;
    // Two-digit months use smaller type to fit the badge: 30 after scaling instead of 39.
    num.size = int(std::lround((f.month >= 10 ? 23 : 30) * kBadgeScale));
    num.top = num.bottom = {42, 34, 32, 255};
    Image digits = fonts.text(std::to_string(f.month), num);
    // The number is not part of the scaled group, so its place (30, 31) is scaled by hand about
    // the same corner (11, 11), giving 35.7 and 37. Change both together.
    const double badgeX = 11 + (30 - 11) * kBadgeScale, badgeY = 11 + (31 - 11) * kBadgeScale;
    drawTextCentered(card, digits, int(std::lround(insetX(badgeX, kW, kCardInset))),
                     int(std::lround(insetY(badgeY, kW, kH, kCardInset))));
    return card;
}

}  // namespace koikoi::artgen
