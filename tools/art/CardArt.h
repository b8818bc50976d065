#pragma once
// Shared pieces of the card faces: the drawing of one face (its art layer,
// text marks laid over it), the kinds, the palette and the small motifs the
// months reuse (blossoms, ribbons, hills, grass).
#include "Image.h"
#include "Svg.h"
#include "Text.h"

#include <string>
#include <vector>

namespace koikoi::artgen {

enum class Kind { Light, Animal, Ribbon, Plain };

// Card design units equal the face's pixels; every card picture leaves this
// many pixels clear at its left and right edges (a little more at top and
// bottom) so its outline stays smooth when drawn rotated.
inline constexpr double kW = 256, kH = 398;
inline constexpr double kCardInset = 2;

// The deck's flat colours.
namespace ink {
inline const std::string cream = "#f7efdc";
inline const std::string paper = "#efe3c6";
inline const std::string dark = "#2a2220";
inline const std::string black = "#1d1a1a";
inline const std::string vermilion = "#d8432b";
inline const std::string red = "#c8282e";
inline const std::string deepRed = "#8e1b22";
inline const std::string pink = "#f2a2b3";
inline const std::string blush = "#f9d3da";
inline const std::string pine = "#2f6b3a";
inline const std::string darkPine = "#1f4b2a";
inline const std::string leaf = "#4f8f3a";
inline const std::string lightLeaf = "#86b94a";
inline const std::string indigo = "#2d3f8f";
inline const std::string blue = "#3557b7";
inline const std::string purple = "#7a4aa6";
inline const std::string lilac = "#a97fd0";
inline const std::string gold = "#e8b53a";
inline const std::string yellow = "#f3d34a";
inline const std::string brown = "#6d4325";
inline const std::string bark = "#4a2e1e";
inline const std::string orange = "#ee7f2d";
inline const std::string white = "#fffdf6";
}  // namespace ink

// Text laid over the art after it is rasterised (poem marks, the cup's sign).
struct TextMark {
    std::string text;
    TextStyle style;
    int cx = 0, cy = 0;
    bool vertical = false;
    int lineGap = 0;
};

// One face being drawn: the month painters add shapes to art (which is then
// clipped to the card) and text marks.
struct Face {
    int month = 1;
    int index = 1;
    Kind kind = Kind::Plain;
    Svg art{kW, kH};
    std::vector<TextMark> marks;
};

// Motifs. Coordinates are card units; angles in degrees.
void blossom(Svg& s, double cx, double cy, double r, const std::string& petal,
             const std::string& heart, double rotate = 0);
void ribbon(Face& f, double cx, double top, double bottom, const std::string& color,
            const std::string& poem, double tilt = 0);
void skyBand(Svg& s, const std::string& top, const std::string& bottom, double height);
void ground(Svg& s, const std::string& color, double y, double wave);
void grassBlades(Svg& s, double x0, double x1, double baseY, double height, int count,
                 const std::string& color, double lean);
void leafShape(Svg& s, double x, double y, double len, double width, double angle,
               const std::string& color, const std::string& vein = "");

// The month painters, one per month, and the dispatcher.
void paintMonth1(Face& f);
void paintMonth2(Face& f);
void paintMonth3(Face& f);
void paintMonth4(Face& f);
void paintMonth5(Face& f);
void paintMonth6(Face& f);
void paintMonth7(Face& f);
void paintMonth8(Face& f);
void paintMonth9(Face& f);
void paintMonth10(Face& f);
void paintMonth11(Face& f);
void paintMonth12(Face& f);

Kind kindOf(int code);
// Draws the whole face of card `code`: card stock, clipped art, marks, border
// and the corner badge with the month number and the kind mark.
Image drawFace(int code, Fonts& fonts);

}  // namespace koikoi::artgen
