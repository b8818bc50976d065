// The list pages scroll under real SDL input: mouse drags and wheel turns
// over the page's empty space, pushed as SDL events and translated by the
// SDL platform, move the page.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/Node.h"
#include "engine/sdl/SdlPlatform.h"
#include "screens/RecordScene.h"
#include "screens/RuleScene.h"
#include "screens/screens_fixture.h"
#include "screens/SettingScene.h"
#include "screens/StartScene.h"

namespace koikoi::screens::test {
namespace {

void pushButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

void pushMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
}

void pushWheel(int x, int y, float steps) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseY = steps;
    e.wheel.y = static_cast<Sint32>(steps);
    e.wheel.mouseX = x;
    e.wheel.mouseY = y;
    SDL_PushEvent(&e);
}

ListScreen& open(ScreensApp& app, const char* page) {
    StartScene& title = app.camera.startScene();
    const std::string name = page;
    if (name == "rules") {
        app.go(*title.ruleBtn);
        return *app.camera.ruleScene();
    }
    if (name == "records") {
        app.go(*title.recordBtn);
        return *app.camera.recordScene();
    }
    app.go(*title.settingBtn);
    return *app.camera.settingScene();
}

TEST(ScrollEvents, DragAndWheelOverEmptyPageSpaceMoveEveryListPage) {
    engine::SdlPlatform sdl(engine::PlatformOptions{true, {}, true});
    for (const char* page : {"rules", "records", "settings"}) {
        SCOPED_TRACE(page);
        ScreensApp app("en", 1242, 1600);  // a wide phone: even the settings outgrow the window
        app.backend.platform.events = &sdl;
        sdl.pollEvents();  // nothing left from before
        ListScreen& screen = open(app, page);
        engine::ScrollView& view = *screen.scrollRect;
        ASSERT_GT(view.range(), 0) << "the page is longer than its window";
        // The page's left margin, half way down its window: no button, toggle or text.
        const engine::PixelRect win = view.node().rect()->screenBounds();
        const int x = static_cast<int>(win.x) + 8;
        const int y = static_cast<int>(win.y + win.h / 2);

        pushWheel(x, y, -1);  // one step towards the bottom
        app.seconds(1);
        const float wheeled = view.position();
        EXPECT_GT(wheeled, 0) << "the wheel moved the page";

        pushButton(SDL_MOUSEBUTTONDOWN, x, y);
        app.frames(1);
        for (int i = 1; i <= 10; ++i) {
            pushMotion(x, y - 30 * i);
            app.frames(1);
        }
        pushButton(SDL_MOUSEBUTTONUP, x, y - 300);
        app.frames(1);
        EXPECT_GT(view.position(), wheeled + 100) << "the drag moved the page up";
    }
}

}  // namespace
}  // namespace koikoi::screens::test
