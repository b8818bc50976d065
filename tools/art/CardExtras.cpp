// The card back, the two highlights drawn over a card, and the registration
// of every card picture.
#include "CardArt.h"
#include "Registry.h"

#include <cmath>

namespace koikoi::artgen {
namespace {

// Draws the back, the glowing frame and the winner's ring, and enters these and the 48 faces in
// the registry. addCardPictures hands over one callback per picture name, so a picture is drawn
// when its callback runs. The back is three renders laid over one another; the frame and the ring
// are one render each.
constexpr double kPi = 3.14159265358979323846;

// Dark red lacquer with a black inner frame, a fine lattice and a gold crest.
Image drawBack(const art::Picture& p) {
    Svg s(kW, kH);
    s.inset(kCardInset);
    s.rect(0, 0, kW, kH, 18, s.linear("lac", 0, 0, 0, kH, stop(0, "#8e1e26") + stop(1, "#5e0f17")));
    s.rect(2.5, 2.5, kW - 5, kH - 5, 16, stroke(ink::dark, 5));
    s.rect(16, 16, kW - 32, kH - 32, 9, stroke("#1a0a0c", 6));
    s.rect(22, 22, kW - 44, kH - 44, 6, stroke(ink::gold, 1.5, 0.7));
    // Diagonal lattice inside the frame.
    std::string d;
    for (int i = -20; i < 30; ++i) {
        double x = 24 + i * 22.0;
        d += fmt("M%.1f 24 L%.1f %.1f ", x, x + 350.0, 374.0);
        d += fmt("M%.1f 24 L%.1f %.1f ", x + 350.0, x, 374.0);
    }
    Svg lattice(kW, kH);
    lattice.inset(kCardInset);
    lattice.path(d, stroke("#b3343c", 1.4, 0.55));
    Image img = s.render(p.width, p.height);
    Image lat = lattice.render(p.width, p.height);
    // The diagonals run out past the frame, so the lattice is rendered alone and its outer 25
    // pixels are made transparent. Doing this on img would cut away the lacquer and the frame too.
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (x < 25 || x >= p.width - 25 || y < 25 || y >= p.height - 25) lat.at(x, y).a = 0;
    img.over(lat, 0, 0);
    Svg crest(kW, kH);
    crest.inset(kCardInset);
    crest.circle(128, 199, 46, fillStroke("#5e0f17", ink::gold, 3));
    crest.circle(128, 199, 36, stroke(ink::gold, 1.5, 0.8));
    for (int k = 0; k < 5; ++k) {
        // Starting at -90 degrees puts the first dot straight above the centre, at (128, 183),
        // because y grows downwards.
        double a = (k * 72 - 90) * kPi / 180;
        crest.ellipse(128 + 16 * std::cos(a), 199 + 16 * std::sin(a), 12, 12, fill(ink::gold));
    }
    crest.circle(128, 199, 8, fill("#5e0f17"));
    img.over(crest.render(p.width, p.height), 0, 0);
    return img;
}

// A glowing gold frame, 24 pixels larger than the card on every side.
Image drawFrame(const art::Picture& p) {
    Svg s(p.width, p.height);
    const double m = 24;
    // The widest and faintest outline goes down first: i = 6 lies 15.6 outside the card at opacity
    // 0.09, i = 1 only 2.6 outside at 0.54.
    for (int i = 6; i >= 1; --i)
        s.rect(m - i * 2.6, m - i * 2.6, kW + i * 5.2, kH + i * 5.2, 18 + i * 2.6,
               stroke("#ffd45a", 5, 0.09 * (7 - i)));
    s.rect(m - 3, m - 3, kW + 6, kH + 6, 19, stroke("#fff3b8", 5));
    s.rect(m - 3, m - 3, kW + 6, kH + 6, 19, stroke("#f2b62f", 2));
    return s.render(p.width, p.height);
}

// A soft golden ring that sits behind and around the winning card.
Image drawCircle(const art::Picture& p) {
    Svg s(p.width, p.height);
    // c is the centre on both axes and also the radius, so the picture has to be square.
    double c = p.width / 2.0;
    s.circle(c, c, c,
             s.radial("ring", c, c, c,
                      stop(0, "#ffd45a", 0) + stop(0.55, "#ffd45a", 0.05) +
                          stop(0.78, "#ffe680", 0.85) + stop(0.86, "#fff6c8", 1) +
                          stop(0.93, "#ffd45a", 0.5) + stop(1, "#ffd45a", 0)));
    for (int k = 0; k < 12; ++k) {
        double a = k * 30 * kPi / 180;
        s.circle(c + c * 0.86 * std::cos(a), c + c * 0.86 * std::sin(a), 6, fill("#fffbe6", 0.9));
    }
    return s.render(p.width, p.height);
}

}  // namespace

void addCardPictures(Registry& r) {
    for (int month = 1; month <= 12; ++month)
        for (int index = 1; index <= 4; ++index) {
            // The month sits above the low four bits and the index in them: month 11, index 2
            // gives 178, or 0xB2. kindOf and drawFace split it the same way.
            int code = month * 16 + index;
            r.add(art::cardFaceName(code),
                  [code](const art::Picture&, Fonts& fonts) { return drawFace(code, fonts); });
        }
    r.add("card/back", [](const art::Picture& p, Fonts&) { return drawBack(p); });
    r.add("card/frame", [](const art::Picture& p, Fonts&) { return drawFrame(p); });
    r.add("card/circle", [](const art::Picture& p, Fonts&) { return drawCircle(p); });
}

}  // namespace koikoi::artgen
