// The app's screens driven headless like a player would: taps on buttons,
// the back key, time passing in frames.
#include <gtest/gtest.h>

#include "screens/RecordScene.h"
#include "screens/RuleScene.h"
#include "screens/SettingScene.h"
#include "screens/StartScene.h"
#include "screens/ScreensFixture.h"

namespace koikoi::screens::test {
namespace {

TEST(ScreenFlow, StartsOnTheTitleWithItsMusic) {
    ScreensApp app;
    EXPECT_EQ(app.camera.curScene(), MainCamera::kStartScene);
    EXPECT_EQ(app.camera.alpha(), 0);
    EXPECT_TRUE(app.camera.startScene().canvasNode().active());
    EXPECT_TRUE(app.camera.audioSource().isPlaying());
    EXPECT_NE(app.musicClip().find("bgm_first"), std::string::npos) << app.musicClip();
    // The record screen does not exist until it is first visited.
    EXPECT_EQ(app.camera.recordScene(), nullptr);
    EXPECT_EQ(app.table->loaded, 0);
}

// Each round samples the overlay at moments tied to the fade times, about half a second to dark
// and half a second back. Changing those times means changing the waits here too.
TEST(ScreenFlow, EveryScreenIsReachedWithFadesAndLeftByItsBackButtonAndTheBackKey) {
    ScreensApp app;
    StartScene& title = app.camera.startScene();
    struct Case {
        engine::Button* StartScene::*button;
        int id;
    } cases[] = {{&StartScene::recordBtn, MainCamera::kRecordScene},
                 {&StartScene::ruleBtn, MainCamera::kRuleScene},
                 {&StartScene::settingBtn, MainCamera::kSettingScene}};
    for (const Case& c : cases) {
        Screen* first = nullptr;
        // The first visit creates the screen and the second must find the same object, which is
        // why the pointer is kept across both.
        for (int visit = 0; visit < 2; ++visit) {
            app.tap((title.*c.button)->node());
            app.seconds(0.25);
            // Half-way through the fade out: still on the title, overlay half dark.
            EXPECT_EQ(app.camera.curScene(), MainCamera::kStartScene);
            EXPECT_NEAR(app.camera.alpha(), 0.5f, 0.1f);
            // About 0.55 seconds after the tap the screens have just swapped, so the overlay is
            // still nearly dark.
            app.seconds(0.3);
            EXPECT_EQ(app.camera.curScene(), c.id);
            EXPECT_FALSE(title.canvasNode().active());
            EXPECT_GT(app.camera.alpha(), 0.8f);
            app.seconds(0.5);
            EXPECT_EQ(app.camera.alpha(), 0);
            // The getters return different pointer types, so each branch is cast to the common
            // base for the conditional to compile.
            Screen* shown = c.id == MainCamera::kRecordScene ? static_cast<Screen*>(app.camera.recordScene())
                            : c.id == MainCamera::kRuleScene ? static_cast<Screen*>(app.camera.ruleScene())
                                                             : static_cast<Screen*>(app.camera.settingScene());
            ASSERT_NE(shown, nullptr);
            if (visit == 0) first = shown;
            EXPECT_EQ(shown, first) << "a screen is created once and kept";
            EXPECT_TRUE(shown->canvasNode().active());
            // Leave by the back button on the first visit, by the back key on the second.
            if (visit == 0) app.go(*static_cast<ListScreen*>(shown)->btnBack);
            else {
                // The key press needs its own wait, long enough for both fades, before the title
                // can be checked.
                app.back();
                app.seconds(1.1);
            }
            EXPECT_EQ(app.camera.curScene(), MainCamera::kStartScene) << c.id;
            EXPECT_TRUE(title.canvasNode().active());
            // The screen left behind is only deactivated, so its pointer stays valid for the next
            // visit.
            EXPECT_FALSE(shown->canvasNode().active());
        }
    }
}

}  // namespace
}  // namespace koikoi::screens::test
