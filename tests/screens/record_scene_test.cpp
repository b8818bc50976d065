// The statistics screen: values on a fresh store and after some rounds, the
// reset behind its dialog, and the charts above the rows.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Node.h"
#include "engine/ui/RectTransform.h"
#include "rules/Yaku.h"
#include "screens/RecordScene.h"
#include "screens/screens_fixture.h"
#include "screens/StartScene.h"
#include "storage/Keys.h"
#include "storage/MatchHistory.h"
#include "storage/Statistics.h"

namespace koikoi::screens::test {
namespace {

// Opens the statistics screen from the title and compares its rows, charts and reset dialog with
// what the preference store holds. The tests write counters straight into app.prefs, go in through
// openRecords, and read rows with valueOf, whose row numbers follow the order of listTextScore.
// The screen object is kept between visits, so a reference taken on the first one serves for later
// ones. Waits with app.seconds give dialogs and screen changes time to finish, or time to show
// that none happened.
RecordScene& openRecords(ScreensApp& app) {
    app.go(*app.camera.startScene().recordBtn);
    EXPECT_EQ(app.camera.curScene(), MainCamera::kRecordScene);
    return *app.camera.recordScene();
}

// at() throws on a row outside the list, so a wrong number fails the test instead of reading past
// the end.
std::string valueOf(const RecordScene& records, int row) {
    return records.listTextScore.at(static_cast<std::size_t>(row))->text();
}

TEST(RecordScene, FreshStoreShowsZeroEverywhereWithItsUnits) {
    ScreensApp app("ja");
    RecordScene& records = openRecords(app);
    ASSERT_EQ(records.listTextScore.size(), 39u);
    const std::string times = app.text().GetValue("times"), pts = app.text().GetValue("Pts");
    // With an empty unit the comparisons below would accept a bare "0", so a missing text is
    // caught first.
    ASSERT_FALSE(times.empty());
    for (int row : {0, 1, 2, 4, 9, 10, 11, 22, 23, 24, 25, 37})
        EXPECT_EQ(valueOf(records, row), "0" + times) << row;
    // With no games there is nothing to divide by, and the rate must still read 0%.
    EXPECT_EQ(valueOf(records, 3), "0%");
    // Row 8 is the average, which has two decimals once there are wins; on a fresh store it is a
    // plain 0.
    for (int row : {5, 6, 7, 8, 26, 38}) EXPECT_EQ(valueOf(records, row), "0" + pts) << row;
}

TEST(RecordScene, ValuesAreReadAfreshOnEveryVisit) {
    ScreensApp app("en");
    RecordScene& records = openRecords(app);
    // Leaves once before any counter is set, so every case below is a return to a screen that
    // already exists.
    app.go(*records.btnBack);
    // The rate is cut, not rounded: 2 wins in 3 games are 66.67 and show 66%. The average divides
    // the gain by the wins, not by the games: 10 over 3 wins gives 3.33, and 25 over 4 wins gives
    // 6.25 although 8 games were played.
    const struct {
        int games, wins, gain;
        const char* rate;
        const char* average;
    } cases[] = {
        {3, 1, 10, "33%", "10.00pt"},
        {3, 2, 10, "66%", "5.00pt"},
        {4, 3, 10, "75%", "3.33pt"},
        {8, 4, 25, "50%", "6.25pt"},
    };
    for (const auto& c : cases) {
        // The keys are spelled out, so renaming one in the code, which would lose players' stored
        // values, fails here.
        app.prefs.setInt("game_count", c.games);
        app.prefs.setInt("win_count", c.wins);
        app.prefs.setInt("gain_score", c.gain);
        app.go(*app.camera.startScene().recordBtn);
        EXPECT_EQ(valueOf(records, 3), c.rate);
        EXPECT_EQ(valueOf(records, 8), c.average);
        EXPECT_EQ(valueOf(records, 1), std::to_string(c.games));
        EXPECT_EQ(valueOf(records, 7), std::to_string(c.gain) + "pt");
        app.go(*records.btnBack);
    }
}

TEST(RecordScene, ResetAsksFirstAndOnlyYesZeroesTheCountersKeepingSettings) {
    ScreensApp app("en");
    for (const char* key : storage::kStatisticsKeys) app.prefs.setInt(key, 5);
    // Three entries outside kStatisticsKeys, set to values that would show if the reset touched
    // them.
    app.prefs.setText("is_koi_double_on", "False");
    app.prefs.setInt("RateCount", 12);
    app.prefs.setText("HaveReview", "True");
    RecordScene& records = openRecords(app);
    // In English a count carries no unit, so the row is the bare number.
    EXPECT_EQ(valueOf(records, 0), "5");

    app.tap(records.btnDel->node());
    EXPECT_TRUE(records.dlgReset->IsVisible());
    app.seconds(0.3);
    // Touches behind the dialog reach nothing: the back button stays put.
    app.tap(records.btnBack->node());
    // Long enough for a screen change to finish; checked at once, the scene could still be the old
    // one even if the tap had got through.
    app.seconds(1.1);
    EXPECT_EQ(app.camera.curScene(), MainCamera::kRecordScene);
    app.tap(records.dlgReset->parts().noButton->node());
    app.seconds(0.3);
    EXPECT_FALSE(records.dlgReset->IsVisible());
    EXPECT_EQ(app.prefs.getInt("round_count", 0), 5);
    EXPECT_EQ(valueOf(records, 0), "5");

    app.tap(records.btnDel->node());
    app.seconds(0.3);
    app.tap(records.dlgReset->parts().yesButton->node());
    // The default of -1 tells a counter written as 0 from one that was removed.
    for (const char* key : storage::kStatisticsKeys) EXPECT_EQ(app.prefs.getInt(key, -1), 0) << key;
    // No new visit in between: the reset itself must refresh the rows.
    EXPECT_EQ(valueOf(records, 0), "0");
    EXPECT_EQ(valueOf(records, 3), "0%");
    EXPECT_EQ(app.prefs.getText("is_koi_double_on", ""), "False");
    EXPECT_EQ(app.prefs.getInt("RateCount", 0), 12);
    EXPECT_EQ(app.prefs.getText("HaveReview", ""), "True");
    app.seconds(0.3);
    // A mask left active could go on catching touches, and the back button is needed next.
    EXPECT_FALSE(records.dialogMask->node().active());
    app.go(*records.btnBack);
    EXPECT_EQ(app.camera.curScene(), MainCamera::kStartScene);
}

TEST(RecordScene, TheBackKeyAnswersTheResetQuestionNoAndStays) {
    ScreensApp app("en");
    for (const char* key : storage::kStatisticsKeys) app.prefs.setInt(key, 5);
    RecordScene& records = openRecords(app);
    app.tap(records.btnDel->node());
    app.seconds(0.3);
    ASSERT_TRUE(records.dlgReset->IsVisible());
    // The same key has two meanings here: with the question open it only closes it, and pressed
    // again below it leaves the screen.
    app.back();
    app.seconds(1.1);
    EXPECT_FALSE(records.dlgReset->IsVisible());
    EXPECT_EQ(app.camera.curScene(), MainCamera::kRecordScene) << "only the question closed";
    EXPECT_EQ(app.prefs.getInt("round_count", 0), 5);
    app.back();
    app.seconds(1.1);
    EXPECT_EQ(app.camera.curScene(), MainCamera::kStartScene);
    app.go(*app.camera.startScene().recordBtn);
    EXPECT_FALSE(records.dlgReset->IsVisible()) << "nothing is left up for the next visit";
}

TEST(RecordScene, RowNamesFollowTheLanguage) {
    const struct {
        const char* language;
        const char* first;
        // The last case, "fr", has no texts of its own and must fall back to the English ones.
        const char* last;
    } cases[] = {{"en", "Matches Played", "Points Won vs Master"},
                 {"ja", "対戦数", "名人から獲得した文数"},
                 {"zh-CN", "比赛场数", "对大师获得文数"},
                 {"zh-TW", "比賽場數", "對大師獲得文數"},
                 {"fr", "Matches Played", "Points Won vs Master"}};
    for (const auto& c : cases) {
        ScreensApp app(c.language);
        RecordScene& records = openRecords(app);
        std::vector<std::string> names;
        // The row names are picked out by node name among the direct children of the page, so
        // renaming or nesting those nodes breaks the count of 39.
        for (const auto& child : records.scrollContent->children())
            if (child->name() == "TextType2") names.push_back(child->label()->text());
        ASSERT_EQ(names.size(), 39u) << c.language;
        EXPECT_EQ(names.front(), c.first) << c.language;
        EXPECT_EQ(names.back(), c.last) << c.language;
    }
}

// The charts above the rows: one bar per kept match, up for a win and down
// for a loss, as tall as its difference against the largest; one bar per
// yaku from its counter; a store from before the history shows the "no
// match yet" line; a reset empties the chart; the rows start below it.
TEST(RecordCharts, BarsFollowTheKeptMatchesAndTheYakuCounters) {
    ScreensApp app("en");
    // The number after each colon is the match's difference: 12 and 6 are wins, 0 a draw, and -30
    // a loss and the largest in size, so it sets the scale for the other bars.
    app.prefs.setText(storage::kMatchHistory, "0:12 3:-30 1:0 2:6");
    app.prefs.setInt(storage::yakuStatisticsKey(rules::kSkin), 8);
    app.prefs.setInt(storage::yakuStatisticsKey(rules::kThreeLight), 2);
    RecordScene& records = openRecords(app);
    ASSERT_TRUE(records.charts);
    // Both this reference and bars are taken once, and charts is read again after the reset, so
    // the screen must refill this object rather than replace it.
    const RecordCharts& charts = *records.charts;
    ASSERT_EQ(charts.matches().size(), 4u);
    const std::vector<float>& bars = charts.matchBars();
    ASSERT_EQ(bars.size(), 4u);
    EXPECT_GT(bars[0], 0);
    EXPECT_LT(bars[1], 0);
    // Heights are compared without their sign: 12 against 30 gives 0.4, and 6 against 30 gives 0.2
    // on the next line.
    EXPECT_NEAR(std::fabs(bars[0]) / std::fabs(bars[1]), 12.0 / 30.0, 0.01);
    EXPECT_NEAR(std::fabs(bars[3]) / std::fabs(bars[1]), 6.0 / 30.0, 0.01);
    EXPECT_LT(std::fabs(bars[2]), std::fabs(bars[3])) << "a drawn match is a stub";
    EXPECT_FALSE(app.engine.find("noMatches")->active());
    EXPECT_EQ(charts.yakuCounts()[static_cast<size_t>(rules::kSkin)], 8);
    EXPECT_EQ(charts.yakuCounts()[static_cast<size_t>(rules::kThreeLight)], 2);

    // The first row stands below the charts.
    const engine::PixelRect chartBox = app.engine.find("recordCharts")->rect()->screenBounds();
    const engine::PixelRect firstRow = records.listTextScore.front()->node().rect()->screenBounds();
    // y grows downwards, so the row's top must not be above the charts' lower edge; one pixel is
    // allowed for rounding.
    EXPECT_GE(firstRow.y, chartBox.y + chartBox.h - 1);

    app.tap(records.btnDel->node());
    app.seconds(0.3);
    app.tap(records.dlgReset->parts().yesButton->node());
    EXPECT_TRUE(charts.matchBars().empty());
    EXPECT_TRUE(app.engine.find("noMatches")->active());
    EXPECT_EQ(charts.yakuCounts()[static_cast<size_t>(rules::kSkin)], 0);
}

TEST(RecordCharts, AStoreFromBeforeTheHistoryShowsNoMatchYet) {
    ScreensApp app("ja");
    app.prefs.setInt(storage::GameInfo::kRoundCount, 9);  // matches played before the history was kept
    RecordScene& records = openRecords(app);
    // The chart goes by the kept history alone; a round counter of 9 must not produce bars, while
    // the row below still shows it.
    EXPECT_TRUE(records.charts->matchBars().empty());
    EXPECT_TRUE(app.engine.find("noMatches")->active());
    EXPECT_EQ(records.listTextScore.front()->text(), "9" + app.text().GetValue("times"));
}

}  // namespace
}  // namespace koikoi::screens::test
