// A seeded monkey over the whole app with the real table: 100,000 random
// taps, drags and back-key presses across every screen and into matches.
// Every so often it checks that the app is not stuck (the way back to the
// title is always on screen), that the game is not left paused, and at the
// end that the preference file reads back whole.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/Log.h"
#include "base/Random.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "rules/ComputerLevel.h"
#include "screens/MainCamera.h"
#include "screens/RecordScene.h"
#include "screens/RuleScene.h"
#include "screens/SettingScene.h"
#include "screens/StartScene.h"
#include "screens/TableScreen.h"
#include "storage/Keys.h"
#include "storage/PrefsFile.h"
#include "storage/Settings.h"
#include "storage/Statistics.h"
#include "support/fake_backend.h"
#include "support/temp_dir.h"

namespace koikoi::screens {
namespace {

// Plays the whole app with seeded random input through a fake backend, frame by frame, and checks
// that it can still be brought back to the title and that its stored preferences stay readable.
// The test holds one MonkeyApp at a time; after a confirmed quit it builds another on the same
// preference file, so stored state carries over. buttonsOnScreen supplies targets for some of the
// touches, and returnToTitle detects a stuck app using only taps and the back key. A single
// generator picks the actions and seeds each app's table.
constexpr double kFrame = 1.0 / 60;

// Members are built in the order they are declared below, whatever the initializer list says:
// prefs, tableRandom and backend must stand before engine and camera, which take references to
// them or values from them. Destruction runs the other way, so the camera goes while the engine
// and the backend are still alive.
struct MonkeyApp {
    // The comma expression in the engine's first argument sets the language at the one moment that
    // works: backend already exists, and the engine's constructor has not started yet.
    MonkeyApp(const std::string& prefsFile, std::uint64_t seed)
        : prefs(prefsFile),
          tableRandom(seed),
          engine((backend.platform.language = "ja", backend.renderer), backend.audio,
                 backend.platform),
          camera(engine, prefs, [this](ScreenHost& host, engine::Node&) {
              // The camera's side gets ownership; the raw pointer is kept only so that the tests
              // can reach the table screen's dialogs and menu.
              auto made = std::make_unique<TableScreen>(engine, prefs, tableRandom, host);
              table = made.get();
              return made;
          }) {
        frames(2);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(kFrame);
    }
    // Each event gets its own frame, so the press and the release of a tap are not handled within
    // the same one.
    void pointer(engine::PointerPhase phase, float x, float y) {
        backend.platform.pointer(phase, x, y);
        frames(1);
    }
    void tapAt(float x, float y) {
        pointer(engine::PointerPhase::Began, x, y);
        pointer(engine::PointerPhase::Ended, x, y);
    }
    // Touches the middle of the node's rectangle instead of calling the button, so the engine's
    // own hit handling decides what receives it. A rectangle at x 100 and 40 wide is touched at x
    // 120.
    void tap(engine::Node& node) {
        const engine::PixelRect r = node.rect()->screenBounds();
        tapAt(r.x + r.w / 2, r.y + r.h / 2);
    }
    void back() {
        backend.platform.back();
        frames(1);
    }

