#pragma once
// Where everything lies on the table, for one screen size. The values are
// computed once, when the table screen is built, from the screen size, the
// camera and a handful of constants; the match flow, the card motions, the
// plates and the announcements only read them.
//
// World units: x to the right, y upward, the screen centre at (0, 0), every card
// in the plane z = 0. A layout pixel is a hundredth of a world unit. The layout
// is drawn for a 1242 × 2208 portrait screen and follows the screen edges on
// any other size.
#include <array>

#include "engine/Math.h"

namespace koikoi::table {

using engine::Vec2;
using engine::Vec3;

// The reference screen the layout numbers are given for.
inline constexpr float kReferenceWidth = 1242.0f;
inline constexpr float kReferenceHeight = 2208.0f;
inline constexpr float kReferenceAspect = 0.5625f;
// The table's menu button: its side, and its centre's drop below the top
// edge (and any safe inset), in reference pixels. The result banners keep
// clear of it.
inline constexpr float kMenuButtonSize = 110.0f;
inline constexpr float kMenuButtonDrop = 80.0f;
// Font sizes in reference pixels: the table's status labels (a fourth above
// the rules page's body text) and the yaku plates' labels.
inline constexpr float kBodyFont = 50.0f;
inline constexpr float kPlateFont = 44.0f;
// The rules page's body text, in reference pixels of the screen's width: no
// text on the table is set smaller where the table has room for it.
inline constexpr float kRulesBodyFont = 40.0f;
// Reference pixels at the bottom of the score sheet kept for its total line.
inline constexpr float kScoreTotalBand = 150.0f;
// The score scroll spans the screen's width but this fraction at each side.
inline constexpr float kScoreScrollLeft = 0.02f;

// What the layout is computed from.
struct ScreenSetup {
    int width = 1242;           // screen pixels
    int height = 2208;
    float cameraZ = -10.0f;     // the camera's z; it looks along +z at the table plane
    float fovDegrees = 60.0f;   // the camera's vertical field of view (set by the screens)
    float safeInsetTop = 0.0f;  // pixels at the top edge that must stay free
    int minTextPixels = 0;      // the renderer's least text size (Renderer::minimumTextPixels)
};

// Anchors of a canvas rectangle, as fractions of the canvas (0 bottom/left, 1 top/right).
struct AnchorBand {
    float minX = 0, maxX = 1, minY = 0, maxY = 1;
};

struct TableLayout {
    static constexpr int kSlotCount = 16;
    static constexpr int kLightSlots = 5;
    static constexpr int kPointSlots = 9;
    static constexpr int kStripSlots = 10;
    static constexpr int kSkinSlots = 24;

    int screenWidth = 0;
    int screenHeight = 0;
    float cameraZ = 0;
    float fovDegrees = 0;
    float safeInsetTop = 0;

    float frameWidth = 0;   // visible width of the table plane, layout pixels
    float frameHeight = 0;  // visible height, layout pixels
    float cardWidth = 1.49f;
    float cardHeight = 2.32f;
    float startYP0 = 0;  // y of the outer cards of the player's full hand
    // How much lower the player's hand and captured cards lie than the
    // reference layout puts them: 0 at the reference's shape. A taller screen
    // lowers them into the room below the hand, for a larger table. A wider
    // screen sets the texts at the rules page's body size, larger than the
    // table is drawn, and lowers the player's side into the room it leaves
    // below the hand until the bands between the captured cards and the table
    // hold two lines of plates and the status row at that size.
    float playerDrop = 0;
    // The smallest font size (pixels) of the plates and the status labels on
    // a screen wider than the reference's shape: the rules page's body text
    // at the screen's width, or on a screen so wide that even the room below
    // the hand cannot make the bands hold that, the largest size they hold.
    int textFloor = 0;
    int minTextPixels = 0;  // no text is drawn smaller (ScreenSetup)
    // On a screen taller than the reference's shape: the table cards' scale
    // (1 elsewhere) and their rows (2, or 3 with larger cards), grown into the
    // height the bands beside the table would otherwise leave empty; and how
    // much lower the computer's hand lies so the round label and the clock
    // above it stay clear of its cards.
    float deskScale = 1;
    int deskRows = 2;
    float computerDrop = 0;
    float deskCardWidth() const { return cardWidth * deskScale; }
    float deskCardHeight() const { return cardHeight * deskScale; }
    float startYP1 = 0;  // y of the outer cards of the computer's full hand
    float centerY = 0;   // the table's centre line
    Vec2 ptCenterCard;   // where the stock lies

