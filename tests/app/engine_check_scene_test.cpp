// The engine check screen through the harness: touches reach buttons and the
// world from pushed platform events, and the back key quits.
#include <gtest/gtest.h>

#include "app/EngineCheckScene.h"
#include "base/Log.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/ui/Label.h"
#include "support/harness.h"

namespace koikoi::app {
namespace {

TEST(EngineCheckScene, ATapOnTheButtonCountsAndATapElsewhereIsMarked) {
    test::Harness h({.width = 540, .height = 960});
    EngineCheckScene scene(h.engine());
    h.step(0.5);
    ASSERT_TRUE(h.tapNode("tap-button"));
    ASSERT_TRUE(h.tapNode("tap-button"));
    EXPECT_EQ(scene.taps(), 2);
    EXPECT_EQ(h.find("counter-label")->label()->text(), "Taps: 2");

    // A tap on the table moves the marker under the finger.
    const engine::Vec2 at{400, 300};
    h.tap(at);
    engine::Node* marker = h.find("touch-marker");
    ASSERT_TRUE(marker);
    EXPECT_TRUE(marker->activeInHierarchy());
    const engine::Vec2 seen = h.engine().camera().worldToScreen(marker->worldPosition());
    EXPECT_NEAR(seen.x, at.x, 1);
    EXPECT_NEAR(seen.y, at.y, 1);
    EXPECT_EQ(scene.taps(), 2) << "the table tap is not a button tap";
    EXPECT_FALSE(h.tapNode("no-such-node"));
}

TEST(EngineCheckScene, TheBackKeyQuits) {
    test::Harness h({.width = 540, .height = 960});
    EngineCheckScene scene(h.engine());
    h.frame();
    EXPECT_FALSE(h.engine().quitRequested());
    h.back();
    h.frame();
    EXPECT_TRUE(h.engine().quitRequested());
}

TEST(EngineCheckScene, MissingPicturesAreLoggedAndTheScreenStillDraws) {
    base::LogCapture log;
    test::Harness h({.width = 90, .height = 160});
    EngineCheckScene scene(h.engine(), EngineCheckPictures{"pictures/none/face", "/nonexistent/back.png"});
    h.step(0.1);
    const auto image = h.capture();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 90);
    EXPECT_TRUE(log.contains("pictures/none/face")) << log.text();
}

}  // namespace
}  // namespace koikoi::app
