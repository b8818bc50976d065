// The dialogs and panels on their own: their state machine, the order of a
// press and pausing the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "screens/InGamePanels.h"
#include "screens/LocalizationManager.h"
#include "screens/ModalPanel.h"
#include "screens/ScreenHost.h"
#include "storage/MemoryPrefs.h"
#include "support/fake_backend.h"

namespace koikoi::screens {
namespace {

// Records what the widgets ask of the screen controller.
struct RecordingHost : ScreenHost {
    void ShowScene(int) override {}
    float StartFade(int) override { return 2; }
    // Drops the callback instead of running it, so nothing that waits on a scene fade takes place
    // in these tests.
    void FadeScene(std::function<void()>) override {}
    void playStartMusic() override { calls.push_back("start music"); }
    void playGameMusic() override { calls.push_back("game music"); }
    void pauseMusic() override { calls.push_back("pause music"); }
    void playSound(const std::string& name) override { calls.push_back("sound " + name); }
    // Calls in the order they came. The tests look at back(), so each check has to follow the
    // action it is about before another call is recorded.
    std::vector<std::string> calls;
};

// A real engine over a fake backend, with one canvas for the widgets to build on. The backend is
// declared before the engine because the engine's constructor is handed its parts: members are
// built in declaration order and destroyed in reverse, so swapping the two would hand over unbuilt
// objects.
struct Widgets {
    Widgets() : engine(backend.renderer, backend.audio, backend.platform) {
        canvas = &engine.uiRoot().createChild("canvas");
        canvas->addCanvas();
        canvas->addRect();
        backend.platform.language = "en";
    }
    // Steps whole frames of 1/60 s, with no real waiting. Adding 0.5 before the cast rounds to the
    // nearest frame, so a product just under a whole number does not lose one: 0.25 gives 15
    // frames, 0.05 gives 3.
    void seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) engine.frame(1.0 / 60);
    }
    koikoi::test::FakeBackend backend;
    engine::Engine engine;
    engine::Node* canvas = nullptr;
    RecordingHost host;
    storage::MemoryPrefs prefs;
};

// A new dialog starts out by closing: right after init() it counts as not visible yet still
// animating, and its root is switched off only when that animation ends. The waits of 0.25 s are
// 15 frames, a little more than the two tenths an animation may take.
TEST(ModalPanel, OpensAndClosesInTwoTenthsAndRunsAPressInOrder) {
    Widgets w;
    ModalPanel dialog(w.engine, buildDialog(*w.canvas, "dlg", {"Sure?", "Yes", "No"}));
    dialog.mainCamera = &w.host;
    dialog.init();
    EXPECT_FALSE(dialog.IsVisible());
    EXPECT_TRUE(dialog.IsAnimation());
    w.seconds(0.25);
    EXPECT_FALSE(dialog.IsAnimation());
    EXPECT_FALSE(dialog.parts().root->active());

    std::vector<std::string> order;
    // The yes handler notes whether the dialog is still visible at the moment it runs, which is
    // how the test later tells a call made before the close from one made after it.
    dialog.SetEvent(
        [&] { order.push_back(dialog.IsVisible() ? "yes while shown" : "yes after close"); },
        [&] { order.push_back("no"); });
    dialog.Show();
    EXPECT_TRUE(dialog.IsVisible());
    EXPECT_TRUE(dialog.IsAnimation());
    EXPECT_TRUE(dialog.parts().root->active());
    w.seconds(0.25);
    EXPECT_FALSE(dialog.IsAnimation());
    EXPECT_FLOAT_EQ(dialog.parts().root->localScale.x, 1);
    EXPECT_FLOAT_EQ(dialog.parts().question->color.a, 1);

    dialog.parts().yesButton->click();
    // The handler ran first (the dialog still shown), then the close, then the effect.
    ASSERT_EQ(order, std::vector<std::string>{"yes while shown"});
    // Visibility drops at once, while the root stays active until the closing animation is over.
    // The button is already off by then, so a second tap during the fade cannot run the handler
    // again.
    EXPECT_FALSE(dialog.IsVisible());
    EXPECT_TRUE(dialog.IsAnimation());
    EXPECT_FALSE(dialog.parts().yesButton->interactable);
    EXPECT_EQ(w.host.calls.back(), "sound btn");
    w.seconds(0.25);
    EXPECT_FALSE(dialog.parts().root->active());
}