    std::array<Vec2, kSlotCount> ptDesk{};  // the sixteen table slots
    // A seventeenth place for a pile that finds every slot taken: in the gap
    // between the two inner columns, just below the stock (which covers its
    // upper part), clear of every slot and of the player's captured cards.
    // A legal round never needs it (see match/DealRules.h); it keeps a card
    // of a damaged table state on the table instead of losing it.
    Vec2 ptDeskOverflow;
    // Captured-pile slots per player (0 the player, 1 the computer).
    std::array<std::array<Vec3, kLightSlots>, 2> ptLight{};
    std::array<std::array<Vec3, kPointSlots>, 2> ptPoint{};
    std::array<std::array<Vec3, kStripSlots>, 2> ptStrip{};
    std::array<std::array<Vec3, kSkinSlots>, 2> ptSkin{};

    // Visible extent in layout pixels, straight from the camera.
    float getScreenWidth() const;
    float getScreenHeight() const;
    float leftEdge() const { return -frameWidth / 200.0f; }
    float topEdge() const { return frameHeight / 200.0f; }

    // Place i of the stock (0 at the bottom): a thin diagonal edge.
    Vec3 stockPosition(int i) const;
    // The place of table pile k: a slot, or the overflow place for k = 16.
    Vec2 deskPlace(int k) const;
    // Place k of a table pile whose first card lies at `first`.
    static Vec3 pileStackPosition(Vec3 first, int k);

    // World points of the dealer-choice labels (month under, name above).
    Vec2 textQinPoint(int which) const;   // which 0: left card, 1: right card
    Vec2 textNamePoint(int which) const;
    // The yaku plates lie in lines just beyond the table-facing edge of a
    // side's captured cards (above the player's, below the computer's), never
    // over the cards: y of line k's centre, and the plates' height and scale
    // (the plate picture is drawn for a label of 35 reference pixels).
    float plateLineY(int player, int line) const;
    float plateHeight() const;
    // World units per screen pixel.
    float unitsPerPixel() const;
    float plateScale() const;
    int plateFontSize() const;
    // y of a side's status row (its name or dealer mark and its match points):
    // beyond the first two lines of plates, in the band before the table.
    float statusRowY(int player) const;
    // Font size (pixels) of the status labels: a fourth above the rules page's
    // body text at the table's scale, and never below textFloor.
    int statusFontSize() const;
    // The rules page's body text (pixels) at the screen's width, rounded up,
    // and never below minTextPixels.
    int readableFontSize() const;
    // Whether the screen is wider than the reference's shape, so the table is
    // drawn at the reference's height and smaller than the screen's width.
    bool widerThanReference() const;
    // Pixels per reference pixel of the table's texts: the screen width's
    // share of the reference, or less on a screen wider than the reference's
    // shape, where the table itself is drawn smaller and the texts follow it.
    float textScale() const;
    // Font size of the table's big labels.
    int bigLabelFontSize() const;
    // Scale of the background picture, so that it always covers the screen
    // (1 at exactly the reference aspect).
    float backgroundScale() const;
    // The turn light: a square the width of the screen, centred on the centre line.
    AnchorBand turnLightAnchors() const;
    float turnLightLocalY() const { return centerY * 100.0f; }
    // The band of the score sheet: 1000 reference pixels high. Its lines
    // scroll in all of it but the lowest kScoreTotalBand, which holds the total.
    AnchorBand scoreScrollAnchors() const;

    // Canvas position of a world point: its screen position minus the screen centre,
    // y upward.
    Vec2 canvasPoint(Vec3 world) const;
    // Screen pixel (origin top-left, y down) of a world point in the table plane,
    // and back. Both go through the perspective camera.
    Vec2 worldToScreen(Vec3 world) const;
    Vec3 screenToTable(Vec2 screen) const;
};

// Computes every layout value, in the order the table screen sets them up.
TableLayout makeTableLayout(const ScreenSetup& setup);

}  // namespace koikoi::table
