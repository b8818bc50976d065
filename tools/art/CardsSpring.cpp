// Months 1 to 4: pine with the crane and the sun, plum with the bush
// warbler, cherry with the curtain, wisteria with the cuckoo.
#include "CardArt.h"

#include <cmath>

namespace koikoi::artgen {
namespace {

// A pine: a leaning trunk and flat clumps of needles.
void pineClump(Svg& s, double cx, double cy, double r) {
    // The dark ellipse is the widest, and the two lighter ones sit slightly higher on it, so a
    // dark rim remains below as shade.
    s.ellipse(cx, cy, r * 1.35, r * 0.62, fill(ink::darkPine));
    s.ellipse(cx - r * 0.45, cy - r * 0.12, r * 0.8, r * 0.42, fill(ink::pine));
    s.ellipse(cx + r * 0.5, cy - r * 0.05, r * 0.7, r * 0.38, fill(ink::pine));
    // Eleven needles fan out from the middle. The outermost start r to the side and end about 1.24
    // r out, while the middle one stands straight.
    for (int k = -5; k <= 5; ++k) {
        double a = k * 0.16;
        s.path(fmt("M%.1f %.1f L%.1f %.1f", cx + k * r * 0.2, cy + r * 0.25,
                   cx + k * r * 0.22 + std::sin(a) * r * 0.2, cy - r * 0.35),
               stroke(ink::lightLeaf, 1.8, 0.8));
    }
}

// mirror is a factor, 1 or -1, not a flag. Heights scale towards y = 398, so a tree of any size
// keeps its foot near the bottom: at scale 0.55, a height of 110 becomes 398 - 288 * 0.55 = 239.6.
void pineTree(Svg& s, double baseX, double mirror, double scale) {
    auto X = [&](double x) { return baseX + mirror * x * scale; };
    auto Y = [&](double y) { return 398 - (398 - y) * scale; };
    s.path(fmt("M%.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f", X(0), Y(400), X(20), Y(300), X(-40),
               Y(230), X(30), Y(120)),
           stroke(ink::bark, 22 * scale));
    s.path(fmt("M%.1f %.1f Q%.1f %.1f %.1f %.1f", X(5), Y(250), X(60), Y(215), X(110), Y(225)),
           stroke(ink::bark, 10 * scale));
    s.path(fmt("M%.1f %.1f Q%.1f %.1f %.1f %.1f", X(-10), Y(190), X(-50), Y(160), X(-80), Y(175)),
           stroke(ink::bark, 9 * scale));
    // The clumps come after the wood and hide the ends of the trunk and the two branches. Their
    // centres are set by hand close to those ends, so a moved branch needs its clump moved as
    // well.
    pineClump(s, X(30), Y(110), 48 * scale);
    pineClump(s, X(110), Y(215), 40 * scale);
    pineClump(s, X(-75), Y(168), 36 * scale);
    pineClump(s, X(-5), Y(40), 34 * scale);
}

void crane(Svg& s) {
    // Body, folded wing with black tips, S-curved black neck, red crown.
    s.path("M40 330 C60 270 130 250 170 270 C200 285 190 320 160 335 C120 355 70 350 40 330 Z",
           fillStroke(ink::white, ink::dark, 2.5));
    s.path("M60 320 C90 290 140 280 175 292 C150 300 120 318 95 338 Z", fill("#e9e2d0"));
    s.path("M40 330 L18 342 L46 345 L28 362 L62 350 Z", fill(ink::black));
    // The neck is an open stroke, 11 wide, whose end at (204, 176) is covered by the head drawn
    // next.
    s.path("M158 282 C190 250 150 215 178 180 C188 168 200 168 204 176", stroke(ink::black, 11));
    s.path("M198 168 C210 160 224 168 220 180 C214 186 206 184 200 180 Z",
           fillStroke(ink::white, ink::dark, 2));
    s.path("M219 176 L248 186 L218 183 Z", fill(ink::gold));
    s.circle(205, 168, 6, fill(ink::red));
    s.circle(212, 175, 2, fill(ink::black));
    s.path("M120 344 L112 392 M140 344 L146 392", stroke(ink::black, 4));
}

void plumBranch(Svg& s, bool flip) {
    auto X = [&](double x) { return flip ? 256 - x : x; };
    s.path(fmt("M%.1f 410 C%.1f 330 %.1f 300 %.1f 240 C%.1f 190 %.1f 150 %.1f 70", X(30), X(40),
               X(110), X(120), X(130), X(200), X(230)),
           stroke(ink::bark, 16));
    s.path(fmt("M%.1f 260 C%.1f 230 %.1f 215 %.1f 205", X(115), X(80), X(60), X(40)),
           stroke(ink::bark, 8));
    s.path(fmt("M%.1f 160 C%.1f 150 %.1f 130 %.1f 120", X(160), X(120), X(100), X(90)),
           stroke(ink::bark, 7));
    const double pts[][3] = {{230, 72, 22},  {195, 120, 24}, {92, 118, 20},
                             {40, 205, 22},  {150, 190, 18}, {72, 222, 17},
                             {128, 255, 20}, {210, 95, 14},  {60, 300, 16}};
    // A blossom's x, before mirroring, is also its rotation, which keeps neighbours from looking
    // alike.
    for (const auto& p : pts) blossom(s, X(p[0]), p[1], p[2] * 1.15, ink::red, ink::gold, p[0]);
    // The dark centres need a second pass: blossoms such as those at (230, 72) and (210, 95)
    // overlap, and a later one could cover a centre drawn with its flower.
    for (const auto& p : pts) s.circle(X(p[0]), p[1], p[2] * 0.12, fill(ink::deepRed));
}

void warbler(Svg& s) {
    s.path("M95 250 C110 220 160 215 180 235 C195 250 185 270 160 275 C130 280 110 275 95 250 Z",
           fillStroke("#8b9a3a", ink::dark, 2.5));
    s.path("M120 242 C140 232 165 235 175 250 C150 252 130 255 118 262 Z", fill("#6f7f2a"));
    s.path("M96 250 L52 266 L60 252 L48 246 Z", fillStroke("#6f7f2a", ink::dark, 2));
    // The head is drawn over the body and wing so that its outline stays whole; beak and eye then
    // go on top of it.
    s.circle(182, 236, 17, fillStroke("#9aab45", ink::dark, 2.5));
    s.path("M197 232 L214 236 L197 241 Z", fill(ink::dark));
    s.circle(186, 231, 3.5, fill(ink::dark));
    s.path("M186 226 L192 226", stroke(ink::cream, 1.5));
    s.path("M140 275 L136 292 M152 274 L152 292", stroke(ink::dark, 3));
}

// A cherry blossom: five petals, each with the notch at its tip that tells
// cherry from plum, a pale heart and red stamens.
void sakura(Svg& s, double cx, double cy, double r, double rotate) {
    // One petal is built pointing up from the origin and reused for the five turns. Its tip
    // corners lie at 0.2 r to either side, and the notch between them drops back to 0.82 r.
    const std::string petal =
        fmt("M0 0 C%.1f %.1f %.1f %.1f %.1f %.1f L0 %.1f L%.1f %.1f C%.1f %.1f %.1f %.1f 0 0 Z",
            -r * 0.7, -r * 0.3, -r * 0.62, -r * 0.95, -r * 0.2, -r, -r * 0.82, r * 0.2, -r,
            r * 0.62, -r * 0.95, r * 0.7, -r * 0.3);
    for (int k = 0; k < 5; ++k) {
        s.begin(fmt("translate(%.1f %.1f) rotate(%.1f)", cx, cy, rotate + k * 72));
        s.path(petal, fillStroke(ink::pink, "#e07a92", 1.2));
        s.end();
    }
    s.circle(cx, cy, r * 0.3, fill(ink::blush));
    for (int k = 0; k < 5; ++k) {
        // The extra 36 degrees sets the stamens midway between petals. The angle is measured
        // clockwise from the top, as in the petal's rotate, hence sine for x and minus cosine for
        // y.
        double a = (rotate + 36 + k * 72) * 3.14159265358979 / 180;
        s.path(fmt("M%.1f %.1f L%.1f %.1f", cx, cy, cx + r * 0.42 * std::sin(a),
                   cy - r * 0.42 * std::cos(a)),
               stroke(ink::red, 1.4));
    }
}

// Places n flowers on a spiral, turning by 2.399 radians, the golden angle, each time. The square
// root spreads them evenly over the area: with r 80 and n 9 the first is about 19 from the centre
// and the last about 78. Petals reach some 22 beyond that, and the height is pressed to 0.8.
void cherryCluster(Svg& s, double cx, double cy, double r, int n, double seed) {
    for (int i = 0; i < n; ++i) {
        double a = seed + i * 2.399;
        double d = r * std::sqrt((i + 0.5) / n);
        sakura(s, cx + d * std::cos(a), cy + d * std::sin(a) * 0.8, 22, seed * 40 + i * 17);
    }
    // The same positions are computed again to put the red centres above all the petals of the
    // cluster, so both loops must use the same formula.
    for (int i = 0; i < n; ++i) {
        double a = seed + i * 2.399;
        double d = r * std::sqrt((i + 0.5) / n);
        s.circle(cx + d * std::cos(a), cy + d * std::sin(a) * 0.8, 3, fill(ink::red));
    }
}

void cherryBranch(Svg& s, double x0, double y0, double x1, double y1) {
    s.path(fmt("M%.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f", x0, y0, (x0 + x1) / 2 + 30, y0 - 20,
               (x0 + x1) / 2 - 30, y1 + 30, x1, y1),
           stroke(ink::bark, 11));
}

void mistBand(Svg& s, double y, const std::string& color) {
    // The upper edge waves from left to right and the lower one returns about 34 below it. Both
    // ends lie outside the card, so no side edge shows.
    s.path(fmt("M-5 %.1f C40 %.1f 80 %.1f 128 %.1f C170 %.1f 220 %.1f 262 %.1f V%.1f C210 %.1f 160 "
               "%.1f 128 %.1f "
               "C80 %.1f 40 %.1f -5 %.1f Z",
               y, y - 14, y + 10, y, y - 10, y + 12, y - 4, y + 30, y + 40, y + 22, y + 32, y + 42,
               y + 24, y + 34),
           fill(color));
}

void curtain(Svg& s) {
    // A festival curtain on its pole, with bands and a round crest.
    s.rect(0, 200, 256, 10, 3, fill(ink::bark));
    // The hem runs back from right to left in eight scallops, each 32 wide.
    s.path(
        "M0 210 H256 V350 Q240 366 224 350 Q208 366 192 350 Q176 366 160 350 Q144 366 128 350 Q112 "
        "366 96 350 "
        "Q80 366 64 350 Q48 366 32 350 Q16 366 0 350 Z",
        fillStroke(ink::red, ink::dark, 2.5));
    // The bands stop at y 350, where the scallops begin. The middle one spans 114 to 128 and is
    // partly covered by the crest that follows.
    for (int i = 0; i < 5; ++i) s.rect(18 + i * 48, 210, 14, 140, 0, fill(ink::white, 0.9));
    s.circle(128, 278, 34, fillStroke(ink::white, ink::dark, 2.5));
    sakura(s, 128, 278, 30, 0);
    s.path("M0 350 H256", stroke(ink::dark, 2));
}

void wisteriaCluster(Svg& s, double x, double y, int n, double sway) {
    s.path(fmt("M%.1f %.1f Q%.1f %.1f %.1f %.1f", x, y - 10, x + sway, y + n * 9.0, x + sway * 1.5,
               y + n * 17.0),
           stroke(ink::brown, 2));
    for (int i = 0; i < n; ++i) {
        double t = double(i) / n;
        // Blossoms shrink from 12 towards 40 percent of that, so the cluster tapers: with n = 13
        // the last has a radius of about 5.4. Odd and even ones sit on opposite sides of the stem.
        double r = 12 * (1 - t * 0.6);
        double cx = x + sway * 1.5 * t + (i % 2 == 0 ? -r * 0.6 : r * 0.6);
        double cy = y + i * 17.0;
        s.ellipse(cx, cy, r, r * 0.8, fill(i % 3 == 0 ? ink::lilac : ink::purple));
        s.circle(cx - r * 0.3, cy - r * 0.25, r * 0.28, fill("#d9c2ee"));
    }
}

void wisteriaTop(Svg& s, int clusters, bool flip) {
    auto X = [&](double x) { return flip ? 256 - x : x; };
    s.path(fmt("M%.1f 30 C%.1f 60 %.1f 50 %.1f 80", X(-10), X(100), X(180), X(270)),
           stroke(ink::black, 9));
    for (int i = 0; i < 5; ++i)
        leafShape(s, X(40 + i * 45), 56 + (i % 2) * 10, 38, 10, flip ? 200 - i * 14 : -20 + i * 14,
                  ink::leaf, ink::darkPine);
    // There are four places, so clusters must not exceed 4. The order matters, as a smaller count
    // uses only the first ones.
    const double xs[] = {70, 150, 215, 110};
    // Every second cluster starts 15 lower and has 11 blossoms instead of 13. The sway changes
    // sign with flip, since wisteriaCluster does no mirroring itself.
    for (int i = 0; i < clusters; ++i)
        wisteriaCluster(s, X(xs[i]), 75 + (i % 2) * 15, 13 - (i % 2) * 2, flip ? -10 : 10);
}

void cuckoo(Svg& s) {
    // Two arcs between the same end points, out and back, leave a crescent. It is drawn first so
    // that it stays behind the bird.
    s.path("M185 95 A42 42 0 1 0 215 165 A34 34 0 1 1 185 95 Z", fill(ink::yellow));
    s.path("M60 300 C90 270 150 260 190 268 L240 250 L205 282 C170 300 100 310 60 300 Z",
           fillStroke("#3b3a44", ink::dark, 2.5));
    s.path("M110 275 C130 230 170 205 205 200 C185 230 165 255 150 270 Z",
           fillStroke("#4b4a56", ink::dark, 2));
    s.path("M120 282 C140 250 175 240 200 240 C180 262 160 276 140 286 Z", fill("#5d5c6a"));
    s.path("M60 300 L30 292 L58 310 Z", fill(ink::red));
    s.circle(72, 296, 3, fill(ink::white));
    s.path("M70 308 C110 312 160 300 190 285", stroke(ink::cream, 2, 0.6));
}

}  // namespace

void paintMonth1(Face& f) {
    Svg& s = f.art;
    if (f.index == 1) {
        // Painted from back to front: sky, sun, ground, tree, crane. The small pine is mirrored,
        // so its long branch runs off the left edge and leaves the right side to the sun.
        skyBand(s, "#f6d9a8", ink::cream, 240);
        s.circle(172, 110, 66, fill(ink::red));
        ground(s, ink::pine, 360, 12);
        pineTree(s, 40, -1, 0.55);
        crane(s);
        return;
    }
    if (f.index == 2) {
        ground(s, ink::red, 330, 18);
        pineTree(s, 150, 1, 0.85);
        ribbon(f, 92, 110, 320, ink::red, "あかよろし", 0);
        return;
    }
    if (f.index == 3) {
        ground(s, ink::red, 320, 18);
        pineTree(s, 120, 1, 1.0);
        return;
    }
    // The other plain card: a pair of pines on a dark hill under a pale sky.
    skyBand(s, "#f3dcc0", ink::cream, 160);
    // The negative wave makes the hill dip on the left and rise on the right, the reverse of the
    // other cards of this month.
    ground(s, ink::black, 300, -22);
    pineTree(s, 180, -1, 0.8);
    pineTree(s, 70, 1, 0.6);
}

void paintMonth2(Face& f) {
    Svg& s = f.art;
    if (f.index == 1) {
        skyBand(s, "#f5c9b3", ink::cream, 200);
        plumBranch(s, false);
        warbler(s);
        return;
    }
    if (f.index == 2) {
        plumBranch(s, true);
        ribbon(f, 120, 120, 340, ink::red, "あかよろし", 0);
        return;
    }
    // Only index 3 has mist, laid down before the branch so that it stays behind it. Index 4
    // differs by the mirrored branch instead.
    if (f.index == 3) mistBand(s, 330, "#e6c7b2");
    plumBranch(s, f.index == 4);
}

void paintMonth3(Face& f) {
    Svg& s = f.art;
    if (f.index == 1) {
        skyBand(s, "#f4c0c8", ink::cream, 200);
        cherryBranch(s, -10, 60, 270, 170);
        cherryCluster(s, 90, 90, 80, 9, 0.3);
        cherryCluster(s, 200, 140, 50, 5, 1.3);
        // The curtain comes last and covers the card from y 200 down, leaving the blossoms visible
        // above its pole.
        curtain(s);
        return;
    }
    mistBand(s, f.index == 4 ? 250 : 300, "#e9b8c0");
    if (f.index == 2) {
        cherryBranch(s, 270, 90, -10, 340);
        cherryCluster(s, 180, 110, 70, 8, 0.9);
        cherryCluster(s, 70, 330, 55, 6, 2.1);
        ribbon(f, 110, 100, 310, ink::red, "みよしの", 0);
        return;
    }
    if (f.index == 3) {
        cherryBranch(s, 270, 60, -10, 360);
        cherryCluster(s, 140, 130, 90, 12, 0.5);
        cherryCluster(s, 90, 350, 60, 6, 1.7);
    } else {
        cherryBranch(s, -10, 120, 270, 330);
        cherryCluster(s, 120, 160, 100, 14, 2.5);
        cherryCluster(s, 200, 330, 50, 5, 0.9);
        // Unlike the band at the start, this one is drawn after the flowers and veils the top of
        // the large cluster.
        mistBand(s, 80, "#f0cdd2");
    }
}

void paintMonth4(Face& f) {
    Svg& s = f.art;
    if (f.index == 1) {
        // Two clusters, mirrored to x 186 and 106, keep the scene open for the bird drawn over
        // them.
        wisteriaTop(s, 2, true);
        cuckoo(s);
        return;
    }
    if (f.index == 2) {
        wisteriaTop(s, 3, false);
        ribbon(f, 150, 170, 360, ink::red, "", -14);
        return;
    }
    wisteriaTop(s, f.index == 3 ? 3 : 4, f.index == 4);
    // The blades lean the same way as the clusters sway: right for index 3, left for index 4.
    grassBlades(s, 30, 230, 400, 50, 9, ink::leaf, f.index == 3 ? 12 : -12);
}

}  // namespace koikoi::artgen
