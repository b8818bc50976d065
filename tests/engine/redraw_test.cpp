// A frame that would repeat the picture last presented is neither drawn nor
// presented; anything that changes the picture, and an expose or resize of
// the window, draws again. Once only endless loops move, a frame that changes
// in one place only tells the renderer the rectangle that changed, which holds the old and the new
// picture of everything that moved.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "../support/fake_backend.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace koikoi::engine {
namespace {

// A small screen with a label, a button and a world sprite, already drawn and at rest when a test
// body starts. A test can then count the frames that its own change causes.
struct RedrawTest : ::testing::Test {
    // The backend and the engine are declared further down but are initialised before this body
    // runs, so the tree can be built here.
    RedrawTest() {
        Node& canvas = engine.uiRoot().createChild("canvas");
        canvas.addCanvas();
        canvas.addRect();
        Node& labelNode = canvas.createChild("label");
        labelNode.addRect().sizeDelta = {600, 100};
        label = &labelNode.addLabel();
        label->setText("Waiting");
        Node& buttonNode = canvas.createChild("button");
        RectTransform& rect = buttonNode.addRect();
        rect.sizeDelta = {400, 200};
        rect.setAnchoredPosition({0, -600});
        buttonNode.addImage();
        buttonNode.addButton();
        card = &engine.world().createChild("card");
        card->addSprite().texture = 7;
        settle();
    }

    // Frames until nothing moves any more; the screen is then still.
    void settle() {
        // One frame draws the new scene and two more give the layout and input time to come to
        // rest.
        for (int i = 0; i < 3; ++i) engine.frame(1.0 / 60);
    }
    // Frames presented during `frames` frames.
    int presented(int frames) {
        // The renderer's counter runs from the start of the test, so the difference leaves out the
        // frames presented earlier, such as the one from settling.
        const int before = backend.renderer.frames;
        for (int i = 0; i < frames; ++i) engine.frame(1.0 / 60);
        return backend.renderer.frames - before;
    }
    Vec2 buttonCentre() {
        // The bounds come from the finished layout, so this needs a frame to have run after the
        // button was placed or the window resized.
        const PixelRect b = engine.find("button")->rect()->screenBounds();
        return {b.x + b.w / 2, b.y + b.h / 2};
    }

