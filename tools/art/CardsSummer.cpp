// Months 5 to 8: iris with the plank bridge, peony with butterflies, bush
// clover with the boar, pampas grass with the full moon and the geese.
#include "CardArt.h"

#include <cmath>

namespace koikoi::artgen {
namespace {

// Draws n blade-shaped leaves around x with their feet spread units apart. Each outline runs from
// foot to tip and back, and the tip leans out by a further 0.8 of the leaf's offset, so outer
// leaves bend more. With n 9 and spread 22 the offsets run from -88 to 88, which puts the first
// tip at x - 158.4.
void irisLeaves(Svg& s, double x, double baseY, int n, double spread) {
    for (int i = 0; i < n; ++i) {
        double dx = (i - (n - 1) / 2.0) * spread;
        // The sine gives uneven heights between 110 and 190 that stay the same on every run.
        double h = 150 + 40 * std::sin(i * 1.9);
        s.path(fmt("M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z", x + dx - 5, baseY,
                   x + dx * 1.4, baseY - h * 0.6, x + dx * 1.8, baseY - h, x + dx * 1.4 + 4,
                   baseY - h * 0.6, x + dx + 5, baseY),
               fill(i % 2 ? ink::pine : ink::leaf));
    }
}

// (x, y) is the heart of the flower, not its foot: the stem hangs 110 units below it. The stem is
// drawn first so that the petals cover its top.
void irisFlower(Svg& s, double x, double y) {
    s.path(fmt("M%.1f %.1f V%.1f", x, y, y + 110), stroke(ink::pine, 4));
    s.ellipse(x, y - 22, 9, 22, fillStroke(ink::lilac, ink::dark, 1.5));
    s.path(fmt("M%.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f Z", x - 2,
               y - 4, x - 30, y - 14, x - 38, y + 10, x - 26, y + 24, x - 18, y + 14, x - 10, y + 6,
               x - 2, y - 4),
           fillStroke(ink::purple, ink::dark, 1.5));
    s.path(fmt("M%.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f Z", x + 2,
               y - 4, x + 30, y - 14, x + 38, y + 10, x + 26, y + 24, x + 18, y + 14, x + 10, y + 6,
               x + 2, y - 4),
           fillStroke(ink::purple, ink::dark, 1.5));
    // The yellow marks lie inside the two side petals, so they have to be drawn after them.
    s.ellipse(x - 20, y + 6, 5, 3, fill(ink::yellow));
    s.ellipse(x + 20, y + 6, 5, 3, fill(ink::yellow));
}

// variant picks a row of both tables and is not checked, so it must be 0, 1 or 2. The leaves go
// down first and the flowers stand in front of them.
void irisBed(Svg& s, int variant) {
    const double xs[3][3] = {{70, 170, 120}, {60, 130, 200}, {90, 190, 140}};
    const double ys[3][3] = {{120, 150, 220}, {170, 110, 180}, {100, 140, 250}};
    irisLeaves(s, 128, 410, 9, 22);
    for (int i = 0; i < 3; ++i) irisFlower(s, xs[variant][i], ys[variant][i]);
}

void bridge(Svg& s) {
    s.path("M-10 300 L120 250 L140 270 L10 330 Z", fillStroke("#8a5a34", ink::dark, 2.5));
    s.path("M120 250 L270 300 L260 330 L140 270 Z", fillStroke("#a06a3e", ink::dark, 2.5));
    // Board joints on the left plank. Each step of 22 across rises 8.3 at the top and 10 at the
    // bottom, close to the slopes of the plank's two edges; if the plank's corners move, these
    // numbers must follow.
    for (int i = 1; i < 6; ++i)
        s.path(fmt("M%.1f %.1f L%.1f %.1f", -10 + i * 22.0, 300 - i * 8.3, 10 + i * 22.0,
                   330 - i * 10.0),
               stroke(ink::dark, 1.5, 0.7));
    // The posts start near the planks' lower edges, so they too depend on the plank corners above.
    s.path("M30 320 V360 M100 285 V330 M170 290 V340 M240 315 V360", stroke(ink::bark, 6));
}

// Builds the flower from overlapping circles, back to front. The nine outer petals stand 40
// degrees apart and reach 1.1 r sideways but only 1.0 r up and down, so r 62 gives a flower about
// 136 wide and 124 high.
void peony(Svg& s, double cx, double cy, double r) {
    for (int k = 0; k < 9; ++k) {
        double a = k * 40 * 3.14159 / 180;
        s.circle(cx + r * 0.6 * std::cos(a), cy + r * 0.5 * std::sin(a), r * 0.5,
                 fillStroke(ink::red, ink::deepRed, 2));
    }
    // Six smaller petals cover the middle of the outer ring. The 20 degree offset keeps them from
    // lining up with the first outer petal, and the lift of 4 is shared with the gold centre.
    for (int k = 0; k < 6; ++k) {
        double a = (k * 60 + 20) * 3.14159 / 180;
        s.circle(cx + r * 0.3 * std::cos(a), cy + r * 0.25 * std::sin(a) - 4, r * 0.36,
                 fillStroke("#ee5a6a", ink::deepRed, 1.5));
    }
    s.circle(cx, cy - 4, r * 0.18, fill(ink::gold));
}

// Broad peony leaves fanning out beneath the flower, and its stem.
void peonyLeaves(Svg& s, double cx, double cy, bool flip) {
    double m = flip ? -1 : 1;
    s.path(fmt("M%.1f %.1f Q%.1f %.1f %.1f 410", cx, cy, cx + 10 * m, cy + 80, cx + 20 * m),
           stroke(ink::pine, 6));
    // Each row holds an angle, the two sizes passed to leafShape, and how far below the flower the
    // leaf is attached.
    const double fan[][4] = {{-160, 110, 34, 0}, {-20, 115, 36, 0}, {-120, 95, 30, 40},
                             {-60, 100, 32, 40}, {150, 90, 30, 90}, {30, 95, 32, 90}};
    for (const auto& l : fan) {
        // 180 minus the angle mirrors a leaf left to right: -160 becomes 340, the same direction
        // as -20. The sign m does the same for the stem and the attachment point.
        double a = flip ? 180 - l[0] : l[0];
        // The attachment offset also picks the colour: offset 0 gives pine, while 40 and 90 leave
        // remainders of 40 and 10 and give leaf green.
        leafShape(s, cx + 4 * m, cy + 18 + l[3], l[1], l[2], a,
                  int(l[3]) % 80 == 0 ? ink::pine : ink::leaf, ink::darkPine);
    }
}

void butterfly(Svg& s, double cx, double cy, double sc, double angle, const std::string& a,
               const std::string& b) {
    // The shapes below use coordinates around the butterfly's own centre. SVG applies the scale
    // first, then the turn, then the move, so neither size nor angle shifts it away from (cx, cy).
    // The group must be closed by end().
    s.begin(fmt("translate(%.1f %.1f) rotate(%.1f) scale(%.2f)", cx, cy, angle, sc));
    s.ellipse(-20, -14, 22, 16, fillStroke(a, ink::dark, 2));
    s.ellipse(20, -14, 22, 16, fillStroke(a, ink::dark, 2));
    s.ellipse(-14, 12, 14, 11, fillStroke(b, ink::dark, 2));
    s.ellipse(14, 12, 14, 11, fillStroke(b, ink::dark, 2));
    s.circle(-22, -16, 5, fill(ink::dark));
    s.circle(22, -16, 5, fill(ink::dark));
    // The body comes after the four wings to cover the place where they meet.
    s.ellipse(0, 0, 4, 22, fill(ink::dark));
    s.path("M-2 -20 Q-10 -34 -14 -38 M2 -20 Q10 -34 14 -38", stroke(ink::dark, 1.8));
    s.end();
}

// Draws one layer of clover. Variant 1 is a separate pair of low sprays and returns early; the
// other variants share the three arching sprays below, moved down 12 units per step, so variant 2
// sits 24 lower than variant 0.
void cloverSprays(Svg& s, int variant) {
    const double starts[3][2] = {{20, 60}, {236, 40}, {40, 120}};
    if (variant == 1) {
        // A second, lower layer of sprays, rising from the ground.
        for (int i = 0; i < 2; ++i) {
            double x0 = i ? 200 : 50, dir = i ? -1 : 1;
            s.path(fmt("M%.1f 330 Q%.1f 200 %.1f 180", x0, x0 + dir * 30, x0 + dir * 110),
                   stroke("#7a3b2a", 3));
            for (int k = 0; k < 6; ++k) {
                double t = 0.25 + k * 0.13;
                // This evaluates the same quadratic curve as the stem path above, which keeps
                // leaves and blossoms on the stem. A change to the path's points must be repeated
                // here.
                double px = (1 - t) * (1 - t) * x0 + 2 * (1 - t) * t * (x0 + dir * 30) +
                            t * t * (x0 + dir * 110);
                double py = (1 - t) * (1 - t) * 330 + 2 * (1 - t) * t * 200 + t * t * 180;
                leafShape(s, px, py, 16, 6, dir > 0 ? -40 - k * 10 : 220 + k * 10, ink::leaf);
                s.circle(px + 5 * dir, py - 5, 5.5, fill(k % 2 ? "#c2366b" : "#e05a8c"));
            }
        }
        return;
    }
    for (int i = 0; i < 3; ++i) {
        double x0 = (variant == 1 ? 256 - starts[i][0] : starts[i][0]);
        double y0 = starts[i][1] + variant * 12;
        // A spray arches towards the middle: those starting left of 128 run right, the others
        // left.
        double dir = x0 < 128 ? 1 : -1;
        std::string d = fmt("M%.1f %.1f Q%.1f %.1f %.1f %.1f", x0, y0, x0 + dir * 120, y0 - 20,
                            x0 + dir * 150, y0 + 170);
        s.path(d, stroke("#7a3b2a", 3));
        for (int k = 0; k < 9; ++k) {
            double t = 0.12 + k * 0.1;
            // The stem's curve again, with t from 0.12 to 0.92. For the first spray of variant 0,
            // which starts at (20, 60), the first leaf at t 0.12 lands near (47.5, 58.2).
            double px = (1 - t) * (1 - t) * x0 + 2 * (1 - t) * t * (x0 + dir * 120) +
                        t * t * (x0 + dir * 150);
            double py = (1 - t) * (1 - t) * y0 + 2 * (1 - t) * t * (y0 - 20) + t * t * (y0 + 170);
            // The two angle formulas add up to 180, so left-running sprays mirror right-running
            // ones.
            leafShape(s, px, py, 18, 7, dir > 0 ? 60 + k * 8 : 120 - k * 8, ink::leaf);
            s.circle(px + 6 * dir, py - 6, 6, fill(k % 2 ? "#c2366b" : "#e05a8c"));
            s.circle(px - 4 * dir, py + 8, 4.5, fill("#c2366b"));
        }
    }
}

// The boar, charging left: a humped back with a bristly ridge, a long head
// with a pale snout and a curved tusk, tapered legs with dark hooves.
void boar(Svg& s) {
    const std::string coat = "#5b3a24", light = "#7a5236";
    // Far legs first, then the body over them.
    s.path("M96 330 L88 376 L100 378 L110 334 Z M186 326 L196 370 L208 368 L200 322 Z",
           fillStroke("#4a2e1c", ink::dark, 2.5));
    s.path(
        "M52 300 C66 268 110 246 160 250 C206 254 236 280 236 312 C236 336 216 348 190 348 "
        "L96 350 C74 350 58 340 52 326 Z",
        fillStroke(coat, ink::dark, 3));
    s.path("M80 338 C110 344 170 344 210 334 C200 346 150 350 100 348 Z", fill(light));
    // The bristles follow the back: y starts at 262, rises to about 252 at the sixth stroke and
    // returns to about 262. Each is 16 high and leans further towards the tail than the one
    // before.
    for (int i = 0; i < 11; ++i) {
        double x = 78 + i * 14.0, y = 262 - 10 * std::sin(i * 0.32);
        s.path(fmt("M%.1f %.1f l%.1f -16", x, y, 4.0 + i * 0.6), stroke(ink::dark, 3));
    }
    // Head with snout, ear, eye and tusk.
    s.path("M62 290 C44 292 26 306 16 322 L14 338 C30 342 48 340 64 332 Z",
           fillStroke(coat, ink::dark, 3));
    s.path("M14 322 L8 324 L8 338 L14 338 Z", fillStroke("#caa07a", ink::dark, 2));
    s.path("M30 336 C22 338 18 332 20 324", stroke(ink::white, 4));
    s.path("M58 290 L66 270 L76 292 Z", fillStroke(light, ink::dark, 2));
    // The pupil sits one unit left of the white, so the boar looks the way it runs.
    s.circle(44, 308, 4, fill(ink::white));
    s.circle(43, 308, 2, fill(ink::dark));
    s.path("M236 300 C248 296 250 286 244 280", stroke(ink::dark, 3));
    // Near legs.
    s.path("M70 334 L62 382 L76 384 L88 338 Z M160 340 L166 386 L180 384 L178 338 Z",
           fillStroke(coat, ink::dark, 2.5));
    s.path("M62 378 L76 380 L76 386 L60 386 Z M166 382 L180 380 L182 388 L166 388 Z",
           fill(ink::black));
}

// top is a reference height, not the exact crest: the curve peaks about 7 units above it. Stalks
// are drawn over the hill and are tallest at i 7, where the tip is at top - 10.
void pampasHill(Svg& s, const std::string& hill, double top) {
    s.path(fmt("M-10 410 L-10 %.1f C60 %.1f 190 %.1f 270 %.1f L270 410 Z", top + 40, top - 30,
               top - 20, top + 50),
           fill(hill));
    for (int i = 0; i < 14; ++i) {
        double x = 10 + i * 18.0;
        double y = top + 20 + std::abs(i - 7) * 6.0;
        s.path(
            fmt("M%.1f 410 Q%.1f %.1f %.1f %.1f", x, x + 6, y + 40, x + 14 + (i % 3) * 4, y - 30),
            stroke(ink::cream, 2.2, 0.85));
        // The seed head repeats the stalk's end point, so both expressions must change together.
        s.ellipse(x + 14 + (i % 3) * 4, y - 30, 3, 8, fill(ink::paper));
    }
}

// A wild goose in flight, heading left: a long outstretched neck and small
// head, a stout body, broad wings beating up and down.
void goose(Svg& s, double x, double y, double sc) {
    // At scale 1 the bird reaches from 66 left of x to 52 right of it. At 0.9 and x 80 that is
    // about 20.6 to 126.8.
    s.begin(fmt("translate(%.1f %.1f) scale(%.2f)", x, y, sc));
    s.path("M-10 -2 C0 -34 22 -50 44 -56 C34 -34 22 -14 14 0 Z", fill("#3a3430"));
    s.path("M-20 -4 C-4 -10 26 -10 40 -2 L52 -2 L44 6 C20 14 -8 12 -20 4 Z", fill(ink::black));
    s.path("M-18 -2 C-30 -6 -40 -8 -52 -6", stroke(ink::black, 5));
    s.circle(-54, -6, 5, fill(ink::black));
    s.path("M-58 -6 L-66 -4 L-58 -2 Z", fill(ink::black));
    s.path("M-4 4 C-10 28 -22 40 -34 46 C-26 28 -20 14 -16 4 Z", fill("#3a3430"));
    s.path("M-20 0 C-10 4 10 4 30 0", stroke(ink::cream, 1.5, 0.5));
    s.end();
}

}  // namespace

void paintMonth5(Face& f) {
    Svg& s = f.art;
    if (f.index == 1) {
        irisBed(s, 0);
        // The bridge follows the bed so that its planks cross in front of the leaves and stems.
        bridge(s);
        return;
    }
    // Cards 2 to 4 use variants 0 to 2, so card 2 has the same bed as card 1 without the bridge.
    irisBed(s, f.index - 2);
    if (f.index == 2) ribbon(f, 170, 90, 290, ink::red, "", 12);
}

void paintMonth6(Face& f) {
    Svg& s = f.art;
    // Stem and leaves come first, and the flower, centred 30 to 40 units higher, hides where they
    // join. Card 1 sets the plant lower, which leaves the upper part to the butterflies; card 4
    // mirrors it.
    peonyLeaves(s, f.index == 4 ? 170 : 100, f.index == 1 ? 300 : 250, f.index == 4);
    peony(s, f.index == 4 ? 160 : 110, f.index == 1 ? 270 : 210, f.index == 1 ? 58 : 62);
    if (f.index == 1) {
        butterfly(s, 80, 110, 1.2, -15, ink::yellow, ink::orange);
        butterfly(s, 190, 160, 1.0, 20, "#6fb7e0", ink::blue);
    } else if (f.index == 2) {
        ribbon(f, 190, 60, 250, ink::blue, "", -8);
    } else if (f.index == 3) {
        peony(s, 200, 340, 34);
    }
}

void paintMonth7(Face& f) {
    Svg& s = f.art;
    if (f.index == 1) {
        skyBand(s, "#f1c9a0", ink::cream, 230);
        cloverSprays(s, 0);
        boar(s);
        return;
    }
    // The sprays arch over a low mound: red earth, dark earth, or a pale bank.
    const char* earth[] = {"", "#e7c9a0", "#b8352a", "#3a2a2a"};
    // Slot 0 of the table is not read, because card 1 has already returned; it only lines up
    // f.index - 1 for cards 2 to 4.
    ground(s, earth[f.index - 1], f.index == 2 ? 350 : 320, f.index == 4 ? -16 : 16);
    // Call order decides which layer is in front: the low sprays on cards 2 and 3, the arching
    // ones on card 4.
    cloverSprays(s, f.index == 4 ? 1 : f.index == 3 ? 2 : 0);
    cloverSprays(s, f.index == 4 ? 0 : 1);
    if (f.index == 2) ribbon(f, 128, 150, 350, ink::red, "", 10);
}

void paintMonth8(Face& f) {
    Svg& s = f.art;
    if (f.index == 1) {
        skyBand(s, ink::vermilion, "#f08a4a", 300);
        // The moon ends at y 234 and the hill drawn after it peaks near 242, so the disc stays
        // whole and only the grass tips reach it.
        s.circle(128, 150, 84, fill("#fff3cf"));
        s.circle(128, 150, 84, stroke(ink::gold, 3));
        pampasHill(s, ink::black, 250);
        return;
    }
    if (f.index == 2) {
        skyBand(s, "#f3c46b", ink::cream, 230);
        goose(s, 80, 100, 0.9);
        goose(s, 150, 70, 0.75);
        goose(s, 200, 140, 0.95);
        pampasHill(s, ink::black, 260);
        return;
    }
    if (f.index == 3) skyBand(s, "#e74b36", ink::cream, 180);
    pampasHill(s, ink::black, f.index == 3 ? 200 : 150);
}

}  // namespace koikoi::artgen
