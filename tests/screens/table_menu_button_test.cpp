// The table's menu button over the real table and screen controller: it
// opens the in-game menu and pauses the game, the menu's cancel resumes, and
// from the menu's quit until the next match it does nothing.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>
#include <string>

#include "base/Log.h"
#include "base/Random.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "screens/MainCamera.h"
#include "screens/StartScene.h"
#include "screens/TableScreen.h"
#include "table/Card.h"
#include "storage/MemoryPrefs.h"
#include "screens/table_app_fixture.h"

namespace koikoi::screens {
namespace {

// These tests drive the whole table app with taps, back-key presses and simulated seconds, then
// read back panel visibility, the engine clock's time scale and the current scene. A time scale of
// 0 is the sign that play is paused, and 1 that it runs. Each test builds its own app and enters
// the table first, and after an input it lets time run before checking, since panels and scene
// changes need frames to settle. The rectangle helper uses strict comparisons, so boxes that
// merely share an edge do not count as overlapping.
bool overlaps(const engine::PixelRect& a, const engine::PixelRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(TableMenuButton, OpensThePausingMenuDuringPlayAndCancelResumes) {
    base::LogCapture quiet;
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
    // The last term keeps the whole button in the upper half: on a screen 2208 high its bottom
    // edge may reach 1104 at most.
    EXPECT_TRUE(r.w > 0 && r.x >= 0 && r.x + r.w <= w && r.y >= 0 && r.y + r.h <= h / 2);
    for (const char* name : {"textSelfWin", "textMonth", "textTime", "textBattery", "textOtherName"}) {
        engine::Node* label = app.engine.find(name);
        // Stops the test on a missing label, because the next line dereferences it.
        ASSERT_NE(label, nullptr) << name;
        EXPECT_FALSE(overlaps(r, label->rect()->screenBounds())) << name;
    }

    InGameMenu& menu = app.table->menu();
    app.tap(button.node());
    app.seconds(0.4);
    EXPECT_TRUE(menu.settingPanel.IsVisible());
    EXPECT_EQ(app.engine.clock().timeScale(), 0);

    // A second press while the menu is up lands on its dimming layer.
    app.tap(button.node());
    // A button that toggled the menu would have hidden the panel here.
    EXPECT_TRUE(menu.settingPanel.IsVisible());

    app.tap(menu.settingPanel.btnCancel->node());
    app.seconds(0.4);
    EXPECT_FALSE(menu.settingPanel.IsVisible());
    EXPECT_EQ(app.engine.clock().timeScale(), 1);
    EXPECT_TRUE(button.interactable);
}

// Captured cards run along the row below the computer's hand and the table
// piles fill the middle: none of them may come under the button.
TEST(TableMenuButton, StaysClearOfEveryPileThroughARound) {
    base::LogCapture quiet;
    // Width over height runs from 0.45 through about 0.56 to 0.75, so the layout is tried on a
    // narrow, a middling and a broad screen.
    for (const auto& [width, height] : {std::pair{1242, 2208}, std::pair{720, 1600}, std::pair{1536, 2048}}) {
        TableApp app(width, height);
        app.enterTable();
        app.table->game().setAutoplay(true);
        // Read once per screen size; the loop below relies on the button staying put while the
        // round plays.
        const engine::PixelRect r = app.table->btnSetting().node().rect()->screenBounds();
        play::MainScene& s = app.table->scene();
        const table::TableLayout& l = s.layout();
        int checked = 0;
        // At most 120 steps of 0.25 s, so 30 simulated seconds, or fewer if the round ends sooner.
        for (int step = 0; step < 120 && !s.dealEndedRound(); ++step) {
            app.seconds(0.25);
            std::vector<table::Card*> resting;
            for (const rules::Player& p : s.shown().players())
                for (const auto* pile : {&p.light, &p.strip, &p.skin, &p.point})
                    for (rules::CardCode code : *pile) resting.push_back(&s.cardOf(code));
            // The bound is inclusive so that the overflow pile is checked too.
            for (int k = 0; k <= rules::kOverflowPile; ++k) {
                const std::vector<table::Card*> pile = s.pileCards(k);
                resting.insert(resting.end(), pile.begin(), pile.end());
            }
            for (table::Card* card : resting) {
                // The rules state and the piles say which cards to check, but the position comes
                // from the node, so a card still sliding is tested where it is drawn.
                const engine::Vec3 at = card->node().worldPosition();
                const engine::Vec2 c = l.worldToScreen(at);
                const engine::Vec2 corner = l.worldToScreen(at + engine::Vec3{l.cardWidth / 2, l.cardHeight / 2, 0});
                // Screen y grows downwards while world y grows upwards, hence the swapped
                // subtraction. With the centre at (300, 500) and the corner at (340, 430), hw is
                // 40 and hh is 70, giving a box from (260, 430) that is 80 by 140.
                const float hw = corner.x - c.x, hh = c.y - corner.y;
                EXPECT_FALSE(overlaps(r, engine::PixelRect{c.x - hw, c.y - hh, 2 * hw, 2 * hh}))
                    << width << "x" << height << " card " << card->value << " at " << c.x << "," << c.y;
                ++checked;
            }
        }
        // Guards against a vacuous pass when hardly any cards were out. The count is per card and
        // step, so one resting card adds to it repeatedly.
        EXPECT_GT(checked, 100) << width << "x" << height;
    }
}

TEST(TableMenuButton, DoesNothingFromTheQuitUntilTheNextMatch) {
    base::LogCapture quiet;
    TableApp app;
    app.enterTable();
    InGameMenu& menu = app.table->menu();
    engine::Button& button = app.table->btnSetting();
    app.tap(button.node());
    app.seconds(0.4);
    ASSERT_TRUE(menu.settingPanel.IsVisible());
    app.tap(menu.settingPanel.btnQuit->node());
    app.seconds(0.3);
    ASSERT_TRUE(app.table->dlgLeave().IsVisible());
    app.tap(app.table->dlgLeave().parts().yesButton->node());
    app.seconds(0.3);  // the question has closed; the screen is fading out
    ASSERT_TRUE(app.table->isQuit());
    // The button must still be showing, or the tap below would prove nothing about its being
    // disabled.
    ASSERT_TRUE(button.node().activeInHierarchy());
    EXPECT_FALSE(button.interactable);
    app.tap(button.node());
    app.seconds(0.3);
    EXPECT_FALSE(menu.settingPanel.IsVisible());
    // The pause begun by the menu must be over by now, even though the match was left rather than
    // resumed.
    EXPECT_EQ(app.engine.clock().timeScale(), 1);

    // Long enough for the fade to finish and the start scene to take over.
    app.seconds(1.5);
    ASSERT_EQ(app.camera.curScene(), MainCamera::kStartScene);
    EXPECT_FALSE(button.node().activeInHierarchy());

    // The next match makes it pressable again.
    app.enterTable();
    ASSERT_EQ(app.camera.curScene(), MainCamera::kMainScene);
    // The reference taken before the quit is used again, so the same button object has to serve
    // both matches.
    EXPECT_TRUE(button.interactable);
    app.tap(button.node());
    app.seconds(0.4);
    EXPECT_TRUE(menu.settingPanel.IsVisible());
}

TEST(TableBackKey, ClosesTheTopmostPanelFirstAndDoesNothingElse) {
    base::LogCapture quiet;
    TableApp app;
    app.enterTable();
    InGameMenu& menu = app.table->menu();
    // Runs 0.4 s after each press so that one panel has settled before the next press arrives.
    const auto back = [&app] {
        app.backend.platform.back();
        app.seconds(0.4);
    };
    back();
    ASSERT_TRUE(menu.settingPanel.IsVisible()) << "the back key opens the menu";
    back();
    EXPECT_FALSE(menu.settingPanel.IsVisible()) << "and closes it again, as its cancel";
    EXPECT_EQ(app.engine.clock().timeScale(), 1);

    // Opens the menu again to reach the sound panel through its settings button.
    back();
    app.tap(menu.settingPanel.btnSetting->node());
    app.seconds(0.4);
    ASSERT_TRUE(menu.switchPanel.IsVisible());
    back();
    EXPECT_FALSE(menu.switchPanel.IsVisible()) << "the sound panel closes";
    // One press must be used up by the topmost panel; if it were also handled as a press on the
    // bare table, the menu would open.
    EXPECT_FALSE(menu.settingPanel.IsVisible()) << "and the menu does not open behind it";
    EXPECT_EQ(app.engine.clock().timeScale(), 1);
    EXPECT_EQ(app.camera.curScene(), MainCamera::kMainScene);
}

}  // namespace
}  // namespace koikoi::screens
