// A window resized while the title shows: the menu is laid out again for the
// new shape on the next frame, every button whole on the screen and apart
// from the others and the logo, and the buttons still take their taps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/screens_fixture.h"
#include "screens/StartScene.h"

namespace koikoi::screens::test {
namespace {

bool apart(const engine::PixelRect& a, const engine::PixelRect& b) {
    return a.x + a.w <= b.x + 0.5f || b.x + b.w <= a.x + 0.5f || a.y + a.h <= b.y + 0.5f ||
           b.y + b.h <= a.y + 0.5f;
}

TEST(TitleResize, TheMenuFollowsEachNewWindowShape) {
    ScreensApp app("en", 720, 1600);
    StartScene& title = app.camera.startScene();
    const struct {
        int w, h;
    } shapes[] = {{1600, 1000}, {1536, 2048}, {1080, 2520}, {2208, 1242}, {720, 1600}};
    for (const auto& shape : shapes) {
        SCOPED_TRACE(std::to_string(shape.w) + "x" + std::to_string(shape.h));
        app.backend.renderer.resize(shape.w, shape.h);
        app.frames(2);
        std::vector<engine::PixelRect> parts = {title.imageTitle->node().rect()->screenBounds()};
        for (engine::Button* b : {title.startBtn, title.recordBtn, title.ruleBtn, title.settingBtn})
            parts.push_back(b->node().rect()->screenBounds());
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const engine::PixelRect& r = parts[i];
            EXPECT_GE(r.x, -0.5f) << i;
            EXPECT_GE(r.y, -0.5f) << i;
            EXPECT_LE(r.x + r.w, shape.w + 0.5f) << i;
            EXPECT_LE(r.y + r.h, shape.h + 0.5f) << i;
            for (std::size_t j = i + 1; j < parts.size(); ++j) EXPECT_TRUE(apart(r, parts[j])) << i << " meets " << j;
        }
    }
    // Laid out for the last shape, the menu still leads where it says.
    app.go(*title.recordBtn);
    EXPECT_EQ(app.camera.curScene(), MainCamera::kRecordScene);
}

}  // namespace
}  // namespace koikoi::screens::test
