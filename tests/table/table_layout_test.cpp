#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "screens/ScreenLayout.h"
#include "table/HandFan.h"
#include "table/TableLayout.h"

namespace koikoi::table {
namespace {

constexpr float kTol = 0.002f;

TableLayout layoutFor(int w, int h, float inset = 0.0f, float cameraZ = -10.0f) {
    ScreenSetup setup;
    setup.width = w;
    setup.height = h;
    setup.cameraZ = cameraZ;
    setup.safeInsetTop = inset;
    // The field of view the screen controller gives the camera for this screen.
    setup.fovDegrees = screens::cameraFieldOfView(static_cast<float>(w) / static_cast<float>(h), cameraZ);
    return makeTableLayout(setup);
}

struct ScreenCase {
    int w, h;
    float frameWidth, frameHeight, startYP0, startYP1, centerY;
    float computerDrop;
};

// The reference phone, taller phones (kept at the same visible width: the
// player's side comes down to the bottom edge, the computer's hand 3.35 lower
// than the top edge puts it, under the round label and the clock) and a
// tablet (kept at the reference's visible height, so wider; its hand and
// captured cards lie 1.0336 lower, the table's centre half that).
const ScreenCase kScreens[] = {
    {1242, 2208, 1541.0f, 2739.556f, -9.4578f, 12.5578f, 1.55f, 0},
    {1080, 2400, 1541.0f, 3424.444f, -14.3615f, 12.6322f, -0.8647f, 3.35f},
    {1536, 2048, 2054.667f, 2739.556f, -9.4940f - 1.0336f, 12.5578f, 1.5319f - 0.5168f, 0},
    {720, 1600, 1541.0f, 3424.444f, -14.3615f, 12.6322f, -0.8647f, 3.35f},
};

bool taller(const ScreenCase& c) { return c.h * 1242 > c.w * 2208; }

// The y of the table's upper and lower rows' outer card edges.
float deskTop(const TableLayout& l) {
    float y = l.ptDesk[0].y;
    for (const Vec2& slot : l.ptDesk) y = std::max(y, slot.y);
    return y + l.deskCardHeight() / 2;
}
float deskBottom(const TableLayout& l) {
    float y = l.ptDesk[0].y;
    for (const Vec2& slot : l.ptDesk) y = std::min(y, slot.y);
    return y - l.deskCardHeight() / 2;
}

TEST(TableLayout, ExtentAndRowsFollowTheScreenEdges) {
    for (const ScreenCase& c : kScreens) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        const TableLayout l = layoutFor(c.w, c.h);
        EXPECT_NEAR(l.frameWidth, c.frameWidth, 0.05f);
        EXPECT_NEAR(l.frameHeight, c.frameHeight, 0.05f);
        EXPECT_NEAR(l.startYP0, c.startYP0, kTol);
        EXPECT_NEAR(l.startYP1, c.startYP1, kTol);
        EXPECT_NEAR(l.centerY, c.centerY, kTol);
        EXPECT_NEAR(l.ptCenterCard.x, 0.0f, 1e-6f);
        EXPECT_NEAR(l.ptCenterCard.y, c.centerY, kTol);
        // The computer's row hangs 1.14 below the top edge, or lower.
        EXPECT_NEAR(l.computerDrop, c.computerDrop, kTol);
        EXPECT_NEAR(l.topEdge() - l.startYP1, 1.14f + c.computerDrop, kTol);
    }
}

TEST(TableLayout, ReferenceCentreLineDoesNotDependOnTheCamera) {
    for (float z : {-5.0f, -10.0f, -37.5f}) {
        const TableLayout l = layoutFor(1242, 2208, 0, z);
        EXPECT_NEAR(l.centerY, 1.55f, kTol) << z;
        EXPECT_NEAR(l.ptDesk[0].y, 2.815f, kTol);
        EXPECT_NEAR(l.ptDesk[2].y, 0.285f, kTol);
    }
}

TEST(TableLayout, TopInsetLowersOnlyTheComputersRow) {
    const TableLayout plain = layoutFor(1242, 2208);
    const TableLayout notch = layoutFor(1242, 2208, 88.0f);
    EXPECT_NEAR(notch.startYP0, plain.startYP0, 1e-5f);
    EXPECT_NEAR(plain.startYP1 - notch.startYP1, 0.88f, 1e-4f);
    EXPECT_NEAR(plain.centerY - notch.centerY, 0.44f, 1e-4f);
}

TEST(TableLayout, SixteenTableSlots) {
    struct Slot {
        float x, dy;
    };
    const Slot kSlots[16] = {
        {-1.774f, 1.265f}, {1.71f, 1.265f},  {-1.774f, -1.265f}, {1.71f, -1.265f},
        {-3.484f, 1.265f}, {3.42f, 1.265f},  {-3.484f, -1.265f}, {3.42f, -1.265f},
        {-5.194f, 1.265f}, {5.13f, 1.265f},  {-5.194f, -1.265f}, {5.13f, -1.265f},
        {-6.904f, 1.265f}, {6.84f, 1.265f},  {-6.904f, -1.265f}, {6.84f, -1.265f},
    };
    // A taller screen: three rows of cards 1.29 times as large, so three
    // column pairs hold the sixteen slots.
    const float k = 1.29f, row = 2.32f * k + 0.21f;
    const float inL = -1.774f * k, inR = 1.71f * k, midL = -3.484f * k, midR = 3.42f * k;
    const float outL = -5.194f * k, outR = 5.13f * k;
    const Slot kTallSlots[16] = {
        {inL, row},   {inR, row},   {inL, 0},     {inR, 0},  {inL, -row},  {inR, -row},
        {midL, row},  {midR, row},  {midL, 0},    {midR, 0}, {midL, -row}, {midR, -row},
        {outL, row},  {outR, row},  {outL, 0},    {outR, 0},
    };
    for (const ScreenCase& c : kScreens) {
        const TableLayout l = layoutFor(c.w, c.h);
        EXPECT_EQ(l.deskRows, taller(c) ? 3 : 2);
        EXPECT_NEAR(l.deskScale, taller(c) ? k : 1.0f, kTol);
        for (size_t i = 0; i < 16; ++i) {
            SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " slot " << i);
            const Slot& want = taller(c) ? kTallSlots[i] : kSlots[i];
            EXPECT_NEAR(l.ptDesk[i].x, want.x, kTol);
            EXPECT_NEAR(l.ptDesk[i].y - l.centerY, want.dy, kTol);
            // Every table card lies on the screen.
            EXPECT_LE(std::fabs(l.ptDesk[i].x) + l.deskCardWidth() / 2, -l.leftEdge());
        }
    }
}