    test::FakeBackend backend;
    Engine engine{backend.renderer, backend.audio, backend.platform};
    Label* label = nullptr;
    Node* card = nullptr;
};

TEST_F(RedrawTest, AStillScreenPresentsNoFrameButKeepsUpdating) {
    EXPECT_EQ(0, presented(120));
    // That is 122 of 123 frames: three from settling and 120 here, less the one that was drawn.
    EXPECT_EQ(120 + 3 - 1, engine.framesSkipped());  // only the first frame was drawn
    // Skipped frames still advance the clock, so 123 frames give 2.05 s.
    EXPECT_NEAR((120 + 3) / 60.0, engine.clock().time(), 1e-9);
    // What was drawn last is still what the renderer holds.
    EXPECT_FALSE(backend.renderer.frame.empty());
}

TEST_F(RedrawTest, EachChangeToThePictureDrawsUntilItStops) {
    struct Case {
        const char* what;
        std::function<void(RedrawTest&)> change;
        // Both ends count. Changes that take effect at once must give exactly one frame, while
        // tweens get a margin of one frame either way for rounding at their ends.
        int atLeast, atMost;  // frames presented in the next 60
    };
    const Case cases[] = {
        {"a changed label", [](RedrawTest& t) { t.label->setText("Your turn"); }, 1, 1},
        {"a moving card",
         [](RedrawTest& t) {
             // A quarter of a second at 60 frames per second is 15 changing frames, hence 14 to
             // 16.
             t.engine.tweens().moveLocal(*t.card, {1, 0, 0}, 0.25);
         },
         14, 16},
        {"a tinting card",
         [](RedrawTest& t) {
             // A tenth of a second is 6 frames, hence 5 to 7.
             t.engine.tweens().color(*t.card, {1, 0, 0, 1}, 0.1);
         },
         5, 7},
        {"a press on a button",
         [](RedrawTest& t) {
             const Vec2 at = t.buttonCentre();
             // No release follows, so the button stays held through the later cases. Holding it
             // must not cause further frames, or their counts would be off.
             t.backend.platform.pointer(PointerPhase::Began, at.x, at.y);
         },
         1, 1},
        {"a window uncovered",
         [](RedrawTest& t) {
             // Nothing in the scene changes here. The window's contents need repainting, so the
             // unchanged picture must be presented once more.
             t.backend.platform.queued.push_back({.kind = PlatformEvent::Kind::Expose});
         },
         1, 1},
        {"a resized window",
         [](RedrawTest& t) {
             // The renderer's size and the event change together, as they would for a real window,
             // and one frame must cover both.
             t.backend.renderer.resize(720, 1280);
             t.backend.platform.queued.push_back(
                 {.kind = PlatformEvent::Kind::Resize, .x = 720, .y = 1280});
         },
         1, 1},
        {"a forced redraw", [](RedrawTest& t) { t.engine.redrawNextFrame(); }, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The screen must be still before each change, otherwise frames left over from the
        // previous case would be counted for this one.
        ASSERT_EQ(0, presented(10));
        c.change(*this);
        const int drawn = presented(60);
        EXPECT_GE(drawn, c.atLeast);
        EXPECT_LE(drawn, c.atMost);
    }
}

TEST_F(RedrawTest, TheButtonsReleaseDrawsItsNormalTintAgain) {
    const Vec2 at = buttonCentre();
    backend.platform.pointer(PointerPhase::Began, at.x, at.y);
    // The pressed frame must be drawn before the release is queued, since its colour is read from
    // the renderer's last frame.
    ASSERT_EQ(1, presented(5));
    // The last quad of the frame is read as the button's image. A node added so that it draws
    // after the button would make this compare the wrong colour.
    const Color pressed = backend.renderer.frame.back().v[0].color;
    backend.platform.pointer(PointerPhase::Ended, at.x, at.y);
    ASSERT_EQ(1, presented(5));
    EXPECT_NE(pressed, backend.renderer.frame.back().v[0].color);
}

TEST_F(RedrawTest, AChangeInOnePlaceTellsTheRendererTheRectangleThatHoldsIt) {
    // The bounds of the quads drawn with a texture, as whole pixels.
    const auto boundsOf = [](const std::vector<DrawQuad>& frame, TextureId texture) {
        float box[4] = {1e9f, 1e9f, -1e9f, -1e9f};
        for (const DrawQuad& q : frame)
            if (q.texture == texture)
                for (const Vertex& v : q.v)
                    box[0] = std::min(box[0], v.x), box[1] = std::min(box[1], v.y),
                    box[2] = std::max(box[2], v.x), box[3] = std::max(box[3], v.y);
        return std::array<float, 4>{box[0], box[1], box[2], box[3]};
    };
    const auto holds = [](const ClipRect& r, const std::array<float, 4>& box) {
        return r.x <= box[0] && r.y <= box[1] && r.x + r.w >= box[2] && r.y + r.h >= box[3];
    };
    // Only once nothing but endless loops has moved for a moment (EndlessRest.h).
    presented(static_cast<int>(EndlessRest::kSettle * 60) + 6);
    const auto before = boundsOf(backend.renderer.frame, 7);
    card->localPosition.x += 0.5f;
    engine.frame(1.0 / 60);
    ASSERT_TRUE(backend.renderer.damage.has_value()) << "a card moved a little: one rectangle";
    const ClipRect moved = *backend.renderer.damage;
    EXPECT_TRUE(holds(moved, before));
    EXPECT_TRUE(holds(moved, boundsOf(backend.renderer.frame, 7)));
    EXPECT_LT(moved.w * moved.h, engine.screenWidth() * engine.screenHeight() / 4);

    struct Case {
        const char* what;
        std::function<void(RedrawTest&)> change;
    };
    const Case whole[] = {
        {"a change over most of the screen", [](RedrawTest& t) { t.card->localScale = {40, 40, 1}; }},
        {"a quad more", [](RedrawTest& t) { t.engine.world().createChild("more").addSprite().texture = 8; }},
        {"a window uncovered",
         [](RedrawTest& t) { t.backend.platform.queued.push_back({.kind = PlatformEvent::Kind::Expose}); }},
        {"a forced redraw", [](RedrawTest& t) { t.engine.redrawNextFrame(); }},
    };
    for (const Case& c : whole) {
        SCOPED_TRACE(c.what);
        settle();
        c.change(*this);
        const int drawn = backend.renderer.frames;
        engine.frame(1.0 / 60);
        ASSERT_EQ(backend.renderer.frames, drawn + 1);
        EXPECT_FALSE(backend.renderer.damage.has_value());
    }
}

}  // namespace
}  // namespace koikoi::engine
