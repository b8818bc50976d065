// The app's screens driven headless like a player would: taps on buttons,
// the back key, time passing in frames.
#include <gtest/gtest.h>

#include "engine/Node.h"
#include "screens/RecordScene.h"
#include "screens/RuleScene.h"
#include "screens/screens_fixture.h"
#include "screens/SettingScene.h"
#include "screens/StartScene.h"

namespace koikoi::screens::test {
namespace {

TEST(ScreenFlow, StartsOnTheTitleWithItsMusic) {
    ScreensApp app;
    EXPECT_EQ(app.camera.curScene(), MainCamera::kStartScene);
    EXPECT_EQ(app.camera.alpha(), 0);
    EXPECT_TRUE(app.camera.startScene().canvasNode().active());
    EXPECT_TRUE(app.camera.audioSource().isPlaying());
    EXPECT_NE(app.musicClip().find("bgm_first"), std::string::npos) << app.musicClip();
    EXPECT_EQ(app.camera.recordScene(), nullptr);
    EXPECT_EQ(app.table->loaded, 0);
}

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
        for (int visit = 0; visit < 2; ++visit) {
            app.tap((title.*c.button)->node());
            app.seconds(0.25);
            // Half-way through the fade out: still on the title, overlay half dark.
            EXPECT_EQ(app.camera.curScene(), MainCamera::kStartScene);
            EXPECT_NEAR(app.camera.alpha(), 0.5f, 0.1f);
            app.seconds(0.3);
            EXPECT_EQ(app.camera.curScene(), c.id);
            EXPECT_FALSE(title.canvasNode().active());
            EXPECT_GT(app.camera.alpha(), 0.8f);
            app.seconds(0.5);
            EXPECT_EQ(app.camera.alpha(), 0);
            Screen* shown =
                c.id == MainCamera::kRecordScene ? static_cast<Screen*>(app.camera.recordScene())
                : c.id == MainCamera::kRuleScene ? static_cast<Screen*>(app.camera.ruleScene())
                                                 : static_cast<Screen*>(app.camera.settingScene());
            ASSERT_NE(shown, nullptr);
            if (visit == 0) first = shown;
            EXPECT_EQ(shown, first) << "a screen is created once and kept";
            EXPECT_TRUE(shown->canvasNode().active());
            // Leave by the back button on the first visit, by the back key on the second.
            if (visit == 0)
                app.go(*static_cast<ListScreen*>(shown)->btnBack);
            else {
                app.back();
                app.seconds(1.1);
            }
            EXPECT_EQ(app.camera.curScene(), MainCamera::kStartScene) << c.id;
            EXPECT_TRUE(title.canvasNode().active());
            EXPECT_FALSE(shown->canvasNode().active());
        }
    }
}

TEST(ScreenFlow, BackKeyOnTheTitleTogglesTheQuitDialogAndWaitsForAnimationsAndFades) {
    ScreensApp app;
    StartScene& title = app.camera.startScene();
    ModalPanel& quit = *title.quitPanel;
    EXPECT_FALSE(quit.IsVisible());
    app.back();
    EXPECT_TRUE(quit.IsVisible());
    EXPECT_TRUE(quit.IsAnimation());
    app.back();  // during the 0.2 s opening: ignored
    EXPECT_TRUE(quit.IsVisible());
    app.seconds(0.3);
    EXPECT_FALSE(quit.IsAnimation());
    EXPECT_TRUE(title.maskImage->node().activeInHierarchy());
    EXPECT_NEAR(title.maskImage->color.a, 0.4f, 1e-4);

    app.back();
    EXPECT_FALSE(quit.IsVisible());
    app.seconds(0.3);
    EXPECT_FALSE(quit.parts().root->active());
    EXPECT_FALSE(title.maskImage->node().active()) << "a clear mask must not take touches";
    EXPECT_FALSE(app.engine.quitRequested());

    // The back key during a fade does nothing: the change runs to its end.
    app.tap(title.recordBtn->node());
    app.seconds(0.1);
    app.back();
    app.seconds(1.0);
    EXPECT_EQ(app.camera.curScene(), MainCamera::kRecordScene);
    EXPECT_FALSE(quit.IsVisible());
    // Leaving by the back button and pressing the key during that fade: one change only.
    app.tap(app.camera.recordScene()->btnBack->node());
    app.back();
    app.seconds(1.1);
    EXPECT_EQ(app.camera.curScene(), MainCamera::kStartScene);
    EXPECT_FALSE(quit.IsVisible());
}

