// The settings screen: the rows a fresh store shows, every row's store and
// flush, and stored values shown on the next visit.
#include <gtest/gtest.h>

#include "screens/SettingRows.h"
#include "screens/screens_fixture.h"
#include "screens/SettingScene.h"
#include "screens/StartScene.h"

namespace koikoi::screens::test {
namespace {

// Taps through from the title, so the app must be standing there; go() also waits out the fade,
// and the settings are the current scene on return. The scene check is an EXPECT because ASSERT
// works only in functions returning void.
SettingScene& openSettings(ScreensApp& app) {
    app.go(*app.camera.startScene().settingBtn);
    EXPECT_EQ(app.camera.curScene(), MainCamera::kSettingScene);
    return *app.camera.settingScene();
}

TEST(SettingScene, FreshStoreShowsEveryRuleOnEasyAndThreeRounds) {
    const struct {
        const char* language;
        const char* months[3];
        // Null where the opponent row's wording is not checked for that language.
        const char* cpuRow;
    } cases[] = {
        {"en", {"3", "6", "12"}, "Opponent Level"},
        {"ja", {"3回戦", "6回戦", "12回戦"}, nullptr},
        {"zh-TW", {"3局", "6局", "12局"}, nullptr},
    };
    for (const auto& c : cases) {
        // The language is fixed when the app is built, so each case needs its own; this also gives
        // each one an empty store.
        ScreensApp app(c.language);
        SettingScene& settings = openSettings(app);
        // toggleAt gives null for a row that is a check box, which leaves rows 3 and 4 to the
        // checks below.
        for (int row = 0; row < kSettingRowCount; ++row) {
            if (TogglePanel* toggle = settings.toggleAt(row)) {
                // Every rule on; the memory aid off until the player asks for it.
                EXPECT_EQ(toggle->isOn(), settingRows()[static_cast<size_t>(row)].onByDefault) << c.language << row;
            }
        }
        // ASSERT stops the test here, since the lines below dereference both boxes.
        ASSERT_NE(settings.checkBoxAt(3), nullptr);
        ASSERT_NE(settings.checkBoxAt(4), nullptr);
        EXPECT_EQ(settings.checkBoxAt(3)->checked(), 0);
        EXPECT_EQ(settings.checkBoxAt(4)->checked(), 0);
        // Four strengths, in the order the setting stores them.
        ASSERT_EQ(settings.checkBoxAt(3)->choices(), 4);
        ASSERT_EQ(settings.checkBoxAt(4)->choices(), 3);
        const char* strengths[4] = {"Easy", "Normal", "Hard", "Master"};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(settings.checkBoxAt(3)->label(i).text(), app.text().GetValue(strengths[i]))
                << c.language;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(settings.checkBoxAt(4)->label(i).text(), c.months[i]) << c.language;
        // The chosen position reads black, the others white.
        EXPECT_EQ(settings.checkBoxAt(4)->label(0).color.r, 0);
        // Black and white differ in every channel, so red alone tells them apart: 0 for the chosen
        // label, 1 for another.
        EXPECT_EQ(settings.checkBoxAt(4)->label(1).color.r, 1);
        EXPECT_EQ(settings.rowLabel(0)->text(), "BGM");
        if (c.cpuRow) {
            EXPECT_EQ(settings.rowLabel(3)->text(), c.cpuRow);
        }
        EXPECT_EQ(settings.rowLabel(5)->text(),
                  app.text().GetValue("yuejianjiu") + "・" + app.text().GetValue("huajianjiu"));
        // Showing what is stored writes nothing new for the three-way rows.
        EXPECT_FALSE(app.prefs.has("computer_level"));
        EXPECT_FALSE(app.prefs.has("select_month"));
    }
}

TEST(SettingScene, EveryRowStoresItsChoiceAndFlushesAtOnce) {
    ScreensApp app;
    SettingScene& settings = openSettings(app);
    // Indexed by row, so the order must follow the screen's rows. The keys are written out
    // literally, so a renamed key fails here instead of silently losing stored choices.
    const char* keys[10] = {"is_backgroud_music_on",    "is_sound_effect_on", "is_card_tip_on",
                            "computer_level",           "select_month",       "is_jian_jiu_enable",
                            "is_seven_point_double_on", "is_koi_double_on",   "is_hand_four",
                            "is_memory_aid_on"};
    for (int row = 0; row < kSettingRowCount; ++row) {
        // tap() presses at the node's place on the screen, so a row further down the page has to
        // be scrolled into the window first.
        app.reveal(*settings.scrollRect, settings.rowLabel(row)->node());
        if (TogglePanel* toggle = settings.toggleAt(row)) {
            // Away from the row's default first, then back to it.
            const bool onByDefault = settingRows()[static_cast<size_t>(row)].onByDefault;
            for (const bool on : {!onByDefault, onByDefault}) {
                // Read again before each tap, so the flush counted below belongs to this choice
                // and not to an earlier one.
                const int flushes = app.prefs.flushCount();
                app.tap((on ? toggle->toggleOn() : toggle->toggleOff()).node());
                EXPECT_EQ(app.prefs.getText(keys[row], ""), on ? "True" : "False") << keys[row];
                EXPECT_GT(app.prefs.flushCount(), flushes) << keys[row];
            }
        } else {
            CheckBox& box = *settings.checkBoxAt(row);
            // Counts down because a fresh box stands at 0: the strength row goes 3, 2, 1, 0, so
            // even the first tap is a change.
            for (int pos = box.choices() - 1; pos >= 0; --pos) {
                const int flushes = app.prefs.flushCount();
                app.tap(box.toggle(pos).node());
                EXPECT_EQ(app.prefs.getText(keys[row], ""), std::to_string(pos)) << keys[row];
                EXPECT_GT(app.prefs.flushCount(), flushes) << keys[row];
                EXPECT_EQ(box.label(pos).color.r, 0) << "the chosen text is black";
            }
        }
    }
}

TEST(SettingScene, StoredStrengthIsShownAsTheTablePlaysIt) {
    const struct {
        const char* stored;
        // The position expected to be checked. Numbers outside 0 to 3 are not clamped to the
        // nearest end: both 7 and -1 show as 2, Hard.
        int shown;
    } cases[] = {{"3", 3}, {"2", 2}, {"7", 2}, {"-1", 2}, {"", 0}};
    for (const auto& c : cases) {
        ScreensApp app;
        app.prefs.setText("computer_level", c.stored);
        EXPECT_EQ(openSettings(app).checkBoxAt(3)->checked(), c.shown) << '"' << c.stored << '"';
        // The fallback "?" matches no case, so a key that was removed would fail as well as one
        // rewritten.
        EXPECT_EQ(app.prefs.getText("computer_level", "?"), c.stored) << "showing stores nothing";
    }
}

TEST(SettingScene, StoredValuesAreShownAndTheSoundRowsRefreshOnEveryVisit) {
    ScreensApp app;
    app.prefs.setText("select_month", "1");
    app.prefs.setText("computer_level", "3");
    // Lower case here, "False" and "FALSE" further down: all three spellings must read as off.
    app.prefs.setText("is_koi_double_on", "false");
    SettingScene& settings = openSettings(app);
    EXPECT_EQ(settings.checkBoxAt(4)->checked(), 1);
    EXPECT_EQ(settings.checkBoxAt(3)->checked(), 3);
    EXPECT_EQ(settings.checkBoxAt(3)->label(3).color.r, 0) << "the chosen text is black";
    EXPECT_EQ(settings.checkBoxAt(3)->label(2).color.r, 1);
    EXPECT_FALSE(settings.toggleAt(7)->isOn());
    app.go(*settings.btnBack);

    // The in-game sound panel writes these while the screen is hidden.
    app.prefs.setText("is_sound_effect_on", "False");
    app.prefs.setText("is_card_tip_on", "FALSE");
    // The second visit is checked through the reference from the first, so the screen must be the
    // same object and reread its sound rows when shown again.
    app.go(*app.camera.startScene().settingBtn);
    EXPECT_FALSE(settings.toggleSe->isOn());
    EXPECT_FALSE(settings.toggleTip->isOn());
    // Nothing wrote the music key, so this row keeps its default while its neighbours change.
    EXPECT_TRUE(settings.toggleBg->isOn());
}

TEST(SettingScene, SoundEffectsFollowTheirSwitch) {
    ScreensApp app;
    SettingScene& settings = openSettings(app);
    app.tap(settings.toggleSe->toggleOff().node());
    // Taken after the switch is tapped, so a sound from that tap itself is not counted.
    const std::size_t calls = app.backend.audio.log.size();
    app.go(*settings.btnBack);  // the back button's effect is dropped
    // Only entries beginning with "effect" count as failures, as rfind from position 0 tests the
    // prefix; other audio calls may still be logged.
    for (std::size_t i = calls; i < app.backend.audio.log.size(); ++i)
        EXPECT_EQ(app.backend.audio.log[i].rfind("effect", 0), std::string::npos)
            << app.backend.audio.log[i];
}

}  // namespace
}  // namespace koikoi::screens::test