TEST(TableLayout, OverflowPlaceIsOnScreenAndClearOfEverySlot) {
    for (const ScreenCase& c : kScreens) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        const TableLayout l = layoutFor(c.w, c.h);
        const Vec2 o = l.deskPlace(16);
        EXPECT_EQ(o, l.ptDeskOverflow);
        EXPECT_EQ(l.deskPlace(5), l.ptDesk[5]);
        for (const Vec2& slot : l.ptDesk) {
            const bool apart = std::fabs(slot.x - o.x) >= l.cardWidth || std::fabs(slot.y - o.y) >= l.cardHeight;
            EXPECT_TRUE(apart) << slot.x << "," << slot.y;
        }
        // Its lower part shows below the stock, above the player's captured cards.
        EXPECT_LT(o.y + l.cardHeight / 2, l.centerY + l.cardHeight / 2);
        EXPECT_LT(o.y, l.centerY - l.cardHeight / 2);
        EXPECT_GT(o.y - l.cardHeight / 2, l.ptSkin[0][0].y + l.cardHeight / 2);
    }
}

TEST(TableLayout, PlatesAndStatusRowsLieInTheFreeBandBesideTheCapturedCards) {
    // Beyond each side's captured cards lie two lines of plates, clear of the
    // cards, then the side's name or dealer mark and its points, clear of the
    // nearest table row (and, where the screen is taller than the
    // reference, of a full pile there).
    for (const ScreenCase& c : kScreens) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        const TableLayout l = layoutFor(c.w, c.h);
        const float half = l.cardHeight / 2;
        const float plateHalf = l.plateHeight() / 2;
        const float unitsPerPixel = l.frameWidth / 100.0f / static_cast<float>(c.w);
        const float labelHalf = 0.4f * static_cast<float>(l.statusFontSize()) * unitsPerPixel;
        const float pileDrop = 0.3f;  // three more cards of a month, 0.1 each
        const float mine = l.statusRowY(0);
        const float theirs = l.statusRowY(1);
        EXPECT_GE(l.plateLineY(0, 0) - plateHalf, l.ptLight[0][0].y + half);
        EXPECT_LE(l.plateLineY(1, 0) + plateHalf, l.ptLight[1][0].y - half);
        EXPECT_GE(l.plateLineY(0, 1) - plateHalf, l.plateLineY(0, 0) + plateHalf);
        EXPECT_GE(mine - labelHalf, l.plateLineY(0, 1) + plateHalf);
        EXPECT_LE(theirs + labelHalf, l.plateLineY(1, 1) - plateHalf);
        const float drop = c.h * 10 > c.w * 18 ? pileDrop : 0.0f;
        EXPECT_GE((deskBottom(l) - drop) - mine, labelHalf);
        EXPECT_GE(theirs - deskTop(l), labelHalf);
        // On a taller screen the table takes the room: no empty band of
        // more than a label's line is left between it and either status row.
        if (taller(c)) {
            EXPECT_LT((deskBottom(l) - drop) - mine, 3 * labelHalf);
            EXPECT_LT(theirs - deskTop(l), 3 * labelHalf + pileDrop);
        }
        // The status labels are the rules page's body size where the table
        // is drawn at the reference's scale (every screen up to its shape).
        if (c.h * 1242 >= c.w * 2208) {
            EXPECT_GE(l.statusFontSize(), static_cast<int>(50.0f * static_cast<float>(c.w) / 1242.0f));
        }
    }
}

