// What the canvases draw: order, group alpha, pictures (plain, missing,
// nine-sliced) and the full-screen fade.
#include <gtest/gtest.h>

#include "ui/ui_fixture.h"

namespace koikoi::engine::testing {
namespace {

// The centre of the default 1242 × 2208 screen is (621, 1104), so a centred 400 × 400 box starts
// at x = 621 - 200 = 421. That position identifies the parent's quad; red and green identify the
// other two.
TEST(UiDraw, CanvasesSortByLayerAndOrderAndChildrenDrawAfterParents) {
    UiFixture f;
    f.canvas->sortingLayer = 1;
    f.canvas->sortingOrder = 100;
    Node& parent = f.centred(*f.canvasNode, 0, 0, 400, 400);
    Node& child = f.centred(parent, 0, 0, 100, 100);
    child.image()->color = {1, 0, 0, 1};
    Node& sibling = f.centred(*f.canvasNode, 0, 0, 50, 50);
    sibling.image()->color = {0, 1, 0, 1};
    Node& hidden = f.centred(*f.canvasNode, 0, 0, 50, 50);
    hidden.setActive(false);

    DrawList list;
    // No frame() has run yet, so collect() has to lay the tree out itself before the quads get
    // their positions.
    f.ui.collect(f.root, list);
    ASSERT_EQ(list.items().size(), 3u);
    for (const DrawItem& item : list.items()) {
        EXPECT_EQ(item.layer, 1);
        EXPECT_EQ(item.order, 100);
    }
    // Insertion order is tree order: parent, its child, then the next sibling.
    EXPECT_EQ(list.items()[0].quad.v[0].x, 421);
    EXPECT_EQ(list.items()[1].quad.v[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(list.items()[2].quad.v[0].color, (Color{0, 1, 0, 1}));
}

// Only group alphas pass down the tree; a picture's own alpha stays with that picture. The inner
// picture shows it: 0.5 × 0.4 = 0.2, without the further 0.5 of the outer picture's colour.
TEST(UiDraw, GroupAlphaMultipliesThroughNestedGroupsPicturesAndLabels) {
    UiFixture f;
    Node& outer = f.centred(*f.canvasNode, 0, 0, 400, 400);
    outer.addGroup().alpha = 0.5f;
    outer.image()->color.a = 0.5f;
    Node& inner = f.centred(outer, 0, 0, 200, 200);
    inner.addGroup().alpha = 0.4f;
    Label& text = f.centred(inner, 0, 0, 200, 200).addLabel();
    // With alpha 0 this picture adds no item, which leaves three: the outer picture, the inner
    // picture and the text.
    text.node().image()->color.a = 0;  // only the text of this one
    text.setText("ab");
    text.color = {1, 1, 1, 0.5f};

    DrawList list;
    f.ui.collect(f.root, list);
    ASSERT_EQ(list.items().size(), 3u);
    EXPECT_FLOAT_EQ(list.items()[0].quad.v[0].color.a, 0.25f);  // 0.5 × 0.5
    EXPECT_FLOAT_EQ(list.items()[1].quad.v[0].color.a, 0.2f);   // 0.5 × 0.4
    EXPECT_FLOAT_EQ(list.items()[2].quad.v[0].color.a, 0.1f);   // 0.5 × 0.4 × 0.5

    outer.group()->alpha = 0;  // a fully transparent group draws nothing at all
    list.clear();
    f.ui.collect(f.root, list);
    EXPECT_TRUE(list.items().empty());
}

// Builds its own UiSystem instead of the fixture's so that the loader can count its calls. The
// lambda holds the renderer by reference, so the renderer must be declared first and outlive the
// system.
TEST(UiDraw, PicturesLoadOnceByPathAndAMissingOneDrawsPlain) {
    int loads = 0;
    FakeUiRenderer renderer(1242, 2208);
    UiSystem ui(renderer, [&](const std::string& path) {
        ++loads;
        return renderer.loadTexture(path);
    });
    Node root;
    Node& canvas = root.createChild("canvas");
    canvas.addCanvas();
    Node& a = canvas.createChild("a");
    a.addRect();
    a.addImage().setPicture("Prefabs/button");
    Node& b = canvas.createChild("b");
    b.addRect();
    b.addImage().setPicture("missing/picture");
    DrawList list;
    // Three collects need both paths each time, yet the count stays at 2: a failed load is
    // remembered as well, not retried on each frame.
    for (int i = 0; i < 3; ++i) {
        list.clear();
        ui.collect(root, list);
    }
    EXPECT_EQ(loads, 2);
    ASSERT_EQ(list.items().size(), 2u);
    EXPECT_NE(list.items()[0].quad.texture, 0u);
    EXPECT_EQ(list.items()[1].quad.texture, 0u);
    a.image()->setPicture("Prefabs/other");
    list.clear();
    ui.collect(root, list);
    EXPECT_EQ(loads, 3);
}

TEST(UiDraw, NineSlicesKeepTheCornersAndStretchTheMiddle) {
    UiFixture f;
    Image& image = *f.centred(*f.canvasNode, 0, 0, 400, 200).image();
    image.setPicture("frame");  // the fake texture is 64 × 32
    // The border order is left, right, top, bottom, in texture pixels. The corners keep those
    // sizes on this screen: the left column runs from x 421 to 431, the right one from 801 to 821.
    image.border = {10, 20, 8, 4};
    DrawList list;
    f.ui.collect(f.root, list);
    ASSERT_EQ(list.items().size(), 9u);
    // The quads run from the top-left corner, item 0, to the bottom-right one, item 8. In each,
    // v[0] is the top-left vertex, v[1] the top-right and v[2] the bottom-right.
    const DrawQuad& topLeft = list.items()[0].quad;
    EXPECT_FLOAT_EQ(topLeft.v[0].x, 421);
    EXPECT_FLOAT_EQ(topLeft.v[1].x, 431);
    EXPECT_FLOAT_EQ(topLeft.v[0].y, 1004);
    EXPECT_FLOAT_EQ(topLeft.v[2].y, 1012);
    EXPECT_FLOAT_EQ(topLeft.v[1].u, 10.0f / 64);
    EXPECT_FLOAT_EQ(topLeft.v[2].v, 8.0f / 32);
    const DrawQuad& bottomRight = list.items()[8].quad;
    EXPECT_FLOAT_EQ(bottomRight.v[0].x, 801);
    EXPECT_FLOAT_EQ(bottomRight.v[0].y, 1200);
    EXPECT_FLOAT_EQ(bottomRight.v[2].x, 821);
    EXPECT_FLOAT_EQ(bottomRight.v[2].y, 1204);
    EXPECT_FLOAT_EQ(bottomRight.v[0].u, 1 - 20.0f / 64);
}

TEST(UiDraw, TheFadeCoversTheScreenOverEverything) {
    UiFixture f(720, 1280);
    f.centred(*f.canvasNode, 0, 0, 100, 100);
    DrawList list;
    f.ui.setFade({7, 4, 4}, 0);
    f.ui.collect(f.root, list);
    EXPECT_EQ(list.items().size(), 1u);
    f.ui.setFade({7, 4, 4}, 0.5f);
    list.clear();
    f.ui.collect(f.root, list);
    ASSERT_EQ(list.items().size(), 2u);
    // The fade follows the box in the list, and its 4 × 4 texture is stretched over the whole 720
    // × 1280 output.
    const DrawItem& fade = list.items()[1];
    EXPECT_EQ(fade.layer, UiSystem::kFadeLayer);
    EXPECT_EQ(fade.quad.texture, 7u);
    EXPECT_FLOAT_EQ(fade.quad.v[0].color.a, 0.5f);
    EXPECT_FLOAT_EQ(fade.quad.v[0].x, 0);
    EXPECT_FLOAT_EQ(fade.quad.v[0].y, 0);
    EXPECT_FLOAT_EQ(fade.quad.v[2].x, 720);
    EXPECT_FLOAT_EQ(fade.quad.v[2].y, 1280);
}

}  // namespace
}  // namespace koikoi::engine::testing

namespace koikoi::engine::testing {
namespace {

TEST(UiDraw, NativeSizeFollowsTheTextureAndAMissingPictureGivesNone) {
    UiFixture f(621, 1104);
    Image& image = *f.centred(*f.canvasNode, 0, 0, 10, 10).image();
    image.setPicture("card");  // 64 × 32 in the fake renderer
    // The size is returned in canvas units, one per texture pixel. This 621 × 1104 screen is half
    // of 1242 × 2208, so the 64 units come out as 32 screen pixels.
    EXPECT_EQ(f.ui.setNativeSize(image), (Vec2{64, 32}));
    EXPECT_EQ(f.bounds(image.node()).w, 32);  // canvas units at half scale
    image.setPicture("missing/card");
    EXPECT_EQ(f.ui.setNativeSize(image), (Vec2{0, 0}));
}

TEST(UiDraw, IncompleteOrOddSetupsDrawWhatTheyCanWithoutFailing) {
    UiFixture f;
    // A scroll view without content, one whose content is switched off, a
    // picture and a label without rectangles, a dialog scaled to nothing.
    f.centred(*f.canvasNode, 0, 0, 300, 300).addScroll();
    Node& view = f.centred(*f.canvasNode, 0, 0, 300, 300);
    ScrollView& scroll = view.addScroll();
    // The content is 900 high in a 300 window and would scroll if it were on; switched off, it has
    // to leave the range at 0.
    scroll.content = &f.box(view, {0, 1}, {1, 1}, {.5f, 1}, {}, {0, 900});
    scroll.content->setActive(false);
    Node& bare = f.canvasNode->createChild("bare");
    bare.addImage();
    bare.addLabel().setText("text");
    Node& gone = f.centred(*f.canvasNode, 0, 0, 300, 300);
    // A zero scale cannot be inverted, so a touch has no point in this node's own space. The node
    // comes later than the view, yet must not take the touch from it.
    gone.localScale = {0, 0, 1};
    gone.addButton();
    f.tap(621, 1104);
    f.wheel(621, 1104, -3);
    DrawList list;
    f.ui.collect(f.root, list);
    EXPECT_FLOAT_EQ(scroll.range(), 0);
    EXPECT_EQ(f.ui.hitTest(f.root, {621, 1104}), &view);
    // No output size yet: nothing is laid out, nothing breaks.
    f.renderer.resize(0, 0);
    list.clear();
    f.ui.collect(f.root, list);
    f.frame();
}

}  // namespace
}  // namespace koikoi::engine::testing
