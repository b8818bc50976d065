// Rectangle layout on canvases of several screen sizes, and labels that
// size themselves to their text.
#include <gtest/gtest.h>

#include "ui/ui_fixture.h"

namespace koikoi::engine::testing {
namespace {

// Builds small node trees under a canvas, lets the layout work out their rectangles and compares
// the results with hand-computed numbers. Inputs are canvas units with y growing upward, while
// expected pixel rectangles are measured from the top-left corner of the screen. The label tests
// go one step further: a layout, a sizing call or a collect pass turns text into a size or a quad,
// and a fake renderer records how often it rendered and with which font. Each test or table row
// creates its own fixture, so no counters or nodes carry over.
struct LayoutCase {
    const char* what;
    int screenW, screenH;
    CanvasScale mode;
    Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    bool useOffsets;  // position/sizeDelta are offsetMin/offsetMax
    // Top-left corner and size in pixels, y downward. For the corner pivot row the box spans 20 to
    // 70 units above the bottom, so its top is 2208 - 70 = 2138.
    PixelRect expected;
};

TEST(UiLayout, RectanglesLandWhereTheirAnchorsPivotAndOffsetsSay) {
    // Rows with fractions follow from scale = screen width / 1242. On the 621 screen that is 0.5,
    // so the 200 × 100 box becomes 100 × 50 and its left edge is (621 - 100) / 2 = 260.5. In the
    // content area rows, the height is the screen's minus 340 at the top and 81 at the bottom, 421
    // units together. The pixel canvas row is unscaled: 360 + 30 - 100 = 290.
    const LayoutCase cases[] = {
        {"centred box, reference screen", 1242, 2208, CanvasScale::MatchWidth,
         {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}, false, {521, 1054, 200, 100}},
        {"centred box, half-size screen", 621, 1104, CanvasScale::MatchWidth,
         {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}, false, {260.5f, 527, 100, 50}},
        {"top bar across a taller screen", 720, 1600, CanvasScale::MatchWidth,
         {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 340}, false, {0, 0, 720, 340 * 720.0f / 1242}},
        {"corner pivot at the lower-left anchor", 1242, 2208, CanvasScale::MatchWidth,
         {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, false, {10, 2138, 100, 50}},
        {"edge offsets of a content area", 1242, 2208, CanvasScale::MatchWidth,
         {.5f, 0}, {.5f, 1}, {.5f, .5f}, {-581, 81}, {581, -340}, true, {40, 340, 1162, 1787}},
        {"edge offsets on a wide-format screen", 1080, 1920, CanvasScale::MatchWidth,
         {.5f, 0}, {.5f, 1}, {.5f, .5f}, {-581, 81}, {581, -340}, true,
         {40 * 1080.0f / 1242, 340 * 1080.0f / 1242, 1162 * 1080.0f / 1242, 1920 - 421 * 1080.0f / 1242}},
        {"pixel canvas keeps screen pixels", 720, 1280, CanvasScale::ConstantPixel,
         {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {30, 40}, {200, 100}, false, {290, 550, 200, 100}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.what);
        UiFixture f(c.screenW, c.screenH);
        f.canvas->scaleMode = c.mode;
        // Position and size start at zero because the branch below supplies them in one of two
        // forms.
        Node& n = f.box(*f.canvasNode, c.anchorMin, c.anchorMax, c.pivot, {}, {});
        if (c.useOffsets) {
            n.rect()->setOffsets(c.position, c.sizeDelta);
        } else {
            n.rect()->sizeDelta = c.sizeDelta;
            n.rect()->setAnchoredPosition(c.position);
        }
        const PixelRect r = f.bounds(n);
        // Scaled rows give fractions such as 340 × 720 / 1242, so the comparison allows a
        // hundredth of a pixel.
        EXPECT_NEAR(r.x, c.expected.x, 0.01f);
        EXPECT_NEAR(r.y, c.expected.y, 0.01f);
        EXPECT_NEAR(r.w, c.expected.w, 0.01f);
        EXPECT_NEAR(r.h, c.expected.h, 0.01f);
    }
}

TEST(UiLayout, CanvasMatchesTheReferenceWidth) {
    UiFixture f(720, 1600);
    f.ui.layout(f.root);
    EXPECT_FLOAT_EQ(f.canvas->scale(), 720.0f / 1242);
    EXPECT_FLOAT_EQ(f.canvas->size().x, 1242);
    // The width stays at 1242 units and the height takes up the difference in screen shape: 1600
    // pixels are 2760 units here.
    EXPECT_NEAR(f.canvas->size().y, 1600 * 1242.0f / 720, 0.01f);
}

TEST(UiLayout, ChildrenFollowTheirParentsOffsetsScaleAndSize) {
    UiFixture f;
    // Content area, then a scroll bar hugging its right edge and sticking out 1 unit at the top.
    Node& area = f.box(*f.canvasNode, {.5f, 0}, {.5f, 1}, {.5f, .5f}, {}, {});
    area.rect()->setOffsets({-581, 81}, {581, -340});
    Node& bar = f.box(area, {1, 0}, {1, 1}, {.5f, .5f}, {}, {});
    // The area's right edge is at 621 + 581 = 1202, so the bar runs from 1174 to 1194. Its top
    // offset of 1 points upward, which moves the top from 340 to 339 and makes the height 1787 +
    // 1.
    bar.rect()->setOffsets({-28, 0}, {-8, 1});
    const PixelRect b = f.bounds(bar);
    EXPECT_NEAR(b.x, 1174, 0.01f);
    EXPECT_NEAR(b.w, 20, 0.01f);
    EXPECT_NEAR(b.y, 339, 0.01f);
    EXPECT_NEAR(b.h, 1788, 0.01f);

    // A dialog scaled to 0.9 about its centre takes its stretched child along.
    Node& dialog = f.centred(*f.canvasNode, 0, 0, 1000, 500);
    dialog.localScale = {0.9f, 0.9f, 1};
    // Full stretch with a zero sizeDelta makes the child exactly as large as the dialog, so one
    // set of numbers serves both: 1000 × 500 shrinks to 900 × 450 around (621, 1104), giving a
    // corner at (171, 879).
    Node& fill = f.box(dialog, {0, 0}, {1, 1}, {.5f, .5f}, {}, {0, 0});
    for (Node* n : {&dialog, &fill}) {
        const PixelRect r = f.bounds(*n);
        EXPECT_NEAR(r.x, 171, 0.01f);
        EXPECT_NEAR(r.y, 879, 0.01f);
        EXPECT_NEAR(r.w, 900, 0.01f);
        EXPECT_NEAR(r.h, 450, 0.01f);
    }

    // A quarter turn swaps the width and height of the bounds.
    dialog.localScale = {1, 1, 1};
    // The scale was put back to 1 first; otherwise the turned bounds would measure 450 × 900.
    dialog.localEuler.z = 90;
    const PixelRect t = f.bounds(dialog);
    EXPECT_NEAR(t.w, 500, 0.01f);
    EXPECT_NEAR(t.h, 1000, 0.01f);
}

TEST(UiLayout, SettingTheSizeKeepsAnchorsAndEdgeOffsetsRoundTrip) {
    UiFixture f;
    Node& content = f.box(*f.canvasNode, {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 500});
    f.ui.layout(f.root);
    content.rect()->setHeight(3910);
    // Both vertical anchors are at 1, so there is no stretch in y and sizeDelta.y is the height
    // itself.
    EXPECT_FLOAT_EQ(content.rect()->sizeDelta.y, 3910);
    EXPECT_FLOAT_EQ(content.rect()->sizeDelta.x, 0);  // still stretched across
    RectTransform& r = *f.centred(*f.canvasNode, 12, -7, 300, 200).rect();
    // An off-centre pivot makes the two edges unequal, so mixing up the pivot's sides would show.
    // Horizontally they lie at 12 - 0.2 × 300 = -48 and 252 from the anchor, vertically at -147
    // and 53.
    r.pivot = {0.2f, 0.7f};
    const Vec2 lo = r.offsetMin(), hi = r.offsetMax();
    r.setOffsets(lo, hi);
    EXPECT_FLOAT_EQ(r.sizeDelta.x, 300);
    EXPECT_FLOAT_EQ(r.sizeDelta.y, 200);
    EXPECT_FLOAT_EQ(r.anchoredPosition().x, 12);
    EXPECT_FLOAT_EQ(r.anchoredPosition().y, -7);
}

// Label sizing. The fake renderer makes a Latin character half the pixel
// size wide and a CJK character the full size; lines are 5/4 of it high.
struct FitCase {
    const char* what;
    int screenW;
    // Height keeps the given width and wraps inside it; Both takes the width from the text as
    // well, which is why those rows can start only 10 wide.
    TextFit fit;
    const char* text;
    float fontSize, width;
    Vec2 expected;  // canvas units
};

TEST(UiLabel, SizesItselfToItsTextOnEveryScreen) {
    // On the half-size screen a Latin character is 10 pixels wide, so 30 of them need 300 pixels
    // against 200 available. That is two lines of 25 pixels, or 100 units, the same as at full
    // size. The mixed row adds 40 + 20 + 40 = 100.
    const FitCase cases[] = {
        {"one line fits", 1242, TextFit::Height, "abcd", 40, 400, {400, 50}},
        {"30 Latin characters wrap into two lines", 1242, TextFit::Height,
         "abcdefghijklmnopqrstuvwxyzabcd", 40, 400, {400, 100}},
        {"same text, half-size screen, same layout", 621, TextFit::Height,
         "abcdefghijklmnopqrstuvwxyzabcd", 40, 400, {400, 100}},
        {"explicit line breaks", 1242, TextFit::Height, "a\nb\nc", 40, 400, {400, 150}},
        {"width and height from CJK text", 1242, TextFit::Both, "日本語", 60, 10, {180, 75}},
        {"mixed scripts", 1242, TextFit::Both, "第1局", 40, 10, {100, 50}},
        {"empty text takes no height", 1242, TextFit::Height, "", 40, 400, {400, 0}},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Multiplying before dividing keeps the integer result exact: 2208 for 1242 and 1104 for
        // 621.
        UiFixture f(c.screenW, c.screenW * 16 / 9);
        // The starting height of 10 matches no expected height, so a label that was never resized
        // fails.
        Node& n = f.box(*f.canvasNode, {.5f, .5f}, {.5f, .5f}, {.5f, 1}, {0, 0}, {c.width, 10}, false);
        Label& label = n.addLabel();
        label.setText(c.text);
        label.fontSize = c.fontSize;
        label.fit = c.fit;
        f.ui.layout(f.root);
        EXPECT_NEAR(n.rect()->width(), c.expected.x, 0.01f);
        EXPECT_NEAR(n.rect()->height(), c.expected.y, 0.01f);
    }
}

TEST(UiLabel, SizeToTextWorksRightAfterCreationInsideAStretchedParent) {
    UiFixture f;
    Node& page = f.box(*f.canvasNode, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {}, {600, 2000}, false);
    Node& n = f.box(page, {0, 1}, {1, 1}, {.5f, 1}, {0, -30}, {-200, 0}, false);  // 400 wide
    Label& label = n.addLabel();
    label.fontSize = 40;
    label.setText("abcdefghijklmnopqrstuvwxyzabcd");  // 600 px at 20 px each: two lines
    // The test runs no layout before this call, so the wrapping width has to be worked out here
    // from the parent: 600 - 200 = 400.
    const Vec2 size = f.ui.sizeToText(label);
    EXPECT_FLOAT_EQ(size.x, 400);
    EXPECT_FLOAT_EQ(size.y, 100);
    // The measured height is also written into the rectangle, not just returned.
    EXPECT_FLOAT_EQ(n.rect()->height(), 100);
    // The size sticks through later layouts of a label that does not fit by itself.
    f.ui.layout(f.root);
    EXPECT_FLOAT_EQ(n.rect()->height(), 100);
}

TEST(UiLabel, FontFollowsScreenScaleAndLanguageAndRendersOnlyOnChange) {
    UiFixture f(621, 1104);
    Node& n = f.centred(*f.canvasNode, 0, 0, 400, 100);
    Label& label = n.addLabel();
    label.fontSize = 50;
    label.weight = FontWeight::Bold;
    label.outline = 3;
    label.setText("戦目");
    f.ui.setScript(Script::TraditionalChinese);
    DrawList list;
    f.ui.collect(f.root, list);
    EXPECT_EQ(f.renderer.renders, 1);
    EXPECT_EQ(f.renderer.lastFont.pixelSize, 25);  // 50 units at half scale
    EXPECT_EQ(f.renderer.lastFont.outline, 2);     // 1.5 rounds to 2
    EXPECT_EQ(f.renderer.lastFont.script, Script::TraditionalChinese);
    EXPECT_EQ(f.renderer.lastFont.weight, FontWeight::Bold);

    for (int i = 0; i < 3; ++i) {
        list.clear();
        f.ui.collect(f.root, list);
    }
    // Setting an equal text again must not count as a change.
    label.setText("戦目");
    label.color.a = 0.5f;  // colour is a vertex tint: no new texture
    list.clear();
    f.ui.collect(f.root, list);
    // Still the first render, after four more collect passes.
    EXPECT_EQ(f.renderer.renders, 1);
    EXPECT_EQ(f.renderer.releases, 0);

    label.setText("1戦目");
    list.clear();
    f.ui.collect(f.root, list);
    EXPECT_EQ(f.renderer.renders, 2);
    EXPECT_EQ(f.renderer.releases, 1);  // the old text's texture is handed back
    // This is a plain field write with no setter to flag it, so the collect pass itself has to
    // notice that the font now needs 30 pixels instead of 25.
    label.fontSize = 60;
    list.clear();
    f.ui.collect(f.root, list);
    EXPECT_EQ(f.renderer.renders, 3);
}

TEST(UiLabel, LanguageNamesPickTheirGlyphShapes) {
    EXPECT_EQ(scriptForLanguage("Japanese"), Script::Japanese);
    EXPECT_EQ(scriptForLanguage("ChineseSimplified"), Script::SimplifiedChinese);
    // The bare name gives the simplified shapes, the same as the explicit one above.
    EXPECT_EQ(scriptForLanguage("Chinese"), Script::SimplifiedChinese);
    EXPECT_EQ(scriptForLanguage("ChineseTraditional"), Script::TraditionalChinese);
    EXPECT_EQ(scriptForLanguage("English"), Script::Latin);
    EXPECT_EQ(scriptForLanguage(""), Script::Latin);
}

TEST(UiLabel, TextSitsInsideItsRectangleAsAligned) {
    struct Case {
        TextAlign align;
        float x, y;  // top-left pixel of the text quad
        // Line justification passed on to the renderer; it follows the horizontal half of the
        // alignment.
        TextJustify lines;
    };
    // Rectangle 400 × 200 centred on the reference screen: x 421..821, y 1004..1204.
    // Text "ab" at 40 px: 40 × 50 pixels.
    const Case cases[] = {
        {TextAlign::UpperLeft, 421, 1004, TextJustify::Left},
        {TextAlign::MiddleCenter, 601, 1079, TextJustify::Center},
        {TextAlign::LowerRight, 781, 1154, TextJustify::Right},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.align));
        UiFixture f;
        Label& label = f.centred(*f.canvasNode, 0, 0, 400, 200).addLabel();
        // The fully transparent background adds no quad, so the text's quad is the single item in
        // the list.
        label.node().image()->color.a = 0;  // only the text draws
        label.fontSize = 40;
        label.alignment = c.align;
        label.setText("ab");
        DrawList list;
        f.ui.collect(f.root, list);
        // A fatal check, because the next line reads the first item and the list must not be
        // empty.
        ASSERT_EQ(list.items().size(), 1u);
        const DrawQuad& q = list.items()[0].quad;
        // Centring gives 421 + (400 - 40) / 2 = 601 and 1004 + (200 - 50) / 2 = 1079; the
        // lower-right case subtracts the text size from the far corner, 821 - 40 = 781 and 1204 -
        // 50 = 1154.
        EXPECT_NEAR(q.v[0].x, c.x, 0.01f);
        EXPECT_NEAR(q.v[0].y, c.y, 0.01f);
        // Vertex 2 is the corner diagonally opposite vertex 0, so their difference is the quad's
        // size.
        EXPECT_NEAR(q.v[2].x - q.v[0].x, 40, 0.01f);
        EXPECT_NEAR(q.v[2].y - q.v[0].y, 50, 0.01f);
        EXPECT_EQ(f.renderer.lastFont.justify, c.lines);
    }
}

}  // namespace
}  // namespace koikoi::engine::testing
