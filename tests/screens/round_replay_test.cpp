// The round replayed at its sheet on the real table screen: the button
// beside the next button opens the replay at the deal, forward steps through
// every kept move to the round's end, which is the sheet's result, back
// returns to the deal, to the end jumps there, and close or the back key
// shuts it; a koi-koi question step shows its receipt.
#include <gtest/gtest.h>

#include "base/Log.h"
#include "screens/table_app_fixture.h"

namespace koikoi::screens {
namespace {

// Plays on with the autoplay until a round's sheet is up, the autoplay off
// so the sheet waits.
bool playToSheet(TableApp& app) {
    app.table->game().setAutoplay(true);
    for (int i = 0; i < 60 * 600; ++i) {
        app.seconds(1.0 / 60);
        const rules::Phase phase = app.table->scene().shown().phase();
        if (phase == rules::Phase::roundOver) app.table->game().setAutoplay(false);
        if (app.table->game().roundEnd().sheetShown) return true;
    }
    return false;
}

TEST(RoundReplay, StepsThroughTheRoundToTheSheetsResultAndBack) {
    base::LogCapture quiet;
    for (const auto& [width, height] : {std::pair{720, 1600}, std::pair{1536, 2048}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        TableApp app(width, height);
        app.enterTable();
        RoundReplayPanel& replay = app.table->roundReplay();
        ASSERT_TRUE(playToSheet(app));
        app.seconds(2.0 / 60);
        ASSERT_TRUE(replay.showButton().node().activeInHierarchy());
        app.tap(replay.showButton().node());
        ASSERT_TRUE(replay.isOpen());
        EXPECT_EQ(replay.step(), 0);
        ASSERT_NE(replay.shownMatch(), nullptr);
        EXPECT_EQ(replay.shownMatch()->player(0).hand.size(), 8u) << "the deal: full hands";
        const int steps = replay.stepCount();

        ASSERT_GT(steps, 10);

        // Forward through every step (the first few by the button).
        for (int i = 0; i < 3; ++i) app.tap(replay.forwardButton().node());
        EXPECT_EQ(replay.step(), 3);
        int moves = 0;
        while (replay.step() + 1 < steps) {
            replay.forward();
            moves += replay.caption().empty() ? 0 : 1;
        }
        EXPECT_EQ(moves, steps - 4) << "every step says what it did";
        const rules::Match& sheet = app.table->scene().shown();
        const rules::Match& last = *replay.shownMatch();
        EXPECT_EQ(last.lastResult().winner, sheet.lastResult().winner);
        EXPECT_EQ(last.lastResult().score.total, sheet.lastResult().score.total);
        EXPECT_EQ(last.stockCount(), sheet.stockCount());
        EXPECT_EQ(last.player(1).hand, sheet.player(1).hand);
        EXPECT_FALSE(replay.forwardButton().interactable);

        // Back to the deal, then to the end at once.
        while (replay.step() > 0) replay.back();
        EXPECT_FALSE(replay.backButton().interactable);
        EXPECT_EQ(replay.shownMatch()->player(0).hand.size(), 8u);
        app.tap(replay.endButton().node());
        EXPECT_EQ(replay.step(), steps - 1);

        // The sheet waits under it; close and the back key shut it.
        app.tap(app.table->game().score().btnAgainNode());
        EXPECT_EQ(app.table->scene().shown().phase(), sheet.phase());
        app.tap(replay.closeButton().node());
        EXPECT_FALSE(replay.isOpen());
        app.tap(replay.showButton().node());
        EXPECT_TRUE(replay.isOpen());
        app.table->onBackKey();
        EXPECT_FALSE(replay.isOpen());
    }
}

}  // namespace
}  // namespace koikoi::screens