// Where the screen is wider than the reference's shape, the plates and the
// status labels are set at least at the rules page's body size for the
// screen's width, and the player's side comes down until both bands before
// the table hold two lines of plates and the status row at that size (the
// player's also a pile of three below the lower row), with the full hand
// still above the bottom edge. Up to the reference's shape nothing moves.
TEST(TableLayout, WiderScreensLowerThePlayersSideUntilTheTextsAreReadable) {
    enum Shape { Narrow, Wider, TooWide };
    struct Case {
        int w, h;
        Shape shape;
    };
    const Case cases[] = {{720, 1600, Narrow},  {1242, 2208, Narrow}, {1080, 1920, Narrow}, {720, 1280, Narrow},
                          {540, 960, Narrow},   {1536, 2048, Wider},  {1668, 2224, Wider},  {1440, 2160, Wider},
                          {1640, 2360, Wider},  {1600, 2560, Wider},  {2048, 2732, Wider},  {1200, 2000, Wider},
                          {2048, 2048, TooWide}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        const TableLayout l = layoutFor(c.w, c.h);
        const int readable = static_cast<int>(std::ceil(40.0f * static_cast<float>(c.w) / 1242.0f));
        const int plateAtTableScale = static_cast<int>(44.0f * l.textScale());
        if (c.shape == Narrow) {
            // (A taller phone lowers the player's side into the room below
            // its hand, to give the table that height.)
            if (c.h * 1242 <= c.w * 2208) {
                EXPECT_EQ(l.playerDrop, 0.0f);
            }
            EXPECT_EQ(l.plateFontSize(), static_cast<int>(44.0f * static_cast<float>(c.w) / 1242.0f));
            EXPECT_EQ(l.statusFontSize(), static_cast<int>(50.0f * static_cast<float>(c.w) / 1242.0f));
        }
        if (c.shape == TooWide) {
            // Even the room below the hand cannot make the bands hold the
            // body size: the texts are as large as that room allows.
            EXPECT_GT(l.plateFontSize(), plateAtTableScale);
            EXPECT_LT(l.plateFontSize(), readable);
        } else {
            EXPECT_GE(l.plateFontSize(), readable);
            EXPECT_GE(l.statusFontSize(), readable);
        }
        if (c.shape == Narrow) continue;
        EXPECT_GT(l.playerDrop, 0.0f);
        const float unitsPerPixel = l.frameWidth / 100.0f / static_cast<float>(c.w);
        const float statusHalf = 0.65f * static_cast<float>(l.statusFontSize()) * unitsPerPixel;
        const float plateHalf = l.plateHeight() / 2;
        EXPECT_GE(l.statusRowY(0) - statusHalf, l.plateLineY(0, 1) + plateHalf);
        EXPECT_LE(l.statusRowY(1) + statusHalf, l.plateLineY(1, 1) - plateHalf);
        const float threeOfAMonth = 0.2f;
        EXPECT_GE(deskBottom(l) - threeOfAMonth, l.statusRowY(0) + statusHalf - 1e-4f);
        EXPECT_GE(l.statusRowY(1) - statusHalf, deskTop(l));
        const HandFan fan{&l, 0, 8};
        const Vec3 outer = fan.getHandCardPosition(0);
        const float a = std::fabs(fan.getHandCardAngle(0)) * 3.1415927f / 180.0f;
        EXPECT_GT(outer.y - (l.cardHeight * std::cos(a) + l.cardWidth * std::sin(a)), -l.topEdge());
    }
}