    storage::PrefsFile prefs;
    base::Random tableRandom;
    koikoi::test::FakeBackend backend;
    engine::Engine engine;
    // Must stay above camera: its nullptr is then set first and cannot overwrite a pointer stored
    // by the factory while the camera is being built.
    TableScreen* table = nullptr;
    MainCamera camera;
};

// The buttons a player could press on the screen now shown.
std::vector<engine::Button*> buttonsOnScreen(MonkeyApp& app) {
    std::vector<engine::Button*> out;
    auto add = [&out](engine::Button* b) {
        // Dropping null, hidden and disabled buttons here lets the cases below list every
        // candidate without asking which panel is open.
        if (b && b->node().activeInHierarchy() && b->interactable) out.push_back(b);
    };
    StartScene& title = app.camera.startScene();
    switch (app.camera.curScene()) {
        case MainCamera::kStartScene:
            for (engine::Button* b :
                 {title.startBtn, title.recordBtn, title.ruleBtn, title.settingBtn})
                add(b);
            // Only "no" is offered, so a quit is never picked from this list and comes from other
            // touches.
            add(title.quitPanel->parts().noButton);
            break;
        case MainCamera::kMainScene: {
            // Relies on the factory having run before this scene becomes current, since table is
            // null until then.
            InGameMenu& menu = app.table->menu();
            for (engine::Button* b : {menu.settingPanel.btnSetting, menu.settingPanel.btnQuit,
                                      menu.settingPanel.btnCancel, menu.switchPanel.btnConfirm})
                add(b);
            add(app.table->dlgLeave().parts().yesButton);
            add(app.table->dlgLeave().parts().noButton);
            break;
        }
        case MainCamera::kRecordScene: {
            RecordScene& r = *app.camera.recordScene();
            for (engine::Button* b :
                 {r.btnBack, r.btnDel, r.dlgReset->parts().yesButton, r.dlgReset->parts().noButton})
                add(b);
            break;
        }
        case MainCamera::kRuleScene:
            add(app.camera.ruleScene()->btnBack);
            break;
        case MainCamera::kSettingScene:
            add(app.camera.settingScene()->btnBack);
            break;
        default:
            break;
    }
    return out;
}

// From wherever the monkey left the app, a player gets back to the title
// with what is on screen: the back key, a dialog's "no", the menu's quit
// and the leave question's "yes".
bool returnToTitle(MonkeyApp& app) {
    // Each pass takes one step and then looks at the screen again, so stacked panels are undone
    // one by one. Twelve passes wait 480 frames, eight seconds of app time, besides the taps;
    // running out of passes counts as stuck.
    for (int attempt = 0; attempt < 12; ++attempt) {
        app.frames(40);  // lets fades and dialog animations end
        const int scene = app.camera.curScene();
        StartScene& title = app.camera.startScene();
        if (scene == MainCamera::kStartScene) {
            // The title counts as reached only once its start button accepts touches; until then
            // another pass waits.
            if (!title.quitPanel->IsVisible() && title.startBtn->interactable) return true;
            if (title.quitPanel->IsVisible()) app.tap(title.quitPanel->parts().noButton->node());
            continue;
        }
        if (scene == MainCamera::kMainScene) {
            InGameMenu& menu = app.table->menu();
            // Open questions and panels are dealt with before the back key is tried, and whatever
            // that key opens is left to the next pass.
            if (app.table->dlgLeave().IsVisible())
                app.tap(app.table->dlgLeave().parts().yesButton->node());
            else if (menu.switchPanel.IsVisible())
                app.tap(menu.switchPanel.btnConfirm->node());
            else if (menu.settingPanel.IsVisible())
                app.tap(menu.settingPanel.btnQuit->node());
            else
                app.back();
            continue;
        }
        // Answered "no" so that finding the way home does not itself clear the counters.
        if (scene == MainCamera::kRecordScene && app.camera.recordScene()->dlgReset->IsVisible()) {
            app.tap(app.camera.recordScene()->dlgReset->parts().noButton->node());
            continue;
        }
        app.back();
    }
    return false;
}

// Used on the live store and on the file read again. A switch that was never written passes, but
// one that is present must parse as a boolean; a missing counter reads as 0 and passes too.
void expectPrefsReadable(const storage::Prefs& prefs) {
    for (const char* key : {storage::kBGMEnable, storage::kSEEnable, storage::kCardTipEnable, storage::kJianJiuEnabel, storage::k7PtDoubleEnable,
                            storage::kKoiDoubleEnable, storage::kHandFour}) {
        const auto text = prefs.getText(key);
        if (text) {
            EXPECT_TRUE(storage::parseBoolText(*text).has_value()) << key << " = " << *text;
        }
    }
    const int level = storage::readIntSetting(prefs, storage::kComputerLevel);
    EXPECT_TRUE(level >= 0 && level <= rules::kMasterLevel) << storage::kComputerLevel << " = " << level;
    const int month = storage::readIntSetting(prefs, storage::kSelectMonth);
    EXPECT_TRUE(month >= 0 && month <= 2) << storage::kSelectMonth << " = " << month;
    for (const char* key : storage::kStatisticsKeys) EXPECT_GE(prefs.getInt(key, 0), 0) << key;
}

TEST(Monkey, HundredThousandRandomTouchesLeaveNoStuckStateAndWholePreferences) {
    base::LogCapture quiet;  // missing pictures and the like are not this test's business
    koikoi::test::TempDir dir;
    const std::string file = dir.file("prefs.txt");
    constexpr int kActions = 100000;
    int scenesSeen[5] = {};
    int restarts = 0;
    base::Random rng(20261223);
    auto app = std::make_unique<MonkeyApp>(file, rng.next());
    for (int i = 1; i <= kActions; ++i) {
        const float w = static_cast<float>(app->backend.renderer.width());
        const float h = static_cast<float>(app->backend.renderer.height());
        // range leaves out its upper end, as the button index below requires, so roll runs from 0
        // to 99: 45 in 100 actions are blind taps, 30 button taps, 17 drags and 8 back presses. A
        // roll of 74 still picks a button, 75 starts a drag.
        const int roll = rng.range(0, 100);
        if (roll < 45) {
            app->tapAt(static_cast<float>(rng.range(0, static_cast<int>(w))),
                       static_cast<float>(rng.range(0, static_cast<int>(h))));
        } else if (roll < 75) {
            std::vector<engine::Button*> buttons = buttonsOnScreen(*app);
            if (!buttons.empty())
                app->tap(buttons[static_cast<std::size_t>(
                                     rng.range(0, static_cast<int>(buttons.size())))]
                             ->node());
        } else if (roll < 92) {
            // A drag: down, a few moves, up somewhere else.
            float x = static_cast<float>(rng.range(0, static_cast<int>(w)));
            float y = static_cast<float>(rng.range(0, static_cast<int>(h)));
            app->pointer(engine::PointerPhase::Began, x, y);
            // One to four moves. The position is not clamped, so a drag may end outside the
            // screen.
            for (int m = rng.range(1, 5); m > 0; --m) {
                x += static_cast<float>(rng.range(-150, 151));
                y += static_cast<float>(rng.range(-300, 301));
                app->pointer(engine::PointerPhase::Moved, x, y);
            }
            app->pointer(engine::PointerPhase::Ended, x, y);
        } else {
            app->back();
        }
        // Zero to three extra frames, so the next action often arrives in the middle of an
        // animation.
        app->frames(rng.range(0, 4));
        // The scene number is used as the index, so the scene ids must stay within 0 to 4.
        ++scenesSeen[app->camera.curScene()];
        if (app->engine.quitRequested()) {
            // The quit dialog's yes, on the title only: the player starts the app again.
            ASSERT_EQ(app->camera.curScene(), MainCamera::kStartScene);
            // Destroyed before the next app is made; assigning directly would build the new one
            // first, with two stores open on one file.
            app.reset();
            ++restarts;
            app = std::make_unique<MonkeyApp>(file, rng.next());
            // Also skips the check below when a restart falls on a multiple of 5000.
            continue;
        }
        // At most twenty checks in the run. Each also leaves the app on the title, from where the
        // monkey sets off again.
        if (i % 5000 == 0) {
            ASSERT_TRUE(returnToTitle(*app))
                << "stuck after " << i << " actions on screen " << app->camera.curScene();
            EXPECT_EQ(app->engine.clock().timeScale(), 1) << "the game was left paused";
        }
    }
    EXPECT_TRUE(returnToTitle(*app));
    expectPrefsReadable(app->prefs);
    // Flushed explicitly so that a failed write is reported, and before the app is destroyed and
    // the file opened anew.
    EXPECT_TRUE(app->prefs.flush());
    app.reset();
    std::printf("monkey: %d actions, %d restarts, frames on screens %d %d %d %d %d\n", kActions,
                restarts, scenesSeen[0], scenesSeen[1], scenesSeen[2], scenesSeen[3],
                scenesSeen[4]);
    // A screen the monkey never reached would make the whole run prove nothing about it.
    for (int id = 0; id < 5; ++id)
        EXPECT_GT(scenesSeen[id], 0) << "screen " << id << " never reached";
    // The file the run left behind reads back whole.
    storage::PrefsFile reread(file);
    expectPrefsReadable(reread);
    EXPECT_FALSE(std::filesystem::exists(reread.asidePath())) << "the file was damaged";
}

}  // namespace
}  // namespace koikoi::screens
