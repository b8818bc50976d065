// The title screen's background and logo, and the app icon. The logo and the
// icon reuse the card faces, drawn here again at the size they need.
#include "CardArt.h"
#include "Lettering.h"
#include "Registry.h"

#include <cmath>

namespace koikoi::artgen {
namespace {

constexpr double kPi = 3.14159265358979323846;

// A stylised mist band: a long rounded bar with stepped, rounded ends.
void mist(Svg& s, double x, double y, double w, const std::string& color, double op) {
    s.rect(x, y, w, 46, 23, fill(color, op));
    s.rect(x + 60, y - 30, w - 160, 40, 20, fill(color, op));
    s.rect(x + 120, y + 36, w - 200, 36, 18, fill(color, op));
}

// Overlapping circles form the scale pattern. Rows are half a radius apart and odd rows shift by
// one radius; each row's opaque fill hides the lower part of the row above, so they must be drawn
// top to bottom.
void waves(Svg& s, double top, double w, double h) {
    const double r = 70;
    int row = 0;
    for (double y = top; y < h + r; y += r * 0.5, ++row) {
        double off = row % 2 ? r : 0;
        for (double x = -r + off; x < w + r; x += 2 * r) {
            s.circle(x, y, r, fillStroke("#1b2358", "#e8b53a", 3));
            // Inner rings at radii 54, 38 and 22.
            for (int k = 1; k < 4; ++k) s.circle(x, y, r - k * 16.0, stroke("#e8b53a", 2.5, 0.55));
        }
    }
}

// Paints back to front: sky, sun, mist, pine, petals, waves. Sun, mist and bough sit at fixed
// design coordinates, while the sky, the petals' spread and the waves follow the picture's size,
// so a new size moves them relative to each other.
Image background(const art::Picture& p) {
    double w = p.width, h = p.height;
    Svg s(w, h);
    std::string sky = s.linear(
        "sky", 0, 0, 0, h,
        stop(0, "#141a44") + stop(0.45, "#3a1840") + stop(0.8, "#7a1a26") + stop(1, "#5a1016"));
    s.rect(0, 0, w, h, 0, sky);
    std::string sun =
        s.radial("sun", 880, 700, 520,
                 stop(0, "#ffd45a", 0.55) + stop(0.55, "#ff8a3a", 0.18) + stop(1, "#ff8a3a", 0));
    s.circle(880, 700, 520, sun);
    s.circle(880, 700, 260, fill("#d8432b"));
    s.circle(880, 700, 260, stroke("#ffd45a", 4, 0.6));
    mist(s, 520, 880, 720, "#e8b53a", 0.85);
    mist(s, -60, 1120, 600, "#e8b53a", 0.7);
    mist(s, 760, 1620, 560, "#e8b53a", 0.55);
    // A pine bough reaching in from the upper left.
    s.path("M-20 330 C120 300 220 360 340 330 C420 310 480 250 560 240", stroke("#120a08", 22));
    s.path("M200 340 C240 400 300 430 360 430", stroke("#120a08", 12));
    // Each entry is the centre x, centre y and size of one clump of needles.
    const double clumps[][3] = {
        {80, 290, 70}, {250, 300, 80}, {420, 260, 70}, {560, 225, 60}, {330, 420, 60}};
    for (const auto& c : clumps) {
        s.ellipse(c[0], c[1], c[2] * 1.3, c[2] * 0.55, fill("#0e2a18"));
        // Eleven needles fan out slightly, as the tips are spaced wider than the feet. For size 70
        // the outermost foot is 70 units from the centre and its tip 84.
        for (int k = -5; k <= 5; ++k)
            s.path(fmt("M%.1f %.1f L%.1f %.1f", c[0] + k * c[2] * 0.2, c[1] + c[2] * 0.2,
                       c[0] + k * c[2] * 0.24, c[1] - c[2] * 0.4),
                   stroke("#2f6b3a", 3, 0.8));
    }
    // Falling petals.
    for (int i = 0; i < 46; ++i) {
        // Large steps wrapped by fmod scatter the petals, yet give the same picture on every run.
        // With w 1000, petal 5 gets x 412. The 0.85 keeps their centres out of the lowest part.
        double x = std::fmod(i * 263.0 + 97, w), y = std::fmod(i * 419.0 + 53, h * 0.85);
        s.begin(fmt("translate(%.1f %.1f) rotate(%.1f)", x, y, i * 41.0));
        s.path("M0 12 C10 6 8 -8 0 -12 C-8 -8 -10 6 0 12 Z", fill("#f4b6c2", 0.75));
        s.end();
    }
    // Comes last so that the waves cover whatever reaches into the bottom 300 units.
    waves(s, h - 300, w, h);
    return s.render(p.width, p.height);
}

Image logo(const art::Picture& p, Fonts& fonts) {
    Image img(p.width, p.height);
    const int codes[] = {0x11, 0x31, 0x81, 0xB1, 0xC1};
    // The five lights fanned from a point below the logo.
    const double pivotX = p.width / 2.0, pivotY = 980, radius = 720;
    for (int i = 0; i < 5; ++i) {
        // The cards tilt by -24, -12, 0, 12 and 24 degrees.
        double deg = (i - 2) * 12.0;
        Image face = drawFace(codes[i], fonts);
        // The shadow is made from the upright face and then rotated by the same angle, so its
        // shape matches the card.
        Image shadow = blurred(tinted(face, {0, 0, 0, 140}), 5);
        double a = deg * kPi / 180;
        // Screen y grows downwards, hence the minus before the cosine. The middle card centres at
        // y 260, while the one at 24 degrees lands 292 to the right of the pivot at y 322.
        int cx = int(pivotX + radius * std::sin(a)), cy = int(pivotY - radius * std::cos(a));
        // The offset is added after rotation, so all shadows fall the same way. Drawing shadow and
        // face together lets each shadow fall on the cards placed before it.
        overCentered(img, rotated(shadow, deg, 0.95), cx + 8, cy + 12);
        overCentered(img, rotated(face, deg, 0.95), cx, cy);
    }
    Svg band(p.width, p.height);
    std::string id = band.linear("b", 0, 520, 0, 720, stop(0, "#e65a3a") + stop(1, "#8e1b22"));
    band.path("M120 540 H1122 L1070 630 L1122 720 H120 L172 630 Z",
              id + " stroke='#2a0e0e' stroke-width='6'");
    // One path holds both trim lines; the second M lifts the pen between them.
    band.path("M190 556 H1052 M190 704 H1052", stroke("#e8b53a", 4));
    // The ribbon goes over the cards but under the words pasted next.
    img.over(band.render(p.width, p.height), 0, 0);
    overCentered(img, lettering(fonts, "花札", 150, palette::gold, 10), p.width / 2, 450);
    overCentered(img, lettering(fonts, "こいこい", 170, palette::white, 10), p.width / 2, 630);
    return img;
}

// The view is w by w, so the icon is laid out as a square and every position is derived from the
// width.
Image appIcon(const art::Picture& p, Fonts& fonts) {
    double w = p.width;
    Svg s(w, w);
    std::string id = s.linear("bg", 0, 0, 0, w, stop(0, "#1f2a6a") + stop(1, "#0d1230"));
    s.rect(8, 8, w - 16, w - 16, 100, id + " stroke='#e8b53a' stroke-width='12'");
    s.circle(w * 0.7, w * 0.3, 120, fill("#d8432b", 0.9));
    Image img = s.render(p.width, p.height);
    Image face = drawFace(0x11, fonts);
    // Shadow and face must share the angle of -10 degrees. The shadow sits 10 right and 14 down,
    // and is drawn first so the face covers most of it.
    overCentered(img, rotated(blurred(tinted(face, {0, 0, 0, 150}), 4), -10, 1.0), int(w / 2) + 10,
                 int(w / 2) + 14);
    overCentered(img, rotated(face, -10, 1.0), int(w / 2), int(w / 2));
    return img;
}

}  // namespace

void addTitlePictures(Registry& r) {
    r.add("title/background", [](const art::Picture& p, Fonts&) { return background(p); });
    r.add("title/logo", [](const art::Picture& p, Fonts& f) { return logo(p, f); });
    r.add("ui/appIcon", [](const art::Picture& p, Fonts& f) { return appIcon(p, f); });
}

}  // namespace koikoi::artgen