TEST(TableLayout, StockAndPileStacking) {
    const TableLayout l = layoutFor(1242, 2208);
    const Vec3 bottom = l.stockPosition(0);
    const Vec3 top = l.stockPosition(47);
    EXPECT_NEAR(bottom.y, 1.55f, kTol);
    EXPECT_NEAR(top.x, -0.094f, 1e-4f);
    EXPECT_NEAR(top.y, 1.55f + 0.094f, 1e-4f);
    const Vec3 third = TableLayout::pileStackPosition(Vec3{-1.774f, 2.815f, 0}, 2);
    EXPECT_NEAR(third.x, -1.574f, 1e-4f);
    EXPECT_NEAR(third.y, 2.615f, 1e-4f);
}

TEST(TableLayout, CapturedSlotsRunFromTheLeftEdge) {
    const TableLayout l = layoutFor(1242, 2208);
    const float edge = l.leftEdge();
    EXPECT_NEAR(edge, -7.705f, kTol);
    // The player's row 1.5 cards and 1.4 above the hand's row, the computer's below its own.
    const float rowY[2] = {l.startYP0 + 4.88f, l.startYP1 - 4.88f};
    for (size_t p = 0; p < 2; ++p) {
        SCOPED_TRACE(p);
        EXPECT_NEAR(l.ptLight[p][0].x, -6.76f, kTol);
        EXPECT_NEAR(l.ptLight[p][4].x, -6.76f + 1.12f, kTol);
        EXPECT_NEAR(l.ptPoint[p][0].x, -3.75f, kTol);
        EXPECT_NEAR(l.ptStrip[p][0].x, 0.38f, kTol);
        EXPECT_NEAR(l.ptSkin[p][0].x, 4.79f, kTol);
        EXPECT_NEAR(l.ptLight[p][0].y, rowY[p], kTol);
        EXPECT_NEAR(l.ptStrip[p][9].y, rowY[p], kTol);
        // Plain cards: rows of eight, the ninth starts a row 0.28 further
        // from the table (lower for the player, higher for the computer).
        const float away = p == 0 ? -0.28f : 0.28f;
        EXPECT_NEAR(l.ptSkin[p][7].x - edge + l.cardWidth / 2, 15.2f, kTol);
        EXPECT_NEAR(l.ptSkin[p][8].x, l.ptSkin[p][0].x, 1e-5f);
        EXPECT_NEAR(l.ptSkin[p][8].y, rowY[p] + away, kTol);
        EXPECT_NEAR(l.ptSkin[p][23].y, rowY[p] + 2 * away, kTol);
    }
    // On the tablet the piles follow the wider left edge.
    const TableLayout tablet = layoutFor(1536, 2048);
    EXPECT_NEAR(tablet.ptLight[0][0].x, -10.2733f + 0.2f + 0.745f, kTol);
}

