// The table's menu button over the real table and screen controller: it
// opens the in-game menu and pauses the game, the menu's cancel resumes, and
// from the menu's quit until the next match it does nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/Log.h"
#include "base/Random.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "screens/MainCamera.h"
#include "screens/StartScene.h"
#include "screens/TableScreen.h"
#include "storage/MemoryPrefs.h"
#include "support/FakeBackend.h"

namespace koikoi::screens {
namespace {

struct TableApp {
    TableApp()
        : engine((backend.platform.language = "en", backend.renderer), backend.audio, backend.platform),
          camera(engine, prefs, [this](ScreenHost& host, engine::Node&) {
              auto made = std::make_unique<TableScreen>(engine, prefs, random, host);
              table = made.get();
              return made;
          }) {
        seconds(0.5);
    }
    void seconds(double s) {
        for (int i = static_cast<int>(s * 60 + 0.5); i > 0; --i) engine.frame(1.0 / 60);
    }
    void tap(engine::Node& node) {
        const engine::PixelRect r = node.rect()->screenBounds();
        for (auto phase : {engine::PointerPhase::Began, engine::PointerPhase::Ended}) {
            backend.platform.pointer(phase, r.x + r.w / 2, r.y + r.h / 2);
            engine.frame(1.0 / 60);
        }
    }
    void enterTable() {
        tap(camera.startScene().startBtn->node());
        seconds(3);  // the fade, the deal and the dealer choice under way
    }

    MemoryPrefs prefs;
    Random random{7};
    koikoi::test::FakeBackend backend;
    engine::Engine engine;
    TableScreen* table = nullptr;
    MainCamera camera;
};

// Two rectangles overlap only if their spans cross on both axes. The comparisons are strict, so
// shared edges do not count: spans 0 to 10 and 10 to 20 fail at 10 < 10 and are reported as apart.
bool overlaps(const engine::PixelRect& a, const engine::PixelRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(TableMenuButton, OpensThePausingMenuDuringPlayAndCancelResumes) {
    LogCapture quiet;
    TableApp app;
    app.enterTable();
    ASSERT_EQ(app.camera.curScene(), MainCamera::kMainScene);
    engine::Button& button = app.table->btnSetting();
    ASSERT_TRUE(button.node().activeInHierarchy());
    EXPECT_TRUE(button.interactable);

    // On screen, and clear of the labels at the top.
    const engine::PixelRect r = button.node().rect()->screenBounds();
    const float w = static_cast<float>(app.backend.renderer.width());
    const float h = static_cast<float>(app.backend.renderer.height());
    // The whole button must be on screen and in the upper half: at the default height of 2208 its
    // bottom edge may reach 1104 at most.
    EXPECT_TRUE(r.w > 0 && r.x >= 0 && r.x + r.w <= w && r.y >= 0 && r.y + r.h <= h / 2);
    for (const char* name : {"textSelfWin", "textMonth", "textTime", "textBattery", "textOtherName"}) {
        engine::Node* label = app.engine.find(name);
        // The labels are found by node name, so a renamed one stops the test here instead of being
        // dereferenced as null below.
        ASSERT_NE(label, nullptr) << name;
        EXPECT_FALSE(overlaps(r, label->rect()->screenBounds())) << name;
    }

    InGameMenu& menu = app.table->menu();
    app.tap(button.node());
    app.seconds(0.4);
    EXPECT_TRUE(menu.settingPanel.IsVisible());
    // The pause comes only when the panel has faded in, so this holds after the 0.4 s wait but
    // would not right after the tap.
    EXPECT_EQ(app.engine.clock().timeScale(), 0);

    // A second press while the menu is up lands on its dimming layer.
    app.tap(button.node());
    EXPECT_TRUE(menu.settingPanel.IsVisible());

    // The cancel is pressed while the game clock stands still, so the menu must take input
    // independently of the time scale.
    app.tap(menu.settingPanel.btnCancel->node());
    app.seconds(0.4);
    EXPECT_FALSE(menu.settingPanel.IsVisible());
    EXPECT_EQ(app.engine.clock().timeScale(), 1);
    EXPECT_TRUE(button.interactable);
}

TEST(TableMenuButton, DoesNothingFromTheQuitUntilTheNextMatch) {
    LogCapture quiet;
    TableApp app;
    app.enterTable();
    InGameMenu& menu = app.table->menu();
    engine::Button& button = app.table->btnSetting();
    app.tap(button.node());
    app.seconds(0.4);
    ASSERT_TRUE(menu.settingPanel.IsVisible());
    app.tap(menu.settingPanel.btnQuit->node());
    app.seconds(0.3);  // the menu has closed; the screen is fading out
    ASSERT_TRUE(app.table->isQuit());
    ASSERT_TRUE(button.node().activeInHierarchy());
    EXPECT_FALSE(button.interactable);
    app.tap(button.node());
    app.seconds(0.3);
    EXPECT_FALSE(menu.settingPanel.IsVisible());
    EXPECT_EQ(app.engine.clock().timeScale(), 1);

    app.seconds(1.5);
    ASSERT_EQ(app.camera.curScene(), MainCamera::kStartScene);
    EXPECT_FALSE(button.node().activeInHierarchy());

    // The next match makes it pressable again.
    app.enterTable();
    ASSERT_EQ(app.camera.curScene(), MainCamera::kMainScene);
    EXPECT_TRUE(button.interactable);
    app.tap(button.node());
    app.seconds(0.4);
    EXPECT_TRUE(menu.settingPanel.IsVisible());
}

}  // namespace
}  // namespace koikoi::screens