// The second Show() comes 6 frames into a close that needs about 12. The wait of 0.5 s then runs
// past the moment that first close would have ended, so a leftover step of it would show up as an
// inactive root.
TEST(ModalPanel, ReopeningWhileClosingStaysOpen) {
    Widgets w;
    ModalPanel dialog(w.engine, buildDialog(*w.canvas, "dlg", {"Sure?", "Yes", "No"}));
    dialog.init();
    w.seconds(0.25);
    dialog.Show();
    w.seconds(0.25);
    dialog.ClosePanel();
    w.seconds(0.1);
    dialog.Show();
    w.seconds(0.5);
    EXPECT_TRUE(dialog.IsVisible());
    EXPECT_TRUE(dialog.parts().root->active()) << "the earlier close must not switch it off";
}

TEST(InGameMenu, PanelsPauseTheGameAndEveryWayOutResumesIt) {
    Widgets w;
    bool quitting = false;
    LocalizationManager& text = w.engine.service<LocalizationManager>();
    InGameMenu menu(w.engine, *w.canvas, text, w.prefs, w.host, [&] { return quitting; });
    menu.settingPanel.init();
    menu.switchPanel.init();
    int cancels = 0;
    // The cancel press further down checks two effects of one click: the time scale is back at 1
    // and the counter stands at 1. The lambdas capture locals by reference, so those locals must
    // outlive the presses.
    menu.settingPanel.SetEvent([&] { menu.onSetting(); }, [&] { w.engine.clock().setTimeScale(1); },
                               [&] { ++cancels; });
    menu.switchPanel.SetEvent([&] { w.engine.clock().setTimeScale(1); });
    w.seconds(0.25);
    auto scale = [&] { return w.engine.clock().timeScale(); };

    // Open, then cancel.
    menu.SettingDialog();
    EXPECT_TRUE(menu.blocksInput());
    w.seconds(0.1);
    EXPECT_EQ(scale(), 1) << "the game runs on until the panel has faded in";
    // Together with the 0.1 s before it this makes 0.25 s since opening, past the end of the fade,
    // so the pause must have happened by now.
    w.seconds(0.15);
    EXPECT_EQ(scale(), 0);
    menu.SettingDialog();  // the back key again while it is open: nothing
    EXPECT_TRUE(menu.settingPanel.IsVisible());
    menu.settingPanel.btnCancel->click();
    EXPECT_EQ(scale(), 1);
    EXPECT_EQ(cancels, 1);
    // The time scale is back as soon as cancel is pressed, but input is checked only after the
    // panel has had time to fade out.
    w.seconds(0.25);
    EXPECT_FALSE(menu.blocksInput());
    EXPECT_FALSE(menu.settingPanel.modalPanelObject->active());

    // Through the sound panel: paused until its confirm.
    menu.onSettingDialog();
    EXPECT_EQ(w.host.calls.back(), "sound btn");
    w.seconds(0.25);
    menu.settingPanel.btnSetting->click();
    EXPECT_TRUE(menu.switchPanel.IsVisible());
    // One panel gives way to the other here. The scale must still be 0 afterwards, since closing
    // the first panel on this path is not a way back to the game.
    w.seconds(0.3);
    EXPECT_EQ(scale(), 0);
    EXPECT_FALSE(menu.settingPanel.IsVisible());
    menu.switchPanel.toggleBg->switchOff();
    // The switch is stored as text. The empty default makes a key that was never written fail the
    // check as well.
    EXPECT_EQ(w.prefs.getText("is_backgroud_music_on", ""), "False");
    EXPECT_EQ(w.host.calls.back(), "pause music");
    menu.switchPanel.toggleBg->switchOn();
    EXPECT_EQ(w.host.calls.back(), "game music");
    menu.switchPanel.btnConfirm->click();
    EXPECT_EQ(scale(), 1);
    w.seconds(0.25);
    EXPECT_FALSE(menu.blocksInput());

    // Cancelled during its own opening fade: the late end of that fade must
    // not pause the game behind a closed menu.
    menu.SettingDialog();
    // Only 3 frames into the fade, so the pause that belongs to its end is still to come. The 30
    // frames after the cancel give it ample time to arrive if it was not called off.
    w.seconds(0.05);
    menu.settingPanel.btnCancel->click();
    w.seconds(0.5);
    EXPECT_EQ(scale(), 1);

    // A table on its way to the title opens nothing.
    quitting = true;
    menu.SettingDialog();
    EXPECT_FALSE(menu.settingPanel.IsVisible());
}

}  // namespace
}  // namespace koikoi::screens