TEST(TableLayout, BackgroundCoversEveryAspect) {
    struct Case {
        int w, h;
        float scale;
    };
    const Case cases[] = {
        {1242, 2208, 1.0f},   {1536, 2048, 1.3333f}, {720, 1560, 1.2188f},
        {1080, 2400, 1.25f},  {720, 1600, 1.25f},    {1440, 2560, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(layoutFor(c.w, c.h).backgroundScale(), c.scale, 1e-3f) << c.w << "x" << c.h;
    }
}

TEST(TableLayout, LabelsAndCanvasBands) {
    const TableLayout ref = layoutFor(1242, 2208);
    EXPECT_EQ(ref.bigLabelFontSize(), 60);
    EXPECT_EQ(layoutFor(720, 1600).bigLabelFontSize(), 34);  // 34.78 truncated
    EXPECT_NEAR(ref.textQinPoint(0).x, -3.0f, 1e-6f);
    EXPECT_NEAR(ref.textQinPoint(1).y, 1.55f - 2.52f, kTol);
    EXPECT_NEAR(ref.textNamePoint(1).y, 1.55f + 2.52f, kTol);
    const AnchorBand light = ref.turnLightAnchors();
    EXPECT_NEAR(light.maxY - light.minY, 1242.0f / 2208.0f, 1e-5f);
    const AnchorBand scroll = ref.scoreScrollAnchors();
    EXPECT_NEAR((scroll.maxY - scroll.minY) * 2208.0f, 1000.0f, 0.01f);
    EXPECT_NEAR(scroll.minX, 0.02f, 1e-6f);
}

TEST(TableLayout, WorldAndScreenPointsRoundTrip) {
    const TableLayout l = layoutFor(720, 1600);
    const Vec2 centre = l.worldToScreen(Vec3{0, 0, 0});
    EXPECT_NEAR(centre.x, 360.0f, 0.01f);
    EXPECT_NEAR(centre.y, 800.0f, 0.01f);
    const Vec2 corner = l.worldToScreen(Vec3{l.leftEdge(), l.topEdge(), 0});
    EXPECT_NEAR(corner.x, 0.0f, 0.05f);
    EXPECT_NEAR(corner.y, 0.0f, 0.05f);
    const Vec3 back = l.screenToTable(l.worldToScreen(Vec3{3.42f, -4.0f, 0}));
    EXPECT_NEAR(back.x, 3.42f, 1e-4f);
    EXPECT_NEAR(back.y, -4.0f, 1e-4f);
    const Vec2 canvas = l.canvasPoint(Vec3{0, 1.0f, 0});
    EXPECT_NEAR(canvas.x, 0.0f, 0.01f);
    EXPECT_NEAR(canvas.y, 1600.0f / (l.frameHeight / 100.0f), 0.05f);  // one world unit up
}

// Hand places relative to (0, row), for the player's side.
struct HandCase {
    int count;
    int pos;
    float dx, dy, angle;
};

const HandCase kHands[] = {
    {8, 0, -5.740f, 0.000f, 17.5f}, {8, 1, -4.131f, 0.431f, 12.5f}, {8, 2, -2.492f, 0.720f, 7.5f},
    {8, 3, -0.833f, 0.865f, 2.5f},  {8, 4, 0.833f, 0.865f, -2.5f},  {8, 7, 5.740f, 0.000f, -17.5f},
    {7, 0, -5.421f, 0.097f, 16.5f}, {5, 0, -4.294f, 0.394f, 13.0f}, {5, 1, -2.161f, 0.761f, 6.5f},
    {5, 2, 0.000f, 0.883f, 0.0f},   {5, 4, 4.294f, 0.394f, -13.0f}, {2, 0, -1.332f, 0.837f, 4.0f},
    {2, 1, 1.332f, 0.837f, -4.0f},  {1, 0, 0.000f, 0.883f, 0.0f},
};

// The places are the designed fan's where the screen is wide enough for it
// (the tablet), and the same fan closed up by one factor where it is not.
TEST(HandFan, BothSidesOnEveryScreen) {
    for (const ScreenCase& c : kScreens) {
        const TableLayout l = layoutFor(c.w, c.h);
        const float closeUp = HandFan{&l, 0, 8}.halfWidth() / 5.74f;
        if (c.w == 1536) {
            EXPECT_NEAR(closeUp, 1.0f, 1e-5f) << "the tablet has room for the designed fan";
        }
        for (const HandCase& h : kHands) {
            SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " n=" << h.count
                                            << " pos=" << h.pos);
            const HandFan mine{&l, 0, h.count};
            const HandFan theirs{&l, 1, h.count};
            EXPECT_NEAR(mine.getHandCardAngle(h.pos), h.angle, 1e-4f);
            const Vec3 p = mine.getHandCardPosition(h.pos);
            EXPECT_NEAR(p.x, h.dx * closeUp, kTol);
            EXPECT_NEAR(p.y - l.startYP0, h.dy * closeUp, kTol);
            // The computer's fan is the player's turned half a turn about the centre.
            const Vec3 q = theirs.getHandCardPosition(h.pos);
            EXPECT_NEAR(q.x, -h.dx * closeUp, kTol);
            EXPECT_NEAR(q.y - l.startYP1, -h.dy * closeUp, kTol);
        }
    }
}

