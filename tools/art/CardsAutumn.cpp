// Months 9 to 12: chrysanthemum with the sake cup, maple with the deer,
// willow with the rain man, the swallow and the lightning, paulownia with
// the phoenix.
#include "CardArt.h"

#include <cmath>

namespace koikoi::artgen {
namespace {

// Paints the art for months 9 to 12 from fixed card coordinates. Each painter picks a scene by
// f.index and builds it from the plant and figure helpers above it, which append shapes to f.art.
// Later shapes cover earlier ones, so the order of calls decides what stands in front. Text and
// ribbons go through the Face instead of the bare Svg, because a poem or a character has to be
// queued in f.marks.
constexpr double kPi = 3.14159265358979323846;

// The 16 outer petals span from 0.1 r to r, so r is the full radius of the flower. The 12 inner
// ones end at 0.58 r and are turned by 15 degrees, and the heart goes on last to hide where they
// meet.
void chrysanthemum(Svg& s, double cx, double cy, double r, const std::string& petal,
                   const std::string& inner) {
    for (int k = 0; k < 16; ++k) {
        double a = k * 22.5;
        s.begin(fmt("translate(%.1f %.1f) rotate(%.1f)", cx, cy, a));
        s.ellipse(r * 0.55, 0, r * 0.45, r * 0.13, fillStroke(petal, ink::dark, 1.2));
        s.end();
    }
    for (int k = 0; k < 12; ++k) {
        s.begin(fmt("translate(%.1f %.1f) rotate(%.1f)", cx, cy, k * 30.0 + 15));
        s.ellipse(r * 0.3, 0, r * 0.28, r * 0.1, fill(inner));
        s.end();
    }
    s.circle(cx, cy, r * 0.16, fill(ink::orange));
}

// A low garden fence of crossed bamboo along the bottom of the card.
void fence(Svg& s, double top) {
    // The upper rail is drawn before the slats and the lower one after them, so the slats pass in
    // front of one and behind the other.
    s.path(fmt("M-5 %.1f H262", top), stroke(ink::brown, 6));
    std::string d;
    // Each pass draws two slats at 45 degrees that cross between top and 400. The first x is -120,
    // left of the card, so that slats leaning in from outside fill the left edge too.
    for (int i = -4; i < 12; ++i) {
        double x = i * 30.0;
        d += fmt("M%.1f %.1f L%.1f 400 M%.1f %.1f L%.1f 400 ", x, top, x + 400 - top, x + 400 - top,
                 top, x);
    }
    s.path(d, stroke("#a8743a", 4));
    s.path(fmt("M-5 %.1f H262", top + 40), stroke(ink::brown, 5));
}

// Only the shape is mirrored, not x, so the caller passes the final position. An angle a becomes
// 180 - a when flipped: -30 turns into 210 and 20 into 160. Call this before drawing the flower at
// the same point, or the stem will lie over it.
void chrysLeaves(Svg& s, double x, double y, bool flip) {
    double m = flip ? -1 : 1;
    s.path(fmt("M%.1f %.1f Q%.1f %.1f %.1f 410", x, y, x + 20 * m, y + 100, x - 10 * m),
           stroke(ink::pine, 5));
    leafShape(s, x, y + 40, 60, 20, flip ? 210 : -30, ink::pine, ink::darkPine);
    leafShape(s, x, y + 80, 55, 18, flip ? 160 : 20, ink::leaf, ink::darkPine);
    leafShape(s, x, y + 120, 60, 20, flip ? 230 : -50, ink::pine, ink::darkPine);
}

void sakeCup(Face& f) {
    Svg& s = f.art;
    s.ellipse(128, 358, 48, 12, fillStroke(ink::deepRed, ink::dark, 2.5));
    s.path("M100 356 L114 296 H142 L156 356 Z", fillStroke(ink::deepRed, ink::dark, 2.5));
    // The bowl's straight top edge runs from 36 to 220, exactly the width of the rim ellipse drawn
    // next, which covers it. Moving one means moving the other.
    s.path("M36 240 C50 330 206 330 220 240 Z", fillStroke(ink::red, ink::dark, 3));
    s.ellipse(128, 240, 92, 22, fillStroke(ink::gold, ink::dark, 3));
    s.ellipse(128, 240, 80, 16, fill("#f6d77a"));
    // The character is queued rather than drawn, so drawFace sets it over the finished art. Its
    // centre at y 285 places it on the front of the bowl, below the rim.
    TextMark m;
    m.text = "寿";
    m.style.size = 46;
    m.style.top = {255, 230, 150, 255};
    m.style.bottom = {232, 181, 58, 255};
    m.style.outline = 2;
    m.style.outlineColor = {90, 20, 20, 255};
    m.cx = 128;
    m.cy = 285;
    f.marks.push_back(m);
}

// The outline has 14 corners, 25.7 degrees apart, alternating between tips at r and notches at
// 0.42 r. Angle 0 points the main tip upwards, with the stalk running 0.9 r the opposite way.
void mapleLeaf(Svg& s, double cx, double cy, double r, double angle, const std::string& color) {
    std::string d;
    const int lobes = 7;
    for (int i = 0; i < lobes * 2; ++i) {
        double a = (-90 + i * 180.0 / lobes + angle) * kPi / 180;
        double rr = i % 2 == 0 ? r : r * 0.42;
        // Tips 6 and 8 are the two beside the stalk, at about 64 and 116 degrees. They are
        // shortened to 0.7 r so that the leaf narrows towards its base.
        if (i % 2 == 0 && (i == 6 || i == 8)) rr = r * 0.7;
        d += fmt("%c%.1f %.1f ", i == 0 ? 'M' : 'L', cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    s.path(d + "Z", fillStroke(color, ink::deepRed, 1.5));
    double a = (90 + angle) * kPi / 180;
    s.path(fmt("M%.1f %.1f L%.1f %.1f", cx, cy, cx + r * 0.9 * std::cos(a),
               cy + r * 0.9 * std::sin(a)),
           stroke(ink::deepRed, 2));
}

// An odd variant mirrors the branch about x = 128, and variant 2 carries a seventh leaf. Mirroring
// moves the leaves but keeps their angles.
void mapleBranch(Svg& s, int variant) {
    bool flip = variant % 2 == 1;
    auto X = [&](double x) { return flip ? 256 - x : x; };
    s.path(fmt("M%.1f 20 C%.1f 80 %.1f 120 %.1f 200", X(270), X(180), X(140), X(60)),
           stroke(ink::bark, 9));
    s.path(fmt("M%.1f 110 C%.1f 140 %.1f 170 %.1f 190", X(170), X(190), X(200), X(215)),
           stroke(ink::bark, 6));
    const double leaves[][4] = {{200, 50, 30, 10},  {130, 90, 34, -15}, {60, 150, 30, 20},
                                {215, 180, 28, -5}, {100, 200, 26, 35}, {170, 140, 24, 0},
                                {40, 240, 22, -25}};
    // The table holds seven leaves, so n must not go above 7.
    int n = variant == 2 ? 7 : 6;
    for (int i = 0; i < n; ++i)
        mapleLeaf(s, X(leaves[i][0]), leaves[i][1], leaves[i][2], leaves[i][3],
                  i % 3 == 0   ? ink::vermilion
                  : i % 3 == 1 ? ink::red
                               : ink::orange);
}

// The body goes down first, then neck and head, so each covers the seam of the part before it. The
// coordinates are fixed and the parts meet by number, so a change to one outline has to be carried
// to its neighbours.
void deer(Svg& s) {
    s.path(
        "M60 300 C60 270 100 255 150 258 C190 260 210 280 205 305 C200 325 170 330 140 330 L90 330 "
        "C70 330 60 320 "
        "60 300 Z",
        fillStroke("#b06a34", ink::dark, 3));
    // Spots run from x 100 to 180 in steps of 16, switching between y 280 and 290.
    for (int i = 0; i < 6; ++i)
        s.circle(100 + i * 16.0, 280 + (i % 2) * 10.0, 3.5, fill(ink::cream));
    s.path("M190 270 C200 240 205 215 200 195 L220 190 C226 215 220 245 205 280 Z",
           fillStroke("#b06a34", ink::dark, 3));
    s.path("M196 196 C195 180 210 170 228 176 L246 190 L226 204 C212 206 200 204 196 196 Z",
           fillStroke("#c07a40", ink::dark, 2.5));
    s.circle(218, 186, 3, fill(ink::dark));
    s.path(
        "M205 178 C200 150 185 140 175 120 M196 160 L178 158 M212 176 C220 150 236 140 240 118 "
        "M226 150 L246 148",
        stroke(ink::bark, 4));
    s.path("M195 180 L185 168 L200 172 Z", fill("#8a4e26"));
    // Slender legs with dark hooves.
    s.path(
        "M86 326 L80 380 L90 382 L98 330 Z M112 328 L114 384 L124 384 L122 328 Z "
        "M160 326 L156 382 L166 383 L172 326 Z M186 318 L196 378 L206 376 L196 316 Z",
        fillStroke("#a45e2c", ink::dark, 2));
    s.path(
        "M78 378 L92 380 L92 386 L78 386 Z M112 380 L126 380 L126 387 L112 387 Z "
        "M154 379 L168 380 L168 387 L154 387 Z M194 374 L208 372 L210 379 L196 381 Z",
        fill(ink::black));
    s.path("M62 290 C52 284 48 276 52 270 C60 276 64 284 62 290 Z",
           fillStroke(ink::white, ink::dark, 2));
}

void willowStrands(Svg& s, double x0, double x1, int n, double length, const std::string& color) {
    for (int i = 0; i < n; ++i) {
        // Spreads n strands evenly from x0 to x1: 20 to 240 with 5 strands puts them 55 apart. The
        // max keeps a single strand from dividing by zero and leaves it at x0.
        double x = x0 + (x1 - x0) * i / std::max(1, n - 1);
        double sway = 18 * std::sin(i * 1.3);
        // The factor swings between 0.5 and 1, so length is the longest a strand can be.
        double len = length * (0.75 + 0.25 * std::cos(i * 2.1));
        s.path(fmt("M%.1f -5 C%.1f %.1f %.1f %.1f %.1f %.1f", x, x + sway, len * 0.4, x - sway,
                   len * 0.7, x + sway * 0.5, len),
               stroke(color, 2.5));
        // Six leaves hang at sevenths of the strand's length, turned to 105 and 55 degrees by
        // turns. Their x follows a sine that only approximates the curve above, so a new curve
        // needs a new sine.
        for (int k = 1; k < 7; ++k) {
            double t = k / 7.0;
            double px = x + sway * std::sin(t * 3) * 0.6, py = len * t;
            leafShape(s, px, py, 20, 5, 80 + (k % 2 ? 25 : -25),
                      k % 2 ? ink::leaf : ink::lightLeaf);
        }
    }
}

void rain(Svg& s) {
    for (int i = 0; i < 22; ++i) {
        // Multiplying by 37 and wrapping at 160 scatters the heights without random numbers: 20,
        // 57, 94, 131, 168, then 45. The second stroke repeats the pattern 170 lower and a little
        // fainter.
        double x = 10 + i * 12.0, y = 20 + (i * 37) % 160;
        s.path(fmt("M%.1f %.1f l-10 34", x, y), stroke("#cfd8e8", 2, 0.55));
        s.path(fmt("M%.1f %.1f l-10 34", x + 5, y + 170), stroke("#cfd8e8", 2, 0.45));
    }
}

// The man with the umbrella walking by the stream, a frog leaping up at the
// willow beside him.
void rainMan(Svg& s) {
    // Stream along the bottom, with curling crests.
    s.path("M-5 340 C40 330 80 350 128 342 C180 334 220 352 262 340 V410 H-5 Z", fill("#2f5f9e"));
    for (int i = 0; i < 5; ++i)
        s.path(fmt("M%.1f 362 q12 -14 24 0 q-10 -4 -14 6", 10 + i * 52.0), stroke("#cfe0f4", 3));
    // Umbrella, tilted into the rain: alternating panels, ribs and a rim.
    s.begin("rotate(-14 110 190)");
    // Everything up to end() turns with the umbrella, the handle included. The ribs below step by
    // 26.7 from 30 to about 190, so that they meet the rim where its scallops join.
    s.path("M30 200 C40 130 180 130 190 200 Z", fillStroke(ink::yellow, ink::dark, 3));
    for (int k = 0; k < 3; ++k)
        s.path(fmt("M110 150 L%.1f 200 L%.1f 200 Z", 44 + k * 50.0, 64 + k * 50.0),
               fill(ink::gold));
    for (int k = 0; k <= 6; ++k)
        s.path(fmt("M110 148 L%.1f 200", 30 + k * 26.7), stroke(ink::dark, 1.5));
    s.path(
        "M30 200 Q45 192 57 200 Q70 192 83 200 Q96 192 110 200 Q124 192 137 200 Q150 192 163 200 "
        "Q176 192 190 200",
        stroke(ink::dark, 3));
    s.path("M110 140 V272", stroke(ink::dark, 4));
    s.end();
    // The walker: a tall cap, a pale face, a red robe with a black collar.
    s.circle(120, 222, 17, fillStroke("#f3d3b0", ink::dark, 2.5));
    s.path("M104 214 C104 200 136 200 136 214 Z", fill(ink::black));
    s.path("M108 206 L114 176 L132 182 L130 206 Z", fillStroke(ink::black, ink::dark, 2));
    // The robe comes after the umbrella and so hides the lower end of the tilted handle, which
    // lands near (130, 270).
    s.path("M78 340 C80 290 92 248 120 240 C150 248 166 290 170 340 Z",
           fillStroke(ink::red, ink::dark, 3));
    s.path("M104 246 L120 286 L136 246", stroke(ink::black, 7));
    s.path("M86 300 C110 292 140 292 164 300", stroke(ink::gold, 3));
    s.path("M100 338 L96 352 M146 338 L150 352", stroke(ink::dark, 6));
    s.circle(113, 224, 2.5, fill(ink::dark));
    s.path("M110 232 Q114 235 118 232", stroke(ink::dark, 1.5));
    // The frog, mid-leap.
    s.begin("translate(212 304) rotate(-35)");
    // The frog is drawn around its own origin, and the group places and turns it, so it can be
    // moved by changing the translate alone.
    s.ellipse(0, 0, 17, 11, fillStroke("#6fae3a", ink::dark, 2));
    s.path("M-12 6 L-28 18 M12 6 L26 20 M-8 -6 L-18 -16 M8 -6 L16 -18", stroke("#4f8a2a", 4));
    s.circle(-6, -8, 4, fillStroke("#8bc34a", ink::dark, 1.5));
    s.circle(6, -8, 4, fillStroke("#8bc34a", ink::dark, 1.5));
    s.end();
}

void swallow(Svg& s) {
    s.path(
        "M60 210 C90 195 130 195 160 205 L230 170 L185 212 L240 226 L175 228 C140 245 90 240 60 "
        "210 Z",
        fillStroke("#1e2b5a", ink::dark, 2.5));
    s.path("M100 205 C120 160 150 130 175 110 C170 150 160 180 145 205 Z",
           fillStroke("#243570", ink::dark, 2));
    // The throat patch and the beak both start at (60, 210), the front tip of the body outline.
    // Shift that tip and these two must follow.
    s.path("M60 210 C70 222 86 226 100 226 C90 216 80 212 60 210 Z", fill(ink::red));
    s.path("M100 226 C130 234 150 232 170 226", stroke(ink::white, 3));
    s.circle(74, 206, 3, fill(ink::white));
    s.path("M60 210 L44 214", stroke(ink::dark, 3));
}

void lightning(Svg& s) {
    // This covers the whole card, so it has to stay the first shape.
    s.rect(-5, -5, 270, 410, 0, fill("#2b2a36"));
    s.path("M-5 250 C60 230 190 270 262 245 V300 C190 320 60 285 -5 305 Z", fill(ink::red));
    const double drums[][2] = {{60, 100}, {130, 70}, {200, 110}};
    for (const auto& d : drums) {
        s.circle(d[0], d[1], 26, fillStroke(ink::red, ink::black, 3));
        s.circle(d[0], d[1], 14, fillStroke(ink::gold, ink::black, 2));
        s.path(fmt("M%.1f %.1f a6 6 0 1 1 0 1", d[0] - 6, d[1]), fill(ink::red));
    }
    s.path("M150 130 L110 210 L140 210 L100 300 L180 190 L148 190 L180 130 Z",
           fillStroke(ink::yellow, ink::dark, 2.5));
    s.path("M-5 340 C50 330 120 360 262 330 V410 H-5 Z", fill(ink::black));
}

// y0 anchors the plant: leaves are centred 60 below it, and the tallest spike rises 110 above it.
// Flipping mirrors the positions and negates the leaf angles, so the leaf at 70 turned by -20
// moves to 186 turned by 20.
void paulownia(Svg& s, bool flip, double y0) {
    auto X = [&](double x) { return flip ? 256 - x : x; };
    // Three leaves like broad hearts, then three upright flower spikes.
    const double leaves[][3] = {{70, 1.0, -20}, {185, 1.1, 15}, {128, 1.25, 0}};
    // The large middle leaf is last in the table so that it overlaps the two at the sides.
    for (const auto& l : leaves) {
        double cx = X(l[0]), sc = l[1];
        s.begin(fmt("translate(%.1f %.1f) rotate(%.1f) scale(%.2f)", cx, y0 + 60,
                    flip ? -l[2] : l[2], sc));
        s.path(
            "M0 50 C-60 30 -70 -30 -30 -50 C-15 -56 -5 -48 0 -40 C5 -48 15 -56 30 -50 C70 -30 60 "
            "30 0 50 Z",
            fillStroke(ink::pine, ink::darkPine, 2));
        s.path("M0 45 V-38 M0 10 L-30 -20 M0 10 L30 -20 M0 30 L-35 5 M0 30 L35 5",
               stroke(ink::lightLeaf, 1.8, 0.8));
        s.end();
    }
    const double spikes[][2] = {{80, 0.85}, {128, 1.0}, {176, 0.85}};
    for (const auto& sp : spikes) {
        double x = X(sp[0]), top = y0 - 110 * sp[1];
        s.path(fmt("M%.1f %.1f V%.1f", x, y0 + 10, top), stroke(ink::leaf, 4));
        // Six rows of paired blossoms widen downwards, from 8 to 23 on either side of the stem.
        // The row distance shrinks with the spike's scale, but the blossoms keep their size.
        for (int k = 0; k < 6; ++k) {
            double y = top + k * 18.0 * sp[1];
            double spread = 8 + k * 3.0;
            s.ellipse(x - spread, y + 6, 7, 9, fillStroke(ink::purple, ink::dark, 1.2));
            s.ellipse(x + spread, y + 6, 7, 9, fillStroke(ink::lilac, ink::dark, 1.2));
        }
        s.ellipse(x, top - 4, 7, 9, fillStroke(ink::lilac, ink::dark, 1.2));
    }
}

void phoenix(Svg& s) {
    // The tail feathers share the root (120, 250) and are drawn first, so the body covers where
    // they join. The colour list must hold as many entries as the loop has passes.
    for (int i = 0; i < 5; ++i) {
        const char* c[] = {"#d8432b", "#2f8f5a", "#e8b53a", "#3557b7", "#c2366b"};
        s.path(fmt("M120 250 C%.1f %.1f %.1f %.1f %.1f %.1f", 60.0 - i * 10, 280.0 + i * 12, 20.0,
                   320.0 + i * 8, 10.0 + i * 6, 370.0 + i * 4),
               stroke(c[i], 9));
    }
    s.path("M110 250 C110 200 150 170 190 180 C210 200 200 240 170 260 C150 272 120 270 110 250 Z",
           fillStroke(ink::vermilion, ink::dark, 3));
    s.path("M140 220 C120 170 80 140 40 130 C70 170 90 200 120 240 Z",
           fillStroke("#2f8f5a", ink::dark, 2.5));
    s.path("M150 215 C150 160 130 120 110 100 C150 120 175 160 175 200 Z",
           fillStroke(ink::gold, ink::dark, 2.5));
    s.path(
        "M185 185 C195 160 200 145 215 135 C225 132 234 140 230 150 L246 154 L228 160 C222 172 210 "
        "185 195 195 Z",
        fillStroke(ink::gold, ink::dark, 2.5));
    s.circle(222, 144, 3, fill(ink::dark));
    s.path("M214 134 C210 122 220 112 228 116 M220 132 C222 120 234 114 238 122",
           stroke(ink::red, 3));
}

}  // namespace

// Index 1 is the cup scene and returns early. The rest share one large flower whose place and
// colour depend on the index, and then add their own smaller flowers or the ribbon.
void paintMonth9(Face& f) {
    Svg& s = f.art;
    if (f.index == 1) {
        chrysLeaves(s, 200, 90, true);
        chrysanthemum(s, 200, 90, 50, ink::yellow, "#f9e79a");
        sakeCup(f);
        return;
    }
    if (f.index != 2) fence(s, f.index == 3 ? 300 : 320);
    // Position and side are worked out again in the next call, so that the flower sits on top of
    // this stem. Keep the two in step.
    chrysLeaves(s, f.index == 4 ? 180 : 80, f.index == 3 ? 170 : 230, f.index == 4);
    chrysanthemum(s, f.index == 4 ? 180 : 80, f.index == 3 ? 170 : 230, 52,
                  f.index == 3 ? ink::red : ink::yellow, f.index == 3 ? "#f28b8b" : "#f9e79a");
    if (f.index == 2) {
        chrysanthemum(s, 195, 330, 36, ink::white, ink::yellow);
        ribbon(f, 170, 40, 230, ink::blue, "", 8);
    } else if (f.index == 3) {
        chrysanthemum(s, 180, 320, 40, ink::yellow, "#f9e79a");
    } else {
        chrysanthemum(s, 70, 120, 34, ink::white, ink::yellow);
        chrysanthemum(s, 90, 270, 40, ink::red, "#f28b8b");
    }
}

// Water or bank goes down before the branch, and the ribbon after the drifting leaves, so the slip
// hangs in front of everything else.
void paintMonth10(Face& f) {
    Svg& s = f.art;
    if (f.index == 1) {
        skyBand(s, "#f5d7a1", ink::cream, 200);
        mapleBranch(s, 1);
        deer(s);
        return;
    }
    // Below the branch: a river for one plain card, a pale bank for the
    // other, and leaves drifting down.
    if (f.index == 3) {
        s.path("M-5 310 C60 290 200 330 262 300 V410 H-5 Z", fill("#3f6fb0"));
        for (int i = 0; i < 4; ++i)
            s.path(fmt("M%.1f %.1f q20 -10 40 0", 20 + i * 60.0, 340.0 + (i % 2) * 20),
                   stroke("#cfe0f4", 3));
    }
    if (f.index == 4) s.path("M-5 340 C60 320 200 360 262 330 V410 H-5 Z", fill("#e7d3a6"));
    // Indexes 2, 3 and 4 become variants 0, 1 and 2: plain, mirrored, and plain with the extra
    // leaf.
    mapleBranch(s, f.index - 2);
    const double drift[][3] = {{170, 270, 16}, {60, 320, 14}, {210, 350, 12}};
    // The x position doubles as the angle, so the leaf at 170 is turned by 170 degrees. Moving a
    // leaf sideways therefore also turns it.
    for (const auto& d : drift)
        mapleLeaf(s, d[0], d[1], d[2], d[0], d[0] > 100 ? ink::orange : ink::vermilion);
    if (f.index == 2) ribbon(f, 80, 150, 350, ink::blue, "", -10);
}

void paintMonth11(Face& f) {
    Svg& s = f.art;
    switch (f.index) {
        case 1:
            // The dark ground must come first. Rain and strands follow, and the man is drawn last
            // so that neither crosses him.
            s.rect(-5, -5, 270, 410, 0, fill("#33394a"));
            rain(s);
            willowStrands(s, 170, 250, 4, 230, "#2b4a2a");
            rainMan(s);
            break;
        case 2:
            skyBand(s, "#b9cfe6", ink::cream, 260);
            willowStrands(s, 20, 240, 5, 300, ink::darkPine);
            swallow(s);
            break;
        case 3:
            willowStrands(s, 20, 240, 5, 320, ink::darkPine);
            ribbon(f, 128, 120, 330, ink::red, "", 6);
            break;
        // Index 4 lands here; kindOf counts it as Plain although it has a scene of its own.
        default:
            lightning(s);
            break;
    }
}

void paintMonth12(Face& f) {
    Svg& s = f.art;
    if (f.index == 1) {
        skyBand(s, "#f08a3a", "#fbe3a8", 402);
        paulownia(s, false, 330);
        // The phoenix is drawn in its own coordinates and lifted by 70 as a group, which takes its
        // body up from around y 220 to 150, above most of the foliage.
        s.begin("translate(0 -70)");
        phoenix(s);
        s.end();
        return;
    }
    if (f.index == 2) s.path("M-5 300 C60 285 200 315 262 295 V410 H-5 Z", fill(ink::yellow));
    if (f.index == 4) skyBand(s, "#e9a0a8", ink::cream, 170);
    // Index 3 has neither ground nor sky and sets the plant 50 lower; only index 4 is mirrored.
    paulownia(s, f.index == 4, f.index == 3 ? 250 : 200);
}

}  // namespace koikoi::artgen