TEST(ScreenFlow, QuitDialogBlocksTheMenuBehindItAndOnlyYesQuits) {
    ScreensApp app;
    StartScene& title = app.camera.startScene();
    ModalPanel& quit = *title.quitPanel;
    app.back();
    app.seconds(0.3);
    // A tap on the statistics button behind the dialog reaches nothing.
    app.tap(title.recordBtn->node());
    app.seconds(1.1);
    EXPECT_EQ(app.camera.curScene(), MainCamera::kStartScene);
    EXPECT_EQ(app.camera.alpha(), 0);

    const std::size_t effects = app.backend.audio.log.size();
    app.tap(quit.parts().noButton->node());
    EXPECT_FALSE(quit.IsVisible());
    EXPECT_GT(app.backend.audio.log.size(), effects) << "the dialog plays its button effect";
    app.seconds(0.3);
    EXPECT_FALSE(app.engine.quitRequested());
    // The menu works again once the dialog is gone.
    app.go(*title.ruleBtn);
    EXPECT_EQ(app.camera.curScene(), MainCamera::kRuleScene);
    app.back();
    app.seconds(1.1);

    app.back();
    app.seconds(0.3);
    app.tap(quit.parts().yesButton->node());
    EXPECT_TRUE(app.engine.quitRequested());
}

TEST(ScreenFlow, MusicFollowsTheTableAndTheMusicSwitch) {
    ScreensApp app;
    StartScene& title = app.camera.startScene();
    // The table waits out of sight (and undrawn) until it is first shown.
    EXPECT_FALSE(app.table->canvas.active());
    app.go(*title.startBtn);
    EXPECT_EQ(app.camera.curScene(), MainCamera::kMainScene);
    EXPECT_TRUE(app.table->canvas.active());
    EXPECT_FALSE(title.canvasNode().active());
    EXPECT_EQ(app.table->loaded, 1);
    EXPECT_NE(app.musicClip().find("bgm_game"), std::string::npos);
    EXPECT_TRUE(app.camera.audioSource().isPlaying());
    // The back key on the table goes to the table (its in-game menu).
    app.back();
    EXPECT_EQ(app.table->backKeys, 1);

    // The table leaves the way every screen does.
    app.camera.FadeScene([&] { app.camera.ShowScene(MainCamera::kStartScene); });
    app.seconds(1.1);
    EXPECT_EQ(app.camera.curScene(), MainCamera::kStartScene);
    EXPECT_NE(app.musicClip().find("bgm_first"), std::string::npos);
    EXPECT_TRUE(title.startBtn->interactable);

    // Music off on the settings screen pauses it; leaving and coming back keeps it off.
    app.go(*title.settingBtn);
    SettingScene& settings = *app.camera.settingScene();
    ASSERT_NE(settings.toggleBg, nullptr);
    app.tap(settings.toggleBg->toggleOff().node());
    EXPECT_FALSE(app.camera.audioSource().isPlaying());
    EXPECT_EQ(app.prefs.getText("is_backgroud_music_on", ""), "False");
    app.go(*settings.btnBack);
    EXPECT_FALSE(app.camera.audioSource().isPlaying());
    // With music off the table stays silent too.
    app.go(*title.startBtn);
    EXPECT_FALSE(app.camera.audioSource().isPlaying());
    app.camera.FadeScene([&] { app.camera.ShowScene(MainCamera::kStartScene); });
    app.seconds(1.1);

    // On again: the title music resumes.
    app.go(*title.settingBtn);
    app.tap(settings.toggleBg->toggleOn().node());
    EXPECT_TRUE(app.camera.audioSource().isPlaying());
    EXPECT_NE(app.musicClip().find("bgm_first"), std::string::npos);
    EXPECT_EQ(app.prefs.getText("is_backgroud_music_on", ""), "True");
}

}  // namespace
}  // namespace koikoi::screens::test