// Every card of a full hand, lying in the fan or raised by a tap, is whole
// between the screen's side edges: phones, the reference, a tablet and a
// phone's browser window.
TEST(HandFan, AFullHandStaysBetweenTheScreenSides) {
    const std::pair<int, int> screens[] = {{720, 1600}, {1242, 2208}, {1536, 2048}, {390, 844},
                                           {1080, 2400}};
    for (const auto& [w, h] : screens) {
        const TableLayout l = layoutFor(w, h);
        for (int id : {0, 1}) {
            const HandFan fan{&l, id, 8};
            for (int pos = 0; pos < 8; ++pos) {
                for (float lift : {0.0f, kRaisedLift}) {
                    SCOPED_TRACE(testing::Message() << w << "x" << h << " side " << id << " pos "
                                                    << pos << " lift " << lift);
                    const Vec3 at = fan.getHandCardUpPosition(pos, lift);
                    const float a = fan.getHandCardAngle(pos) * 3.1415927f / 180.0f;
                    // Half the card at scale 2, turned by its angle.
                    const float reach = l.cardWidth * std::cos(a) + l.cardHeight * std::sin(std::fabs(a));
                    EXPECT_GE(at.x - reach, l.leftEdge());
                    EXPECT_LE(at.x + reach, -l.leftEdge());
                }
            }
        }
    }
}

TEST(HandFan, StaticPlacesIgnoreTheCountAndRaisedCardsMoveOutward) {
    const TableLayout l = layoutFor(1242, 2208);
    const HandFan three{&l, 0, 3};
    const HandFan full{&l, 0, 8};
    for (int pos = 0; pos < 8; ++pos) {
        const Vec3 a = three.getStaticHandCardPosition(pos);
        const Vec3 b = full.getHandCardPosition(pos);
        EXPECT_NEAR(a.x, b.x, 1e-4f);
        EXPECT_NEAR(a.y, b.y, 1e-4f);
        EXPECT_NEAR(three.getStaticHandCardAngle(pos), full.getHandCardAngle(pos), 1e-4f);
    }
    EXPECT_NEAR(full.radius(), 19.088f * full.halfWidth() / 5.74f, kTol);
    // Raising moves along the card's own radius: the lift is `up` long.
    for (int id : {0, 1}) {
        const HandFan fan{&l, id, 8};
        const Vec3 rest = fan.getHandCardPosition(1);
        const Vec3 up = fan.getHandCardUpPosition(1, 0.8f);
        EXPECT_NEAR(length(up - rest), 0.8f, 1e-4f);
        EXPECT_GT(id == 0 ? up.y : -up.y, id == 0 ? rest.y : -rest.y);
    }
    // The computer's card at place 0 of a full hand lies on the player's right.
    const HandFan theirs{&l, 1, 8};
    const Vec3 c0 = theirs.getHandCardPosition(0);
    EXPECT_NEAR(c0.x, theirs.halfWidth(), kTol);
    EXPECT_NEAR(c0.y, l.startYP1, kTol);
}

}  // namespace
}  // namespace koikoi::table
