// Scroll views: drags, momentum, the ends, wheel steps, the scroll bar and
// scrolling back to the top.
#include <gtest/gtest.h>

#include <cmath>

#include "ui/ui_fixture.h"

namespace koikoi::engine::testing {
namespace {

// A window 1000 × 1000 in the middle of the reference screen (y 604..1604),
// content 3000 high anchored to its top: 2000 units to scroll. A scroll bar
// track along the right edge with its handle.
struct ScrollFixture : UiFixture {
    ScrollFixture() {
        view = &centred(*canvasNode, 0, 0, 1000, 1000);
        scroll = &view->addScroll();
        scroll->content = &box(*view, {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 3000});
        Node& track = box(*view, {1, 0}, {1, 1}, {.5f, .5f}, {}, {});
        track.rect()->setOffsets({-28, 0}, {-8, 0});
        scroll->scrollBarHandle = &box(track, {0, 0}, {1, 1}, {.5f, .5f}, {}, {});
        frame();
    }
    float contentTop() { return bounds(*scroll->content).y; }
    // A drag from y0 to y1 in equal steps of one frame each, starting past the threshold.
    void drag(float y0, float y1, int steps, bool lift = true) {
        press(621, y0);
        move(621, y0 + (y1 > y0 ? 11.0f : -11.0f));  // crosses the threshold: the drag starts here
        const float start = y0 + (y1 > y0 ? 11.0f : -11.0f);
        for (int i = 1; i <= steps; ++i)
            move(621, start + (y1 - start) * static_cast<float>(i) / static_cast<float>(steps));
        if (lift) release(621, y1);
    }
    Node* view = nullptr;
    ScrollView* scroll = nullptr;
};

TEST(UiScroll, ADragMovesTheContentWithTheFinger) {
    ScrollFixture f;
    EXPECT_FLOAT_EQ(f.scroll->range(), 2000);
    EXPECT_FLOAT_EQ(f.contentTop(), 604);
    f.drag(1400, 1089, 10, false);  // the finger travels 300 px up after the drag starts
    f.frame();
    EXPECT_NEAR(f.scroll->position(), 300, 0.01f);
    EXPECT_NEAR(f.contentTop(), 304, 0.01f);
    EXPECT_TRUE(f.scroll->dragging());
}

TEST(UiScroll, DragDistanceIsInCanvasUnitsOnASmallerScreen) {
    ScrollFixture f;
    f.renderer.resize(621, 1104);  // half scale: 150 px of finger travel are 300 units
    f.frame();
    f.press(310, 700);
    f.move(310, 689);
    f.move(310, 539);
    f.frame();
    EXPECT_NEAR(f.scroll->position(), 300, 0.01f);
}

TEST(UiScroll, MomentumSlowsDownAtTheSameRateWhateverTheFrameLength) {
    auto coast = [](float step) {
        ScrollFixture f;
        f.drag(1500, 1100, 8);
        const float released = f.scroll->position();
        const float v0 = f.scroll->velocity();
        for (float t = 0; t < 1.0f - 1e-4f; t += step) f.frame({}, step);
        return std::array<float, 4>{released, v0, f.scroll->position(), f.scroll->velocity()};
    };
    const auto fine = coast(1.0f / 60);
    const auto coarse = coast(0.25f);
    EXPECT_GT(fine[1], 1000);  // the finger was fast: it keeps going
    EXPECT_GT(fine[2], fine[0] + 100);
    EXPECT_NEAR(fine[3], fine[1] * 0.135f, 1);  // a second keeps decelerationRate of the speed
    EXPECT_NEAR(coarse[2], fine[2], 0.5f);
    EXPECT_NEAR(coarse[3], fine[3], 0.5f);
}

TEST(UiScroll, TheEndsStretchAndSpringBackOrClamp) {
    struct Case {
        const char* what;
        ScrollEnds ends;
        float from, to;  // finger path (pixels)
        float end;       // the end it returns to
    };
    const Case cases[] = {
        {"elastic past the top", ScrollEnds::Elastic, 700, 1300, 0},
        {"clamped past the top", ScrollEnds::Clamped, 700, 1300, 0},
        {"elastic past the bottom", ScrollEnds::Elastic, 1500, 700, 2000},
        {"clamped past the bottom", ScrollEnds::Clamped, 1500, 700, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScrollFixture f;
        f.scroll->ends = c.ends;
        if (c.end > 0) {
            f.scroll->setPosition(1900);
            f.frame();
        }
        f.drag(c.from, c.to, 10, false);
        f.frame();
        const float over = std::fabs(f.scroll->position() - c.end);
        if (c.ends == ScrollEnds::Clamped) {
            EXPECT_FLOAT_EQ(over, 0);
        } else {
            EXPECT_GT(over, 50);   // it follows the finger past the end…
            EXPECT_LT(over, 500);  // …but less than the finger travelled, and at most half the window
        }
        f.release(621, c.to);
        for (int i = 0; i < 30; ++i) f.frame();  // half a second
        EXPECT_FLOAT_EQ(f.scroll->position(), c.end);
        EXPECT_FLOAT_EQ(f.scroll->velocity(), 0);
    }
}

TEST(UiScroll, ScrollToTopStopsTheMotionAndShowsTheTop) {
    ScrollFixture f;
    f.drag(1500, 900, 6);
    f.frame();
    ASSERT_GT(f.scroll->velocity(), 0);
    f.scroll->scrollToTop();
    f.frame();
    f.frame();
    EXPECT_FLOAT_EQ(f.scroll->position(), 0);
    EXPECT_FLOAT_EQ(f.contentTop(), 604);
    EXPECT_FLOAT_EQ(f.scroll->normalizedPosition(), 1);

    // Also after the content grew while the view was away.
    f.scroll->setPosition(1500);
    f.frame();
    f.scroll->content->rect()->sizeDelta.y = 5000;
    f.scroll->scrollToTop();
    f.ui.layout(f.root);
    EXPECT_FLOAT_EQ(f.contentTop(), 604);
    EXPECT_FLOAT_EQ(f.scroll->range(), 4000);
}

TEST(UiScroll, WheelStepsScrollInsideTheWindowOnly) {
    ScrollFixture f;
    f.wheel(621, 1104, -2);  // two steps down
    f.frame();
    EXPECT_FLOAT_EQ(f.scroll->position(), 120);
    f.wheel(621, 1104, 5);  // up past the top: stops at the top
    f.frame();
    EXPECT_FLOAT_EQ(f.scroll->position(), 0);
    f.wheel(621, 300, -2);  // outside the window
    f.frame();
    EXPECT_FLOAT_EQ(f.scroll->position(), 0);
}

TEST(UiScroll, TheScrollBarHandleShowsTheVisiblePart) {
    ScrollFixture f;
    RectTransform& handle = *f.scroll->scrollBarHandle->rect();
    EXPECT_NEAR(handle.anchorMin.y, 2.0f / 3, 1e-5f);
    EXPECT_NEAR(handle.anchorMax.y, 1, 1e-5f);
    const PixelRect top = f.bounds(*f.scroll->scrollBarHandle);
    EXPECT_NEAR(top.y, 604, 0.01f);
    EXPECT_NEAR(top.h, 1000.0f / 3, 0.01f);
    f.scroll->setPosition(2000);
    f.frame();
    EXPECT_NEAR(handle.anchorMin.y, 0, 1e-5f);
    EXPECT_NEAR(handle.anchorMax.y, 1.0f / 3, 1e-5f);
    EXPECT_NEAR(f.bounds(*f.scroll->scrollBarHandle).y, 1604 - 1000.0f / 3, 0.01f);
}

TEST(UiScroll, AButtonInTheContentIsTappedButADragFromItScrollsInstead) {
    ScrollFixture f;
    int clicks = 0;
    // 200 below the content's top, so 200 below the window's top at first (y 804).
    Button& b = f.box(*f.scroll->content, {.5f, 1}, {.5f, 1}, {.5f, .5f}, {0, -200}, {400, 100})
                    .addButton();
    b.addListener([&] { ++clicks; });
    f.tap(621, 804);
    EXPECT_EQ(clicks, 1);
    f.drag(804, 604, 4);
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(f.scroll->position(), 150);
    // The content above the window is cut off: a touch there does not reach it.
    f.scroll->setPosition(200);
    f.frame();
    EXPECT_EQ(f.ui.hitTest(f.root, {621, 604 - 20}), nullptr);
}

TEST(UiScroll, ContentIsClippedToTheWindowAndLinesOutsideItAreNotDrawn) {
    ScrollFixture f;
    // One line near the content's top (inside the window), one at its middle (1500 below: outside).
    f.box(*f.scroll->content, {.5f, 1}, {.5f, 1}, {.5f, .5f}, {0, -100}, {100, 100})
        .image()->color = {1, 0, 0, 1};
    f.centred(*f.scroll->content, 0, 0, 100, 100).image()->color = {0, 1, 0, 1};
    auto drawn = [&] {
        DrawList list;
        f.ui.collect(f.root, list);
        int clipped = 0, red = 0, green = 0;
        for (const DrawItem& item : list.items()) {
            if (!item.quad.clip) continue;
            ++clipped;
            red += item.quad.v[0].color == Color{1, 0, 0, 1};
            green += item.quad.v[0].color == Color{0, 1, 0, 1};
            EXPECT_EQ(item.quad.clip->x, 121);
            EXPECT_EQ(item.quad.clip->y, 604);
            EXPECT_EQ(item.quad.clip->w, 1000);
            EXPECT_EQ(item.quad.clip->h, 1000);
        }
        return std::array<int, 3>{clipped, red, green};
    };
    // Content, the red line, the track and its handle; not the window itself, not the green line.
    EXPECT_EQ(drawn(), (std::array<int, 3>{4, 1, 0}));
    f.scroll->setPosition(1500);
    f.frame();
    EXPECT_EQ(drawn(), (std::array<int, 3>{4, 0, 1}));
}

}  // namespace
}  // namespace koikoi::engine::testing
