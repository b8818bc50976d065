#include "table/TableLayout.h"

#include <algorithm>
#include <cmath>

namespace koikoi::table {
namespace {

constexpr float kPi = 3.1415927f;

constexpr float degreesToRadians(float degrees) { return degrees * kPi / 180.0f; }

// Perspective factor of a point at depth z: 1 in the table plane.
float depthScale(float cameraZ, float z) {
    const float distance = z - cameraZ;
    // With the camera at -10, a point at z = -0.5 gets 10 / 9.5, about 1.05. A point level with
    // the camera or behind it gets 1, which avoids a division by zero.
    return distance > 0 ? std::fabs(cameraZ) / distance : 1.0f;
}

void fillTableSlots(TableLayout& l) {
    // Column pairs from the centre outward; within a pair upper left, upper
    // right, (middle left, middle right,) lower left, lower right. The left
    // column sits 0.064 further out. Three rows of larger cards need only
    // three column pairs for the sixteen slots, so they still fit the width.
    const int rows = l.deskRows;
    const float s = l.deskScale;
    const float rowStep = l.deskCardHeight() + 0.21f;
    for (int k = 0; k < TableLayout::kSlotCount; ++k) {
        const int c = k / (2 * rows) + 1;
        const int j = k % (2 * rows);
        const int odd = j % 2;
        const int row = j / 2;
        const float x = s * (static_cast<float>(c * odd) * 3.42f - 1.5f * static_cast<float>(c) -
                             0.21f * static_cast<float>(c) - 0.064f * static_cast<float>(1 - odd));
        const float top = l.centerY + rowStep * static_cast<float>(rows - 1) / 2;
        l.ptDesk[static_cast<size_t>(k)] = Vec2{x, top - rowStep * static_cast<float>(row)};
    }
    // Midway between the inner columns (x 1.71 and -1.774), 0.4 lower than the
    // stock's row (two rows) or in the lower row between its inner cards (three).
    const float below = rows == 2 ? l.cardHeight / 2 + 0.105f + 0.4f : rowStep;
    l.ptDeskOverflow = Vec2{-0.032f, l.centerY - below};
}

void fillCapturedSlots(TableLayout& l) {
    const float left = -l.frameWidth / 200.0f + 0.2f;
    const float w = l.cardWidth;
    for (size_t p = 0; p < 2; ++p) {
        const float y = p == 0 ? l.startYP0 + 1.5f * l.cardHeight + 1.4f
                               : l.startYP1 - 1.5f * l.cardHeight - 1.4f;
        for (size_t k = 0; k < TableLayout::kLightSlots; ++k) {
            l.ptLight[p][k] = Vec3{left + w / 2 + 0.28f * static_cast<float>(k), y, 0};
        }
        for (size_t k = 0; k < TableLayout::kPointSlots; ++k) {
            l.ptPoint[p][k] =
                Vec3{left + 0.4f + 1.12f + w + w / 2 + 0.28f * static_cast<float>(k), y, 0};
        }
        for (size_t k = 0; k < TableLayout::kStripSlots; ++k) {
            l.ptStrip[p][k] =
                Vec3{left + 0.8f + 3.36f + 2 * w + w / 2 + 0.28f * static_cast<float>(k), y, 0};
        }
        // Rows of eight plain cards, each further row 0.28 further from the
        // table (lower for the player, higher for the computer): the band
        // between the cards and the table stays free for the plates, and a
        // later row leaves the month marks of the row before it in view.
        const float away = p == 0 ? -0.28f : 0.28f;
        for (size_t k = 0; k < TableLayout::kSkinSlots; ++k) {
            l.ptSkin[p][k] = Vec3{left + 1.2f + 5.88f + 3 * w + w / 2 + 0.28f * static_cast<float>(k % 8),
                                  y + away * static_cast<float>(k / 8), 0};
        }
    }
}

}  // namespace

float TableLayout::getScreenWidth() const {
    const float aspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    // Half the field of view gives half the extent, so 200 stands for two halves at 100 layout
    // pixels per unit. At 1242 × 2208, camera -10 and 60 degrees this is about 649.5, and the
    // height about 1154.7.
    return std::fabs(cameraZ) * aspect * std::tan(degreesToRadians(fovDegrees) / 2.0f) * 200.0f;
}

float TableLayout::getScreenHeight() const {
    return std::fabs(cameraZ) * std::tan(degreesToRadians(fovDegrees) / 2.0f) * 200.0f;
}

Vec3 TableLayout::stockPosition(int i) const {
    const float f = static_cast<float>(i);
    return Vec3{ptCenterCard.x - 0.002f * f, ptCenterCard.y + 0.002f * f, 0};
}

Vec2 TableLayout::deskPlace(int k) const {
    // Negative indexes fall through to the overflow place as well, not just 16 and above.
    if (k >= 0 && k < kSlotCount) return ptDesk[static_cast<size_t>(k)];
    return ptDeskOverflow;
}

Vec3 TableLayout::pileStackPosition(Vec3 first, int k) {
    const float f = static_cast<float>(k);
    return Vec3{first.x + 0.1f * f, first.y - 0.1f * f, first.z};
}

Vec2 TableLayout::textQinPoint(int which) const {
    return Vec2{which == 0 ? -3.0f : 3.0f, centerY - cardHeight - 0.2f};
}

Vec2 TableLayout::textNamePoint(int which) const {
    return Vec2{which == 0 ? -3.0f : 3.0f, centerY + cardHeight + 0.2f};
}

int TableLayout::bigLabelFontSize() const {
    return static_cast<int>(60.0f * static_cast<float>(screenWidth) / kReferenceWidth);
}

float TableLayout::backgroundScale() const {
    const float a = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    if (a > kReferenceAspect) return a * kReferenceHeight / kReferenceWidth;
    // On a narrower screen the picture grows until its height fits: 1080 × 2400 has aspect 0.45
    // and scale 1.25, which takes a picture 1920 high to 2400.
    if (a < kReferenceAspect) return kReferenceAspect / a;
    return 1.0f;
}

AnchorBand TableLayout::turnLightAnchors() const {
    const float w = static_cast<float>(screenWidth);
    const float h = static_cast<float>(screenHeight);
    // The width is turned into a fraction of the height to keep the area square: 1242 × 2208 gives
    // 0.21875 to 0.78125.
    return AnchorBand{0, 1, 0.5f - (w * 0.5f) / h, 0.5f + (w * 0.5f) / h};
}

namespace {
// World units between the cards' edge and the first line of plates, and
// between two lines.
constexpr float kPlateClearance = 0.04f;
constexpr float kPlateLineGap = 0.06f;
// World height of the plate picture at scale 1, and of its 35-pixel label on
// a screen 15.41 world units wide.
constexpr float kPlatePictureHeight = 0.6f;
constexpr float kPlateDesignedLabel = 35.0f / kReferenceWidth * 15.41f;
// A status label's line is about 1.3 times its font size.
constexpr float kStatusLine = 1.3f;
}  // namespace

float TableLayout::textScale() const {
    const float byWidth = static_cast<float>(screenWidth) / kReferenceWidth;
    const float pixelsPerUnit = static_cast<float>(screenWidth) / (frameWidth / 100.0f);
    return std::min(byWidth, pixelsPerUnit / (kReferenceWidth / 15.41f));
}

int TableLayout::readableFontSize() const {
    return std::max(minTextPixels,
                    static_cast<int>(std::ceil(kRulesBodyFont * static_cast<float>(screenWidth) / kReferenceWidth)));
}

bool TableLayout::widerThanReference() const {
    return static_cast<float>(screenWidth) * kReferenceHeight > static_cast<float>(screenHeight) * kReferenceWidth;
}

int TableLayout::plateFontSize() const {
    return std::max(static_cast<int>(kPlateFont * textScale()), textFloor);
}

int TableLayout::statusFontSize() const {
    return std::max(static_cast<int>(kBodyFont * textScale()), textFloor);
}

float TableLayout::unitsPerPixel() const { return frameWidth / 100.0f / static_cast<float>(screenWidth); }

float TableLayout::plateScale() const {
    return static_cast<float>(plateFontSize()) * unitsPerPixel() / kPlateDesignedLabel;
}

float TableLayout::plateHeight() const { return kPlatePictureHeight * plateScale(); }

float TableLayout::plateLineY(int player, int line) const {
    const float m = player == 0 ? 1.0f : -1.0f;
    // The edge of the captured cards nearest the table (further rows of plain
    // cards lie away from the table).
    const float edge = ptLight[player == 0 ? 0 : 1][0].y + m * cardHeight / 2;
    const float h = plateHeight();
    return edge + m * (kPlateClearance + h / 2 + static_cast<float>(line) * (h + kPlateLineGap));
}

float TableLayout::statusRowY(int player) const {
    const float m = player == 0 ? 1.0f : -1.0f;
    const float half = kStatusLine / 2 * static_cast<float>(statusFontSize()) * unitsPerPixel();
    return plateLineY(player, 1) + m * (plateHeight() / 2 + kPlateLineGap + half);
}

AnchorBand TableLayout::scoreScrollAnchors() const {
    const float scale = static_cast<float>(screenWidth) / kReferenceWidth;
    const float h = static_cast<float>(screenHeight);
    return AnchorBand{kScoreScrollLeft, 1 - kScoreScrollLeft, 0.5f - 500.0f * scale / h,
                      0.5f + 500.0f * scale / h};
}

Vec2 TableLayout::worldToScreen(Vec3 world) const {
    const float s = depthScale(cameraZ, world.z);
    const float pxPerUnitX = static_cast<float>(screenWidth) / (frameWidth / 100.0f);
    const float pxPerUnitY = static_cast<float>(screenHeight) / (frameHeight / 100.0f);
    // The y term is subtracted because screen y runs downward while world y runs upward.
    return Vec2{static_cast<float>(screenWidth) / 2.0f + world.x * s * pxPerUnitX,
                static_cast<float>(screenHeight) / 2.0f - world.y * s * pxPerUnitY};
}

// Inverts worldToScreen for points at z = 0 only, where the perspective factor is 1; the depth of
// any other point is lost.
Vec3 TableLayout::screenToTable(Vec2 screen) const {
    const float unitsPerPxX = (frameWidth / 100.0f) / static_cast<float>(screenWidth);
    const float unitsPerPxY = (frameHeight / 100.0f) / static_cast<float>(screenHeight);
    return Vec3{(screen.x - static_cast<float>(screenWidth) / 2.0f) * unitsPerPxX,
                (static_cast<float>(screenHeight) / 2.0f - screen.y) * unitsPerPxY, 0};
}

Vec2 TableLayout::canvasPoint(Vec3 world) const {
    const Vec2 screen = worldToScreen(world);
    return Vec2{screen.x - static_cast<float>(screenWidth) / 2.0f,
                static_cast<float>(screenHeight) / 2.0f - screen.y};
}

namespace {

// The world units between the player's captured cards and the lower row of
// the table (the computer's band is as high), and what the band needs: two
// lines of plates and the status row, and below the lower row the room a pile
// of three of a month (the most a table pile holds between turns) reaches.
float playersBand(const TableLayout& l) {
    float lowest = l.ptDesk[0].y;
    for (const Vec2& slot : l.ptDesk) lowest = std::min(lowest, slot.y);
    return (lowest - l.deskCardHeight() / 2) - (l.ptLight[0][0].y + l.cardHeight / 2);
}

float bandNeeded(const TableLayout& l) {
    constexpr float kThreeOfAMonthDrop = 0.2f;
    return kPlateClearance + 2 * (l.plateHeight() + kPlateLineGap) +
           kStatusLine * static_cast<float>(l.statusFontSize()) * l.unitsPerPixel() + kThreeOfAMonthDrop;
}

// The world units below the player's full hand, down to the screen's bottom
// edge less a margin: its outer cards, turned 17.5 degrees at twice a table
// card's size, reach lowest.
float roomBelowTheHand(const TableLayout& l) {
    constexpr float kOuterCardAngle = degreesToRadians(17.5f);
    constexpr float kMargin = 0.1f;
    const float reach = l.cardHeight * std::cos(kOuterCardAngle) + l.cardWidth * std::sin(kOuterCardAngle);
    return l.startYP0 - reach + l.frameHeight / 200.0f - kMargin;
}

// On a screen wider than the reference's shape: the texts at the rules
// page's body size, and the player's side lowered by twice what the bands
// then lack (the table's centre line, midway between the hands, comes down
// by half of it). Where the room below the hand is too small for that, the
// texts are set as large as that room allows (never below the table's
// scale) and the side comes down as far as the room goes.
void lowerThePlayersSide(TableLayout& l) {
    const float room = roomBelowTheHand(l);
    const auto dropNeeded = [&l] { return 2 * std::max(0.0f, bandNeeded(l) - playersBand(l)); };
    l.textFloor = l.readableFontSize();
    while (l.textFloor > l.minTextPixels && dropNeeded() > room) --l.textFloor;
    l.playerDrop = std::max(0.0f, std::min(room, dropNeeded()));
    l.startYP0 -= l.playerDrop;
    l.centerY = (l.startYP0 + l.startYP1) * 0.5f;
    l.ptCenterCard = Vec2{0, l.centerY};
    fillTableSlots(l);
    fillCapturedSlots(l);
}

// On a screen taller than the reference's shape the bands between the
// captured cards and the table hold more than their plates and status rows
// need. The player's side comes down into the room below the hand, as on a
// wide screen; that and the bands' room first lower the computer's hand so
// its cards at the top corners lie under the round label, the match length
// and the clock, then grow the table into three rows of larger cards, as
// large as the rest allows (up to 1.29 times, where six columns still fit the
// width).
void useTheHeight(TableLayout& l, float computerDrop) {
    constexpr float kLargest = 1.29f;
    constexpr float kSmallestWorthIt = 1.1f;
    float spare = 2 * (playersBand(l) - bandNeeded(l));
    if (spare <= 0) return;
    l.playerDrop = std::max(0.0f, roomBelowTheHand(l));
    spare += l.playerDrop;
    l.computerDrop = std::min(spare, computerDrop);
    spare -= l.computerDrop;
    const float twoRows = 2 * l.cardHeight + 0.21f;
    // Three rows at scale s stand 3·h·s + 2·0.21 high.
    const float s = std::min(kLargest, (spare + twoRows - 0.42f) / (3 * l.cardHeight));
    if (s >= kSmallestWorthIt) {
        l.deskScale = s;
        l.deskRows = 3;
    }
    l.startYP0 -= l.playerDrop;
    l.startYP1 -= l.computerDrop;
    l.centerY = (l.startYP0 + l.startYP1) * 0.5f;
    l.ptCenterCard = Vec2{0, l.centerY};
    fillTableSlots(l);
    fillCapturedSlots(l);
}

}  // namespace

TableLayout makeTableLayout(const ScreenSetup& setup) {
    TableLayout l;
    l.screenWidth = setup.width;
    l.screenHeight = setup.height;
    l.cameraZ = setup.cameraZ;
    l.fovDegrees = setup.fovDegrees;
    l.safeInsetTop = setup.safeInsetTop;
    l.minTextPixels = setup.minTextPixels;
    l.textFloor = setup.minTextPixels;

    l.frameWidth = l.getScreenWidth();
    l.frameHeight = l.getScreenHeight();

    const float h = static_cast<float>(setup.height);
    l.startYP0 = (h / kReferenceHeight) * 0.5f + l.cardHeight - l.frameHeight / 200.0f + 1.42f;
    l.startYP1 = l.frameHeight / 200.0f - (l.safeInsetTop + 164.0f) / 100.0f + 0.5f;
    l.centerY = (l.startYP0 + l.startYP1) * 0.5f;
    l.ptCenterCard = Vec2{0, l.centerY};

    fillTableSlots(l);
    fillCapturedSlots(l);
    if (l.widerThanReference()) {
        lowerThePlayersSide(l);
    } else if (static_cast<float>(setup.width) * kReferenceHeight < h * kReferenceWidth) {
        // The computer's outer cards reach the top edge; 270 reference
        // pixels lower they clear the round label and the clock below it.
        constexpr float kUnderTheTopLabels = 270.0f;
        useTheHeight(l, kUnderTheTopLabels * static_cast<float>(setup.width) / kReferenceWidth * l.unitsPerPixel());
    }
    return l;
}

}  // namespace koikoi::table
